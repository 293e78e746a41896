#pragma once
// Fixed-point arithmetic of the drawing library: multiply, divide and scale operations on 16-bit
// values with wide intermediates. Results that do not fit saturate; a zero divisor gives a
// defined result (0, or the unsigned saturation value where the overflow test fires first).
// Number forms: 2.14 (16384 = 1.0), 8.8 (256 = 1.0), 16.16 (65536 = 1.0).

#include "Platform/Core/MacTypes.h"

UInt32 MultiplyUnsigned(UInt16 a, UInt16 b);
SInt32 MultiplySigned(SInt16 a, SInt16 b);

// a / b; 0xFFFF when the quotient needs more than 16 bits (including b = 0).
UInt16 DivideUnsigned(UInt32 a, UInt16 b);
// a / b truncated toward zero, saturated to 16 bits; 0 when b = 0.
SInt16 DivideSigned(SInt32 a, SInt16 b);

// a * b / c, truncated or rounded; 0xFFFF when the quotient needs more than 16 bits.
UInt16 ScaleUnsigned(UInt16 a, UInt16 b, UInt16 c);
UInt16 ScaleUnsignedRounded(UInt16 a, UInt16 b, UInt16 c);
// a * b / c toward zero, or rounded half away from zero; saturated; 0 when c = 0.
SInt16 ScaleSigned(SInt16 a, SInt16 b, UInt16 c);
SInt16 ScaleSignedRounded(SInt16 a, SInt16 b, UInt16 c);

// Products with a 2.14 factor.
UInt16 Scale14Unsigned(UInt16 a, UInt16 b);
SInt16 Scale14Signed(SInt16 a, SInt16 b);

// a / b as a 2.14 or an 8.8 fraction.
UInt16 Normalize14Unsigned(UInt16 a, UInt16 b);
SInt16 Normalize14Signed(SInt16 a, SInt16 b);
UInt16 Normalize8Unsigned(UInt16 a, UInt16 b);
SInt16 Normalize8Signed(SInt16 a, SInt16 b);

// 32-bit operations. MultiplyUnsignedLong wraps modulo 2^32; the divisions give 0 for b = 0.
UInt32 MultiplyUnsignedLong(UInt32 a, UInt16 b);
UInt32 DivideUnsignedLong(UInt32 a, UInt16 b);
UInt32 DivideUnsignedRoundedLong(UInt32 a, UInt16 b);
SInt32 DivideSignedLong(SInt32 a, SInt16 b);
SInt32 DivideSignedRoundedLong(SInt32 a, UInt16 b);
UInt32 ScaleUnsignedRoundedLong(UInt32 a, UInt16 b, UInt16 c);

SInt16 AverageSigned(SInt16 a, SInt16 b);
UInt16 AverageUnsigned(UInt16 a, UInt16 b);

// Saturating sums.
SInt16 CrementSigned(SInt16 a, SInt32 b);
UInt16 IncrementUnsigned(UInt16 a, UInt16 b);
UInt16 DecrementUnsigned(UInt16 a, UInt16 b);
UInt16 CrementUnsigned(UInt16 a, SInt16 b);

// On a tie these give the first argument.
SInt16 MaxSigned(SInt16 a, SInt16 b);
SInt16 MinSigned(SInt16 a, SInt16 b);
UInt16 MaxUnsigned(UInt16 a, UInt16 b);
UInt16 MinUnsigned(UInt16 a, UInt16 b);

UInt16 Abs(SInt16 a);
// -1 for a negative value, else +1.
SInt16 SignOf(SInt16 a);
// |a| with the sign of b (0 when b = 0), saturated to 0x7FFF.
SInt16 ChangeSign(SInt16 a, SInt16 b);
// a clamped to 0..0xFFFF.
UInt16 TruncateToWord(SInt32 a);
// Swaps count bytes between the two buffers.
void Exchange(void* a, void* b, UInt32 count);

// Wide helpers for the geometry built on these operations: they take the full range of their
// 32- and 64-bit intermediates and saturate only the final 16-bit result.
inline SInt16 SaturateSigned(SInt64 value) {
    return SInt16(value > 0x7FFF ? 0x7FFF : value < -0x8000 ? -0x8000 : value);
}
inline UInt16 SaturateUnsigned(SInt64 value) {
    return UInt16(value > 0xFFFF ? 0xFFFF : value < 0 ? 0 : value);
}
// n / d rounded half away from zero; 0 when d = 0.
SInt64 DivideRoundedWide(SInt64 n, SInt64 d);
// n / d truncated toward zero; 0 when d = 0.
SInt64 DivideTruncatedWide(SInt64 n, SInt64 d);
