/*
 * Checks the geometry of placements, which are either frames centred on their pivot or arc bands
 * around it. Tests build a record with MakeFrame or MakeArc, pass it through one operation, and
 * compare its bounds, centre, fields or point hits with worked values. Angles run 65536 to a turn,
 * so 0x4000 is a quarter, and y grows downwards. An arc stores its middle line's length rather
 * than a radius, so radius checks go through ArcPlacementOutsideRadius and often allow one unit of
 * rounding.
 */
#include "Drawlib/d_placement.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_rect.h"
#include "Support/CaseNames.h"

namespace {

using PlacementTest = DrawlibTest;

Rect Bound(const Placement& p) {
    Rect r;
    BoundPlacement(&r, p);
    return r;
}

TEST_F(PlacementTest, BoundStraightAndTurnedFrames) {
    EXPECT_EQ(Edges(Bound(MakeFrame(100, 40, 500, 300))), Edges(MakeRect(450, 280, 550, 320)));
    // A frame with no turn and no skew gets the plain rectangle map.
    SetUpPlacementMap(MakeFrame(100, 40, 500, 300));
    EXPECT_EQ(theMapFunction, RectanglePlacementMap);

    // A quarter turn swaps the sides: 40 wide and 100 high about (500, 300), within one unit of
    // rounding.
    Rect turned = Bound(MakeFrame(100, 40, 500, 300, 0x4000));
    EXPECT_NEAR(turned.left, 480, 1);
    EXPECT_NEAR(turned.right, 520, 1);
    EXPECT_NEAR(turned.top, 250, 1);
    EXPECT_NEAR(turned.bottom, 350, 1);
}

TEST_F(PlacementTest, BoundArcAddsTheCirclePointsItPasses) {
    // The quarter is centred on the top of the circle, 45 degrees to each side. Its ends lie at
    // 1000 * sin 45 = 707, but the top point lies between them and has to be added. The right edge
    // is exclusive, hence 708.
    Placement quarter = MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0);
    Rect r = Bound(quarter);
    EXPECT_EQ(r.top, -1000);
    EXPECT_GT(r.left, -1000);
    EXPECT_LT(r.right, 1001);
    EXPECT_NEAR(r.left, -707, 1);
    EXPECT_NEAR(r.right, 708, 1);

    // This span is 225 degrees, 112.5 to each side of the top, so it also passes the circle's
    // leftmost and rightmost points.
    Placement half = MakeArc(ClockwiseArc, 0x8000 + 0x2000, 1000, 100, 0, 0);
    r = Bound(half);
    EXPECT_EQ(r.top, -1000);
    EXPECT_EQ(r.left, -1000);
    EXPECT_EQ(r.right, 1001);

    Placement under = MakeArc(WiddershinsArc, 0x4000, 1000, 100, 0, 0);
    r = Bound(under);
    EXPECT_EQ(r.bottom, 1001);
    // The highest points are the ends of the inside edge: 900 * cos 45 = 636.
    EXPECT_NEAR(r.top, 636, 1);
}

// The bounds and sizes are those of the frame before its turn, and the record must still hold its
// angle afterwards.
TEST_F(PlacementTest, UprightBoundsIgnoreTheTurn) {
    Placement p = MakeFrame(100, 40, 500, 300, 0x2345);
    const Placement before = p;
    Rect r;
    BoundRightedPlacement(&r, p);
    EXPECT_EQ(Edges(r), Edges(MakeRect(450, 280, 550, 320)));
    UInt16 height = 0;
    EXPECT_EQ(MeasureRightedPlacement(&height, p), 100);
    EXPECT_EQ(height, 40);
    EXPECT_EQ(p, before);
}

TEST_F(PlacementTest, CentreOfFramesAndArcs) {
    APoint c;
    PlacementCenter(&c, MakeFrame(100, 40, 500, 300, 0x1000));
    EXPECT_EQ(XY(c), XY({500, 300}));
    Placement arc = MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0);
    PlacementCenter(&c, arc);
    EXPECT_EQ(c.x, 0);
    // The centre of an arc is the middle of its bounds, not its pivot: halfway between the top at
    // -1000 and the inside ends at -636. CenterPlacement therefore has to move the pivot until
    // that middle falls on the given point.
    EXPECT_NEAR(c.y, -(1000 + 636) / 2, 1);
    CenterPlacement(&arc, {100, 100});
    PlacementCenter(&c, arc);
    EXPECT_EQ(XY(c), XY({100, 100}));
}

