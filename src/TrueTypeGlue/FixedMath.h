#pragma once
// The fixed-point products and quotients of the outline functions: 16.16 (Fixed) and 2.30
// values, rounded to nearest, saturated to 32 bits. A zero divisor gives the saturated value
// of the dividend's sign.

#include "Platform/Core/MacTypes.h"

#include <cstdint>

namespace FixedMath {

inline SInt32 Saturate(SInt64 v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : SInt32(v);
}

inline Fixed FixMul(Fixed a, Fixed b) {
    return Saturate((SInt64(a) * b + 0x8000) >> 16);
}

inline SInt32 FracMul(SInt32 a, SInt32 b) {
    return Saturate((SInt64(a) * b + (SInt64(1) << 29)) >> 30);
}

inline SInt32 Divide(SInt64 scaled, SInt32 b) {
    if (b == 0) return scaled >= 0 ? INT32_MAX : INT32_MIN;
    return Saturate(scaled / b);
}

inline Fixed FixDiv(Fixed a, Fixed b) {
    return Divide(SInt64(a) * 65536, b);
}

} // namespace FixedMath
