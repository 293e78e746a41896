// Effect and shape codes come from project files as they are; every one of them must stay within
// the tables (the sanitizers catch a read past one) and give values in their ranges.

#include "Drawlib/d_types.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_canned_alignment.h"
#include "Drawlib/v_canned_custom.h"
#include "Drawlib/v_canned_menu.h"
#include "Drawlib/v_canned_shape.h"

#include <gtest/gtest.h>

namespace {

constexpr SInt16 kObjectClasses[] = {0, 1, 2, 3};
constexpr UInt8 kPlacementTypes[] = {RectFrame, ClockwiseArc};

void ExpectChoicesInRange(UInt16 code, SInt16 objectClass, UInt8 placementType) {
    CusEffect effects[kCustomSlots];
    // The complement of the code goes in beside it: 0x4006 is passed with 0xBFF9. Over the whole
    // sweep both arguments take every 16-bit value.
    CannedEffectCustomData(effects, code, UInt16(~code), objectClass, placementType);
    for (const CusEffect& e : effects) {
        // Slots with a negative parameter are exempt from the range checks. The array is not
        // initialised, so the call must set the parameter of every slot.
        if (e.parameter < 0) continue;
        // A failed ASSERT returns from this helper only; the caller's sweep goes on.
        ASSERT_GE(e.choice, 0) << std::hex << code;
        ASSERT_LT(e.choice, e.choiceCount) << std::hex << code;
        ASSERT_GE(e.savedChoice, 0) << std::hex << code;
        ASSERT_LT(e.savedChoice, e.choiceCount) << std::hex << code;
    }
}

TEST(CannedEffectCodes, EveryCodeStaysWithinTheTables) {
    // The counter is wider than the code: a UInt16 would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (UInt32 c = 0; c <= 0xFFFF; ++c) {
        const UInt16 code = UInt16(c);
        const SInt16 effectClass = CannedEffectClass(code);
        ASSERT_TRUE(effectClass >= -1 && effectClass <= 40) << std::hex << code;
        for (SInt16 objectClass : kObjectClasses) {
            EffectData data;
            const SInt16 result = CannedEffectData(&data, code, objectClass);
            // Codes from 0x8000 up must give -1, yet data must still hold a valid effect type, as
            // the next check runs for them too.
            ASSERT_EQ(result, code >= 0x8000 ? -1 : 0) << std::hex << code;
            ASSERT_LE(data.effectType, kPerspectiveEffect) << std::hex << code;
            for (UInt8 placementType : kPlacementTypes) {
                ExpectChoicesInRange(code, objectClass, placementType);
                MenuEffect entries[kCannedMenuEffects];
                SInt16 selected = 0;
                const SInt16 count =
                    CannedEffectMenuData(entries, &selected, code, objectClass, placementType);
                // At least one entry must come back, even for codes from 0x8000 up; a selection of
                // -1 is allowed.
                ASSERT_TRUE(count >= 1 && count <= kCannedMenuEffects) << std::hex << code;
                ASSERT_TRUE(selected >= -1 && selected < count) << std::hex << code;
            }
        }
    }
}

TEST(CannedShapeCodes, EveryCodeStaysWithinTheTables) {
    for (int shape = 0; shape < 256; ++shape) {
        ShapeData data;
        CannedShapeData(&data, UInt8(shape));
        ASSERT_LT(CannedShapeCode(&data), kCannedShapeCount) << shape;
        // The low nibble takes every value within four code groups, so 0x6F00 with 5 gives 0x6F05.
        // The shift leaves the high nibble of the alignment, which may be 5 at most: 0x41 would
        // give 4.
        for (UInt16 nibble = 0; nibble < 16; ++nibble)
            for (UInt16 group : {0x0000, 0x3100, 0x6000, 0x6F00})
                for (SInt16 objectClass : kObjectClasses)
                    ASSERT_LE(CannedDefaultAlignment(RectFrame, UInt16(group | nibble), objectClass,
                                                     UInt8(shape)) >>
                                  4,
                              5)
                        << shape;
    }
}

} // namespace