struct ValidateCase {
    const char* what;
    Placement in;
    UInt16 length, breadth, skew;
};

TEST_F(PlacementTest, ValidateClampsSizesAndAngles) {
    // Sizes are held to 4 to 0x7FFF and the skew to 14563 either way, just under 80 degrees. A
    // negative skew is stored as its unsigned 16-bit value.
    const ValidateCase frames[] = {
        {"empty frame", MakeFrame(0, 2, 0, 0), 4, 4, 0},
        {"steep skew", MakeFrame(100, 40, 0, 0, 0, 20000), 100, 40, 14563},
        {"steep negative skew", MakeFrame(100, 40, 0, 0, 0, -20000), 100, 40, UInt16(-14563)},
        {"huge frame", MakeFrame(0xFFFF, 0x9000, 0, 0), 0x7FFF, 0x7FFF, 0},
    };
    for (const auto& c : frames) {
        Placement p = c.in;
        ValidatePlacement(&p);
        EXPECT_EQ(p.length, c.length) << c.what;
        EXPECT_EQ(p.breadth, c.breadth) << c.what;
        EXPECT_EQ(p.skew, c.skew) << c.what;
    }
    struct SpanCase {
        UInt16 span, want;
    };
    // Spans are held to 910 to 64624 and made even by rounding down, so 911 gives 910. The stored
    // length depends on the span and has to follow it, or the radius would no longer be 1000.
    const SpanCase spans[] = {{911, 910}, {200, 910}, {65000, 64624}, {0x4001, 0x4000}};
    for (const auto& c : spans) {
        Placement p = MakeArc(ClockwiseArc, c.span, 1000, 100, 0, 0);
        ValidatePlacement(&p);
        EXPECT_EQ(p.skew, c.want) << c.span;
        EXPECT_NEAR(ArcPlacementOutsideRadius(p), 1000, 1) << c.span;
    }
}

TEST_F(PlacementTest, ValidateKeepsTheBoundsInsideTheCoordinateRange) {
    // The frame is moved, not shrunk. Its right edge would be 32760 + 50 = 32810, 43 too far, so x
    // becomes 32717; its top would be -32780, 12 too far, so y becomes -32748.
    Placement p = MakeFrame(100, 40, 32760, -32760);
    ValidatePlacement(&p);
    Rect r = Bound(p);
    EXPECT_EQ(r.right, 32767);
    EXPECT_EQ(r.top, -32768);
    EXPECT_EQ(XY(p.pivot), XY({32717, -32748}));

    Placement arc = MakeArc(WiddershinsArc, 0x8000, 2000, 200, -32000, 32000);
    ValidatePlacement(&arc);
    r = Bound(arc);
    EXPECT_EQ(r.left, -32768);
    EXPECT_EQ(r.bottom, 32767);
}

TEST_F(PlacementTest, GrabScalesAndAddsSizes) {
    Placement p = MakeFrame(100, 40, 0, 0);
    // The length is scaled by 3/2 to 150, the breadth grows by 10, and 100 is added to the skew.
    GrabPlacement(&p, 0, 100, 0, 3, 2, 10, 0);
    EXPECT_EQ(p.length, 150);
    EXPECT_EQ(p.breadth, 50);
    EXPECT_EQ(p.skew, 100);
    // With a zero divisor the amount is added instead of scaled: 150 - 200 is below the minimum of
    // 60, so the length becomes 60, and the breadth of 50 is raised to it as well.
    GrabPlacement(&p, 60, 0, 0, UInt16(-200), 0, 0, 0);
    EXPECT_EQ(p.length, 60);
    EXPECT_EQ(p.breadth, 60);

    Placement arc = MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0);
    // The span change applies to both ends, so 0x4000 grows by twice 0x1000. The radius doubles
    // while the breadth stays the same.
    GrabPlacement(&arc, 0, 0, 0x1000, 2, 1, 0, 0);
    EXPECT_EQ(arc.skew, 0x6000);
    EXPECT_NEAR(ArcPlacementOutsideRadius(arc), 2000, 1);
    EXPECT_EQ(arc.breadth, 100);
}

