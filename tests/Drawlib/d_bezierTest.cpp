/*
 * Checks the cubic curve plotter against plain floating-point arithmetic. The weight tables are
 * compared with their formulas first, then single points and whole curves built from those tables
 * are compared with Cubic. Later tests cover the limits: too few or too many points, uneven steps
 * and weights that add up to more than one.
 */
#include "Drawlib/d_bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

double Cubic(double t, double p0, double p1, double p2, double p3) {
    double s = 1 - t;
    return s * s * s * p0 + 3 * t * s * s * p1 + 3 * t * t * s * p2 + t * t * t * p3;
}

// Entry k holds the weights for t = (k + 1) / steps, scaled by 65536, so t = 0 has no entry. Only
// the first two of the four weights are stored; the other two are those of the mirrored entry, for
// 1 - t.
template <size_t N>
void ExpectBlendingTable(const std::array<BlendingPair, N>& table, double steps) {
    for (size_t k = 0; k < N; ++k) {
        double t = (k + 1) / steps;
        EXPECT_EQ(table[k].w0, std::lround(65536 * std::pow(1 - t, 3))) << k;
        EXPECT_EQ(table[k].w1, std::lround(65536 * 3 * t * std::pow(1 - t, 2))) << k;
    }
}

TEST(BezierTables, FollowTheirFormulas) {
    ExpectBlendingTable(blendingFunctionTable, 360);
    ExpectBlendingTable(bezierPointBlendingTable, 256);
    struct Pair {
        const BlendingPair& got;
        UInt16 w0, w1;
    };
    // Index 179 is t = 180/360, one half: 65536 / 8 = 8192 and 65536 * 3 / 8 = 24576. Index 127 of
    // the 256-step table is the same t.
    const Pair spots[] = {
        {blendingFunctionTable[0], 64991, 543},       {blendingFunctionTable[179], 8192, 24576},
        {blendingFunctionTable[358], 0, 2},           {bezierPointBlendingTable[0], 64771, 762},
        {bezierPointBlendingTable[127], 8192, 24576}, {bezierPointBlendingTable[254], 0, 3}};
    for (const auto& s : spots) {
        EXPECT_EQ(s.got.w0, s.w0);
        EXPECT_EQ(s.got.w1, s.w1);
    }
}

TEST(BezierTables, PointCounts) {
    // Each count less one divides 360, so these points fall on whole steps of the 360-part table.
    // A request is rounded up to the next count: 14 gives 16, because 13 is too few.
    const std::array<UInt16, 24> want = {2,  3,  4,  5,  6,  7,  9,  10, 11, 13,  16,  19,
                                         21, 25, 31, 37, 41, 46, 61, 73, 91, 121, 181, 361};
    EXPECT_EQ(pointCountTable, want);
    struct Case {
        UInt16 n, count;
    };
    const Case cases[] = {{0, 2}, {1, 2}, {2, 2}, {8, 9}, {14, 16}, {200, 361}, {361, 361}};
    for (const auto& c : cases)
        EXPECT_EQ(CalculateBezierPoints(c.n), c.count) << c.n;
}

// No table entry reaches past 361 points; the largest count is the answer.
TEST(BezierTables, PointCountAboveTheTableIsTheLargest) {
    EXPECT_EQ(CalculateBezierPoints(362), 361);
    EXPECT_EQ(CalculateBezierPoints(0xFFFF), 361);
}

const BezierData kCurve = {1000, 60000, 20000, 0, 45000, 65535, 64000, 3000};

TEST(PlotBezierPoint, EndsAndInnerPoints) {
    UncoordinatePoint p;
    PlotBezierPoint(&p, 0, kCurve);
    EXPECT_EQ(p.x, kCurve.x0);
    EXPECT_EQ(p.y, kCurve.y0);
    // t runs in 256ths. The table stops at 255/256, so 256 and anything above it must give the end
    // point itself.
    PlotBezierPoint(&p, 256, kCurve);
    EXPECT_EQ(p.x, kCurve.x3);
    EXPECT_EQ(p.y, kCurve.y3);
    PlotBezierPoint(&p, 300, kCurve);
    EXPECT_EQ(p.x, kCurve.x3);
    for (UInt16 t = 1; t < 256; ++t) {
        PlotBezierPoint(&p, t, kCurve);
        double u = t / 256.0;
        ASSERT_NEAR(p.x, Cubic(u, kCurve.x0, kCurve.x1, kCurve.x2, kCurve.x3), 1.5) << t;
        ASSERT_NEAR(p.y, Cubic(u, kCurve.y0, kCurve.y1, kCurve.y2, kCurve.y3), 1.5) << t;
    }
}

