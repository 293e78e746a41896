/*
 * Checks arithmetic on coordinate arrays, first unsigned 16-bit coordinates spanning 0 to 0xFFFF,
 * then signed ones turned, scaled and skewed about a point. The transforming calls change the
 * arrays in place, so tests keep copies or literals to compare with, and later steps start from
 * what earlier ones left. Round trips cover random points, while literal results pin down
 * rounding, wrapping and saturation. The generators have fixed seeds, so a failure repeats.
 */
#include "Drawlib/d_vertex.h"

#include "Drawlib/DrawlibTestSupport.h"

#include <random>
#include <vector>

namespace {

std::vector<UInt16> RandomUncoordinates(std::mt19937& rng, size_t n) {
    std::uniform_int_distribution<int> u16(0, 0xFFFF);
    std::vector<UInt16> v(n);
    for (auto& x : v)
        x = UInt16(u16(rng));
    return v;
}

TEST(DesignSquareTransforms, QuarterTurnsAndMirrorsReturnToTheStart) {
    std::mt19937 rng(2102);
    auto xs = RandomUncoordinates(rng, 500);
    auto ys = RandomUncoordinates(rng, 500);
    xs.push_back(0);
    ys.push_back(0xFFFF);
    const auto x0 = xs;
    const auto y0 = ys;
    UInt16 n = UInt16(xs.size());
    FlipVerticesClockwise(xs.data(), ys.data(), n);
    // Mapping (x, y) to (0xFFFF - y, x) takes the corner (0, 0xFFFF), pushed last so that back()
    // finds it, to (0, 0).
    EXPECT_EQ(xs.back(), 0);
    EXPECT_EQ(ys.back(), 0);
    for (int i = 0; i < 3; ++i)
        FlipVerticesClockwise(xs.data(), ys.data(), n);
    EXPECT_EQ(xs, x0);
    EXPECT_EQ(ys, y0);
    FlipVerticesClockwise(xs.data(), ys.data(), n);
    FlipVerticesCounterclockwise(xs.data(), ys.data(), n);
    EXPECT_EQ(xs, x0);
    EXPECT_EQ(ys, y0);
    InvertUncoordinates(xs.data(), n);
    EXPECT_EQ(xs.back(), 0xFFFF);
    InvertUncoordinates(xs.data(), n);
    EXPECT_EQ(xs, x0);
}

TEST(DesignSquareTransforms, ScaleShortcutsAreExact) {
    EXPECT_EQ(
        [] {
            UInt16 v = 7;
            Scale16Uncoordinates(&v, 1, 0xC000);
            return v;
        }(),
        5);
    EXPECT_EQ(
        [] {
            UInt16 v = 7;
            Scale16Uncoordinates(&v, 1, 0x8000);
            return v;
        }(),
        3);
    std::vector<UInt16> all(0x10000);
    for (UInt32 v = 0; v < 0x10000; ++v)
        all[v] = UInt16(v);
    struct Shortcut {
        UInt16 f;
        UInt16 (*rule)(UInt32);
    };
    // Factors are fractions of 0x10000 and results round down. For 0xC000, taking off a quarter
    // rounded up leaves three quarters rounded down: 7 - (10 >> 2) = 5. The factor 64 is 1/1024,
    // hence the shift by 10.
    const Shortcut shortcuts[] = {
        {0xC000, [](UInt32 v) { return UInt16(v - ((v + 3) >> 2)); }},
        {0x8000, [](UInt32 v) { return UInt16(v >> 1); }},
        {256, [](UInt32 v) { return UInt16(v >> 8); }},
        {64, [](UInt32 v) { return UInt16(v >> 10); }},
    };
    for (const auto& s : shortcuts) {
        auto values = all;
        // Starting at 1 leaves 0xFFFF values, a count that fits in 16 bits; all 0x10000 would not.
        Scale16Uncoordinates(values.data() + 1, 0xFFFF, s.f);
        for (UInt32 v = 1; v < 0x10000; ++v)
            ASSERT_EQ(values[v], s.rule(v)) << s.f << " " << v;
    }
}

TEST(DesignSquareTransforms, OffsetNormalizeItalicize) {
    UInt16 v[3] = {0, 0x8000, 0xFFF0};
    // Sums wrap modulo 0x10000: 0xFFF0 + 0x20 keeps only 0x10.
    OffsetUncoordinates(v, 3, 0x20);
    EXPECT_EQ(v[0], 0x20);
    EXPECT_EQ(v[2], 0x10);
    UInt16 w[3] = {0x4000, 0x8000, 0xC000};
    // Stretches 0..0xC000 over the whole range. 0x4000 is a third of the limit and gives 0x5555;
    // the limit itself gives 0xFFFF, as 0x10000 would not fit.
    Normalize16Uncoordinates(w, 3, 0xC000);
    EXPECT_EQ(w[0], 0x5555);
    EXPECT_EQ(w[1], 0xAAAA);
    EXPECT_EQ(w[2], 0xFFFF);
    UInt16 xs[2] = {1000, 1000};
    const UInt16 ys[2] = {0x8000, 0x9000};
    // Each x moves by its distance above 0xA000 times 0x4000 / 0x10000: 0x2000 / 4 = 0x800, then
    // 0x1000 / 4 = 0x400.
    ItalicizeVertices(xs, ys, 2, 0xA000, 0x4000);
    EXPECT_EQ(xs[0], 1000 + 0x800);
    EXPECT_EQ(xs[1], 1000 + 0x400);
}

TEST(DesignSquareTransforms, ExpandPathVerticesAndBounds) {
    const UInt8 packed[6] = {0x12, 0x34, 0xAB, 0x00, 0xFF, 0x0F};
    UInt16 xs[2], ys[2];
    // Three bytes make a point: the high byte of x, the high byte of y, then one nibble for each.
    // The low four bits become 8, the middle of the step lost in packing.
    ExpandPathVertices(xs, ys, 2, packed);
    EXPECT_EQ(xs[0], 0x12A8);
    EXPECT_EQ(ys[0], 0x34B8);
    EXPECT_EQ(xs[1], 0x0008);
    EXPECT_EQ(ys[1], 0xFFF8);

    UInt16 lo;
    EXPECT_EQ(BoundUncoordinates(&lo, xs, 2), 0x12A8);
    EXPECT_EQ(lo, 0x0008);
    // With no points the range comes back inverted, minimum above maximum; the signed version does
    // the same with its own limits.
    EXPECT_EQ(BoundUncoordinates(&lo, xs, 0), 0);
    EXPECT_EQ(lo, 0xFFFF);
    SInt16 slo;
    const SInt16 a[3] = {3, 9, 4};
    EXPECT_EQ(BoundCoordinates(&slo, a, 3), 9);
    EXPECT_EQ(slo, 3);
    const SInt16 b[2] = {-3, -9};
    EXPECT_EQ(BoundCoordinates(&slo, b, 2), -3);
    EXPECT_EQ(slo, -9);
    EXPECT_EQ(BoundCoordinates(&slo, b, 0), -0x8000);
    EXPECT_EQ(slo, 0x7FFF);
}

TEST(VertexTurns, QuarterTurnOfAPoint) {
    APoint p = {10, 0};
    RotatePoint(&p, 0x4000);
    EXPECT_EQ(XY(p), XY({0, 10}));
    APoint centre = {100, 100};
    APoint q = {110, 100};
    RotatePoint(&q, 0x8000, &centre);
    EXPECT_EQ(XY(q), XY({90, 100}));
}

TEST(VertexTurns, FourQuarterTurnsReturnToTheStart) {
    std::mt19937 rng(4);
    // Within 16000, no turn about (123, -45) goes beyond 16168, so saturation cannot spoil the
    // round trip.
    std::uniform_int_distribution<int> s16(-16000, 16000);
    std::vector<SInt16> xs(300), ys(300);
    for (size_t i = 0; i < xs.size(); ++i)
        xs[i] = SInt16(s16(rng)), ys[i] = SInt16(s16(rng));
    const auto x0 = xs;
    const auto y0 = ys;
    for (int i = 0; i < 4; ++i)
        RotateVertices(xs.data(), ys.data(), 300, 0x4000, 123, -45);
    EXPECT_EQ(xs, x0);
    EXPECT_EQ(ys, y0);
}

TEST(VertexTurns, AngleZeroLeavesVerticesAlone) {
    SInt16 xs[2] = {5, -7};
    SInt16 ys[2] = {9, 11};
    // Angle 0 skips the scaling as well, although 8192 would halve the coordinates.
    RotateAndScale(xs, ys, 2, 0, 8192, 0, 0);
    RotateVertices(xs, ys, 2, 0, 3, 3);
    RotateStretchedVertices(xs, ys, 2, 0, 3, 3, 8192, 4096);
    EXPECT_EQ(xs[0], 5);
    EXPECT_EQ(xs[1], -7);
    EXPECT_EQ(ys[1], 11);
    // Now the scale applies: -7 turns into 3.5 and 9 into -4.5, which round away from zero to 4
    // and -5.
    RotateAndScale(xs, ys, 2, 0x8000, 8192, 0, 0);
    EXPECT_EQ(xs[1], 4);
    EXPECT_EQ(ys[0], -5);
}

TEST(VertexTurns, StretchedTurnHappensUnstretched) {
    // With x stretched twice, a point 200 to the right is 100 units away in the upright frame.
    SInt16 x = 1200, y = 500;
    RotateStretchedVertices(&x, &y, 1, 0x4000, 1000, 500, 8192, 4096);
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(y, 600);
    SInt16 x2 = 1200, y2 = 500;
    RotateStretchedVertices(&x2, &y2, 1, 0x4000, 1000, 500, 4096, 4096);
    EXPECT_EQ(x2, 1000);
    EXPECT_EQ(y2, 700);
}

TEST(VertexTurns, ResultsSaturateAtTheEdgeOfTheRange) {
    SInt16 x = 30000, y = 0;
    RotateVertices(&x, &y, 1, 0x8000, -30000, 0);
    EXPECT_EQ(x, -0x8000);
    SInt16 v = 30000;
    ScaleCoordinates(&v, 1, 3, 1, 0);
    EXPECT_EQ(v, 0x7FFF);
}

TEST(VertexScales, ScaleSkewAndPull) {
    SInt16 v[3] = {10, 20, -30};
    ScaleCoordinates(v, 3, 3, 2, 10);
    EXPECT_EQ(v[0], 10);
    EXPECT_EQ(v[1], 25);
    EXPECT_EQ(v[2], -50);

    SInt16 xs[2] = {0, 100};
    SInt16 ys[2] = {0, 100};
    ScaleVerticesTowardsPoint(xs, ys, 2, 8192, 100, 100);
    EXPECT_EQ(xs[0], 50);
    EXPECT_EQ(ys[0], 50);
    EXPECT_EQ(xs[1], 100);

    SInt16 sx[2] = {0, 0};
    SInt16 sy[2] = {100, 60};
    // Shifts grow with the distance from y = 100. The second point is 40 away, so its x moves by
    // 40 * 8192 / 16384 = 20.
    SkewVertices(sx, sy, 2, 8192, -16384, 100);
    EXPECT_EQ(sx[0], 0);
    EXPECT_EQ(sy[0], 100);
    EXPECT_EQ(sx[1], 20);
    EXPECT_EQ(sy[1], 60);

    APoint pts[2];
    FillAPointArray(pts, sx, sy, 2);
    EXPECT_EQ(XY(pts[1]), XY({20, 60}));
}

} // namespace
