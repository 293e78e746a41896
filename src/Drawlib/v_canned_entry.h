#pragma once
// The entry functions over the canned shapes, default alignments and complements: each works on
// copies of the caller's values within the entry frame and returns the result code.

#include "Drawlib/d_shape.h"
#include "Drawlib/d_types.h"

// The canned shape of the code; codes past the last canned shape give the last one.
UInt16 VextypeCannedShapeData(ShapeData* shape, UInt8 shapeCode);
UInt16 VextypeCannedDefaultAlignment(UInt8* alignment, UInt8 placementType, UInt16 effectCode,
                                     SInt16 objectClass, UInt8 shapeCode);
// Replaces each value given (any may be null) by that of the object turned about.
UInt16 VextypeFindComplements(Placement* placement, UInt8* shapeCode, UInt8* alignment);