// Past the longest middle line the length field holds, the arc is made smaller so that length
// and radius still agree, and the band keeps clear of the circle's centre.
TEST_F(PlacementTest, ArcTooLongForTheLengthFieldShrinksConsistently) {
    // The inside radius starts at only 0x7FFF - 0x7FF0 = 15, so shrinking the radius alone would
    // push the band across the centre.
    Placement p = {0, 0x7FF0, {0, 0}, 0, 64624, 4096, WiddershinsArc, 0};
    SetArcPlacementLength(&p, 0x7FFF);
    ValidatePlacement(&p);
    UInt16 radius = ArcPlacementOutsideRadius(p);
    EXPECT_LT(p.length, 0xFFFF);
    EXPECT_GE(radius - p.breadth, 4);
    EXPECT_LE(radius, 0x7FFF);
    Placement again = p;
    SetArcPlacementLength(&again, radius);
    EXPECT_EQ(again.length, p.length);
    EXPECT_EQ(again.lengthFraction, p.lengthFraction);
    // Points on the inside edge map to the near side of the centre, not across it.
    SetUpPlacementMap(p);
    UInt16 u = 0x8000, v = 0;
    PlacementMap(&u, &v, 1);
    EXPECT_GT(SInt16(v), 0);
}

struct ArcLimitCase {
    const char* what;
    UInt16 span, breadth, radius;
    UInt16 wantRadius, wantBreadth, wantLength;
    UInt8 wantFraction;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter by name.
void PrintTo(const ArcLimitCase& c, std::ostream* os) {
    *os << c.what;
}

class ArcLimitTest : public DrawlibTest, public ::testing::WithParamInterface<ArcLimitCase> {};

// Only an arc whose middle line (middle radius times span over 10430 units a radian) would pass
// the 16-bit length is made smaller, to a middle radius of (10430 * 65536 - 1) / span; for spans
// under a radian that quotient passes 16 bits, and no arc is limited.
TEST_P(ArcLimitTest, ValidateShrinksOnlyArcsTooLongForTheLengthField) {
    const ArcLimitCase& c = GetParam();
    Placement p = MakeArc(ClockwiseArc, c.span, c.radius, c.breadth, 0, 0);
    ValidatePlacement(&p);
    EXPECT_EQ(ArcPlacementOutsideRadius(p), c.wantRadius);
    EXPECT_EQ(p.breadth, c.wantBreadth);
    EXPECT_EQ(p.length, c.wantLength);
    EXPECT_EQ(p.lengthFraction, c.wantFraction);
    EXPECT_EQ(p.skew, c.span);
}

// For a span of 30000 the limit is 683540479 / 30000 = 22784, and half the breadth brings the
// outside radius to 22834. The length is then 22784 * 30000 / 10430 = 65534 and 9/256. At 20860
// the middle radius 32617 gives 65234, which still fits, so nothing changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcLimitTest,
    ::testing::Values(ArcLimitCase{"narrowest span", 910, 100, 32000, 32000, 100, 2787, 149},
                      ArcLimitCase{"one radian less two units", 10428, 200, 32767, 32767, 200,
                                   32660, 188},
                      ArcLimitCase{"one radian", 10430, 200, 32767, 32767, 200, 32667, 0},
                      ArcLimitCase{"two radians, longest middle line that fits", 20860, 300, 32767,
                                   32767, 300, 65234, 0},
                      ArcLimitCase{"past two radians", 30000, 100, 32000, 22834, 100, 65534, 9},
                      ArcLimitCase{"widest span", 64624, 1000, 32000, 11077, 1000, 65534, 206}),
    DescribedCaseName());

// The top at -32000 is close to the limit but inside it, so the pivot must not move. The sides are
// 32000 * sin 2.5 degrees, about 1395, from the middle.
TEST_F(PlacementTest, NarrowArcNearTheEdgeKeepsItsRadiusAndBounds) {
    Placement p = MakeArc(ClockwiseArc, 910, 32000, 100, 0, 0);
    ValidatePlacement(&p);
    EXPECT_EQ(ArcPlacementOutsideRadius(p), 32000);
    EXPECT_EQ(XY(p.pivot), XY({0, 0}));
    EXPECT_EQ(Edges(Bound(p)), Edges(MakeRect(-1395, -32000, 1394, -31869)));
}

