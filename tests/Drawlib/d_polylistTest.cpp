#include "Drawlib/d_polylist.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_bezier.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_shape.h"

#include <cmath>
#include <vector>

namespace {

class PolylistTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        frame = MakeFrame(1000, 1000, 0, 0);
        vectorPlacement = &frame;
        vectorXScale = vectorYScale = 1000;
    }

    const Outline& P() const { return ThePolylist(); }
    std::vector<UInt16> Counts() const {
        std::vector<UInt16> c;
        for (UInt16 k = 0; P().polygonCounts[k] != 0; ++k)
            c.push_back(P().polygonCounts[k]);
        return c;
    }

    Placement frame;
};

struct BreakingCase {
    LineBreakingCode code;
    bool arc;
    bool breaksX, breaksY;
};

TEST_F(PolylistTest, LineBreakingFollowsTheCodeAndTheMapping) {
    const BreakingCase cases[] = {
        {kNoLineBreaking, true, false, false},   {kCurvyLineBreaking, false, false, false},
        {kCurvyLineBreaking, true, true, false}, {kFullLineBreaking, false, true, true},
        {kFullLineBreaking, true, true, true},
    };
    Placement arc = MakeArc(ClockwiseArc, 0x4000, 2000, 500, 0, 0);
    for (const auto& c : cases) {
        vectorPlacement = c.arc ? &arc : &frame;
        vectorXScale = 700;
        vectorYScale = 300;
        StartPolylist(c.code);
        EXPECT_EQ(lineBreakingXScale, c.breaksX ? 700 : 0) << c.code << c.arc;
        EXPECT_EQ(lineBreakingYScale, c.breaksY ? 300 : 0) << c.code << c.arc;
    }
}

TEST_F(PolylistTest, StartEmptiesThePolylist) {
    Outline& p = vectorWorkspace.polylist;
    p.vertexCount = 9;
    p.contourCount = 2;
    p.closed = 0;
    p.orientation = 1;
    p.polygonCounts[0] = 9;
    polygonStarted = 0xFFFF;
    StartPolylist(kNoLineBreaking);
    EXPECT_EQ(P().vertexCount, 0);
    EXPECT_EQ(P().contourCount, 0);
    EXPECT_EQ(P().polygonCounts[0], 0);
    EXPECT_EQ(P().closed, 1);
    EXPECT_EQ(P().orientation, 0);
    EXPECT_EQ(polygonStarted, 0);
}

// 45 device units at 1000 units to the square: (45 - 1) / 10 + 1 = 5 pieces.
TEST_F(PolylistTest, LongEdgesBreakIntoPiecesOfTenUnits) {
    StartPolylist(kFullLineBreaking);
    const UInt16 x1 = UInt16(45 * 65536 / 1000 + 1);
    ASSERT_EQ(AddVertex(0x1000, 0x2000), 0);
    ASSERT_EQ(AddVertex(UInt16(0x1000 + x1), 0x2000), 0);
    ASSERT_EQ(P().vertexCount, 6);
    EXPECT_EQ(Counts(), (std::vector<UInt16>{6}));
    // Evenly spaced, within a unit of the exact division.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(P().xs[i], 0x1000 + x1 * i / 5.0, 1.0) << i;
        EXPECT_EQ(P().ys[i], 0x2000);
    }
    // Vertically, with the same scale.
    ASSERT_EQ(AddVertex(UInt16(0x1000 + x1), UInt16(0x2000 + x1)), 0);
    EXPECT_EQ(P().vertexCount, 11);
}

TEST_F(PolylistTest, ShortEdgesAndFirstPointsStayWhole) {
    StartPolylist(kFullLineBreaking);
    ASSERT_EQ(AddVertex(0xF000, 0xF000), 0);       // far from lastPoint, but it starts the polygon
    ASSERT_EQ(AddVertex(0xF000 + 650, 0xF000), 0); // under 10 units
    EXPECT_EQ(P().vertexCount, 2);
}