std::vector<UInt16> PlotX(UInt16 count, const BezierData& c, std::vector<UInt16>* ys = nullptr) {
    // The extra element keeps its 0xABCD unless the plotter writes past count.
    std::vector<UInt16> xs(count + 1, 0xABCD);
    std::vector<UInt16> y(count + 1, 0xABCD);
    PlotBezierCurve(xs.data(), y.data(), count, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    if (ys) *ys = y;
    return xs;
}

TEST(PlotBezierCurve, CountsWriteTheirPoints) {
    std::vector<UInt16> ys;
    auto xs = PlotX(0, kCurve);
    EXPECT_EQ(xs[0], 0xABCD);
    xs = PlotX(1, kCurve);
    EXPECT_EQ(xs[0], kCurve.x0);
    EXPECT_EQ(xs[1], 0xABCD);
    xs = PlotX(2, kCurve, &ys);
    EXPECT_EQ(xs[0], kCurve.x0);
    EXPECT_EQ(xs[1], kCurve.x3);
    EXPECT_EQ(ys[1], kCurve.y3);
    EXPECT_EQ(xs[2], 0xABCD);
    xs = PlotX(5, kCurve, &ys);
    for (int i = 0; i < 5; ++i) {
        double t = i / 4.0;
        EXPECT_NEAR(xs[i], Cubic(t, kCurve.x0, kCurve.x1, kCurve.x2, kCurve.x3), 1.5) << i;
        EXPECT_NEAR(ys[i], Cubic(t, kCurve.y0, kCurve.y1, kCurve.y2, kCurve.y3), 1.5) << i;
    }
    EXPECT_EQ(xs[5], 0xABCD);
}

TEST(PlotBezierCurve, UnevenCountWidensTheLastGap) {
    // 8 points: step 360 / 7 = 51, so the inner points sit at 51/360, 102/360 ... 306/360.
    auto xs = PlotX(8, {0, 0, 21845, 0, 43690, 0, 65535, 0});
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(xs[i], 65535.0 * 51 * i / 360, 1.5) << i;
    EXPECT_EQ(xs[7], 65535);
}

// The weights of one t may add up to 65537: a curve along the square's far edge stays on it
// instead of wrapping round to 0.
TEST(PlotBezierCurve, WeightsSummingPastOneSaturate) {
    int overfull = 0;
    for (int s = 1; s < 360; ++s) {
        const BlendingPair& b = blendingFunctionTable[s - 1];
        // The mirrored entry: s - 1 holds t = s/360 and 359 - s holds 1 - t.
        const BlendingPair& r = blendingFunctionTable[359 - s];
        overfull += b.w0 + b.w1 + r.w0 + r.w1 > 65536;
    }
    // Without at least one such t the checks below would prove nothing about saturation.
    ASSERT_GT(overfull, 0);
    const BezierData edge = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    std::vector<UInt16> ys;
    auto xs = PlotX(361, edge, &ys);
    for (int i = 0; i < 361; ++i) {
        ASSERT_GE(xs[i], 0xFFFE) << i;
        ASSERT_GE(ys[i], 0xFFFE) << i;
    }
    UncoordinatePoint p;
    for (UInt16 t = 0; t <= 256; ++t) {
        PlotBezierPoint(&p, t, edge);
        ASSERT_EQ(p.x, 0xFFFF) << t;
    }
}

// More points than the table reaches: no read outside it, and the extra points are the end.
TEST(PlotBezierCurve, CountAboveTheTableEndsOnTheLastPoint) {
    std::vector<UInt16> ys;
    auto xs = PlotX(400, kCurve, &ys);
    for (int i = 1; i < 400; ++i)
        ASSERT_NE(xs[i], 0xABCD) << i;
    // Point 360 already stands at t = 360/360, so the rest repeat the end.
    for (int i = 360; i < 400; ++i) {
        ASSERT_EQ(xs[i], kCurve.x3) << i;
        ASSERT_EQ(ys[i], kCurve.y3) << i;
    }
    EXPECT_EQ(xs[400], 0xABCD);
}

} // namespace
