// Known outlines flattened into polylists and mapped through placements and a warp shape,
// measured against the exact mapped curves; and the rebuilding of paths that do not fit.

#include "Drawlib/d_polylist.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/OutlineTestSupport.h"
#include "Drawlib/d_polylist_map.h"
#include "Drawlib/d_shape.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace outline_test;

using PathPolylistTest = DrawlibTest;

struct OutlineCase {
    const char* name;
    void (*build)(Outline*);
    UInt16 polygons;
    SInt16 orientation;
};

const OutlineCase kOutlines[] = {
    {"square", BuildSquare, 1, 1},
    {"circle", BuildCircle, 1, 0},
    {"letter", BuildLetter, 2, 0},
};

Placement Mirrored(Placement p) {
    p.stretch = -4096;
    return p;
}

struct PlacementCase {
    const char* name;
    Placement p;
    bool curvy;
};

const PlacementCase kPlacements[] = {
    {"straight", MakeFrame(600, 400, 1000, 800), false},
    {"slanted", MakeFrame(600, 400, 1000, 800, 0x1555, 0x0800), false},
    {"mirrored", Mirrored(MakeFrame(600, 400, 1000, 800)), false},
    {"large", MakeFrame(20000, 9000, 500, -300), false},
    {"clockwise arc", MakeArc(ClockwiseArc, 0x6000, 900, 300, 1000, 1200), true},
    {"widdershins arc", MakeArc(WiddershinsArc, 0x6000, 900, 300, 1000, 1200, 0x0400), true},
};

// An arch: the top follows a curve that is highest in the middle, the bottom runs parallel.
ShapeData Arch() {
    ShapeData s = {};
    s.shapeFlags = 0x42;
    s.topEdge = {0x1800, 0, 0x1000, 0, 0x3000, 0, 0x1800, 0};
    return s;
}

struct Measure {
    double worstVertex = 0;
    double worstEdge = 0;
};

// Flattens the path outline through the placement (and the current shape) and measures the
// polylist against the exact curves of the path: how far, in x or y, its vertices and points
// along its edges lie from the nearest point of the curve. Device coordinates are whole units,
// so a unit is what the mapping can promise.
Measure CheckPolylist(const OutlineCase& oc, const Placement& placement, bool shaped,
                      LineBreakingCode code) {
    Measure m;
    oc.build(&ThePathOutline());
    const auto design = SampleContours(ThePathOutline());
    Placement target = placement;
    vectorPlacement = &target;
    vectorXScale = placement.length;
    vectorYScale = placement.breadth;
    EXPECT_EQ(BuildThePathPolylist(code), 0);
    MappingRange whole = {0, 0, 0x8000, 0x8000};
    MapOutlineWithRange(nullptr, &ThePolylist(), &whole);

    const Outline& poly = ThePolylist();
    EXPECT_EQ(poly.contourCount, oc.polygons);
    EXPECT_EQ(poly.closed, 1);
    EXPECT_EQ(poly.orientation, placement.stretch < 0 ? -oc.orientation : oc.orientation);
    const auto polygons = Polygons(poly, true);
    EXPECT_EQ(polygons.size(), oc.polygons);
    UInt32 total = 0;
    for (const auto& p : polygons)
        total += UInt32(p.size());
    EXPECT_EQ(total, poly.vertexCount);

    for (size_t k = 0; k < polygons.size() && k < design.size(); ++k) {
        std::vector<Pt> exact;
        for (Pt d : design[k])
            exact.push_back(ExactPlacementMap(placement, shaped ? Warp(vectorShapeTable, d) : d));
        const auto& poly_k = polygons[k];
        for (size_t i = 0; i < poly_k.size(); ++i) {
            const Pt a = poly_k[i];
            const Pt b = poly_k[(i + 1) % poly_k.size()];
            m.worstVertex = std::fmax(m.worstVertex, DistanceToCurve(a, exact));
            for (int s = 1; s < 4; ++s) {
                Pt e = {a.x + (b.x - a.x) * s / 4, a.y + (b.y - a.y) * s / 4};
                m.worstEdge = std::fmax(m.worstEdge, DistanceToCurve(e, exact));
            }
        }
        // The winding is kept: every map here keeps the sense of turning.
        EXPECT_GT(SignedArea(poly_k) * SignedArea(design[k]), 0) << "polygon " << k;
    }
    return m;
}

