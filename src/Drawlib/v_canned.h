#pragma once
// The canned effects' classes and the default alignment of an object by its effect and shape.
// An effect code's family is its top nibble, its group its first byte, and its variation the
// low byte; the class picks the layout of the object's colour set.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

// The effect parameters that the renderers read, decoded from an effect code.
struct EffectData {
    UInt8 effectType;   // 0 Plain, 1 Strata, 2 Outlines, 3 Balloon, 4 anchored shadow,
                        // 5 floating shadow, 6 Layer, 7 Block, 8 Perspective
    UInt8 effectFlags;  // the effect's variation bits
    UInt16 effectCount; // stages, strata, outlines or colours
    SInt16 effectDepth; // of layers, shadows and perspective
    SInt16 effectAngle; // direction, 0x4000 a quarter turn
    // Perspective: the vanishing point as byte fractions of the placement in the high byte
    // (0x0000 left or top, 0x8000 middle, 0xFF00 right or bottom), and the group's finish.
    SInt16 effectPointX;
    SInt16 effectPointY;
    SInt16 effectExtra;
};

static_assert(sizeof(EffectData) == 14);
static_assert(offsetof(EffectData, effectExtra) == 12);

// The effect class of the code, 0 to 40; -1 for a code of no canned family.
SInt16 CannedEffectClass(UInt16 code);

// The default alignment byte (high nibble horizontal, low nibble vertical) of an object of the
// class (0 text, 1 symbol, 2 shape, 3 graphic) in a placement of the type, with the effect code
// and the canned shape code (255: none of the canned shapes).
UInt8 CannedDefaultAlignment(UInt8 placementType, UInt16 code, SInt16 objectClass, UInt8 shapeCode);
