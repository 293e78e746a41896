// The guards of the foundation classes over the drawing library's fill style and preview flag.

#include "Drawlib/v_entry.h"

#include "Drawlib/d_settings.h"
#include "Toolbox/StFillStyle.h"
#include "Toolbox/StPrintPreviewState.h"

#include <gtest/gtest.h>

namespace {

TEST(StateGuards, NestedFillStylesComeBackInOrder) {
    // The outermost value differs from both guarded ones, so a guard that restored a fixed default
    // instead of the value it found would fail the last check.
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
    // The fill style outlives the test, so it is put back to kSolidFill by hand.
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

TEST(EntryFrame, EnterClearsTheResultAndOpeningAnswersTheVersion) {
    ResetEntryFrame();
    // A stale 9 makes the clearing visible; from 0 the check of theResult would prove nothing.
    theResult = 9;
    EXPECT_EQ(VextypeEnter(nullptr), 0);
    EXPECT_EQ(theResult, 0);
    EXPECT_EQ(VextypeOpen(), 0x0300); // the first opening too
    EXPECT_EQ(VextypeOpen(), 0x0300);
    // One enter and two openings leave 2, so VextypeEnter does not count as an invocation.
    EXPECT_EQ(invocationCount, 2);
    // Set after the openings, the 5 must come back from both closings and the exit, none of which
    // clears it.
    theResult = 5;
    EXPECT_EQ(VextypeClose(), 5);
    EXPECT_EQ(invocationCount, 1);
    EXPECT_EQ(VextypeClose(), 5);
    EXPECT_EQ(invocationCount, 0);
    EXPECT_EQ(VextypeExit(), 5);
    ResetEntryFrame();
}

TEST(EntryFrame, CopiesAndTheStatusBar) {
    const char source[] = "abcdef";
    // Six dashes and the terminator: the copies move exactly the given number of bytes and add no
    // zero, or the dashes after abc would be cut off.
    char destination[7] = "------";
    EXPECT_EQ(CopyIn(destination, source, 3), destination);
    EXPECT_STREQ(destination, "abc---");
    CopyOut(destination + 3, source + 3, 0);
    EXPECT_STREQ(destination, "abc---");
    CopyOut(destination + 3, source + 3, 3);
    EXPECT_STREQ(destination, "abcdef");

    char block = 0;
    char* master = &block;
    theResult = 4;
    EXPECT_EQ(VextypeSetHwndStatusbar(&master), 0);
    EXPECT_EQ(hWndStatusbar, &master);
    ResetEntryFrame();
    EXPECT_EQ(hWndStatusbar, nullptr);
}

TEST(EntryFrame, SetPreviewGoesThroughTheFrame) {
    theResult = 9;
    EXPECT_EQ(VextypeSetPreview(2), 0);
    EXPECT_EQ(VextypeGetPreview(), 2);
    ResetEntryFrame();
    EXPECT_EQ(VextypeGetPreview(), 0);
}

} // namespace
