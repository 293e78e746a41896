#pragma once
// The placement entry functions: each works on copies of the caller's records, calls the
// placement function and copies the results back, within the entry frame.

#include "Drawlib/d_types.h"

UInt16 VextypePointInPlacement(UInt8* inside, const Placement* placement, SInt16 x, SInt16 y);
// The placement mapped from the source rectangle into the turned and mirrored target.
UInt16 VextypeMapPlacement(Placement* placement, const Rect* source, const Rotangle* target);
// Follows the containing layout from the old size to the new; the value (a point size), when
// given, scales with it.
UInt16 VextypeLayoutEditPlacement(Placement* placement, UInt16* value, UInt16 oldWidth,
                                  UInt16 oldHeight, UInt16 newWidth, UInt16 newHeight, SInt16 mode);
UInt16 VextypeProportionPlacement(Placement* placement, UInt16 width, UInt16 height, UInt8 mode);