TEST_F(PathPolylistTest, KnownOutlinesThroughPlacements) {
    for (const auto& oc : kOutlines) {
        for (const auto& pc : kPlacements) {
            SCOPED_TRACE(std::string(oc.name) + " through " + pc.name);
            ResetDrawlibState();
            Measure m = CheckPolylist(oc, pc.p, false, kCurvyLineBreaking);
            EXPECT_LE(m.worstVertex, 1.0);
            EXPECT_LE(m.worstEdge, 1.0);
        }
    }
}

TEST_F(PathPolylistTest, KnownOutlinesThroughAWarpShape) {
    const ShapeData arch = Arch();
    for (const auto& oc : kOutlines) {
        for (const auto& pc : kPlacements) {
            SCOPED_TRACE(std::string(oc.name) + " arched through " + pc.name);
            ResetDrawlibState();
            SetVectorShape(&arch);
            Measure m = CheckPolylist(oc, pc.p, true, kCurvyLineBreaking);
            EXPECT_LE(m.worstVertex, 1.0);
            EXPECT_LE(m.worstEdge, 1.0);
        }
    }
}

// Without breaking, a bending map leaves the long edges of the square as chords far from the
// curve they stand for: the breaking is what keeps them on it.
TEST_F(PathPolylistTest, UnbrokenEdgesCutAcrossAnArc) {
    Measure m = CheckPolylist(kOutlines[0], kPlacements[4].p, false, kNoLineBreaking);
    EXPECT_GT(m.worstEdge, 20);
    EXPECT_EQ(ThePolylist().vertexCount, 4);
}

// The square's top and bottom are broken into pieces of at most 10 units of the placement's
// length when the mapping bends them; its sides are left whole.
TEST_F(PathPolylistTest, PieceCountsOfTheSquare) {
    const ShapeData arch = Arch();
    struct Case {
        const char* what;
        const PlacementCase& pc;
        bool shaped;
    };
    const Case cases[] = {
        {"straight", kPlacements[0], false},      {"slanted", kPlacements[1], false},
        {"clockwise arc", kPlacements[4], false}, {"widdershins arc", kPlacements[5], false},
        {"arched", kPlacements[0], true},
    };
    for (const auto& c : cases) {
        ResetDrawlibState();
        if (c.shaped) SetVectorShape(&arch);
        BuildRectanglePath(&ThePathOutline());
        Placement p = c.pc.p;
        vectorPlacement = &p;
        vectorXScale = p.length;
        vectorYScale = p.breadth;
        ASSERT_EQ(BuildThePathPolylist(kCurvyLineBreaking), 0);
        UInt32 pieces = 1;
        if (c.pc.curvy || c.shaped) {
            UInt32 h = (65534u * p.length) >> 16;
            pieces = (h - 1) / 10 + 1;
        }
        EXPECT_EQ(ThePolylist().vertexCount, 2 * pieces + 2) << c.what;
        EXPECT_EQ(ThePolylist().polygonCounts[0], 2 * pieces + 2) << c.what;

        // Breaking in both directions breaks the sides too.
        ASSERT_EQ(BuildThePathPolylist(kFullLineBreaking), 0);
        UInt32 side = ((65534u * p.breadth >> 16) - 1) / 10 + 1;
        UInt32 across = ((65534u * p.length >> 16) - 1) / 10 + 1;
        EXPECT_EQ(ThePolylist().vertexCount, 2 * (side + across)) << c.what;
    }
}

