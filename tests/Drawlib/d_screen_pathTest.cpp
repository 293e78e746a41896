/*
 * These tests drive the path calls in their working order, from start through moves, lines or
 * curves and close to the stop, and then read pixels back from the world they drew in. The colour
 * pair and brush go in at the start, but paint appears only with the stop. The calls need a Quartz
 * context; without one they answer kDrawFailed.
 */
#include "Drawlib/d_screen_path.h"

#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_settings.h"

namespace {

using ScreenPathTest = ScreenDeviceTest;

// The square from (10, 10) to (50, 50) as a closed path.
SInt16 DrawSquare(const ColorPair& pair, UInt32 brush) {
    // A start that fails ends the helper at once. The results of the moves and lines are dropped,
    // so a caller sees only what the start or the stop returned.
    if (SInt16 r = DrawPathStart(&pair, brush, 1); r != kDrawDone) return r;
    DrawPathMoveto(10, 10);
    DrawPathLineto(50, 10);
    DrawPathLineto(50, 10); // the same point again adds nothing
    DrawPathLineto(50, 50);
    DrawPathLineto(10, 50);
    DrawPathClose();
    return DrawPathStop();
}

TEST_F(ScreenPathTest, WithoutAContextTheDeviceTakesNoPaths) {
    OpenScreen(MakeRect(0, 0, 60, 60));
    EXPECT_EQ(DrawPathQuery(), 0);
    EXPECT_EQ(DrawSquare({17, 17}, 1), kDrawFailed);
    EXPECT_EQ(DrawPathMoveto(1, 1), kDrawFailed);
    EXPECT_EQ(DrawPathClose(), kDrawFailed);
    EXPECT_EQ(Q_DrawPathStop(nullptr, 1), kDrawFailed);
}

// A 0 in fill or frame leaves that part unpainted. The three pixel values are expected in the
// middle, just inside the top edge and just beyond it.
struct PaintCase {
    ColorPair pair;
    UInt32 brush;
    UInt32 inside, edge, outside;
};

TEST_F(ScreenPathTest, TheStopPaintsWithTheColourPair) {
    const UInt32 grey = 0x808080;
    const PaintCase cases[] = {
        {{9, 0}, BuildBrushSize(6), grey, grey, kWhitePixel},                // filled only
        {{0, 17}, BuildBrushSize(6), kWhitePixel, kBlackPixel, kBlackPixel}, // stroked only
        {{9, 17}, BuildBrushSize(6), grey, kBlackPixel, kBlackPixel},        // both
        {{0, 0}, BuildBrushSize(6), kWhitePixel, kWhitePixel, kWhitePixel},  // neither
    };
    for (const PaintCase& c : cases) {
        // A fresh world for each case keeps paint from the case before out of the pixels read
        // below.
        DeviceWorld& world = OpenScreen(MakeRect(0, 0, 60, 60), DeviceWorld::kQuartz);
        EXPECT_EQ(DrawPathQuery(), 2);
        ASSERT_EQ(DrawSquare(c.pair, c.brush), kDrawDone);
        const std::string what = std::to_string(c.pair.fill) + "/" + std::to_string(c.pair.frame);
        EXPECT_EQ(world.At(30, 30), c.inside) << what;
        // A stroke 6 wide centred on y = 10 covers y 7 to 13, so it reaches both row 10 and row 8,
        // while the fill starts at row 10.
        EXPECT_EQ(world.At(30, 10), c.edge) << what;
        EXPECT_EQ(world.At(30, 8), c.outside) << what;
        // Points left in the context would become part of the next path.
        EXPECT_TRUE(CGContextIsPathEmpty(theContext)) << what;
    }
    // A brush of 0 strokes 1 wide: half of each row beside the edge.
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 60, 60), DeviceWorld::kQuartz);
    ASSERT_EQ(DrawSquare({0, 17}, 0), kDrawDone);
    // The stroke spans y 9.5 to 10.5, so rows 9 and 10 should be about 0.5 dark; 0.4 leaves room
    // for rounding.
    EXPECT_GT(Darkness(world.At(30, 10)), 0.4);
    EXPECT_GT(Darkness(world.At(30, 9)), 0.4);
    EXPECT_EQ(world.At(30, 11), kWhitePixel);
}

TEST_F(ScreenPathTest, CurvesAreDrawnAsCurves) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 60, 60), DeviceWorld::kQuartz);
    // A circle of radius 20 about (30, 30) in four quarter curves.
    const SInt16 k = 11; // 20 x 0.5523, rounded
    // A row holds two control points and the end point as x, y pairs. A curve begins where the
    // last one ended, the first at (50, 30).
    const SInt16 curves[4][6] = {{50, 30 + k, 30 + k, 50, 30, 50},
                                 {30 - k, 50, 10, 30 + k, 10, 30},
                                 {10, 30 - k, 30 - k, 10, 30, 10},
                                 {30 + k, 10, 50, 30 - k, 50, 30}};
    const ColorPair black = {17, 0};
    ASSERT_EQ(DrawPathStart(&black, 1, 1), kDrawDone);
    DrawPathMoveto(50, 30);
    for (const auto& c : curves) {
        const SInt16 xs[3] = {c[0], c[2], c[4]}, ys[3] = {c[1], c[3], c[5]};
        ASSERT_EQ(DrawPathCurveto(xs, ys), kDrawDone);
    }
    DrawPathClose();
    ASSERT_EQ(DrawPathStop(), kDrawDone);
    EXPECT_EQ(world.At(30, 30), kBlackPixel);
    EXPECT_EQ(world.At(30, 12), kBlackPixel);
    // About 22 from the centre, against a radius of 20.
    EXPECT_EQ(world.At(14, 14), kWhitePixel); // inside the square, outside the circle
}

TEST_F(ScreenPathTest, AGradientFillStyleFillsThePathWithTheGradient) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 60, 60), DeviceWorld::kQuartz);
    TSDraw_Set_FillStyle(kLinearGradientFill);
    TSDraw_SetGradientColors({0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF}, {0, 0, 0});
    ASSERT_EQ(DrawSquare({17, 17}, 1), kDrawDone);
    // The gradient runs from black at the top to white at the bottom, so row 47 must be lighter
    // than row 13.
    EXPECT_LT(Darkness(world.At(30, 47)), Darkness(world.At(30, 13)));
    EXPECT_EQ(world.At(30, 55), kWhitePixel);
}

} // namespace
