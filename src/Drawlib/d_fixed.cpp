/*
 * Does small-integer arithmetic mostly by widening the operands, working in 32 or 64 bits and
 * narrowing at the end. The 16-bit scaling functions with a divisor pass their products on,
 * unsigned ones to DivideUnsigned and signed ones to the wide dividers, which settle the zero
 * divisor. No function keeps state between calls.
 */
#include "Drawlib/d_fixed.h"

namespace {

SInt64 Magnitude(SInt64 v) {
    return v < 0 ? -v : v;
}

} // namespace

SInt64 DivideRoundedWide(SInt64 n, SInt64 d) {
    if (d == 0) return 0;
    // Rounding works on magnitudes and the sign is put back afterwards, so halves go away from
    // zero: -5 / 2 becomes (5 + 1) / 2 = 3, then -3.
    SInt64 q = (Magnitude(n) + Magnitude(d) / 2) / Magnitude(d);
    return ((n < 0) != (d < 0)) ? -q : q;
}

SInt64 DivideTruncatedWide(SInt64 n, SInt64 d) {
    return d == 0 ? 0 : n / d;
}

UInt32 MultiplyUnsigned(UInt16 a, UInt16 b) {
    return UInt32(a) * b;
}

SInt32 MultiplySigned(SInt16 a, SInt16 b) {
    return SInt32(a) * b;
}

UInt16 DivideUnsigned(UInt32 a, UInt16 b) {
    // The quotient outgrows 16 bits exactly when the high word reaches the divisor: 0x20000 / 2 is
    // caught as 2 >= 2. A divisor of 0 also meets the test, so the division below never sees it.
    if ((a >> 16) >= b) return 0xFFFF;
    return UInt16(a / b);
}

SInt16 DivideSigned(SInt32 a, SInt16 b) {
    return SaturateSigned(DivideTruncatedWide(a, b));
}

UInt16 ScaleUnsigned(UInt16 a, UInt16 b, UInt16 c) {
    return DivideUnsigned(UInt32(a) * b, c);
}

UInt16 ScaleUnsignedRounded(UInt16 a, UInt16 b, UInt16 c) {
    // Even 65535 * 65535 + 32767 fits in 32 bits, so adding half the divisor cannot wrap.
    return DivideUnsigned(UInt32(a) * b + c / 2, c);
}

SInt16 ScaleSigned(SInt16 a, SInt16 b, UInt16 c) {
    return SaturateSigned(DivideTruncatedWide(SInt64(a) * b, c));
}

SInt16 ScaleSignedRounded(SInt16 a, SInt16 b, UInt16 c) {
    return SaturateSigned(DivideRoundedWide(SInt64(a) * b, c));
}

UInt16 Scale14Unsigned(UInt16 a, UInt16 b) {
    UInt32 product = UInt32(a) * b;
    if (product >= (UInt32(1) << 30)) return 0xFFFF;
    return UInt16(product >> 14);
}

SInt16 Scale14Signed(SInt16 a, SInt16 b) {
    // Dividing truncates toward zero where a shift would round down: a product of -1 gives 0, not
    // -1.
    return SaturateSigned((SInt64(a) * b) / 16384);
}

UInt16 Normalize14Unsigned(UInt16 a, UInt16 b) {
    // 3 over 2 gives 24576, and a ratio of 4.0 or more gives 0xFFFF.
    return DivideUnsigned(UInt32(a) << 14, b);
}

SInt16 Normalize14Signed(SInt16 a, SInt16 b) {
    return SaturateSigned(DivideTruncatedWide(SInt64(a) * 16384, b));
}

UInt16 Normalize8Unsigned(UInt16 a, UInt16 b) {
    if ((a >> 8) >= b) return 0xFFFF;
    return UInt16((UInt32(a) << 8) / b);
}

SInt16 Normalize8Signed(SInt16 a, SInt16 b) {
    return SaturateSigned(DivideTruncatedWide(SInt64(a) * 256, b));
}

