/*
 * Checks how a 16-bit effect code is decoded into an effect record, a class index and a mask of
 * modifiers. The top hex digit picks the family, and the lower digits hold its variation, whose
 * meaning depends on the family and on the object class. Expected values are literals, so a
 * changed decoding rule shows up as a failing row. Codes outside the known families are covered
 * too, since they still produce a record.
 */
#include "Drawlib/v_canned.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct DecodeCase {
    const char* name;
    // In the layer row 0x40A2, the low digit 2 gives the angle -24576 + 2 * 8192 = -8192, bits 4
    // and 5 hold 2 and give the depth 1920 << 2 = 7680, and bits 6 and 7 hold 2 and give the count
    // 6. Shadows and perspectives have depth steps of their own.
    UInt16 code;
    // The same code can decode differently by class: 0x0002 gives a count of 6 for class 0 but 1
    // for class 1.
    SInt16 objectClass;
    EffectData want;
    // -1 reports a code of no family; the record is then filled as four layers, with the angle
    // still taken from the low digit.
    SInt16 result;
};

// type, flags, count, depth, angle, vanishing x and y, finish
const DecodeCase kDecodeCases[] = {
    {"PlainTextThreeColours", 0x0002, 0, {0, 0, 6, 1920, -8192, 0, 0, 0}, 0},
    {"PlainSymbolOneColour", 0x0002, 1, {0, 0, 1, 1920, -8192, 0, 0, 0}, 0},
    {"PlainNibblePastThree", 0x000F, 0, {0, 0, 18, 1920, -32768, 0, 0, 0}, 0},
    {"StrataSpanAndVertical", 0x12D0, 0, {1, 1, 18, 3840, 0x4000, 0, 0, 0}, 0},
    {"StrataSpanOnlyForText", 0x11F0, 2, {1, 6, 18, 15360, 0, 0, 0, 0}, 0},
    {"Balloon", 0x2080, 0, {3, 0, 6, 1920, -24576, 0, 0, 0}, 0},
    {"AnchoredShadow", 0x3020, 0, {4, 0, 1, 12800, -28672, 0, 0, 0}, 0},
    {"FloatingShadow", 0x3193, 0, {5, 0, 6, 0x2400, -4096, 0, 0, 0}, 0},
    {"ShadowDirectionPastSeven", 0x300C, 0, {4, 0, 1, 5632, 0x7000, 0, 0, 0}, 0},
    {"Layer", 0x40A2, 0, {6, 0, 6, 7680, -8192, 0, 0, 0}, 0},
    {"Block", 0x50F2, 1, {7, 0, 18, 15360, -8192, 0, 0, 0}, 0},
    {"Perspective", 0x6925, 0, {8, 0x02, 1, 4096, 0, -32768, -256, -32768}, 0},
    {"PerspectiveTurnHalvedForFewStages",
     0x6715,
     0,
     {8, 0x21, 1, 2048, -2048, -32768, -256, 0x4000},
     0},
    {"PerspectiveTurnWhole", 0x67E5, 0, {8, 0x21, 18, 4096, -4096, -32768, -256, 0x4000}, 0},
    {"PerspectiveFlatShape", 0x603F, 2, {8, 0x10, 1, 1024, 0, -32768, -32768, 0}, 0},
    {"PerspectiveFocusedHasNoDepth", 0x6238, 0, {8, 0x00, 1, 0, 512, -32768, -32768, -32768}, 0},
    {"OutlinesStyled", 0x7021, 0, {2, 2, 2, 7680, -16384, 0, 0, 0}, 0},
    {"OutlinesStyleOnlyForText", 0x703C, 1, {2, 0, 8, 15360, 8192, 0, 0, 0}, 0},
    {"OutlinesStyleChoicePastTwo", 0x7030, 0, {2, 2, 1, 15360, -24576, 0, 0, 0}, 0},
    {"NoCannedFamily", 0x8000, 0, {6, 0, 4, 1920, -24576, 0, 0, 0}, -1},
    {"NoCannedFamilyWithVariation", 0xF0C3, 0, {6, 0, 4, 1920, 0, 0, 0, 0}, -1},
};

class CannedEffectDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(CannedEffectDecoding, FillsTheRecord) {
    const DecodeCase& c = GetParam();
    EffectData data;
    // The fill pattern exposes a field that the decoder leaves unwritten, including those expected
    // to be 0.
    std::memset(&data, 0xA5, sizeof data);
    EXPECT_EQ(CannedEffectData(&data, c.code, c.objectClass), c.result);
    EXPECT_EQ(data.effectType, c.want.effectType);
    EXPECT_EQ(data.effectFlags, c.want.effectFlags);
    EXPECT_EQ(data.effectCount, c.want.effectCount);
    EXPECT_EQ(data.effectDepth, c.want.effectDepth);
    EXPECT_EQ(data.effectAngle, c.want.effectAngle);
    EXPECT_EQ(data.effectPointX, c.want.effectPointX);
    EXPECT_EQ(data.effectPointY, c.want.effectPointY);
    EXPECT_EQ(data.effectExtra, c.want.effectExtra);
}

INSTANTIATE_TEST_SUITE_P(Codes, CannedEffectDecoding, testing::ValuesIn(kDecodeCases),
                         DescribedCaseName());

TEST(CannedEffectClass, EachFamilyHasItsClasses) {
    struct Case {
        UInt16 code;
        SInt16 classIndex;
    };
    // Plain codes map straight to their low digit, while 0x10D0 and 0x12C0 share 15 despite
    // different second digits. A second digit the family does not have, as in 0x0400 or 0x1400,
    // gives -1.
    const Case cases[] = {{0x0000, 0},  {0x0003, 3},  {0x0007, 7},  {0x7006, 10}, {0x7000, 4},
                          {0x10D0, 15}, {0x12C0, 15}, {0x1000, 12}, {0x2000, 16}, {0x3193, 19},
                          {0x40A2, 23}, {0x6400, 21}, {0x50F2, 28}, {0x6015, 29}, {0x6810, 33},
                          {0x6C40, 38}, {0x0400, -1}, {0x8000, -1}, {0x1400, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CannedEffectClass(c.code), c.classIndex) << std::hex << c.code;
}

TEST(CannedEffectModifiers, ByObjectAndEffectDepth) {
    struct Case {
        UInt16 code;
        SInt16 objectClass;
        UInt16 mask;
    };
    // The object class sets the base mask and some effects add the bit 0x8000: class 1 has 0x063C,
    // which 0x3193 turns into 0x863C. Class 7 gets the same mask as class 3.
    const Case cases[] = {
        {0x0000, 0, 0x7FFE}, {0x0000, 1, 0x063C}, {0x0000, 2, 0x040C}, {0x0000, 3, 0x0201},
        {0x2000, 7, 0x0201}, {0x4000, 0, 0xFFFE}, {0x5000, 2, 0x840C}, {0x3020, 0, 0x7FFE},
        {0x3193, 1, 0x863C}, {0x6005, 0, 0x7FFE}, {0x6015, 0, 0xFFFE}, {0x6009, 0, 0xFFFE},
        {0x7000, 0, 0x7FFE}, {0x7010, 0, 0x7FFE}, {0x7001, 0, 0xFFFE}, {0x7020, 0, 0xFFFE},
        {0x1030, 0, 0x7FFE}, {0x8000, 0, 0x7FFE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CannedEffectModifiers(c.code, c.objectClass), c.mask)
            << std::hex << c.code << " class " << c.objectClass;
}

} // namespace