TEST_F(PolylistTest, FinishingClosesThePolygon) {
    StartPolylist(kFullLineBreaking);
    ASSERT_EQ(AddVertex(0, 0), 0);
    ASSERT_EQ(AddVertex(600, 0), 0);
    ASSERT_EQ(AddVertex(600, 600), 0);
    // The closing edge back to (0, 0) is broken too; the repeated first point is dropped.
    ASSERT_EQ(FinishPolygon(), 0);
    EXPECT_EQ(polygonStarted, 0);
    EXPECT_EQ(P().vertexCount, 3);

    ASSERT_EQ(AddVertex(0, 0), 0);
    ASSERT_EQ(AddVertex(0, 0x3000), 0);
    ASSERT_EQ(AddVertex(0x3000, 0x3000), 0);
    ASSERT_EQ(FinishPolygon(), 0);
    // Edges of 0x3000 / 65536 * 1000 = 187.5 units: 19 pieces each, 3 edges, no repeat.
    EXPECT_EQ(Counts(), (std::vector<UInt16>{3, 19 * 3}));
    EXPECT_EQ(P().contourCount, 2);
}

TEST_F(PolylistTest, ClosingOnTheFirstPointDropsTheRepeat) {
    StartPolylist(kNoLineBreaking);
    for (auto [x, y] : {std::pair{10, 10}, {500, 10}, {500, 500}, {10, 10}})
        ASSERT_EQ(AddVertex(UInt16(x), UInt16(y)), 0);
    ASSERT_EQ(FinishPolygon(), 0);
    EXPECT_EQ(Counts(), (std::vector<UInt16>{3}));
    EXPECT_EQ(P().xs[2], 500);
    // Finishing again, with no polygon open, does nothing.
    ASSERT_EQ(FinishPolygon(), 0);
    EXPECT_EQ(P().vertexCount, 3);
}

// A polygon of one point would leave a 0 count, which ends the list: it is dropped instead.
TEST_F(PolylistTest, APolygonOfOnePointIsDropped) {
    StartPolylist(kNoLineBreaking);
    ASSERT_EQ(AddVertex(10, 10), 0);
    ASSERT_EQ(FinishPolygon(), 0);
    ASSERT_EQ(AddVertex(20, 20), 0);
    ASSERT_EQ(AddVertex(30, 20), 0);
    ASSERT_EQ(FinishPolygon(), 0);
    EXPECT_EQ(P().contourCount, 1);
    EXPECT_EQ(Counts(), (std::vector<UInt16>{2}));
    EXPECT_EQ(P().vertexCount, 2);
    EXPECT_EQ(P().xs[0], 20);
}

TEST_F(PolylistTest, AFullPolylistRefusesAndKeepsItsState) {
    StartPolylist(kNoLineBreaking);
    for (UInt16 i = 0; i < kPolylistVertexLimit; ++i)
        ASSERT_EQ(AddVertex(i, UInt16(i * 3)), 0);
    const UncoordinatePoint last = lastPoint;
    EXPECT_EQ(AddVertex(7, 7), -1);
    EXPECT_EQ(P().vertexCount, kPolylistVertexLimit);
    EXPECT_EQ(P().polygonCounts[0], kPolylistVertexLimit);
    EXPECT_EQ(lastPoint.x, last.x);
    // Closing needs the first vertex once more, briefly: there is no room for it.
    EXPECT_EQ(FinishPolygon(), -1);
    EXPECT_EQ(P().vertexCount, kPolylistVertexLimit);
    EXPECT_EQ(polygonStarted, 0xFFFF);

    // An edge whose pieces do not fit is refused whole.
    StartPolylist(kFullLineBreaking);
    for (UInt16 i = 0; i < 1790; ++i)
        ASSERT_EQ(AddVertex(UInt16(i % 2), 0), 0);
    EXPECT_EQ(AddVertex(0xFFFF, 0), -1);
    EXPECT_EQ(P().vertexCount, 1790);
}

// The count area has room for 180 polygons and the terminator; a 181st is refused.
TEST_F(PolylistTest, The181stPolygonIsRefused) {
    StartPolylist(kNoLineBreaking);
    for (UInt16 k = 0; k < kPolylistPolygonLimit; ++k) {
        ASSERT_EQ(AddVertex(UInt16(k + 100), 0), 0);
        ASSERT_EQ(AddVertex(UInt16(k + 100), 9), 0);
        ASSERT_EQ(FinishPolygon(), 0);
    }
    const UInt16 firstX = P().xs[0];
    EXPECT_EQ(AddVertex(500, 500), -1);
    EXPECT_EQ(P().contourCount, kPolylistPolygonLimit);
    EXPECT_EQ(P().polygonCounts[kPolylistPolygonLimit], 0);
    EXPECT_EQ(P().xs[0], firstX); // the vertex after the count area is untouched
    EXPECT_EQ(P().vertexCount, 360);
    EXPECT_EQ(Counts().size(), kPolylistPolygonLimit);
}

