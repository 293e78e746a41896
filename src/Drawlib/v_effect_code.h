#pragma once
// The fields of an effect code. The top nibble is the family (which type effect), the first byte
// the group, and the low byte the variation: a direction or count in bits 0 to 3, a depth choice
// in bits 4 and 5 and a count choice in bits 6 and 7, as each family reads them.

#include "Platform/Core/MacTypes.h"

enum : UInt16 {
    kPlainEffects = 0x0000,
    kStrataEffects = 0x1000,
    kBalloonEffects = 0x2000,
    kShadowEffects = 0x3000,
    kLayerEffects = 0x4000,
    kBlockEffects = 0x5000,
    kPerspectiveEffects = 0x6000,
    kOutlinesEffects = 0x7000,
};

enum : UInt16 {
    kEffectGroupMask = 0xFF00,
    kEffectVariationMask = 0x00FF,
    kEffectNibbleMask = 0x000F,
    kEffectDepthMask = 0x0030,
    kEffectCountMask = 0x00C0,
    kFloatingShadowMask = 0x0F00, // any of these bits makes a shadow float
};

constexpr UInt16 EffectFamily(UInt16 code) {
    return UInt16(code & 0xF000);
}

constexpr UInt8 EffectNibble(UInt16 code) {
    return UInt8(code & kEffectNibbleMask);
}

constexpr UInt8 EffectDepthChoice(UInt16 code) {
    return UInt8((code >> 4) & 3);
}

constexpr UInt8 EffectCountChoice(UInt16 code) {
    return UInt8((code >> 6) & 3);
}

constexpr bool SameEffectGroup(UInt16 a, UInt16 b) {
    return (a & kEffectGroupMask) == (b & kEffectGroupMask);
}

// The group of one code with the variation of another.
constexpr UInt16 WithVariationOf(UInt16 groupCode, UInt16 variationCode) {
    return UInt16((groupCode & kEffectGroupMask) | (variationCode & kEffectVariationMask));
}

// The code with the bits of the mask taken from the source.
constexpr UInt16 WithBits(UInt16 code, UInt16 mask, UInt16 source) {
    return UInt16((code & ~mask) | (source & mask));
}

// Perspective direction 8 looks at the middle; 9, flat, is the direction of arcs, and higher
// directions read as it.
constexpr UInt8 kFocusedPerspective = 8;
constexpr UInt8 kFlatPerspective = 9;

constexpr UInt8 PerspectiveDirection(UInt16 code) {
    return EffectNibble(code) > kFlatPerspective ? kFlatPerspective : EffectNibble(code);
}

// The kinds of object that carry an effect code.
enum : SInt16 {
    kTextObjectClass = 0,
    kSymbolObjectClass = 1,
    kShapeObjectClass = 2,
    kGraphicObjectClass = 3,
};