// A closed contour of many tight curves: at full scale nearly every sample of every curve is
// kept, far more than the polylist holds.
void BuildWave(Outline* o, int curves) {
    UseQuarterUnits();
    BuildPathStart(o);
    BuildPathMoveTo(o, Q(0x0800), Q(0x8000));
    const UInt32 step = (0xF000 - 0x0800) / curves;
    for (int i = 0; i < curves; ++i) {
        UInt32 x0 = 0x0800 + step * i;
        UInt32 up = (i % 2) ? 0x1000 : 0xF000;
        BuildPathCurveTo(o, Q(x0 + step / 3), Q(up), Q(x0 + 2 * step / 3), Q(up), Q(x0 + step),
                         Q(0x8000));
    }
    BuildPathEnd(o);
}

TEST_F(PathPolylistTest, APathThatDoesNotFitIsRebuiltAtSevenEighths) {
    BuildWave(&ThePathOutline(), 12);
    Placement p = MakeFrame(20000, 20000, 0, 0);
    vectorPlacement = &p;

    // The scales after each failed attempt: s - s / 8, again and again.
    std::vector<UInt16> scales = {0xFFFF};
    while (scales.back() > 7)
        scales.push_back(UInt16(scales.back() - scales.back() / 8));

    vectorXScale = vectorYScale = 0xFFFF;
    ASSERT_EQ(BuildThePathPolylist(kNoLineBreaking), 0);
    const UInt16 fitted = vectorXScale;
    EXPECT_LT(fitted, 0xFFFF);
    EXPECT_EQ(vectorYScale, fitted);
    size_t k = 0;
    while (scales[k] != fitted)
        ASSERT_LT(++k, scales.size());
    const UInt16 vertices = ThePolylist().vertexCount;
    EXPECT_GT(vertices, 0);
    EXPECT_LE(vertices, kPolylistVertexLimit);
    EXPECT_EQ(ThePolylist().contourCount, 1);

    // It did not fit one step before, and it fits at once where it ended.
    vectorXScale = vectorYScale = scales[k - 1];
    ASSERT_EQ(BuildThePathPolylist(kNoLineBreaking), 0);
    EXPECT_EQ(vectorXScale, fitted);
    ASSERT_EQ(BuildThePathPolylist(kNoLineBreaking), 0);
    EXPECT_EQ(vectorXScale, fitted);
    EXPECT_EQ(ThePolylist().vertexCount, vertices);

    // The full-scale build comes to the same polylist and gives the scales back.
    vectorXScale = 123;
    vectorYScale = 456;
    ASSERT_EQ(BuildThePolylistFullScale(), 0);
    EXPECT_EQ(ThePolylist().vertexCount, vertices);
    EXPECT_EQ(vectorXScale, 123);
    EXPECT_EQ(vectorYScale, 456);
}

// 1800 distinct points of straight lines never fit, at any scale: the polylist ends up empty.
TEST_F(PathPolylistTest, APathThatNeverFitsLeavesAnEmptyPolylist) {
    Outline& path = ThePathOutline();
    BuildPathOrigin(0, 0);
    BuildPathExtents(0x4000, 0x4000);
    BuildPathStart(&path);
    ASSERT_EQ(BuildPathMoveTo(&path, 0, 0), 0);
    for (int i = 1; i < 1800; ++i)
        ASSERT_EQ(BuildPathLineTo(&path, SInt16(i * 9 % 16000), SInt16(i % 2 * 500), 0), 0);
    ASSERT_EQ(BuildPathEnd(&path), 0);
    vectorXScale = vectorYScale = 1000;
    EXPECT_EQ(BuildThePathPolylist(kNoLineBreaking), -1);
    EXPECT_EQ(ThePolylist().vertexCount, 0);
    EXPECT_EQ(ThePolylist().contourCount, 0);
    EXPECT_EQ(ThePolylist().polygonCounts[0], 0);
    EXPECT_LE(vectorXScale | vectorYScale, 7);
}

