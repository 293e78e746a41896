#pragma once
// What an effect code means: the effect parameters that the renderers read, the effect's class
// (which picks the layout of the object's colour set) and the style modifiers it allows.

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

enum : UInt8 {
    kPlainEffect = 0,
    kStrataEffect = 1,
    kOutlinesEffect = 2,
    kBalloonEffect = 3,
    kAnchoredShadowEffect = 4,
    kFloatingShadowEffect = 5,
    kLayerEffect = 6,
    kBlockEffect = 7,
    kPerspectiveEffect = 8,
};

// Fills the record for an object of the class (0 text, 1 symbol, 2 shape, 3 graphic). A code
// of no canned family gives -1 and a record of four layers; the others give 0.
SInt16 CannedEffectData(EffectData* data, UInt16 code, SInt16 objectClass);

// The effect class of the code, 0 to 40; -1 for a code of no canned family.
SInt16 CannedEffectClass(UInt16 code);

// The mask of style modifiers that an object of the class may use with the code. Bit 0x8000 is
// added for layers, blocks, floating shadows, perspectives with a depth or the flat direction,
// and outlines of more than one line or of the third style.
UInt16 CannedEffectModifiers(UInt16 code, SInt16 objectClass);