UInt32 MultiplyUnsignedLong(UInt32 a, UInt16 b) {
    return a * UInt32(b);
}

UInt32 DivideUnsignedLong(UInt32 a, UInt16 b) {
    return b == 0 ? 0 : a / b;
}

UInt32 DivideUnsignedRoundedLong(UInt32 a, UInt16 b) {
    // The sum is formed in 64 bits so that a near 2^32 does not wrap to a small quotient.
    return b == 0 ? 0 : UInt32((UInt64(a) + b / 2) / b);
}

SInt32 DivideSignedLong(SInt32 a, SInt16 b) {
    SInt64 q = DivideTruncatedWide(a, b);
    // Only the lowest 32-bit value divided by -1 goes past the limit.
    return q > INT32_MAX ? INT32_MAX : SInt32(q);
}

SInt32 DivideSignedRoundedLong(SInt32 a, UInt16 b) {
    if (b == 0) return 0;
    if (a >= 0) return SInt32(DivideUnsignedRoundedLong(UInt32(a), b));
    // Adds the half on the magnitude: -5 / 2 is -((1 + 5) / 2) = -3.
    return SInt32(-((SInt64(b / 2) - a) / b));
}

UInt32 ScaleUnsignedRoundedLong(UInt32 a, UInt16 b, UInt16 c) {
    if (c == 0) return 0;
    UInt64 q = (UInt64(a) * b + c / 2) / c;
    return q > 0xFFFFFFFFu ? 0xFFFFFFFFu : UInt32(q);
}

SInt16 AverageSigned(SInt16 a, SInt16 b) {
    // The shift rounds down, so -3 and 0 average to -2.
    return SInt16((SInt32(a) + b) >> 1);
}

UInt16 AverageUnsigned(UInt16 a, UInt16 b) {
    return UInt16((UInt32(a) + b) >> 1);
}

SInt16 CrementSigned(SInt16 a, SInt32 b) {
    return SaturateSigned(SInt64(a) + b);
}

UInt16 IncrementUnsigned(UInt16 a, UInt16 b) {
    return SaturateUnsigned(SInt64(a) + b);
}

UInt16 DecrementUnsigned(UInt16 a, UInt16 b) {
    return b > a ? 0 : UInt16(a - b);
}

UInt16 CrementUnsigned(UInt16 a, SInt16 b) {
    if (b < 0) return DecrementUnsigned(a, UInt16(-SInt32(b)));
    return IncrementUnsigned(a, UInt16(b));
}

SInt16 MaxSigned(SInt16 a, SInt16 b) {
    return b > a ? b : a;
}
SInt16 MinSigned(SInt16 a, SInt16 b) {
    return b < a ? b : a;
}
UInt16 MaxUnsigned(UInt16 a, UInt16 b) {
    return b > a ? b : a;
}
UInt16 MinUnsigned(UInt16 a, UInt16 b) {
    return b < a ? b : a;
}

UInt16 Abs(SInt16 a) {
    return UInt16(a < 0 ? -SInt32(a) : a);
}

SInt16 SignOf(SInt16 a) {
    return a < 0 ? -1 : 1;
}

SInt16 ChangeSign(SInt16 a, SInt16 b) {
    if (b == 0) return 0;
    // The magnitude of -32768 is 32768, which needs the wider type; with a positive b it saturates
    // to 32767.
    SInt32 m = Abs(a);
    return SaturateSigned(b < 0 ? -m : m);
}

UInt16 TruncateToWord(SInt32 a) {
    return SaturateUnsigned(a);
}

void Exchange(void* a, void* b, UInt32 count) {
    auto* p = static_cast<unsigned char*>(a);
    auto* q = static_cast<unsigned char*>(b);
    // Going byte by byte needs no spare buffer or alignment, and swapping a buffer with itself
    // leaves it unchanged.
    for (UInt32 i = 0; i < count; ++i) {
        unsigned char t = p[i];
        p[i] = q[i];
        q[i] = t;
    }
}
