/*
 * Checks how a frame or arc turns 16-bit fractions u and v into device points, and how part of a
 * placement becomes a placement of its own. SetUpPlacementMap leaves a function pointer, a mask
 * and a data table in globals, and MapOne runs whatever was prepared last, so the set-up has to
 * come before the mapping. Expected values are worked out by hand, with a tolerance of about one
 * unit where rounding may differ.
 */
#include "Drawlib/d_placement_map.h"

#include "Drawlib/DrawlibTestSupport.h"

#include <random>

namespace {

using PlacementMapTest = DrawlibTest;

// The map overwrites its arrays, so the by-value parameters serve as arrays of one element. The
// casts recover negative positions: 0xFC18 comes back as -1000.
APoint MapOne(UInt16 u, UInt16 v) {
    PlacementMap(&u, &v, 1);
    return {SInt16(u), SInt16(v)};
}

// Far corners are the last unit inside the frame: a length of 100 about 500 runs from 450 to 549,
// not 550.
TEST_F(PlacementMapTest, FrameCorners) {
    APoint c[4];
    QuadPlacement(c, MakeFrame(100, 40, 500, 300));
    EXPECT_EQ(XY(c[0]), XY({450, 280}));
    EXPECT_EQ(XY(c[1]), XY({549, 280}));
    EXPECT_EQ(XY(c[2]), XY({450, 319}));
    EXPECT_EQ(XY(c[3]), XY({549, 319}));

    // The sides lean by the skew: the top moves right and down, the bottom left and up.
    QuadPlacement(c, MakeFrame(100, 40, 500, 300, 0, 0x1000));
    EXPECT_EQ(XY(c[0]), XY({457, 282}));
    EXPECT_EQ(XY(c[1]), XY({556, 282}));
    EXPECT_EQ(XY(c[2]), XY({443, 317}));
    EXPECT_EQ(XY(c[3]), XY({542, 317}));

    // A quarter turn takes an offset (x, y) from the pivot to (-y, x), so the top left (-50, -20)
    // lands at (20, -50).
    QuadPlacement(c, MakeFrame(100, 40, 500, 300, 0x4000));
    EXPECT_EQ(XY(c[0]), XY({520, 250}));
    EXPECT_EQ(XY(c[3]), XY({481, 349}));
}

struct MapChoice {
    const char* what;
    Placement p;
    PlacementMapFunction map;
};

TEST_F(PlacementMapTest, SetUpChoosesTheMap) {
    Placement mirrored = MakeFrame(100, 40, 500, 300);
    mirrored.stretch = -4096;
    const MapChoice cases[] = {
        {"straight frame", MakeFrame(100, 40, 500, 300), RectanglePlacementMap},
        {"mirrored frame", mirrored, QuadPlacementMap},
        {"turned frame", MakeFrame(100, 40, 500, 300, 1), QuadPlacementMap},
        {"slanted frame", MakeFrame(100, 40, 500, 300, 0, -5), QuadPlacementMap},
        {"clockwise arc", MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0), ArcPlacementMap},
        {"widdershins arc", MakeArc(WiddershinsArc, 0x4000, 1000, 100, 0, 0), ArcPlacementMap},
    };
    for (const auto& c : cases) {
        SetUpPlacementMap(c.p);
        EXPECT_EQ(theMapFunction, c.map) << c.what;
        EXPECT_EQ(counterclockwiseMask, c.p.placementType == WiddershinsArc ? 0xFFFF : 0) << c.what;
    }
}

TEST_F(PlacementMapTest, RectangleMapSpansTheFrame) {
    SetUpPlacementMap(MakeFrame(100, 40, 500, 300));
    EXPECT_EQ(XY(MapOne(0, 0)), XY({450, 280}));
    EXPECT_EQ(XY(MapOne(0xFFFF, 0xFFFF)), XY({549, 319}));
    EXPECT_EQ(XY(MapOne(0x8000, 0x8000)), XY({500, 300}));
}

// The bilinear map of a frame without a turn must agree with the rectangle map.
TEST_F(PlacementMapTest, QuadAndRectangleMapsAgree) {
    Placement straight = MakeFrame(3001, 1201, -700, 900);
    Placement mirrored = straight;
    // The sign forces the bilinear map without moving any point, so both maps can be compared at
    // the same u and v.
    mirrored.stretch = -4096;
    std::mt19937 rng(2103);
    std::uniform_int_distribution<int> u16(0, 0xFFFF);
    for (int i = 0; i < 2000; ++i) {
        UInt16 u = UInt16(u16(rng));
        UInt16 v = UInt16(u16(rng));
        SetUpPlacementMap(straight);
        APoint a = MapOne(u, v);
        SetUpPlacementMap(mirrored);
        APoint b = MapOne(u, v);
        ASSERT_NEAR(a.x, b.x, 1) << u << ", " << v;
        ASSERT_NEAR(a.y, b.y, 1) << u << ", " << v;
    }
}

