// The face export drawer: the picture's size from the panel's layout at 72 pixels per inch or
// as given, and the face drawn into it stretched or fitted and centred, leaving the panel's own
// mapping as it was.

#include "GUI/FileCommands/ExportDrawers/SFaceExportDrawer.h"

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ExportTest;

struct SizeCase {
    const char* name;
    SInt16 width, height; // asked for
    Rect bounds;
};

class FaceDrawerSize : public testing::TestWithParam<SizeCase> {};

// A face of 5 by 7 inches.
TEST_P(FaceDrawerSize, IsTheNaturalSizeAt72PixelsPerInchWhereNoneIsGiven) {
    const SizeCase& c = GetParam();
    const SFaceExportDrawer drawer(FacePanel(5 * 256, 7 * 256), 32, nullptr, c.width, c.height,
                                   true);
    Rect bounds;
    drawer.GetBounds(bounds);
    EXPECT_EQ(Edges(bounds), Edges(c.bounds));
    EXPECT_EQ(drawer.GetDepth(), 32);
    EXPECT_EQ(drawer.GetColorTable(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FaceDrawerSize,
                         testing::Values(SizeCase{"natural", 0, 0, MakeRect(0, 0, 360, 504)},
                                         SizeCase{"width_given", 200, 0, MakeRect(0, 0, 200, 504)},
                                         SizeCase{"height_given", 0, 100, MakeRect(0, 0, 360, 100)},
                                         SizeCase{"both_given", 300, 100,
                                                  MakeRect(0, 0, 300, 100)}),
                         DescribedCaseName());

struct FitCase {
    const char* name;
    SInt16 width, height;
    bool fit;
    Rect face; // where the face lands in the picture
};

class FaceDrawerFit : public testing::TestWithParam<FitCase> {
protected:
    WithQuartzBoxes mBoxes;
};

// A face twice as wide as high, wholly covered by a red box, drawn into a white world of the
// drawer's bounds: the red rectangle is where the face went.
TEST_P(FaceDrawerFit, DrawsTheFaceStretchedOrFittedAndCentred) {
    const FitCase& c = GetParam();
    HORef<SPanel> panel = FilledPanel(512, 256, 0);
    Rect sourceBefore;
    Rotangle before;
    panel->GetRotangleMap(sourceBefore, before);
    SFaceExportDrawer drawer(panel, 32, nullptr, c.width, c.height, c.fit);
    Rect bounds;
    drawer.GetBounds(bounds);
    TestWorld world(bounds);
    drawer.Draw();

    SInt16 left = bounds.right, top = bounds.bottom, right = 0, bottom = 0;
    for (SInt16 v = 0; v < bounds.bottom; ++v)
        for (SInt16 h = 0; h < bounds.right; ++h) {
            const UInt32 pixel = world.At(h, v);
            if (pixel == kWhitePixel) continue;
            ASSERT_EQ(pixel, kBoxColours[0]) << h << ", " << v;
            left = std::min(left, h), top = std::min(top, v);
            right = std::max(right, SInt16(h + 1)), bottom = std::max(bottom, SInt16(v + 1));
        }
    EXPECT_EQ(Edges(MakeRect(left, top, right, bottom)), Edges(c.face));

    Rect sourceAfter;
    Rotangle after;
    panel->GetRotangleMap(sourceAfter, after);
    EXPECT_EQ(Edges(after.rect), Edges(before.rect)) << "the panel's own mapping stays";
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, FaceDrawerFit,
    testing::Values(FitCase{"natural", 0, 0, true, MakeRect(0, 0, 144, 72)},
                    // 101 pixels to spare: 50 on the left, 51 on the right.
                    FitCase{"wider_fitted", 301, 100, true, MakeRect(50, 0, 250, 100)},
                    FitCase{"higher_fitted", 100, 301, true, MakeRect(0, 125, 100, 175)},
                    FitCase{"wider_stretched", 301, 100, false, MakeRect(0, 0, 301, 100)}),
    DescribedCaseName());

} // namespace