TEST_F(PathPolylistTest, OpenPathsBecomePolylines) {
    Outline& path = ThePathOutline();
    BuildPathOrigin(0, 0);
    BuildPathExtents(0x4000, 0x4000);
    BuildPathStart(&path);
    path.closed = 0;
    ASSERT_EQ(BuildPathMoveTo(&path, 100, 100), 0);
    ASSERT_EQ(BuildPathLineTo(&path, 1000, 100, 0), 0);
    ASSERT_EQ(BuildPathMoveTo(&path, 100, 500), 0);
    ASSERT_EQ(BuildPathLineTo(&path, 1000, 500, 0), 0);
    ASSERT_EQ(BuildPathLineTo(&path, 1000, 900, 0), 0);
    ASSERT_EQ(BuildPathEnd(&path), 0);
    vectorXScale = vectorYScale = 1000;
    ASSERT_EQ(BuildThePathPolylist(kNoLineBreaking), 0);
    EXPECT_EQ(ThePolylist().closed, 0);
    EXPECT_EQ(ThePolylist().contourCount, 2);
    EXPECT_EQ(ThePolylist().polygonCounts[0], 2);
    EXPECT_EQ(ThePolylist().polygonCounts[1], 3); // nothing closed, nothing dropped
    EXPECT_EQ(ThePolylist().polygonCounts[2], 0);
}

// Paths filled elsewhere may claim more than they hold; the walk ends where the data ends.
TEST_F(PathPolylistTest, MalformedPathsStopCleanly) {
    struct Case {
        const char* what;
        UInt16 vertices;
        std::vector<UInt8> commands;
        UInt16 polylistVertices;
    };
    const Case cases[] = {
        {"segments past the vertices", 5, {0x63, 0x05, 0x80}, 4},
        {"a move-to past the vertices", 4, {0x63, 0x40, 0x80}, 4},
        {"no last command", 8, {0x63, 0x63}, 8},
        {"curves with no contour", 6, {0x02, 0x80}, kPolylistVertexLimit},
    };
    for (const auto& c : cases) {
        Outline& path = ThePathOutline();
        BuildPathStart(&path);
        path.vertexCount = c.vertices;
        for (UInt16 i = 0; i < kOutlineVertexLimit; ++i) {
            path.xs[i] = UInt16(i * 1000 % 60000);
            path.ys[i] = UInt16(i * 7000 % 60000);
        }
        path.commandCount = UInt16(c.commands.size());
        std::copy(c.commands.begin(), c.commands.end(), path.commands);
        vectorXScale = vectorYScale = 1000;
        EXPECT_EQ(BuildThePathPolylist(kNoLineBreaking), 0) << c.what;
        EXPECT_LE(ThePolylist().vertexCount, c.polylistVertices) << c.what;
    }
    // A command count beyond the area is read no further than the area. At scale 0 every curve
    // is one edge.
    Outline& path = ThePathOutline();
    BuildPathStart(&path);
    path.vertexCount = 1800;
    path.commandCount = 0xFFFF;
    std::fill(path.commands, path.commands + kOutlineCommandLimit, UInt8(0x01));
    path.commands[0] = 0x41;
    vectorXScale = vectorYScale = 0;
    EXPECT_EQ(BuildThePathPolylist(kNoLineBreaking), 0);
    EXPECT_EQ(ThePolylist().contourCount, 1);
    EXPECT_EQ(ThePolylist().vertexCount, kOutlineCommandLimit + 1); // the move-to and 362 edges
}

// A path of more contours than the count area holds cannot be built at any scale.
TEST_F(PathPolylistTest, MorePolygonsThanTheCountAreaHolds) {
    Outline& path = ThePathOutline();
    BuildPathStart(&path);
    path.vertexCount = 4 * 181;
    for (UInt16 i = 0; i < path.vertexCount; ++i) {
        path.xs[i] = UInt16(i * 50);
        path.ys[i] = UInt16(i % 4 * 1000);
    }
    path.commandCount = 181;
    std::fill(path.commands, path.commands + 181, UInt8(0x63));
    path.commands[180] = 0xE3;
    vectorXScale = vectorYScale = 1000;
    EXPECT_EQ(BuildThePathPolylist(kNoLineBreaking), -1);
    EXPECT_EQ(ThePolylist().contourCount, 0);
    EXPECT_EQ(ThePolylist().polygonCounts[0], 0);
    EXPECT_EQ(ThePolylist().vertexCount, 0);
}

} // namespace