// A polylist copied in from elsewhere can disagree with the open polygon; nothing is written
// outside its count area.
TEST_F(PolylistTest, APolylistCopiedInCannotBeOverrun) {
    StartPolylist(kNoLineBreaking);
    ASSERT_EQ(AddVertex(1, 1), 0); // a polygon is open
    BuildPathStart(&vectorWorkspace.pathOutline);
    vectorWorkspace.pathOutline.vertexCount = 5;
    CopyAlternateToPolylist(); // no polygons
    EXPECT_EQ(AddVertex(2, 2), -1);
    EXPECT_EQ(FinishPolygon(), 0);
    EXPECT_EQ(P().vertexCount, 5);
    EXPECT_EQ(P().orientation, 0);

    vectorWorkspace.pathOutline.contourCount = 999;
    CopyAlternateToPolylist();
    EXPECT_EQ(AddVertex(2, 2), -1);
    EXPECT_EQ(P().contourCount, 999);
}

// A curve with the given y values at the control points, x evenly spaced.
BezierData LevelCurve(SInt32 y1, SInt32 y2) {
    return {0x1000, 0x8000, 0x6000, UInt16(0x8000 + y1), 0xB000, UInt16(0x8000 + y2),
            0xFFFF, 0x8000};
}

TEST_F(PolylistTest, CurvesFlattenWithinAFractionOfAUnit) {
    vectorXScale = vectorYScale = 500; // tolerance 4 design units, 1/32 of a device unit
    StartPolylist(kNoLineBreaking);
    const BezierData c = {0x1000, 0xF000, 0x3000, 0x1000, 0xD000, 0x1000, 0xF000, 0xF000};
    ASSERT_EQ(AddVertex(c.x0, c.y0), 0);
    ASSERT_EQ(AddCurve(&c), 0);
    const UInt16 n = P().vertexCount;
    EXPECT_GT(n, 20);
    EXPECT_LT(n, 200);
    EXPECT_EQ(P().xs[n - 1], c.x3);
    EXPECT_EQ(P().ys[n - 1], c.y3);
    // Every chord stays within a few tolerances of the curve (in device units, well under 1).
    for (UInt16 i = 0; i + 1 < n; ++i) {
        for (int s = 1; s < 8; ++s) {
            double px = P().xs[i] + (P().xs[i + 1] - P().xs[i]) * s / 8.0;
            double py = P().ys[i] + (P().ys[i + 1] - P().ys[i]) * s / 8.0;
            double best = INFINITY;
            for (int k = 0; k <= 4096; ++k) {
                double t = k / 4096.0, r = 1 - t;
                double x = r * r * r * c.x0 + 3 * t * r * r * c.x1 + 3 * t * t * r * c.x2 +
                           t * t * t * c.x3;
                double y = r * r * r * c.y0 + 3 * t * r * r * c.y1 + 3 * t * t * r * c.y2 +
                           t * t * t * c.y3;
                best = std::fmin(best, std::hypot(px - x, py - y));
            }
            EXPECT_LT(best * 500 / 65536, 0.1) << i;
        }
    }
}

TEST_F(PolylistTest, ACurveFlatAtItsFirstTwoSplitsIsOneEdge) {
    // Tolerance 256 design units; the curve passes within it of the chord at t = 1/2 and
    // t = 1/4 but strays further at t = 3/4.
    vectorXScale = vectorYScale = 8;
    const BezierData c = LevelCurve(-778, 1445);
    UncoordinatePoint half, quarter, threeQuarters;
    PlotBezierPoint(&half, 128, c);
    PlotBezierPoint(&quarter, 64, c);
    PlotBezierPoint(&threeQuarters, 192, c);
    ASSERT_LE(std::abs(half.y - 0x8000), 256);
    ASSERT_LE(std::abs(quarter.y - (0x8000 + half.y) / 2), 256);
    ASSERT_GT(std::abs(threeQuarters.y - (half.y + 0x8000) / 2), 256);

    StartPolylist(kNoLineBreaking);
    ASSERT_EQ(AddVertex(c.x0, c.y0), 0);
    ASSERT_EQ(AddCurve(&c), 0);
    ASSERT_EQ(P().vertexCount, 2);
    EXPECT_EQ(P().xs[1], c.x3);

    // Bent at the first split, the far half is refined on its own.
    vectorXScale = vectorYScale = 2000;
    StartPolylist(kNoLineBreaking);
    ASSERT_EQ(AddVertex(c.x0, c.y0), 0);
    ASSERT_EQ(AddCurve(&c), 0);
    EXPECT_GT(P().vertexCount, 10);
}