// A minimum too large for any arc is capped, so the record still comes out valid.
TEST_F(PlacementTest, HugeMinimumSizeIsCapped) {
    Placement arc = MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0);
    GrabPlacement(&arc, 0xFFFF, 0, 0, 0, 0, 0, 0);
    UInt16 radius = ArcPlacementOutsideRadius(arc);
    EXPECT_EQ(arc.breadth, kLargestMinimumSize);
    EXPECT_GE(radius, 2 * kLargestMinimumSize);
    // One unit of slack, since the radius is worked out from the stored length.
    EXPECT_GE(radius - arc.breadth, kLargestMinimumSize - 1);
}

TEST_F(PlacementTest, ValidateNormalizesTheType) {
    struct Case {
        UInt8 in, out;
    };
    const Case cases[] = {{0, RectFrame}, {3, RectFrame}, {6, WiddershinsArc}, {8, RectFrame}};
    for (const auto& c : cases) {
        Placement p = MakeFrame(100, 40, 0, 0);
        p.placementType = c.in;
        ValidatePlacement(&p);
        EXPECT_EQ(p.placementType, c.out) << int(c.in);
    }
}

// The left and top edges belong to the frame, the right and bottom ones don't: x runs from 450 to
// 549 and y from 280 to 319.
TEST_F(PlacementTest, PointInFrameUsesExclusiveEdges) {
    Placement p = MakeFrame(100, 40, 500, 300);
    struct Case {
        APoint point;
        SInt16 inside;
    };
    const Case cases[] = {{{549, 300}, 1}, {{550, 300}, 0}, {{450, 300}, 1}, {{449, 300}, 0},
                          {{500, 280}, 1}, {{500, 279}, 0}, {{500, 319}, 1}, {{500, 320}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PointInPlacement(p, c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST_F(PlacementTest, PointInTurnedAndSlantedFrames) {
    // Turned, the frame spans about 480 to 520 by 250 to 350, so these two points swap the answers
    // they would get unturned.
    Placement turned = MakeFrame(100, 40, 500, 300, 0x4000);
    EXPECT_EQ(PointInPlacement(turned, {500, 345}), 1);
    EXPECT_EQ(PointInPlacement(turned, {540, 300}), 0);
    Placement slanted = MakeFrame(100, 40, 0, 0, 0, 0x2000);
    // The top edge leans right by about half the breadth: its right end is past x = 50.
    EXPECT_EQ(PointInPlacement(slanted, {60, -12}), 1);
    // At y = -12 the slant moves the left edge from -50 to about -38, so -55 is outside. At y = 12
    // it moves to about -62, which takes in -60.
    EXPECT_EQ(PointInPlacement(slanted, {-55, -12}), 0);
    EXPECT_EQ(PointInPlacement(slanted, {-60, 12}), 1);
}

TEST_F(PlacementTest, PointInArcBand) {
    Placement over = MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0);
    struct Case {
        APoint point;
        SInt16 inside;
    };
    // The band lies between radii 900 and 1000, within 45 degrees of the top. The last two points
    // share radius 922, but one is 41 degrees from the top and the other 49.
    const Case overCases[] = {{{0, -950}, 1}, {{0, -1001}, 0},   {{0, -899}, 0},
                              {{0, 950}, 0},  {{-600, -700}, 1}, {{-700, -600}, 0}};
    for (const auto& c : overCases)
        EXPECT_EQ(PointInPlacement(over, c.point), c.inside) << c.point.x << ", " << c.point.y;
    // The same span turned the other way is centred on the bottom of the circle, so the answers
    // for the top and bottom points are reversed.
    Placement under = MakeArc(WiddershinsArc, 0x4000, 1000, 100, 0, 0);
    EXPECT_EQ(PointInPlacement(under, {0, 950}), 1);
    EXPECT_EQ(PointInPlacement(under, {0, -950}), 0);
}

} // namespace
