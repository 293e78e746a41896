#pragma once
// Placements: bounding, centre, the adjust-and-validate step every edit ends with, and the
// point test.
//
// A valid placement (after ValidatePlacement), with the minimum size m (4 or the larger minimum
// a caller gives): a frame's length and breadth within m..0x7FFF, its skew within -14563..14563
// and its length fraction 0; an arc's span even within 910..64624, its outside radius within
// 2m..0x7FFF, its breadth within m..(outside radius - m), its length and fraction those that
// SetArcPlacementLength derives from the outside radius; for both, the bounding rectangle inside
// the signed 16-bit range and the type one of RectFrame, ClockwiseArc and WiddershinsArc.

#include "Drawlib/d_types.h"

constexpr SInt16 kLargestFrameSkew = 14563; // about 80 degrees
constexpr UInt16 kSmallestArcSpan = 910;    // about 5 degrees
constexpr UInt16 kLargestArcSpan = 64624;   // about 355 degrees
constexpr UInt16 kSmallestPlacementSize = 4;
// The largest minimum size a caller can ask for: with it an arc of the widest span still has a
// band, and its middle line still fits in the length field.
constexpr UInt16 kLargestMinimumSize = 0x1000;

// The bounding rectangle, right and bottom exclusive.
void BoundPlacement(Rect* r, const Placement& p);
// The bounding rectangle as if the baseline angle were 0 and the stretch 4096.
void BoundRightedPlacement(Rect* r, const Placement& p);
// Returns the width and writes the height of the upright bounding rectangle.
UInt16 MeasureRightedPlacement(UInt16* height, const Placement& p);
// A frame's pivot; the centre of an arc's bounding rectangle.
void PlacementCenter(APoint* center, const Placement& p);
// Moves the pivot so that PlacementCenter lands on the point.
void CenterPlacement(Placement* p, const APoint& point);

// Changes the placement and validates it. With a nonzero denominator a size is scaled by
// numerator / denominator, otherwise the numerator (read as signed) is added to it.
void GrabPlacement(Placement* p, UInt16 minimumSize, SInt16 skewChange, SInt16 halfSpanChange,
                   UInt16 lengthNumerator, UInt16 lengthDenominator, UInt16 breadthNumerator,
                   UInt16 breadthDenominator);
void ValidatePlacement(Placement* p);

// 1 if the point lies inside the placement's shape, else 0.
SInt16 PointInPlacement(const Placement& p, const APoint& point);
