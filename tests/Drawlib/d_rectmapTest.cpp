/*
 * Maps coordinates, points and placements from one rectangle to another and compares the results
 * with values worked out by hand. The maps measure from the source's centre, scale, and add the
 * target's centre. The later tests add quarter turns and mirroring, and most share a 200 by 100
 * source centred on (0, 0), so a pivot's coordinates are also its offsets.
 */
#include "Drawlib/d_rectmap.h"

#include "Drawlib/DrawlibTestSupport.h"

namespace {

TEST(RectangleMaps, CenterMap) {
    Rect s = MakeRect(0, 0, 100, 50);
    Rect t = MakeRect(1000, 1000, 1200, 1150);
    EXPECT_EQ(RectangleCenterMapX(50, s, t), 1100);
    EXPECT_EQ(RectangleCenterMapX(0, s, t), 1000);
    EXPECT_EQ(RectangleCenterMapX(100, s, t), 1200);
    EXPECT_EQ(RectangleCenterMapY(0, s, t), 1000);
    EXPECT_EQ(RectangleCenterMapY(50, s, t), 1150);
    APoint p = {25, 10};
    // Each axis has its own scale. x: 1100 + (25 - 50) * 200 / 100 = 1050; y: 1075 + (10 - 25) *
    // 150 / 50 = 1030.
    RectangleCenterMapPoint(&p, s, t);
    EXPECT_EQ(XY(p), XY({1050, 1030}));
}

TEST(RectangleMaps, CenterMapNeedsNoNarrowIntermediate) {
    // (v - centre) * target width does not fit in 32 bits; the result still saturates cleanly.
    Rect s = MakeRect(0, 0, 2, 2);
    Rect t = MakeRect(-32768, -32768, 32767, 32767);
    EXPECT_EQ(RectangleCenterMapX(32767, s, t), 32767);
    // (-32768 - 1) * 65535 is -2147516415, just past the 32-bit minimum of -2147483648.
    EXPECT_EQ(RectangleCenterMapX(-32768, s, t), -32768);
    Rect zero = MakeRect(5, 5, 5, 5);
    EXPECT_EQ(RectangleCenterMapX(100, zero, t), 0);
}

TEST(RectangleMaps, MapPointAndPlacement) {
    Rect s = MakeRect(-100, -50, 100, 50);
    Rect t = MakeRect(0, 0, 400, 200);
    APoint p;
    RectangleMapPoint(&p, {-50, 25}, s, t);
    EXPECT_EQ(XY(p), XY({100, 150}));
    Placement q = MakeFrame(40, 10, -50, 25);
    Placement out;
    RectangleMapPlacement(&out, q, s, t);
    EXPECT_EQ(XY(out.pivot), XY({100, 150}));
    EXPECT_EQ(out.length, 80);
    EXPECT_EQ(out.breadth, 20);
}

struct FitCase {
    Rect shape, bounds, want;
};

TEST(RectangleMaps, FitKeepsProportionsCentred) {
    // The side that fills its bounds first sets the scale. For 10 by 40 in 100 by 100 that is the
    // height: the width becomes 25, and the edges 37.5 and 62.5 both round up, to 38 and 63. A
    // shape without width collapses to the centre of the bounds.
    const FitCase cases[] = {
        {MakeRect(0, 0, 100, 50), MakeRect(0, 0, 200, 200), MakeRect(0, 50, 200, 150)},
        {MakeRect(0, 0, 10, 40), MakeRect(0, 0, 100, 100), MakeRect(38, 0, 63, 100)},
        {MakeRect(5, 5, 15, 15), MakeRect(-10, -10, 10, 10), MakeRect(-10, -10, 10, 10)},
        {MakeRect(0, 0, 0, 10), MakeRect(0, 0, 100, 100), MakeRect(50, 50, 50, 50)},
    };
    for (const auto& c : cases) {
        Rect r;
        FitRectangle(&r, c.shape, c.bounds);
        EXPECT_EQ(Edges(r), Edges(c.want)) << testing::PrintToString(Edges(c.shape));
    }
}

class RotangleMapTest : public DrawlibTest {
protected:
    const Rect source = MakeRect(-100, -50, 100, 50);
    Rotangle Target(UInt8 turns, UInt8 mirror, const Rect& r) { return {r, turns, mirror}; }
};

TEST_F(RotangleMapTest, TwiceTheSizeDoublesEverything) {
    Placement p = MakeFrame(40, 10, 30, -20, 0x1000);
    Placement out;
    RotangleMap(&out, p, source, Target(0, 0, MakeRect(1000, 1000, 1400, 1200)));
    EXPECT_EQ(XY(out.pivot), XY({1200 + 60, 1100 - 40}));
    EXPECT_EQ(out.length, 80);
    EXPECT_EQ(out.breadth, 20);
    EXPECT_EQ(out.baselineAngle, 0x1000);
    EXPECT_EQ(out.stretch, 4096);
}

TEST_F(RotangleMapTest, HalfTurnPutsThePivotOppositeTheCentre) {
    Placement p = MakeFrame(40, 10, 30, -20, 0x1000);
    Placement out;
    RotangleMap(&out, p, source, Target(2, 0, MakeRect(1000, 1000, 1400, 1200)));
    // The doubled offset (60, -40) changes sign on both axes.
    EXPECT_EQ(XY(out.pivot), XY({1200 - 60, 1100 + 40}));
    EXPECT_EQ(out.baselineAngle, 0x9000);
    EXPECT_EQ(out.length, 80);
}

TEST_F(RotangleMapTest, QuarterTurnTurnsThePivotClockwise) {
    // The target is the source turned on its side: 100 wide and 200 high.
    Placement p = MakeFrame(40, 10, 30, -20);
    Placement out;
    // The sides are compared after the turn: the source's width of 200 runs along the target's
    // height of 200, so the scale is 1 and the length stays 40.
    RotangleMap(&out, p, source, Target(1, 0, MakeRect(-50, -100, 50, 100)));
    // (x, y) turns clockwise on the screen into (-y, x).
    EXPECT_EQ(XY(out.pivot), XY({20, 30}));
    EXPECT_EQ(out.baselineAngle, 0x4000);
    EXPECT_EQ(out.length, 40);
    EXPECT_EQ(out.breadth, 10);
    EXPECT_EQ(out.stretch, 4096);
}

TEST_F(RotangleMapTest, MirrorFlipsThePivotAndTheStretch) {
    Placement p = MakeFrame(40, 10, 30, -20);
    // p is both input and output, so the result must not depend on a field that was already
    // overwritten.
    RotangleMap(&p, p, source, Target(0, 1, source));
    EXPECT_EQ(XY(p.pivot), XY({-30, -20}));
    EXPECT_EQ(p.stretch, -4096);
    EXPECT_EQ(p.length, 40);
}

TEST_F(RotangleMapTest, UnevenScalesGoIntoTheStretch) {
    Placement p = MakeFrame(40, 10, 0, 0);
    p.lengthFraction = 128;
    Placement out;
    // x doubles while y keeps its scale. The length follows y, and the stretch takes the ratio of
    // the two: 4096 * 2 = 8192.
    RotangleMap(&out, p, source, Target(0, 0, MakeRect(0, 0, 400, 100)));
    EXPECT_EQ(out.length, 40);
    EXPECT_EQ(out.lengthFraction, 128);
    EXPECT_EQ(out.stretch, 8192);
}

TEST_F(RotangleMapTest, OversizedResultsSaturate) {
    Placement p = MakeFrame(30000, 30000, 0, 0);
    Placement out;
    // The scale is 100, and 30000 * 100 is far past 0x7FFF, so length and breadth stop there and
    // the fraction is pinned at 255.
    RotangleMap(&out, p, MakeRect(0, 0, 10, 10), Target(0, 0, MakeRect(0, 0, 1000, 1000)));
    EXPECT_EQ(out.length, 0x7FFF);
    EXPECT_EQ(out.lengthFraction, 255);
    EXPECT_EQ(out.breadth, 0x7FFF);
}

// A source narrower than 2 units has no half size to divide by: the pivot goes to the target's
// centre instead of dividing by zero.
TEST_F(RotangleMapTest, DegenerateSourceMapsToTheCentre) {
    Placement p = MakeFrame(40, 10, 7, 9);
    Placement out;
    RotangleMap(&out, p, MakeRect(0, 0, 1, 1), Target(1, 1, MakeRect(0, 0, 100, 60)));
    EXPECT_EQ(XY(out.pivot), XY({50, 30}));
}

} // namespace
