#pragma once
// The arithmetic that the path functions share: midpoints truncated towards zero, and 16.16
// values rounded to whole units.

#include "TrueTypeGlue/Paths.h"

#include <algorithm>

namespace PathMath {

inline FixPoint Mid(const FixPoint& a, const FixPoint& b) {
    return {Fixed((SInt64(a.x) + b.x) / 2), Fixed((SInt64(a.y) + b.y) / 2)};
}

inline SInt16 Rounded(Fixed v) {
    return SInt16(std::clamp<SInt64>((SInt64(v) + 0x8000) >> 16, -32768, 32767));
}

} // namespace PathMath
