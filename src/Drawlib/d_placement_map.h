#pragma once
// The map from the design square into a placement, the arc geometry it rests on, and the
// sub-placement of a portion of the square.
//
// The prepared map is module-wide state: SetUpPlacementMap prepares it and PlacementMap uses it
// until the next set-up. Bounding, sub-placements, arc centres and every validating edit prepare
// a map of their own, so a caller mapping a long outline prepares the map just before mapping.

#include "Drawlib/d_types.h"

// Maps count design-square points in place; each result is a signed coordinate stored in the
// same 16 bits.
using PlacementMapFunction = void (*)(UInt16* xs, UInt16* ys, UInt16 count);

// Frame, rectangle map: left, top, width - 1, height - 1.
// Frame, quad map: P0, P1 - P0, P2, P3 - P2 (each x then y).
// Arc: the placement's layout with the first radius (outside, or inside for a widdershins arc),
// breadth - 1, pivot, start angle and span - 1 in place of length, breadth, angle and skew.
extern UInt16 mapData[8];
// 0 for a clockwise arc, 0xFFFF for a widdershins arc.
extern UInt16 counterclockwiseMask;
extern PlacementMapFunction theMapFunction;

// The 65536 / 2 pi units of arc length per radian of span.
constexpr UInt32 kArcUnitsPerRadian = 10430;

// Corners of a frame: top-left, top-right, bottom-left, bottom-right.
void QuadPlacement(APoint corners[4], const Placement& p);
UInt16 ArcPlacementOutsideRadius(const Placement& p);
// Sets length and length fraction from a wanted outside radius (0xFFFF when it does not fit).
void SetArcPlacementLength(Placement* p, UInt16 outsideRadius);

void SetUpPlacementMap(const Placement& p);
void PlacementMap(UInt16* xs, UInt16* ys, UInt16 count);
void RectanglePlacementMap(UInt16* xs, UInt16* ys, UInt16 count);
void QuadPlacementMap(UInt16* xs, UInt16* ys, UInt16 count);
void ArcPlacementMap(UInt16* xs, UInt16* ys, UInt16 count);

// The placement that the range of the design square occupies in the source.
void SubPlacement(Placement* out, const MappingRange& range, const Placement& source);

// Forgets the prepared map: every point then maps to (0, 0).
void ResetPlacementMap();
