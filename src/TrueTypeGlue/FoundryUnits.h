#pragma once
// The foundry's units: non-negative font-unit distances as fractions of the font's height.

#include "Drawlib/d_fixed.h"

namespace FoundryUnits {

// a - b taken as a 16-bit signed value and raised to 0 when negative.
inline UInt16 Distance(SInt32 a, SInt32 b) {
    const SInt16 d = SInt16(a - b);
    return d < 0 ? 0 : UInt16(d);
}

// The distance as a fraction of the height: 0xFFFF at or beyond it (and for a zero height).
inline UInt16 Frac(UInt16 distance, UInt16 height) {
    return distance >= height ? 0xFFFF : DivideUnsigned(UInt32(distance) << 16, height);
}

} // namespace FoundryUnits
