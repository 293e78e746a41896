/*
 * The integer trigonometry is checked against the floating-point functions of the standard
 * library. An angle is a UInt16 with 65536 units to the full turn, so sums and differences wrap
 * round by themselves, and 16384 stands for a sine of 1. The tables are checked first, then the
 * functions at known points, and then over whole ranges or random vectors within a stated error.
 */
#include "Drawlib/d_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kUnitsPerRadian = 65536 / (2 * kPi);

// The shortest distance between two angles, in angle units.
int AngleDistance(UInt16 a, UInt16 b) {
    // The difference wraps to 16 bits, and more than half a turn is measured the other way round:
    // 0xFFFF and 1 give 0xFFFE, so the distance is 2.
    int d = UInt16(a - b);
    return d > 0x8000 ? 0x10000 - d : d;
}

TEST(TrigTables, FollowTheirFormulas) {
    for (int i = 0; i <= 256; ++i) {
        // 256 steps cover a quarter turn.
        EXPECT_EQ(sinTable[i], std::lround(16384 * std::sin(i * kPi / 512))) << i;
        // The index is a ratio from 0 to 1 in 256ths. The entries are four times finer than angle
        // units: the last one, for an eighth of a turn, is 32768 and not 0x2000.
        EXPECT_EQ(arctanTable[i], std::lround(std::atan(i / 256.0) * 131072 / kPi)) << i;
    }
    EXPECT_EQ(sinTable[1], 101);
    EXPECT_EQ(sinTable[2], 201);
    EXPECT_EQ(sinTable[128], 11585);
    // The true value is about 16383.7, so the last two entries round to the same number.
    EXPECT_EQ(sinTable[255], 16384);
    EXPECT_EQ(sinTable[256], 16384);
    EXPECT_EQ(arctanTable[1], 163);
    EXPECT_EQ(arctanTable[2], 326);
    EXPECT_EQ(arctanTable[128], 19344);
    EXPECT_EQ(arctanTable[256], 32768);
}

struct AngleCase {
    UInt16 angle;
    SInt16 sin;
};

TEST(Sine, QuarterPoints) {
    const AngleCase cases[] = {{0, 0},           {0x4000, 16384}, {0x8000, 0},
                               {0xC000, -16384}, {0x2000, 11585}, {0xE000, -11585}};
    for (const auto& c : cases)
        EXPECT_EQ(Sin(c.angle), c.sin) << std::hex << c.angle;
    EXPECT_EQ(Cos(0), 16384);
    EXPECT_EQ(Cos(0x8000), -16384);
}

TEST(Sine, EveryAngleIsCloseToTheTrueSine) {
    // The counter is wider than an angle; a UInt16 would wrap to 0 and the loop would not end.
    for (UInt32 a = 0; a < 0x10000; ++a) {
        double want = 16384 * std::sin(a / kUnitsPerRadian);
        ASSERT_NEAR(Sin(UInt16(a)), want, 1.5) << a;
        ASSERT_EQ(Cos(UInt16(a)), Sin(UInt16(a + 0x4000))) << a;
    }
}

struct ArctanCase {
    SInt16 x, y;
    UInt16 angle;
};

TEST(Arctan, Octants) {
    // The vector (0, 0) has no direction and is given angle 0. The value -32768 has no positive
    // counterpart in 16 bits, so it gets its own cases.
    const ArctanCase cases[] = {{0, 0, 0},           {5, 5, 0x2000},     {-5, 5, 0x6000},
                                {-5, -5, 0xA000},    {5, -5, 0xE000},    {0, 7, 0x4000},
                                {7, 0, 0},           {-7, 0, 0x8000},    {0, -7, 0xC000},
                                {-32768, 0, 0x8000}, {0, -32768, 0xC000}};
    for (const auto& c : cases)
        EXPECT_EQ(Arctan(c.x, c.y), c.angle) << c.x << ", " << c.y;
}