TEST_F(PolylistTest, AStraightCurveIsOneEdge) {
    const BezierData c = {0, 0, 0x5555, 0x5555, 0xAAAA, 0xAAAA, 0xFFFF, 0xFFFF};
    StartPolylist(kNoLineBreaking);
    ASSERT_EQ(AddVertex(c.x0, c.y0), 0);
    ASSERT_EQ(AddCurve(&c), 0);
    EXPECT_EQ(P().vertexCount, 2);
}

// An S whose middle lies on the chord: flat at the first split, bent at the second. The middle
// sample stays and both halves are refined.
TEST_F(PolylistTest, AnSCurveKeepsItsMiddle) {
    const BezierData c = LevelCurve(-8889, 8889);
    UncoordinatePoint half;
    PlotBezierPoint(&half, 128, c);
    ASSERT_LE(std::abs(half.y - 0x8000), 2);
    StartPolylist(kNoLineBreaking);
    ASSERT_EQ(AddVertex(c.x0, c.y0), 0);
    ASSERT_EQ(AddCurve(&c), 0);
    EXPECT_GT(P().vertexCount, 10);
    bool middle = false;
    for (UInt16 i = 0; i < P().vertexCount; ++i)
        middle |= P().xs[i] == half.x && P().ys[i] == half.y;
    EXPECT_TRUE(middle);
}

TEST_F(PolylistTest, ACurveThatDoesNotFitReportsIt) {
    vectorXScale = vectorYScale = 0xFFFF; // tolerance 0: nearly every sample kept
    StartPolylist(kNoLineBreaking);
    for (UInt16 i = 0; i < 1700; ++i)
        ASSERT_EQ(AddVertex(UInt16(i % 2), 0), 0);
    const BezierData c = {0, 0, 0x3000, 0xF000, 0xC000, 0xF000, 0xFFFF, 0};
    EXPECT_EQ(AddCurve(&c), -1);
    EXPECT_EQ(P().vertexCount, kPolylistVertexLimit);
}

TEST_F(PolylistTest, DecrementTakesAnEighth) {
    vectorXScale = 1000;
    vectorYScale = 9;
    lineBreakingXScale = 800;
    lineBreakingYScale = 0;
    EXPECT_EQ(DecrementVectorScale(), 0);
    EXPECT_EQ(vectorXScale, 875);
    EXPECT_EQ(vectorYScale, 8);
    EXPECT_EQ(lineBreakingXScale, 700);
    EXPECT_EQ(lineBreakingYScale, 0);

    vectorXScale = 7;
    vectorYScale = 5;
    EXPECT_EQ(DecrementVectorScale(), -1);
    EXPECT_EQ(vectorXScale, 7);
    vectorYScale = 8; // 7 | 8 = 15
    EXPECT_EQ(DecrementVectorScale(), 0);
    EXPECT_EQ(vectorXScale, 7);
    EXPECT_EQ(vectorYScale, 7);
}

TEST_F(PolylistTest, CopiesToAndFromTheAlternate) {
    StartPolylist(kNoLineBreaking);
    ASSERT_EQ(AddVertex(1, 2), 0);
    ASSERT_EQ(AddVertex(3, 4), 0);
    CopyPolylistToAlternate();
    EXPECT_EQ(std::memcmp(&vectorWorkspace.pathOutline, &P(), sizeof(Outline)), 0);
    StartPolylist(kNoLineBreaking);
    CopyAlternateToPolylist();
    EXPECT_EQ(P().vertexCount, 2);
    EXPECT_EQ(P().ys[1], 4);
}

} // namespace