TEST_F(PlacementMapTest, ArcRadiusAndLength) {
    // Length runs along the middle of the band: 1000 over half a circle gives a radius of 1000 /
    // pi = 318, and half the breadth brings the outside to 368.
    Placement half = {1000, 100, {0, 0}, 0, 0x8000, 4096, ClockwiseArc, 0};
    EXPECT_EQ(ArcPlacementOutsideRadius(half), 368);

    struct Case {
        UInt16 span, radius, breadth;
    };
    const Case cases[] = {{910, 400, 10},    {0x4000, 1000, 100},   {0x8000, 368, 100},
                          {64624, 10000, 4}, {0x8000, 20000, 8000}, {2000, 32767, 30000},
                          {12345, 777, 700}};
    for (const auto& c : cases) {
        // A round trip: MakeArc turns the outside radius into a length, and the radius is then
        // recovered from that length.
        Placement p = MakeArc(ClockwiseArc, c.span, c.radius, c.breadth, 0, 0);
        EXPECT_NEAR(ArcPlacementOutsideRadius(p), c.radius, 1)
            << c.span << " " << c.radius << " " << c.breadth;
    }
}

TEST_F(PlacementMapTest, ArcLengthThatDoesNotFitSaturates) {
    // The middle line would be about 203,000 units long, far beyond 16 bits.
    Placement p = MakeArc(ClockwiseArc, 64624, 32767, 4, 0, 0);
    EXPECT_EQ(p.length, 0xFFFF);
    EXPECT_EQ(p.lengthFraction, 0);
}

TEST_F(PlacementMapTest, ClockwiseArcRunsOverTheTop) {
    SetUpPlacementMap(MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0));
    EXPECT_EQ(XY(MapOne(0x8000, 0)), XY({0, -1000}));
    EXPECT_EQ(XY(MapOne(0x8000, 0xFFFF)), XY({0, -901}));
    APoint start = MapOne(0, 0);
    APoint end = MapOne(0xFFFF, 0);
    EXPECT_NEAR(start.x, -707, 1);
    EXPECT_NEAR(start.y, -707, 1);
    EXPECT_NEAR(end.x, 707, 1);
    EXPECT_NEAR(end.y, -707, 1);
}

// Here v = 0 is the inner edge, at 900, whereas on a clockwise arc it is the outer one; in both, v
// grows down the screen at the middle of the arc.
TEST_F(PlacementMapTest, WiddershinsArcRunsUnderTheBottom) {
    SetUpPlacementMap(MakeArc(WiddershinsArc, 0x4000, 1000, 100, 50, 60));
    EXPECT_EQ(XY(MapOne(0x8000, 0)), XY({50, 60 + 900}));
    EXPECT_EQ(XY(MapOne(0x8000, 0xFFFF)), XY({50, 60 + 999}));
    APoint start = MapOne(0, 0);
    APoint end = MapOne(0xFFFF, 0);
    EXPECT_NEAR(start.x, 50 - 636, 1);
    EXPECT_NEAR(end.x, 50 + 636, 1);
    EXPECT_NEAR(end.y, 60 + 636, 1);
}

TEST_F(PlacementMapTest, WholeRangeSubPlacementIsTheSource) {
    const Placement sources[] = {MakeFrame(100, 40, 500, 300, 0x1234, 300),
                                 MakeArc(WiddershinsArc, 0x6000, 2000, 300, -40, 40, 0x100)};
    for (const auto& s : sources) {
        Placement out;
        SubPlacement(&out, {0, 0, 0x8000, 0x8000}, s);
        EXPECT_EQ(out, s);
    }
}

TEST_F(PlacementMapTest, SubPlacementOfAFrame) {
    Placement out;
    SubPlacement(&out, {0, 0, 0x4000, 0x8000}, MakeFrame(100, 40, 500, 300));
    EXPECT_EQ(XY(out.pivot), XY({475, 300}));
    EXPECT_EQ(out.length, 50);
    EXPECT_EQ(out.breadth, 39);
    // As an origin 0x8000 means half, but as a size it means the whole. This is the lower right
    // quarter, which the half turn carries to the upper left.
    SubPlacement(&out, {0x8000, 0x8000, 0x4000, 0x4000}, MakeFrame(100, 40, 500, 300, 0x8000));
    EXPECT_EQ(XY(out.pivot), XY({476, 291}));
    EXPECT_EQ(out.breadth, 20);
}

TEST_F(PlacementMapTest, SubPlacementOfAnArc) {
    Placement arc = MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0);
    Placement out;
    SubPlacement(&out, {0, 0, 0x4000, 0x8000}, arc);
    EXPECT_NEAR(out.baselineAngle, 0xF000, 1);
    EXPECT_EQ(out.skew, 0x2000);
    EXPECT_EQ(XY(out.pivot), XY({0, 0}));
    // Its middle line runs at the middle of the band, 950 from the centre.
    EXPECT_NEAR(out.length + out.lengthFraction / 256.0, 950 * 3.14159265 / 4, 1.5);
}

TEST_F(PlacementMapTest, ResetForgetsThePreparedMap) {
    // A widdershins arc moves both the function and the mask away from their reset values.
    SetUpPlacementMap(MakeArc(WiddershinsArc, 0x4000, 1000, 100, 0, 0));
    ResetDrawlibState();
    EXPECT_EQ(theMapFunction, RectanglePlacementMap);
    EXPECT_EQ(counterclockwiseMask, 0);
    for (UInt16 v : mapData)
        EXPECT_EQ(v, 0);
    // With zeroed data even the far edge maps to the origin.
    EXPECT_EQ(XY(MapOne(0xFFFF, 0x8000)), XY({0, 0}));
}

} // namespace
