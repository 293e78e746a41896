#pragma once
// The canned effects' classes and the default alignment of an object by its effect and shape.
// An effect code's family is its top nibble, its group its first byte, and its variation the
// low byte; the class picks the layout of the object's colour set.

#include "Platform/Core/MacTypes.h"

// The effect class of the code, 0 to 40; -1 for a code of no canned family.
SInt16 CannedEffectClass(UInt16 code);

// The default alignment byte (high nibble horizontal, low nibble vertical) of an object of the
// class (0 text, 1 symbol, 2 shape, 3 graphic) in a placement of the type, with the effect code
// and the canned shape code (255: none of the canned shapes).
UInt8 CannedDefaultAlignment(UInt8 placementType, UInt16 code, SInt16 objectClass, UInt8 shapeCode);
