/*
 * Checks the functions that edit a Placement in place: building it from a rectangle, resizing,
 * proportioning, fitting, scaling, changing its type and complementing it. A test makes a frame or
 * an arc, edits a copy or the placement itself, and compares the fields, with a small tolerance
 * where radii, angles or centres are rounded. Angles are 16-bit fractions of a turn, 0x4000 being
 * a quarter, and y grows downwards. In an arc the skew field holds the span, in a frame the slant.
 */
#include "Drawlib/d_edit.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_trig.h"

#include <cmath>

namespace {

class PlacementEditTest : public DrawlibTest {
protected:
    // Its edges are at x 450 and 550 and at y 280 and 320, from which the pivots expected below
    // are worked out.
    Placement frame = MakeFrame(100, 40, 500, 300);
};

APoint Center(const Placement& p) {
    APoint c;
    PlacementCenter(&c, p);
    return c;
}

TEST_F(PlacementEditTest, BuildFromRectangle) {
    Placement p;
    BuildRectanglePlacement(&p, MakeRect(20, 10, 120, 50), 4096);
    EXPECT_EQ(p, MakeFrame(100, 40, 70, 30));
    // A stretch of 4096 is one, so at 8192 the 100 wide rectangle needs a length of only 100 *
    // 4096 / 8192 = 50.
    BuildRectanglePlacement(&p, MakeRect(20, 10, 120, 50), 8192);
    EXPECT_EQ(p.length, 50);
    EXPECT_EQ(p.stretch, 8192);
    // Sides of 2 and 1 are both raised to the least size of 4.
    BuildRectanglePlacement(&p, MakeRect(0, 0, 2, 1), 4096);
    EXPECT_EQ(p.length, 4);
    EXPECT_EQ(p.breadth, 4);
}

struct ResizeCase {
    const char* what;
    UInt16 angle;
    UInt16 length, breadth;
    UInt8 mode;
    // The pivot expected after the resize, not one that is passed in; the starting pivot is that
    // of the fixture's frame.
    APoint pivot;
    UInt16 wantLength, wantBreadth;
};

TEST_F(PlacementEditTest, ResizeAnchorsTheNamedEdges) {
    // The high digit of the mode governs the length and the low digit the breadth; a high 4 or a
    // low 3 leaves that side as it is. With the left edge kept, growing from 100 to 120 moves the
    // pivot by 10, and 510 - 60 is still 450. Turned by 0x8000 the placement's own left edge lies
    // at 550, so the pivot goes to 490 instead. After a quarter turn the top faces right, and x
    // 520 stays put.
    const ResizeCase cases[] = {
        {"left stays", 0, 120, 40, 0x00, {510, 300}, 120, 40},
        {"right stays", 0, 120, 40, 0x20, {490, 300}, 120, 40},
        {"centre stays", 0, 120, 40, 0x10, {500, 300}, 120, 40},
        {"turned, left stays", 0x8000, 120, 40, 0x00, {490, 300}, 120, 40},
        {"turned, right stays", 0x8000, 120, 40, 0x20, {510, 300}, 120, 40},
        {"top stays", 0, 100, 60, 0x30, {500, 310}, 100, 60},
        {"bottom stays", 0, 100, 60, 0x32, {500, 290}, 100, 60},
        {"quarter turned, top stays", 0x4000, 100, 60, 0x30, {490, 300}, 100, 60},
        {"nothing", 0, 300, 300, 0x43, {500, 300}, 100, 40},
        {"length only", 0, 80, 300, 0x03, {490, 300}, 80, 40},
    };
    for (const auto& c : cases) {
        Placement p = frame;
        p.baselineAngle = c.angle;
        ResizePlacement(&p, c.length, c.breadth, c.mode);
        EXPECT_EQ(XY(p.pivot), XY(c.pivot)) << c.what;
        EXPECT_EQ(p.length, c.wantLength) << c.what;
        EXPECT_EQ(p.breadth, c.wantBreadth) << c.what;
    }
}

TEST_F(PlacementEditTest, ResizeStillValidates) {
    Placement p = MakeFrame(2, 2, 0, 0, 0, 30000);
    // Mode 0x43 changes neither side, yet the limits are still applied: both sides rise to 4 and
    // the slant drops from 30000 to 14563, just under 80 degrees.
    ResizePlacement(&p, 9, 9, 0x43);
    EXPECT_EQ(p, MakeFrame(4, 4, 0, 0, 0, 14563));
}

TEST_F(PlacementEditTest, ResizeArcKeepsTheAnchoredEdge) {
    Placement arc = MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0, 0x1000);
    Placement outer = arc;
    ResizePlacement(&outer, arc.length, 200, 0x30);
    // The arc runs from radius 900 to 1000. With the outer edge kept the radius stays 1000; with
    // the inner edge kept it grows to 1100, so that 1100 - 200 is again 900.
    EXPECT_NEAR(ArcPlacementOutsideRadius(outer), 1000, 1);
    EXPECT_EQ(outer.breadth, 200);
    Placement inner = arc;
    ResizePlacement(&inner, arc.length, 200, 0x32);
    EXPECT_NEAR(ArcPlacementOutsideRadius(inner) - inner.breadth, 900, 1);

