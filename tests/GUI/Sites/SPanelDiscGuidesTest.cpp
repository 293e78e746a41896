// The disc label's guide circles: their radii from the model's diameters, their colour, the
// clip to the panel's destination and the port's clip, and when nothing is drawn.

#include "GUI/Sites/SPanel.h"

#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Drawlib/DeviceWorld.h"
#include "Support/CaseNames.h"

#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr Rect kPort = {0, 0, 500, 500};
// 450 wide: the width of a 4.5 disc, centred on (250, 250).
constexpr Rect kDisc = {25, 25, 475, 475};
constexpr SInt16 kCentre = 250;
// A row just above the centre, where each circle's first dash is drawn.
constexpr SInt16 kRow = kCentre - 3;

class DiscGuides : public testing::Test {
protected:
    DiscGuides() : mModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0) {
        mModel.SetOverlay(true);
        mPanel.SetModelPtr(&mModel);
        mPanel.SetDestMap(kDisc, 0, 0);
    }

    // The columns right of the centre on the row whose pixels are not white.
    static std::vector<int> StrokedColumns(DeviceWorld& world, SInt16 row = kRow) {
        std::vector<int> columns;
        for (SInt16 h = kCentre; h < kPort.right; ++h)
            if (world.At(h, row) != kWhitePixel) columns.push_back(h - kCentre);
        return columns;
    }
    static bool AllWhite(DeviceWorld& world, const Rect& r) {
        for (SInt16 v = r.top; v < r.bottom; ++v)
            for (SInt16 h = r.left; h < r.right; ++h)
                if (world.At(h, v) != kWhitePixel) return false;
        return true;
    }

    SQuilloryModel mModel;
    SPanel mPanel{0, SPanel::kFirstBlankPanel, 0};
};

struct RadiusCase {
    const char* name;
    float outer, inner;
    int outerRadius, innerRadius;
};

class GuideRadii : public DiscGuides, public testing::WithParamInterface<RadiusCase> {};

TEST_P(GuideRadii, FollowTheDiametersOnADiscAsWideAsTheDestination) {
    const RadiusCase& c = GetParam();
    mModel.SetGuideOuterDiameter(c.outer);
    mModel.SetGuideInnerDiameter(c.inner);
    DeviceWorld world(kPort, DeviceWorld::kQuartz);
    mPanel.DrawDiscGuides();

    // Every stroked pixel of the row lies on one of the two circles (2 wide, antialiased).
    bool innerSeen = false, outerSeen = false;
    for (int column : StrokedColumns(world)) {
        const bool onInner = std::abs(column - c.innerRadius) <= 2;
        const bool onOuter = std::abs(column - c.outerRadius) <= 2;
        EXPECT_TRUE(onInner || onOuter) << "stray pixel at centre + " << column;
        innerSeen |= onInner;
        outerSeen |= onOuter;
    }
    EXPECT_TRUE(innerSeen);
    EXPECT_TRUE(outerSeen);
}

INSTANTIATE_TEST_SUITE_P(Diameters, GuideRadii,
                         testing::Values(RadiusCase{"standard_disc", 4.5f, 1.6f, 225, 80},
                                         RadiusCase{"smaller_disc_wider_hole", 4.0f, 2.0f, 200,
                                                    100},
                                         RadiusCase{"mini_disc", 3.0f, 0.8f, 150, 40}),
                         DescribedCaseName());

struct ColourCase {
    const char* name;
    RGBColor guide;
    UInt32 pixel;
};

class GuideColours : public DiscGuides, public testing::WithParamInterface<ColourCase> {};

// The 16-bit components reach the context as 0 to 1: a mid grey stays a mid grey rather than
// turning white.
TEST_P(GuideColours, AreTheModelsColourScaledToTheContext) {
    const ColourCase& c = GetParam();
    mModel.SetGuideColor(c.guide);
    DeviceWorld world(kPort, DeviceWorld::kQuartz);
    mPanel.DrawDiscGuides();

    // The inner circle's stroke covers the pixel at radius 79 to 80 fully.
    const UInt32 core = world.At(kCentre + 79, kRow);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(int((core >> shift) & 0xFF), int((c.pixel >> shift) & 0xFF), 2)
            << std::hex << core;
}

INSTANTIATE_TEST_SUITE_P(Colours, GuideColours,
                         testing::Values(ColourCase{"black", {0, 0, 0}, 0x000000},
                                         ColourCase{"red", {0xFFFF, 0, 0}, 0xFF0000},
                                         ColourCase{"mid_grey", {0x8080, 0x8080, 0x8080}, 0x808080},
                                         ColourCase{
                                             "dark_teal", {0x1000, 0x4000, 0x4000}, 0x104040}),
                         DescribedCaseName());

TEST_F(DiscGuides, StayInsideTheDestinationAndThePortClipAndGiveBothBack) {
    // A disc bigger than the destination would overflow it; the port's clip keeps the left half.
    mModel.SetGuideOuterDiameter(6.0f);
    DeviceWorld world(kPort, DeviceWorld::kQuartz);
    const Rect leftHalf = {0, 0, 500, kCentre};
    RgnHandle before = NewRgn();
    RectRgn(before, &leftHalf);
    SetClip(before);

    mPanel.DrawDiscGuides();

    EXPECT_TRUE(AllWhite(world, {0, kCentre, 500, 500})) << "drawn right of the port's clip";
    EXPECT_TRUE(AllWhite(world, {0, 0, kDisc.top, kCentre})) << "drawn above the destination";
    EXPECT_TRUE(AllWhite(world, {0, 0, 500, kDisc.left})) << "drawn left of the destination";
    EXPECT_FALSE(AllWhite(world, {kDisc.top, kDisc.left, kDisc.bottom, kCentre}));

    RgnHandle after = NewRgn();
    GetClip(after);
    EXPECT_TRUE(EqualRgn(before, after)) << "the port's clip was not given back";
    // The context draws where the guides could not: its clip and state came back too.
    CGContextSetRGBFillColor(world.Context(), 0, 0, 1, 1);
    CGContextFillRect(world.Context(), CGRectMake(480, 480, 10, 10)); // top right of the port
    EXPECT_EQ(world.At(485, 15), 0x0000FFu);
    DisposeRgn(before);
    DisposeRgn(after);
}

TEST_F(DiscGuides, DrawNothingWithoutAModelTheOverlayOrAContext) {
    {
        SCOPED_TRACE("no context");
        DeviceWorld world(kPort, DeviceWorld::kQuickDraw);
        mPanel.DrawDiscGuides();
        EXPECT_TRUE(AllWhite(world, kPort));
    }
    {
        SCOPED_TRACE("overlay off");
        mModel.SetOverlay(false);
        DeviceWorld world(kPort, DeviceWorld::kQuartz);
        mPanel.DrawDiscGuides();
        EXPECT_TRUE(AllWhite(world, kPort));
        mModel.SetOverlay(true);
    }
    {
        SCOPED_TRACE("no model");
        mPanel.SetModelPtr(nullptr);
        DeviceWorld world(kPort, DeviceWorld::kQuartz);
        mPanel.DrawDiscGuides();
        EXPECT_TRUE(AllWhite(world, kPort));
    }
}

} // namespace
