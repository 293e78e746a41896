/*
 * Checks the four slots through which an effect code is adjusted, and the way back from choices to
 * a code. Each slot covers one group of bits, and a choice is an index whose value is those bits,
 * so adding the chosen values rebuilds the code. Which slots exist depends on the family, the
 * object class and the placement. An edit reads its choices against the slots of the current code,
 * then carries them into the slots of the new one.
 */
#include "Drawlib/v_canned_custom.h"

#include "Drawlib/d_types.h"

#include <gtest/gtest.h>

namespace {

struct Slot {
    SInt32 parameter;
    SInt16 choiceCount, defaultChoice, choice, savedChoice;
    // The bits of the code that the slot covers. 0x4096 splits into 0x4000, 6, 0x10 and 0x80,
    // giving the choices 8, 6, 1 and 2.
    UInt16 mask;
};

void ExpectSlots(UInt16 code, UInt16 savedCode, SInt16 objectClass, UInt8 placementType,
                 const Slot (&want)[kCustomSlots]) {
    CusEffect effects[kCustomSlots];
    EXPECT_EQ(CannedEffectCustomData(effects, code, savedCode, objectClass, placementType), 0);
    for (int i = 0; i < kCustomSlots; ++i) {
        SCOPED_TRACE(testing::Message() << std::hex << code << " slot " << i);
        EXPECT_EQ(effects[i].parameter, want[i].parameter);
        EXPECT_EQ(effects[i].choiceCount, want[i].choiceCount);
        EXPECT_EQ(effects[i].defaultChoice, want[i].defaultChoice);
        EXPECT_EQ(effects[i].choice, want[i].choice);
        EXPECT_EQ(effects[i].savedChoice, want[i].savedChoice);
        EXPECT_EQ(effects[i].parameterMask, want[i].mask);
        EXPECT_EQ(effects[i].reserved, 0);
    }
}

// A slot with nothing to adjust: no parameter, no choices, an empty mask.
constexpr Slot kNone = {-1, 0, -1, -1, -1, 0};

TEST(CannedEffectCustomData, ChoicesOfTheCodeAndOfTheSavedCode) {
    // general, direction, depth, count
    ExpectSlots(0x4096, 0x40A2, 0, RectFrame,
                {{0, 26, 0, 8, 8, 0xFF00},
                 {10, 8, 0, 6, 2, 0x000F},
                 {11, 4, 1, 1, 2, 0x0030},
                 {12, 4, 2, 2, 2, 0x00C0}});
    // A saved code with other parameters gives 0 where the slot's parameter differs.
    ExpectSlots(0x4096, 0x3020, 0, RectFrame,
                {{0, 26, 0, 8, 6, 0xFF00},
                 {10, 8, 0, 6, 0, 0x000F},
                 {11, 4, 1, 1, 0, 0x0030},
                 {12, 4, 2, 2, 0, 0x00C0}});
    ExpectSlots(0x2000, 0x2000, 0, RectFrame, {{0, 26, 0, 5, 5, 0xFF00}, kNone, kNone, kNone});
    ExpectSlots(0x4096, 0x4096, 3, RectFrame, {kNone, kNone, kNone, kNone});
    // Some fields are adjustable only for text.
    ExpectSlots(0x0002, 0x0002, 1, RectFrame, {{0, 26, 0, 0, 0, 0xFF00}, kNone, kNone, kNone});
    // Here the depth slot covers only bit 0x20 and so has two choices; bit 0x10 is not adjustable
    // in this family.
    ExpectSlots(
        0x11F0, 0x11F0, 2, RectFrame,
        {{0, 26, 0, 4, 4, 0xFF00}, kNone, {5, 2, 1, 1, 1, 0x0020}, {6, 4, 3, 3, 3, 0x00C0}});
    ExpectSlots(0x7021, 0x7021, 1, RectFrame,
                {{0, 26, 0, 1, 1, 0xFF00}, kNone, {3, 8, 2, 1, 1, 0x000F}, kNone});
    // Perspective directions by placement; bits that match no choice leave the default, and a
    // saved choice of 0.
    ExpectSlots(
        0x600C, 0x600C, 0, RectFrame,
        {{0, 26, 0, 10, 10, 0xFF00}, {13, 9, 5, 5, 0, 0x000F}, kNone, {9, 4, 2, 0, 0, 0x00C0}});
    ExpectSlots(0x6925, 0x6925, 0, ClockwiseArc,
                {{0, 26, 0, 19, 19, 0xFF00},
                 {14, 10, 9, 5, 5, 0x000F},
                 {11, 4, 1, 2, 2, 0x0030},
                 {15, 4, 0, 0, 0, 0x00C0}});
    ExpectSlots(0x6D66, 0x6D66, 0, RectFrame,
                {{0, 26, 0, 23, 23, 0xFF00},
                 {13, 9, 5, 6, 6, 0x000F},
                 {11, 4, 1, 2, 2, 0x0030},
                 {12, 4, 2, 1, 1, 0x00C0}});
}

TEST(CannedEffectCustomData, ChoiceValuesAreTheCodeBits) {
    CusEffect effects[kCustomSlots];
    CannedEffectCustomData(effects, 0x3193, 0, 0, RectFrame);
    EXPECT_EQ(effects[0].choiceValues[7], 0x3100);
    EXPECT_EQ(effects[0].choiceValues[25], 0x6F00);
    EXPECT_EQ(effects[2].choiceValues[3], 0x30);
    EXPECT_EQ(effects[3].choiceValues[3], 0xC0);
    // Values are filled in beyond the slot's four choices, so a value in the table does not mean
    // that its index is a valid choice.
    EXPECT_EQ(effects[3].choiceValues[25], 25 * 0x40);
}

// The choices that a canned code has make the code again.
TEST(BuildCustomEffectCode, EveryMenuCodeComesBack) {
    const UInt16 codes[] = {0x0000, 0x0002, 0x7006, 0x7012, 0x7021, 0x12D0, 0x10D0, 0x11F0,
                            0x2000, 0x3020, 0x3193, 0x4006, 0x4054, 0x40A2, 0x5000, 0x5056,
                            0x50A4, 0x50F2, 0x6015, 0x61A5, 0x64D4, 0x65A1, 0x66A5, 0x67E5,
                            0x6810, 0x6925, 0x6AA5, 0x6BE5, 0x6D66, 0x6E95};
    for (UInt16 code : codes) {
        CusEffect effects[kCustomSlots];
        CannedEffectCustomData(effects, code, code, 0, RectFrame);
        // Holds only if the slots together cover every set bit of the code; a bit outside them
        // would be lost here.
        EXPECT_EQ(BuildCustomEffectCode(effects), code) << std::hex << code;
    }
}

TEST(CannedEffectCustomEdit, NewCodesFromTheChoices) {
    struct Case {
        const char* what;
        UInt16 code;
        SInt16 objectClass;
        SInt16 choices[kCustomSlots];
        UInt16 want;
    };
    // Choices carry over by what they mean, not by slot number. In the third row, colour count
    // choice 3 sits in the second slot of 0x0003 but moves to the last slot of the perspective as
    // 0xC0. Direction and depth have no counterpart there, so they take their defaults 5 and 1:
    // 0x6000 + 5 + 0x10 + 0xC0 = 0x60D5. In the fourth row, direction 20 is past the eight choices
    // and count -1 is none, which leaves 0x4000 + 0x10.
    const Case cases[] = {
        {"a field within the group", 0x4096, 0, {8, 6, 3, 2}, 0x40B6},
        // Depth and count carry over; the shadow's direction takes its default.
        {"layer to shadow", 0x4096, 0, {6, 6, 1, 2}, 0x3090},
        {"colour count to perspective count", 0x0003, 0, {10, 3, -1, -1}, 0x60D5},
        {"choices past the list add nothing", 0x4096, 0, {8, 20, 1, -1}, 0x4010},
        {"a graphic has nothing to choose", 0x4096, 3, {8, 6, 1, 2}, 0x0000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CannedEffectCustomEdit(c.code, c.code, c.objectClass, RectFrame, c.choices),
                  c.want)
            << c.what;
}

} // namespace
