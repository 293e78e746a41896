#pragma once
// The default alignment of an object by its effect and shape. The alignment byte has the
// horizontal alignment in its high nibble (0 left, 1 centre, 2 right, 3 letter-justify,
// 4 word-justify, 5 stretch) and the vertical in its low nibble (0 top, 1 centre, 2 bottom,
// 3 spread, 4 fill).

#include "Platform/Core/MacTypes.h"

// The default alignment of an object of the class (0 text, 1 symbol, 2 shape, 3 graphic) in a
// placement of the type, with the effect code and the canned shape code (255: none of them).
UInt8 CannedDefaultAlignment(UInt8 placementType, UInt16 code, SInt16 objectClass, UInt8 shapeCode);
// The alignment of the object turned about: left and right swap, and top and bottom.
UInt8 ComplementAlignment(UInt8 alignment);
