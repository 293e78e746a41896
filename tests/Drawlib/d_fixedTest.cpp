/*
 * Checks the integer and fixed-point arithmetic helpers and the swapping of buffers. Tables pair a
 * call with the result worked out by hand and go through one comparing loop, while the scale
 * functions are also run against 64-bit arithmetic on random operands. The tables pin down the
 * edges: rounding of negative values, division by zero, and results beyond 16 or 32 bits.
 */
#include "Drawlib/d_fixed.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>

namespace {

// The call is text for the failure message; got is already computed when the table is built. Both
// values are 64 bits wide so that INT32_MIN and 0xFFFFFFFF can stand in one table without changing
// sign.
struct Example {
    const char* call;
    SInt64 got;
    SInt64 want;
};

void ExpectExamples(const Example* examples, size_t count) {
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(examples[i].got, examples[i].want) << examples[i].call;
}

// Plain division drops the fraction towards zero, so -7 / 2 is -3, while the rounded forms take
// halves away from zero, so -3 * 1 / 2 is -2. AverageSigned instead rounds down: the mean of -3
// and 0 is -2. Division by zero has a fixed result: 0xFFFF from the unsigned 16-bit functions, 0
// from the signed and the long ones.
TEST(FixedPoint, WorkedExamples) {
    // In the functions with 14 in their name 16384 is one, so Normalize14Unsigned(1, 2) is 8192;
    // in those with 8 it is 256, so -3 / 2 gives -384. Scale14Signed(-1, 1) must be 0, where a
    // bare right shift would give -1. MultiplyUnsignedLong keeps the low 32 bits: 0x20000 * 0x8000
    // is 2^32 and leaves 0. ChangeSign gives the size of its first argument the sign of the
    // second, and 0 if the second is 0, although SignOf(0) is 1.
    const Example examples[] = {
        {"DivideUnsigned(0x10000, 1)", DivideUnsigned(0x10000, 1), 0xFFFF},
        {"DivideUnsigned(5, 0)", DivideUnsigned(5, 0), 0xFFFF},
        {"DivideUnsigned(0xFFFF, 1)", DivideUnsigned(0xFFFF, 1), 0xFFFF},
        {"DivideUnsigned(100, 7)", DivideUnsigned(100, 7), 14},
        {"DivideSigned(5, 0)", DivideSigned(5, 0), 0},
        {"DivideSigned(-7, 2)", DivideSigned(-7, 2), -3},
        {"ScaleSignedRounded(-3, 1, 2)", ScaleSignedRounded(-3, 1, 2), -2},
        {"ScaleSignedRounded(3, 1, 2)", ScaleSignedRounded(3, 1, 2), 2},
        {"ScaleSignedRounded(30000, 2, 1)", ScaleSignedRounded(30000, 2, 1), 0x7FFF},
        {"ScaleSignedRounded(-30000, 2, 1)", ScaleSignedRounded(-30000, 2, 1), -0x8000},
        {"ScaleSignedRounded(5, 5, 0)", ScaleSignedRounded(5, 5, 0), 0},
        {"ScaleSigned(-7, 1, 2)", ScaleSigned(-7, 1, 2), -3},
        {"ScaleSigned(30000, -2, 1)", ScaleSigned(30000, -2, 1), -0x8000},
        {"ScaleSigned(1, 1, 0)", ScaleSigned(1, 1, 0), 0},
        {"ScaleUnsigned(0xFFFF, 0xFFFF, 0xFFFF)", ScaleUnsigned(0xFFFF, 0xFFFF, 0xFFFF), 0xFFFF},
        {"ScaleUnsigned(1000, 3, 7)", ScaleUnsigned(1000, 3, 7), 428},
        {"ScaleUnsigned(1, 1, 0)", ScaleUnsigned(1, 1, 0), 0xFFFF},
        {"ScaleUnsignedRounded(1000, 3, 7)", ScaleUnsignedRounded(1000, 3, 7), 429},
        {"ScaleUnsignedRounded(0xFFFF, 2, 2)", ScaleUnsignedRounded(0xFFFF, 2, 2), 0xFFFF},
        {"Scale14Signed(-1, 1)", Scale14Signed(-1, 1), 0},
        {"Scale14Signed(-16384, 3)", Scale14Signed(-16384, 3), -3},
        {"Scale14Unsigned(0x8000, 0x8000)", Scale14Unsigned(0x8000, 0x8000), 0xFFFF},
        {"Scale14Unsigned(100, 8192)", Scale14Unsigned(100, 8192), 50},
        {"Normalize14Unsigned(1, 2)", Normalize14Unsigned(1, 2), 8192},
        {"Normalize14Unsigned(4, 1)", Normalize14Unsigned(4, 1), 0xFFFF},
        {"Normalize14Signed(-1, 2)", Normalize14Signed(-1, 2), -8192},
        {"Normalize14Signed(1, 0)", Normalize14Signed(1, 0), 0},
        {"Normalize8Unsigned(1, 4)", Normalize8Unsigned(1, 4), 64},
        {"Normalize8Unsigned(256, 1)", Normalize8Unsigned(256, 1), 0xFFFF},
        {"Normalize8Signed(-3, 2)", Normalize8Signed(-3, 2), -384},
        {"Normalize8Signed(3, 0)", Normalize8Signed(3, 0), 0},
        {"MultiplyUnsignedLong(0x10000, 0x10000 - 1)", MultiplyUnsignedLong(0x10000, 0xFFFF),
         0xFFFF0000},
        {"MultiplyUnsignedLong(0x20000, 0x8000) wraps", MultiplyUnsignedLong(0x20000, 0x8000), 0},
        {"DivideUnsignedLong(7, 0)", DivideUnsignedLong(7, 0), 0},
        {"DivideUnsignedRoundedLong(5, 2)", DivideUnsignedRoundedLong(5, 2), 3},
        {"DivideUnsignedRoundedLong(7, 0)", DivideUnsignedRoundedLong(7, 0), 0},
        {"DivideSignedLong(-7, 2)", DivideSignedLong(-7, 2), -3},
        {"DivideSignedLong(7, 0)", DivideSignedLong(7, 0), 0},
        {"DivideSignedRoundedLong(-5, 2)", DivideSignedRoundedLong(-5, 2), -3},
        {"DivideSignedRoundedLong(-4, 3)", DivideSignedRoundedLong(-4, 3), -1},
        {"DivideSignedRoundedLong(5, 2)", DivideSignedRoundedLong(5, 2), 3},
        {"DivideSignedRoundedLong(INT32_MIN, 1)", DivideSignedRoundedLong(INT32_MIN, 1), INT32_MIN},
        {"ScaleUnsignedRoundedLong(100000, 3, 2)", ScaleUnsignedRoundedLong(100000, 3, 2), 150000},
        {"AverageSigned(-3, 0)", AverageSigned(-3, 0), -2},
        {"AverageSigned(0x7FFF, 0x7FFF)", AverageSigned(0x7FFF, 0x7FFF), 0x7FFF},
        {"AverageUnsigned(0xFFFF, 0xFFFF)", AverageUnsigned(0xFFFF, 0xFFFF), 0xFFFF},
        {"CrementSigned(0x7FF0, 100)", CrementSigned(0x7FF0, 100), 0x7FFF},
        {"CrementSigned(-0x7FF0, -100)", CrementSigned(-0x7FF0, -100), -0x8000},
        {"CrementSigned(0, INT32_MAX)", CrementSigned(1, INT32_MAX), 0x7FFF},
        {"CrementUnsigned(10, -20)", CrementUnsigned(10, -20), 0},
        {"CrementUnsigned(10, -32768)", CrementUnsigned(10, -32768), 0},
        {"CrementUnsigned(0xFFF0, 100)", CrementUnsigned(0xFFF0, 100), 0xFFFF},
        {"IncrementUnsigned(0xFFFF, 1)", IncrementUnsigned(0xFFFF, 1), 0xFFFF},
        {"DecrementUnsigned(3, 4)", DecrementUnsigned(3, 4), 0},
        {"MaxSigned(-1, 1)", MaxSigned(-1, 1), 1},
        {"MinSigned(-1, 1)", MinSigned(-1, 1), -1},
        {"MaxUnsigned(0xFFFF, 1)", MaxUnsigned(0xFFFF, 1), 0xFFFF},
        {"MinUnsigned(0xFFFF, 1)", MinUnsigned(0xFFFF, 1), 1},
        {"Abs(-32768)", Abs(-32768), 32768},
        {"Abs(-5)", Abs(-5), 5},
        {"SignOf(0)", SignOf(0), 1},
        {"SignOf(-9)", SignOf(-9), -1},
        {"ChangeSign(-7, 0)", ChangeSign(-7, 0), 0},
        {"ChangeSign(-7, 3)", ChangeSign(-7, 3), 7},
        {"ChangeSign(7, -3)", ChangeSign(7, -3), -7},
        {"TruncateToWord(-1)", TruncateToWord(-1), 0},
        {"TruncateToWord(0x10000)", TruncateToWord(0x10000), 0xFFFF},
        {"TruncateToWord(1234)", TruncateToWord(1234), 1234},
    };
    ExpectExamples(examples, std::size(examples));
}

// Results that would not fit, or whose intermediate would overflow, saturate.
TEST(FixedPoint, OverflowSaturatesInsteadOfWrapping) {
    // INT32_MIN / -1 is 2^31, which no signed 32-bit value holds, so it cannot be left to a plain
    // division. Rounding 0xFFFFFFFF / 2 by adding 1 to the dividend would wrap it to 0 in 32 bits
    // instead of giving 0x80000000. 0x80000000 * 4 / 2 is 2^32, one more than fits, and stops at
    // 0xFFFFFFFF.
    const Example examples[] = {
        {"DivideSigned(100000, 1)", DivideSigned(100000, 1), 0x7FFF},
        {"DivideSigned(-100000, 1)", DivideSigned(-100000, 1), -0x8000},
        {"DivideSigned(INT32_MIN, -1)", DivideSigned(INT32_MIN, -1), 0x7FFF},
        {"Normalize14Signed(4, 1)", Normalize14Signed(4, 1), 0x7FFF},
        {"Normalize14Signed(-32768, 1)", Normalize14Signed(-32768, 1), -0x8000},
        {"Normalize8Signed(200, 1)", Normalize8Signed(200, 1), 0x7FFF},
        {"Scale14Signed(-32768, -32768)", Scale14Signed(-32768, -32768), 0x7FFF},
        {"DivideSignedLong(INT32_MIN, -1)", DivideSignedLong(INT32_MIN, -1), INT32_MAX},
        {"DivideUnsignedRoundedLong(0xFFFFFFFF, 2)", DivideUnsignedRoundedLong(0xFFFFFFFF, 2),
         0x80000000},
        {"ScaleUnsignedRoundedLong(0xFFFFFFFF, 0xFFFF, 1)",
         ScaleUnsignedRoundedLong(0xFFFFFFFF, 0xFFFF, 1), 0xFFFFFFFF},
        {"ScaleUnsignedRoundedLong(0x80000000, 4, 2)", ScaleUnsignedRoundedLong(0x80000000, 4, 2),
         0xFFFFFFFF},
        {"ChangeSign(-32768, 1)", ChangeSign(-32768, 1), 0x7FFF},
        {"ChangeSign(-32768, -1)", ChangeSign(-32768, -1), -0x8000},
    };
    ExpectExamples(examples, std::size(examples));
}

// Expects lo to be no greater than hi. The caller works in 64 bits, so the value arrives unharmed
// and is cut only here.
SInt64 Clamp(SInt64 v, SInt64 lo, SInt64 hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// The scale operations against their definitions evaluated in 64 bits, over random operands.
TEST(FixedPoint, ScalesAgreeWithWideArithmetic) {
    // The fixed seed gives the same operands on each run, so a failure can be repeated.
    std::mt19937 rng(2101);
    std::uniform_int_distribution<int> s16(-32768, 32767);
    std::uniform_int_distribution<int> u16(0, 0xFFFF);
    for (int i = 0; i < 20000; ++i) {
        SInt16 a = SInt16(s16(rng));
        SInt16 b = SInt16(s16(rng));
        // The shift varies the divisor from 16 bits down to one. Small divisors push quotients
        // past the 16-bit limits, and a shift by 15 leaves 0 about half the time, which tests
        // division by zero.
        UInt16 c = UInt16(u16(rng) >> (i % 16));
        UInt16 ua = UInt16(u16(rng) >> (i % 7));
        UInt16 ub = UInt16(u16(rng) >> (i % 5));
        SInt64 p = SInt64(a) * b;
        SInt64 truncated = c ? Clamp(p / c, -0x8000, 0x7FFF) : 0;
        // Rounding works on the size and puts the sign back afterwards, so halves go away from
        // zero. For -3 * 1 / 2 the size is 3, (3 + 2 / 2) / 2 is 2, and the result is -2.
        SInt64 m = p < 0 ? -p : p;
        SInt64 rounded = c ? (m + c / 2) / c : 0;
        rounded = c ? Clamp(p < 0 ? -rounded : rounded, -0x8000, 0x7FFF) : 0;
        // ASSERT rather than EXPECT stops at the first disagreement, with the operands printed,
        // instead of repeating it thousands of times.
        ASSERT_EQ(ScaleSigned(a, b, c), truncated) << a << " " << b << " " << c;
        ASSERT_EQ(ScaleSignedRounded(a, b, c), rounded) << a << " " << b << " " << c;
        // Widened before multiplying, since 0xFFFF * 0xFFFF does not fit a 32-bit int.
        UInt64 up = UInt64(ua) * ub;
        // A divisor of 0 fails the first condition and falls to 0xFFFF, the same result as a
        // quotient that is too large.
        UInt64 wantU = c && up / c <= 0xFFFF ? up / c : 0xFFFF;
        UInt64 wantUR = c && (up + c / 2) / c <= 0xFFFF ? (up + c / 2) / c : 0xFFFF;
        ASSERT_EQ(ScaleUnsigned(ua, ub, c), wantU) << ua << " " << ub << " " << c;
        ASSERT_EQ(ScaleUnsignedRounded(ua, ub, c), wantUR) << ua << " " << ub << " " << c;
        ASSERT_EQ(Scale14Signed(a, b), Clamp(p / 16384, -0x8000, 0x7FFF));
        // A product of 2^30 shifted right by 14 is 0x10000, the first result that no longer fits.
        ASSERT_EQ(Scale14Unsigned(ua, ub), up >= (1u << 30) ? 0xFFFF : up >> 14);
    }
}

TEST(FixedPoint, ExchangeSwapsBuffers) {
    char a[] = "abcdef";
    char b[] = "uvwxyz";
    // Only the first four bytes change places. The tails "ef" and "yz" and the terminators stay
    // where they are, so both remain valid strings.
    Exchange(a, b, 4);
    EXPECT_STREQ(a, "uvwxef");
    EXPECT_STREQ(b, "abcdyz");
    // A count of 0 is allowed and swaps nothing.
    Exchange(a, b, 0);
    EXPECT_STREQ(a, "uvwxef");
}

} // namespace
