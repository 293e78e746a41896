#pragma once
// Coordinate arithmetic shared by the rectangle and region code: QuickDraw's plane is the
// signed 16-bit range, and a coordinate computed in wider arithmetic is pinned into it.

#include "Platform/Core/MacTypes.h"

#include <algorithm>
#include <cstdint>

constexpr SInt32 kQDPlaneMin = -32768;
constexpr SInt32 kQDPlaneMax = 32767;

constexpr SInt16 PinCoordinate(int64_t value) {
    return SInt16(std::clamp<int64_t>(value, kQDPlaneMin, kQDPlaneMax));
}

// One coordinate mapped from the span starting at srcOrigin with length srcLength onto the
// span at dstOrigin with length dstLength; srcLength must be positive. The quotient is
// rounded toward zero.
constexpr int64_t MapCoordinate(int64_t value, int64_t srcOrigin, int64_t srcLength,
                                int64_t dstOrigin, int64_t dstLength) {
    return dstOrigin + (value - srcOrigin) * dstLength / srcLength;
}
