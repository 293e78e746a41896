/*
 * Remembers one polylist and its region so that a repeated or shifted polylist need not be
 * converted again. CreatePolylistCache makes both stores, PolylistToCache fills them together, and
 * PolylistInCache compares a new polylist with the stored one. The region and the polylist exist
 * as a pair: when either cannot be made or updated, both are dropped.
 */
#include "Drawlib/d_screen_cache.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <limits>

UInt8 sCacheEnabled = 0;
Handle sPolylistCache = nullptr;
RgnHandle sRegionCache = nullptr;
UInt32 sCacheHits = 0;
UInt32 sCacheOffsetHits = 0;
UInt32 sCacheMisses = 0;

namespace {

// The polylist's contours (without the ending 0) and points.
void Measure(const UInt16* counts, UInt32* contours, UInt32* points) {
    *contours = 0;
    *points = 0;
    for (const UInt16* k = counts; *k != 0; ++k) {
        ++*contours;
        *points += *k;
    }
}

// The difference of two 16-bit coordinates can reach 65535 (32767 less -32768), more than a Point
// holds.
bool FitsCoordinate(SInt32 v) {
    return v >= std::numeric_limits<SInt16>::min() && v <= std::numeric_limits<SInt16>::max();
}

} // namespace

SInt16 CreatePolylistCache() {
    if (!sCacheEnabled) return 0;
    if (sRegionCache == nullptr) sRegionCache = NewRgn();
    // The two zero bytes are a lone ending 0, the form of an empty polylist, and match the new
    // region, which is empty too.
    if (sPolylistCache == nullptr) sPolylistCache = NewHandleClear(2);
    if (sRegionCache == nullptr || sPolylistCache == nullptr) {
        DeletePolylistCache();
        return 0;
    }
    return 1;
}

SInt16 DeletePolylistCache() {
    if (sPolylistCache != nullptr) DisposeHandle(sPolylistCache);
    if (sRegionCache != nullptr) DisposeRgn(sRegionCache);
    // Cleared after disposal, so a second call does nothing and the lookups see that there is no
    // cache.
    sPolylistCache = nullptr;
    sRegionCache = nullptr;
    return 1;
}

SInt16 PolylistInCache(Point* offset, const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    if (sPolylistCache == nullptr || sRegionCache == nullptr || counts == nullptr) return 0;
    const size_t entries = size_t(GetHandleSize(sPolylistCache)) / 2;
    const auto* cached = reinterpret_cast<const UInt16*>(*sPolylistCache);
    size_t c = 0;
    UInt32 points = 0;
    for (;; ++c) {
        // Compared before it is read past: the given counts end at their 0.
        if (c >= entries || cached[c] != counts[c]) return 0;
        if (counts[c] == 0) break;
        points += counts[c];
    }
    // The size must also cover the points: counts of 3, 0 need 2 entries and 6 coordinates, 8 in
    // all.
    if (entries < c + 1 + 2 * size_t(points)) return 0;
    const auto* cachedXs = reinterpret_cast<const SInt16*>(cached + c + 1);
    const SInt16* cachedYs = cachedXs + points;
    SInt32 dh = 0, dv = 0;
    // The first point sets the offset and all points must then share it. A cached start of (10,
    // 10) against (15, 8) gives dh = 5 and dv = -2.
    if (points > 0) {
        dh = SInt32(xs[0]) - cachedXs[0];
        dv = SInt32(ys[0]) - cachedYs[0];
    }
    if (!FitsCoordinate(dh) || !FitsCoordinate(dv)) return 0;
    for (UInt32 i = 0; i < points; ++i)
        if (xs[i] != cachedXs[i] + dh || ys[i] != cachedYs[i] + dv) return 0;
    offset->v = SInt16(dv);
    offset->h = SInt16(dh);
    return 1;
}

void PolylistToCache(RgnHandle rgn, const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    if (sPolylistCache == nullptr || sRegionCache == nullptr || counts == nullptr) return;
    UInt32 contours, points;
    Measure(counts, &contours, &points);
    // The bytes of the ending 0, the counts and two coordinates for each point: one contour of 3
    // points takes 2 + 2 + 12 = 16.
    SetHandleSize(sPolylistCache, Size(2 + 2 * contours + 4 * points));
    if (MemError() != noErr) {
        DeletePolylistCache();
        return;
    }
    // Dereferenced only after the resize, which may move the block.
    UInt8* p = reinterpret_cast<UInt8*>(*sPolylistCache);
    std::memcpy(p, counts, 2 * (contours + 1));
    p += 2 * (contours + 1);
    std::memcpy(p, xs, 2 * size_t(points));
    std::memcpy(p + 2 * size_t(points), ys, 2 * size_t(points));
    CopyRgn(rgn, sRegionCache);
    // The new polylist is already stored here, so keeping it after a failed copy would pair it
    // with a wrong region.
    if (QDError() != noErr) DeletePolylistCache();
}

void ResetPolylistCache() {
    DeletePolylistCache();
    sCacheEnabled = 0;
    sCacheHits = sCacheOffsetHits = sCacheMisses = 0;
}