TEST(Arctan, RandomVectorsAreCloseToTheTrueAngle) {
    // A fixed seed gives the same vectors on every run.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> s16(-32768, 32767);
    for (int i = 0; i < 20000; ++i) {
        // The two shifts change at different rates, which mixes long and short vectors and steep
        // and shallow ones.
        SInt16 x = SInt16(s16(rng) >> (i % 12));
        SInt16 y = SInt16(s16(rng) >> (i % 9));
        if (x == 0 && y == 0) continue;
        double want = std::atan2(double(y), double(x)) * kUnitsPerRadian;
        // Negative results of atan2 move to the upper half of the range: -16384 becomes 0xC000.
        UInt16 w = UInt16(std::lround(want) & 0xFFFF);
        ASSERT_LE(AngleDistance(Arctan(x, y), w), 2) << x << ", " << y;
    }
}

TEST(XYtoPolar, LengthAndAngle) {
    UInt16 angle = 1;
    EXPECT_NEAR(XYtoPolar(&angle, 3000, 4000), 5000, 1);
    EXPECT_EQ(angle, Arctan(3000, 4000));
    EXPECT_EQ(XYtoPolar(&angle, 0, 0), 0);
    // The call before left another angle here, so the 0 must have been written for the zero
    // vector.
    EXPECT_EQ(angle, 0);
    EXPECT_NEAR(XYtoPolar(&angle, -300, -400), 500, 1);
    EXPECT_EQ(angle, Arctan(-300, -400));

    std::mt19937 rng(11);
    // The longest vector is 23000 x 1.4142, about 32527, which stays below 32768.
    std::uniform_int_distribution<int> s16(-23000, 23000);
    for (int i = 0; i < 20000; ++i) {
        SInt16 x = SInt16(s16(rng));
        SInt16 y = SInt16(s16(rng));
        double want = std::hypot(x, y);
        // The allowed error grows with the length, from 1 for short vectors to about 9 for the
        // longest.
        ASSERT_NEAR(XYtoPolar(&angle, x, y), want, 1 + want / 4096) << x << ", " << y;
    }
}

// A component of -32768 is the largest magnitude there is, not a negative one.
TEST(XYtoPolar, MostNegativeComponentHasFullLength) {
    UInt16 angle;
    EXPECT_EQ(XYtoPolar(&angle, -32768, 0), 32768);
    EXPECT_EQ(angle, 0x8000);
    EXPECT_EQ(XYtoPolar(&angle, 0, -32768), 32768);
    EXPECT_EQ(angle, 0xC000);
}

struct ArcsinCase {
    SInt16 value;
    UInt16 angle;
    int tolerance;
};

TEST(Arcsin, KnownValues) {
    // 8192 is a sine of one half, which is 30 degrees or 65536 / 12 = 0x1555. Inputs beyond 16384
    // either way give the same quarter turn as 16384 itself.
    const ArcsinCase cases[] = {{0, 0, 0},
                                {8192, 0x1555, 1},
                                {16384, 0x4000, 0},
                                {-16384, 0xC000, 0},
                                {-8192, 0x10000 - 0x1555, 1},
                                {11585, 0x2000, 1},
                                {32767, 0x4000, 0},
                                {-32768, 0xC000, 0}};
    for (const auto& c : cases)
        EXPECT_LE(AngleDistance(Arcsin(c.value), c.angle), c.tolerance) << c.value;
    EXPECT_EQ(Arccos(16384), 0);
    EXPECT_EQ(Arccos(0), 0x4000);
    // The arccosine is 0x4000 less the arcsine: 0x4000 - 0xC000 wraps to 0x8000.
    EXPECT_EQ(Arccos(-16384), 0x8000);
}

TEST(Arcsin, GrowsWithItsInputAndInvertsSine) {
    UInt16 previous = 0;
    for (int v = 0; v <= 0x3FFF; ++v) {
        UInt16 a = Arcsin(SInt16(v));
        // Equal neighbours are allowed, but a step back where two table intervals meet would fail.
        ASSERT_GE(a, previous) << v;
        ASSERT_LE(a, 0x4000) << v;
        previous = a;
        double want = std::asin(v / 16384.0) * kUnitsPerRadian;
        // Near 90 degrees the sine is flat, so the inverse is coarse there.
        ASSERT_NEAR(a, want, v < 15000 ? 2 : v < 16300 ? 2.5 : 16) << v;
    }
}

// -(-32768) does not fit in 16 bits: the input reads as the most positive value instead.
TEST(Arcsin, ArccosOfMostNegativeValueIsHalfTurn) {
    EXPECT_EQ(Arccos(-32768), 0x8000);
}

} // namespace