    // Half as long with its start kept: the span halves and the baseline turns back.
    Placement shorter = arc;
    ResizePlacement(&shorter, arc.length / 2, arc.breadth, 0x03);
    EXPECT_NEAR(shorter.skew, 0x2000, 2);
    // The start is the baseline less half the span: 0x1000 - 0x2000 before, 0 - 0x1000 after. Both
    // are taken to 16 bits, giving 0xF000, because the difference goes below zero.
    EXPECT_NEAR(UInt16(shorter.baselineAngle - shorter.skew / 2), UInt16(0x1000 - 0x2000), 2);
    EXPECT_NEAR(ArcPlacementOutsideRadius(shorter), 1000, 1);

    // A widdershins arc runs the other way: keeping its start turns the baseline forward.
    Placement under = MakeArc(WiddershinsArc, 0x4000, 1000, 100, 0, 0, 0x1000);
    ResizePlacement(&under, under.length / 2, under.breadth, 0x03);
    EXPECT_NEAR(UInt16(under.baselineAngle + under.skew / 2), UInt16(0x1000 + 0x2000), 2);
}

TEST_F(PlacementEditTest, ProportionShortensOneSide) {
    struct Case {
        Placement in;
        UInt16 w, h;
        UInt8 mode;
        Placement want;
    };
    // Only the side that is too long for the ratio is cut. At 4:1 a length of 100 allows a breadth
    // of 25, and mode 0x00 keeps the top at 280, so the pivot lands at 292.5, rounded to 293. A
    // frame already at 5:2 is unchanged.
    const Case cases[] = {
        {frame, 1, 1, 0x11, MakeFrame(40, 40, 500, 300)},
        {MakeFrame(100, 100, 0, 0), 1, 2, 0x11, MakeFrame(50, 100, 0, 0)},
        {frame, 4, 1, 0x00, MakeFrame(100, 25, 500, 293)},
        {frame, 5, 2, 0x11, frame},
    };
    for (const auto& c : cases) {
        Placement p = c.in;
        ProportionPlacement(&p, c.w, c.h, c.mode);
        EXPECT_EQ(p, c.want) << c.w << ":" << c.h;
    }
}

TEST_F(PlacementEditTest, FitToRectangle) {
    Placement p = MakeFrame(100, 40, 0, 0);
    FitPlacementToRectangle(&p, MakeRect(0, 0, 200, 200));
    EXPECT_EQ(p, MakeFrame(200, 80, 100, 100));

    // This target is 300 by 100 around (-150, 1050), so negative coordinates are covered too.
    const Rect target = MakeRect(-300, 1000, 0, 1100);
    const Placement shapes[] = {MakeFrame(100, 40, 0, 0, 0x4000), MakeFrame(10, 30, 0, 0, 0x1800),
                                MakeArc(ClockwiseArc, 0x6000, 300, 80, 5000, 5000),
                                MakeArc(WiddershinsArc, 0xA000, 300, 80, 5000, 5000)};
    for (const auto& s : shapes) {
        Placement q = s;
        FitPlacementToRectangle(&q, target);
        Rect b;
        BoundPlacement(&b, q);
        SCOPED_TRACE(testing::PrintToString(q));
        EXPECT_GE(b.left, target.left - 2);
        EXPECT_LE(b.right, target.right + 2);
        EXPECT_GE(b.top, target.top - 2);
        EXPECT_LE(b.bottom, target.bottom + 2);
        // Staying inside is not enough: the bounds must also fill the height or the width to
        // within 2, or a placement shrunk too far would pass.
        EXPECT_TRUE(b.bottom - b.top >= 98 || b.right - b.left >= 298);
        EXPECT_NEAR(Center(q).x, -150, 1);
        EXPECT_NEAR(Center(q).y, 1050, 1);
    }
}

TEST_F(PlacementEditTest, ScaleKeepsAnArcsSpan) {
    Placement arc = MakeArc(ClockwiseArc, 0x5000, 700, 90, 0, 0);
    ScalePlacement(&arc, 2, 1);
    EXPECT_EQ(arc.skew, 0x5000);
    EXPECT_EQ(arc.breadth, 180);
    EXPECT_NEAR(ArcPlacementOutsideRadius(arc), 1400, 2);
}

