/*
 * Wraps the canned shape, alignment and effect functions for callers outside the library. Apart
 * from the modifiers query, the functions follow one pattern: VextypeEnter opens the frame, the
 * work is done and handed out if it gave 0, and VextypeExit closes the frame and supplies the
 * result code. When entry gives anything else, the caller's outputs stay untouched.
 */
#include "Drawlib/v_canned_entry.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/v_canned_alignment.h"
#include "Drawlib/v_canned_shape.h"
#include "Drawlib/v_entry.h"

#include <algorithm>
#include <iterator>

UInt16 VextypeCannedShapeData(ShapeData* shape, UInt8 shapeCode) {
    UInt8 arguments = shapeCode;
    if (VextypeEnter(&arguments) == 0) {
        ShapeData copy;
        CannedShapeData(&copy, shapeCode);
        *shape = copy;
    }
    return VextypeExit();
}

UInt16 VextypeCannedDefaultAlignment(UInt8* alignment, UInt8 placementType, UInt16 effectCode,
                                     SInt16 objectClass, UInt8 shapeCode) {
    UInt16 arguments = effectCode;
    if (VextypeEnter(&arguments) == 0)
        *alignment = CannedDefaultAlignment(placementType, effectCode, objectClass, shapeCode);
    return VextypeExit();
}

// The placement is copied before entry, with an empty one standing in for null. The shape code and
// the alignment are replaced in place, each on its own, so a caller may pass any combination of
// the three.
UInt16 VextypeFindComplements(Placement* placement, UInt8* shapeCode, UInt8* alignment) {
    Placement copy = placement != nullptr ? *placement : Placement{};
    if (VextypeEnter(&copy) == 0) {
        if (placement != nullptr) {
            ComplementPlacement(&copy);
            *placement = copy;
        }
        if (shapeCode != nullptr) *shapeCode = ComplementCannedShape(*shapeCode);
        if (alignment != nullptr) *alignment = ComplementAlignment(*alignment);
    }
    return VextypeExit();
}

namespace {

constexpr UInt16 kNotRecognised = 3;

} // namespace

UInt16 VextypeCannedEffectData(EffectData* data, UInt16 code, SInt16 objectClass) {
    EffectData copy{};
    if (VextypeEnter(&copy) == 0) {
        // The record is handed out in this case too, so the caller gets the four-layer record
        // along with result 3.
        if (CannedEffectData(&copy, code, objectClass) == -1) theResult = kNotRecognised;
        *data = copy;
    }
    return VextypeExit();
}

UInt16 VextypeCannedEffectMenuData(MenuEffect entries[kCannedMenuEntryBlock], SInt16* count,
                                   SInt16* selected, UInt16 code, SInt16 objectClass,
                                   UInt8 placementType) {
    // Cleared first because the menu function writes just the entries offered, at most 30, while
    // all 31 are copied out. The caller's array must have room for the whole block even if the
    // count is small.
    MenuEffect copy[kCannedMenuEntryBlock] = {};
    if (VextypeEnter(copy) == 0) {
        SInt16 index = -1;
        const SInt16 n = CannedEffectMenuData(copy, &index, code, objectClass, placementType);
        *count = n;
        *selected = index;
        std::copy(std::begin(copy), std::end(copy), entries);
        if ((UInt16(n) & 0x8000) != 0) theResult = kNotRecognised;
    }
    return VextypeExit();
}

UInt16 VextypeCannedEffectCustomData(CusEffect effects[kCustomSlots], UInt16 code, UInt16 savedCode,
                                     SInt16 objectClass, UInt8 placementType) {
    CusEffect copy[kCustomSlots] = {};
    if (VextypeEnter(copy) == 0) {
        CannedEffectCustomData(copy, code, savedCode, objectClass, placementType);
        std::copy(std::begin(copy), std::end(copy), effects);
    }
    return VextypeExit();
}

UInt16 VextypeCannedEffectCustomEdit(UInt16* newCode, UInt16 code, UInt16 savedCode,
                                     SInt16 objectClass, UInt8 placementType,
                                     const SInt16 choices[kCustomSlots]) {
    SInt16 copy[kCustomSlots];
    // Read before entry, so four choices must be readable even when the entry is then refused.
    std::copy(choices, choices + kCustomSlots, copy);
    if (VextypeEnter(copy) == 0)
        *newCode = CannedEffectCustomEdit(code, savedCode, objectClass, placementType, copy);
    return VextypeExit();
}

// The return value is the modifier mask itself, not a result code, so it must not be tested as an
// error.
UInt16 VextypeCannedEffectModifiers(UInt16 code, SInt16 objectClass) {
    return CannedEffectModifiers(code, objectClass);
}
