// The guards of the foundation classes over the drawing library's fill style and preview flag.

#include "Drawlib/v_entry.h"

#include "Drawlib/d_settings.h"
#include "Toolbox/StFillStyle.h"
#include "Toolbox/StPrintPreviewState.h"

#include <gtest/gtest.h>

namespace {

TEST(StateGuards, NestedFillStylesComeBackInOrder) {
    TSDraw_Set_FillStyle(kRadialGradientFill); // C
    {
        StFillStyle a(kSolidFill);
        {
            StFillStyle b(kLinearGradientFill);
            EXPECT_EQ(TSDraw_FillStyle(), kLinearGradientFill);
        }
        EXPECT_EQ(TSDraw_FillStyle(), kSolidFill);
    }
    EXPECT_EQ(TSDraw_FillStyle(), kRadialGradientFill);
    TSDraw_Set_FillStyle(kSolidFill);
}

TEST(StateGuards, PreviewFlag) {
    EXPECT_EQ(VextypeSetPreview(3), 0);
    {
        StPrintPreviewState preview(1);
        EXPECT_EQ(VextypeGetPreview(), 1);
    }
    EXPECT_EQ(VextypeGetPreview(), 3);
    VextypeSetPreview(0);
}

TEST(EntryFrame, SetPreviewGoesThroughTheFrame) {
    theResult = 9;
    EXPECT_EQ(VextypeSetPreview(2), 0);
    EXPECT_EQ(VextypeGetPreview(), 2);
    ResetEntryFrame();
    EXPECT_EQ(VextypeGetPreview(), 0);
}

} // namespace