TEST_F(PlacementEditTest, ChangeFrameToArc) {
    Placement low = MakeFrame(200, 50, 300, 400);
    ChangePlacementType(&low, ClockwiseArc);
    // An arc over a chord of 200 that rises 50 has the radius (100 * 100 + 50 * 50) / (2 * 50) =
    // 125, which the sine of half the span gives as well.
    UInt16 theta = Arctan(100, 50);
    EXPECT_EQ(low.placementType, ClockwiseArc);
    EXPECT_EQ(low.skew, UInt16(4 * theta));
    EXPECT_NEAR(ArcPlacementOutsideRadius(low), 100 / std::sin(2 * theta * 3.14159265 / 32768), 1);
    EXPECT_EQ(low.breadth, 50);
    EXPECT_NEAR(Center(low).x, 300, 1);
    EXPECT_NEAR(Center(low).y, 400, 1);

    Placement high = MakeFrame(200, 150, 300, 400);
    ChangePlacementType(&high, ClockwiseArc);
    // A height of 150 is more than half the width, so the arc exceeds a half circle. With radius
    // 100 it must reach 50 past the middle; 8192 is a sine of one half, 30 degrees on either side,
    // for a span of 240 degrees.
    EXPECT_EQ(high.skew, 0x8000 + 2 * Arcsin(8192));
    EXPECT_NEAR(ArcPlacementOutsideRadius(high), 100, 1);
    EXPECT_EQ(high.breadth, 75);
    EXPECT_NEAR(Center(high).x, 300, 1);
    EXPECT_NEAR(Center(high).y, 400, 1);
}

TEST_F(PlacementEditTest, ChangeBetweenArcsAndBackToFrame) {
    Placement arc = MakeArc(ClockwiseArc, 0x6000, 800, 120, 0, 0, 0x0800);
    Placement under = arc;
    ChangePlacementType(&under, WiddershinsArc);
    EXPECT_EQ(under.placementType, WiddershinsArc);
    EXPECT_EQ(under.length, arc.length);
    EXPECT_EQ(under.breadth, arc.breadth);
    EXPECT_EQ(under.skew, arc.skew);
    EXPECT_NEAR(Center(under).x, Center(arc).x, 1);
    EXPECT_NEAR(Center(under).y, Center(arc).y, 1);

    Placement straight = arc;
    ChangePlacementType(&straight, RectFrame);
    UInt16 height;
    UInt16 width = MeasureRightedPlacement(&height, arc);
    EXPECT_EQ(straight.placementType, RectFrame);
    EXPECT_EQ(straight.length, width);
    EXPECT_EQ(straight.breadth, height);
    // The span must not survive in skew, where a frame would take it for a slant.
    EXPECT_EQ(straight.skew, 0);
    EXPECT_EQ(straight.lengthFraction, 0);
    EXPECT_EQ(XY(straight.pivot), XY(Center(arc)));
}

TEST_F(PlacementEditTest, Complement) {
    Placement below = frame;
    ComplementPlacement(&below);
    // The complement lies beyond the bottom edge with a gap of 5: 300 + 40 + 5 = 345. Turned by a
    // quarter, the same step goes left, to 455.
    EXPECT_EQ(XY(below.pivot), XY({500, 345}));

    Placement left = MakeFrame(100, 40, 500, 300, 0x4000);
    ComplementPlacement(&left);
    EXPECT_EQ(XY(left.pivot), XY({455, 300}));

    Placement diagonal = MakeFrame(100, 40, 500, 300, 0x2000, 300);
    ComplementPlacement(&diagonal);
    // A frame at a slanting angle stays in place and has its angle and slant negated instead;
    // 0xE000 is -0x2000 in 16 bits.
    EXPECT_EQ(diagonal.baselineAngle, 0xE000);
    EXPECT_EQ(SInt16(diagonal.skew), -300);
    EXPECT_EQ(XY(diagonal.pivot), XY({500, 300}));

    Placement arc = MakeArc(ClockwiseArc, 0xC000, 1000, 100, 0, 0);
    ComplementPlacement(&arc);
    EXPECT_EQ(arc.placementType, WiddershinsArc);
    // The large arc gets what is left of 0xF800: 0xF800 - 0xC000 = 0x3800. The arc of 0x4000
    // further down keeps its span and only changes type.
    EXPECT_EQ(arc.skew, 0x3800);
    EXPECT_NEAR(ArcPlacementOutsideRadius(arc), 1000, 1);

    Placement small = MakeArc(WiddershinsArc, 0x4000, 1000, 100, 0, 0);
    ComplementPlacement(&small);
    EXPECT_EQ(small.placementType, ClockwiseArc);
    EXPECT_EQ(small.skew, 0x4000);
}

// 0xF800 less a span of more than 0xF800 would wrap round to an almost full circle.
TEST_F(PlacementEditTest, ComplementOfANearlyFullCircleIsTheSmallestArc) {
    // 64624 is 1136 more than 0xF800, so a plain 16-bit subtraction would give 64400.
    Placement arc = MakeArc(ClockwiseArc, 64624, 1000, 100, 0, 0);
    ComplementPlacement(&arc);
    EXPECT_EQ(arc.placementType, WiddershinsArc);
    EXPECT_EQ(arc.skew, kSmallestArcSpan);
    EXPECT_NEAR(ArcPlacementOutsideRadius(arc), 1000, 1);
}

} // namespace
