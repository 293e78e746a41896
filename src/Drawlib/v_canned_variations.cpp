#include "Drawlib/v_canned_variations.h"

#include "Drawlib/v_effect_code.h"

namespace {

// The variation fields that an old code hands on, in their places in the code.
struct Variation {
    UInt16 direction; // bits 0 to 3
    UInt16 depth;     // bits 4 and 5
    UInt16 count;     // bits 6 and 7
};

constexpr UInt8 kLastColourCountChoice = 3;

bool IsLayerOrBlock(UInt16 family) {
    return family == kLayerEffects || family == kBlockEffects;
}

// Moves the old variation into a code of the shadow, layer, block or perspective families;
// `counted` says whether the count choice has already been claimed.
UInt16 IntoDirectedEffect(UInt16 code, UInt16 oldFamily, const Variation& old, bool counted) {
    const bool countable = (code & 0x0600) == 0 || old.count > 0x40;
    if (countable) counted = true;
    if (oldFamily == EffectFamily(code)) code = WithBits(code, kEffectNibbleMask, old.direction);
    code = WithBits(code, kEffectDepthMask, old.depth);
    if (counted) code = WithBits(code, kEffectCountMask, old.count);
    return code;
}

} // namespace

UInt16 MatchEffectVariations(UInt16 newCode, UInt16 oldCode) {
    if (SameEffectGroup(newCode, oldCode)) return WithVariationOf(newCode, oldCode);
    const UInt16 oldFamily = EffectFamily(oldCode);
    const UInt16 newFamily = EffectFamily(newCode);
    Variation old{UInt16(newCode & kEffectNibbleMask), UInt16(newCode & kEffectDepthMask), 0};
    switch (oldFamily) {
    case kBalloonEffects:
    case kOutlinesEffects:
        return newCode;
    case kPlainEffects: {
        UInt16 colours = EffectNibble(oldCode);
        if (colours == 0) return newCode;
        // Codes from outside may carry nibbles past the last colour count; they read as it.
        if (colours > kLastColourCountChoice) colours = kLastColourCountChoice;
        old.count = UInt16(colours * 64);
        break;
    }
    case kStrataEffects:
        old.count = UInt16(oldCode & kEffectCountMask);
        break;
    default:
        old = {UInt16(oldCode & kEffectNibbleMask), UInt16(oldCode & kEffectDepthMask),
               UInt16(oldCode & kEffectCountMask)};
        break;
    }
    switch (newFamily) {
    case kPlainEffects:
        if (old.count != 0) newCode = WithBits(newCode, kEffectNibbleMask, UInt16(old.count / 64));
        return newCode;
    case kStrataEffects:
        if (oldFamily == kStrataEffects) return WithVariationOf(newCode, oldCode);
        return old.count != 0 ? WithBits(newCode, kEffectCountMask, old.count) : newCode;
    case kLayerEffects:
    case kBlockEffects:
        if (IsLayerOrBlock(oldFamily)) return WithVariationOf(newCode, oldCode);
        return IntoDirectedEffect(newCode, oldFamily, old, true);
    case kShadowEffects:
        return IntoDirectedEffect(newCode, oldFamily, old, true);
    case kPerspectiveEffects:
        return IntoDirectedEffect(newCode, oldFamily, old, false);
    default:
        return newCode;
    }
}
