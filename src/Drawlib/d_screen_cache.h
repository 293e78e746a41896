#pragma once
// The polylist cache of the region conversion: the last polylist turned into a region, and the
// region built from it, so that the same polylist drawn again, or drawn again moved by one
// offset, reuses the region. The cache is off unless the library's embedder turns it on.

#include "Drawlib/d_types.h"
#include "Platform/QuickDraw/QDRegions.h"

// Set by the embedder; nothing in the program sets it.
extern UInt8 sCacheEnabled;
// The cached polylist: its counts with the ending 0, then its x values, then its y values,
// 16 bits each.
extern Handle sPolylistCache;
extern RgnHandle sRegionCache;
// Only ever incremented.
extern UInt32 sCacheHits, sCacheOffsetHits, sCacheMisses;

// 1 when the cache exists (made here when enabled and missing), else 0.
SInt16 CreatePolylistCache();
// Frees the cache; 1.
SInt16 DeletePolylistCache();
// 1 when the cache holds the polylist moved by one offset, written to `offset` (vertical,
// horizontal); else 0.
SInt16 PolylistInCache(Point* offset, const SInt16* xs, const SInt16* ys, const UInt16* counts);
// Keeps the polylist and a copy of its region; out of memory, the whole cache goes.
void PolylistToCache(RgnHandle rgn, const SInt16* xs, const SInt16* ys, const UInt16* counts);

// No cache, disabled, counters at 0.
void ResetPolylistCache();
