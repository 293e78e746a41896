#pragma once
// The placement entry functions that edit, map or measure a placement: each calls the placement
// function on copies of the caller's records within the entry frame and writes the results
// back. None adds a result code of its own.

#include "Drawlib/d_types.h"

// The change that turned before into after, applied to the target.
UInt16 VextypeLikewiseEditPlacement(Placement* target, const Placement* before,
                                    const Placement* after);
// Follows the group's frame from the old to the new; the value (a point size), when given,
// scales with it.
UInt16 VextypeGroupEditPlacement(Placement* member, UInt16* value, const Placement* oldFrame,
                                 const Placement* newFrame, SInt16 mode);
// Scales by numerator / denominator about (x, y) and turns by the angle about it.
UInt16 VextypePivotEditPlacement(Placement* placement, UInt16 numerator, UInt16 denominator,
                                 UInt16 angle, SInt16 x, SInt16 y);
// The point mapped about the rectangles' centres.
UInt16 VextypeMapPoint(APoint* point, const Rect* source, const Rect* destination);
UInt16 VextypeBoundPlacement(Rect* bounds, const Placement* placement);
UInt16 VextypeScalePlacement(Placement* placement, UInt16 numerator, UInt16 denominator);
UInt16 VextypeResizePlacement(Placement* placement, UInt16 width, UInt16 height, UInt8 mode);
// Aligns the placement to the reference by their codes in the directions. The two values after
// each code are not read by the alignment.
UInt16 VextypeAlignPlacement(Placement* placement, UInt8 code, UInt16, UInt16,
                             const Placement* reference, UInt8 referenceCode, UInt16, UInt16,
                             UInt16 directions);
UInt16 VextypeCenterPlacement(Placement* placement, SInt16 x, SInt16 y);
UInt16 VextypeFitPlacementToRectangle(Placement* placement, const Rect* rect);
// A frame filling the rectangle, built fresh; its length is the width over the stretch.
UInt16 VextypeBuildRectanglePlacement(Placement* placement, const Rect* rect, UInt16 stretch);
UInt16 VextypeChangePlacementType(Placement* placement, UInt8 type);
