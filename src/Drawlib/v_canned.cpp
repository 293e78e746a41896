/*
 * Unpacks a 16-bit effect code into the parameters of a ready-made effect. CannedEffectData first
 * fills the record as a layer effect, then the branch for the code's family overwrites what
 * differs, so a family's fields may come from either step. CannedEffectClass and
 * CannedEffectModifiers read the same code separately, one for a class number and one for a mask
 * of modifier bits. Nothing is kept between calls; results depend on the code and, in two of the
 * functions, on the object class.
 */
#include "Drawlib/v_canned.h"

#include "Drawlib/v_effect_code.h"

#include <array>

namespace {

// Indexed by a two-bit choice of the code.
constexpr std::array<UInt8, 4> kStagesCount = {1, 2, 6, 18};
constexpr std::array<UInt8, 4> kStrataCount = {2, 4, 6, 18};
// Multiplied by 64 when stored, so the depths run from 1920 to 15360 and fit a signed word.
constexpr std::array<UInt8, 4> kLayerDepth = {30, 60, 120, 240};
// Stored through HighByte, that is times 256: from 5632 to 16384.
constexpr std::array<UInt8, 4> kShadowDepth = {22, 36, 50, 64};
constexpr std::array<UInt8, 4> kOutlinesStyle = {0, 1, 2, 0};

// Indexed by a three-bit choice.
constexpr std::array<UInt8, 8> kOutlinesCount = {1, 2, 3, 4, 5, 6, 7, 8};
// High bytes of 16-bit angles: 0x10 stands for 0x1000, a sixteenth of a turn.
constexpr std::array<UInt8, 8> kShadowDirection = {0x90, 0xA0, 0xE0, 0xF0, 0x10, 0x20, 0x60, 0x70};

// The vanishing point by perspective direction, as byte fractions of the placement.
constexpr std::array<UInt8, 12> kVanishingX = {0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x80,
                                               0x00, 0x00, 0x80, 0x80, 0x00, 0x00};
constexpr std::array<UInt8, 12> kVanishingY = {0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF,
                                               0xFF, 0x80, 0x80, 0x80, 0x00, 0x00};

// By perspective group 0x60 to 0x6F.
constexpr std::array<UInt8, 16> kPerspectiveStyle = {
    0x00, 0x00, 0x00, 0x20, 0x01, 0x01, 0x01, 0x21, 0x02, 0x02, 0x02, 0x22, 0x03, 0x03, 0x03, 0x23};
constexpr std::array<UInt8, 16> kVanishingFinish = {0x00, 0x80, 0x80, 0x80, 0x10, 0x90, 0x90, 0x40,
                                                    0x00, 0x80, 0x80, 0x40, 0x10, 0x90, 0x90, 0x40};
// Scaled by 256 in DecodePerspective, so -16 becomes -4096 before any halving.
constexpr std::array<SInt8, 16> kPerspectiveRotation = {0, 0, 2, -6,  0, 0, 2, -16,
                                                        0, 0, 2, -16, 0, 0, 2, -16};

// This bit is clear in all entries of kPerspectiveStyle, so it can be added without disturbing a
// style.
constexpr UInt8 kFlatPerspectiveFlag = 0x10;
constexpr UInt8 kUnknownEffectLayers = 4;

// Bits 0 to 2 as eighths of a turn, the first three a quarter turn back.
SInt16 EighthsAngle(UInt16 code) {
    // The narrowing to 16 bits drops multiples of 0x10000, so bits 3 and up of the code have no
    // effect and need no masking. Code 0 gives -0x6000, code 3 gives 0 and code 5 gives 0x4000.
    return SInt16(UInt16(code * 0x2000 - 0x6000));
}

SInt16 HighByte(UInt8 value) {
    // Bytes from 0x80 up come out negative: 0x80 is stored as -0x8000. The bit pattern is what
    // counts, so a fraction has to be read back as unsigned.
    return SInt16(UInt16(value) << 8);
}

// Choices 8 and above of a three-bit field read as 7.
UInt8 ThreeBitChoice(UInt16 code) {
    // Keeps the index inside the eight-entry tables.
    return (code & 0x08) != 0 ? 7 : EffectNibble(code);
}

void DecodeStrata(EffectData* data, UInt16 code, SInt16 objectClass) {
    data->effectType = kStrataEffect;
    data->effectCount = kStrataCount[EffectCountChoice(code)];
    UInt8 flags = 0;
    // The lowest flag is for text alone. A code with bits 0x130 set gives flags 7 for text and 6
    // for other objects.
    if (objectClass == kTextObjectClass && (code & 0x10) != 0) flags |= 1;
    if ((code & 0x20) != 0) flags |= 2;
    if ((code & 0x100) != 0) flags |= 4;
    data->effectFlags = flags;
    // Bit 0x200 fixes the angle at 0x4000. Otherwise the low three bits count eighths of a turn
    // from 0, without the offset that EighthsAngle applies: 3 gives 0x6000.
    data->effectAngle = (code & 0x200) != 0 ? SInt16(0x4000) : SInt16(UInt16(code * 0x2000));
}

// Sets type, angle and depth; the count stays as CannedEffectData filled it in.
void DecodeShadow(EffectData* data, UInt16 code) {
    data->effectType =
        (code & kFloatingShadowMask) != 0 ? kFloatingShadowEffect : kAnchoredShadowEffect;
    data->effectAngle = HighByte(kShadowDirection[ThreeBitChoice(code)]);
    data->effectDepth = HighByte(kShadowDepth[EffectDepthChoice(code)]);
}

SInt16 PerspectiveDepth(UInt8 depthChoice, SInt16 objectClass) {
    switch (depthChoice) {
    case 1:
        return 2048;
    case 2:
        return 4096;
    case 3:
        return 8192;
    default:
        // With depth choice 0 a shape still gets a small depth, while other objects get none.
        return objectClass == kShapeObjectClass ? 1024 : 0;
    }
}

// Relies on effectCount being set already, because the rotation below depends on it.
void DecodePerspective(EffectData* data, UInt16 code, SInt16 objectClass) {
    data->effectType = kPerspectiveEffect;
    // Bits 8 to 11 pick the group: 0x6300 is group 3, with style 0x20, rotation -6 and finish
    // 0x80.
    const UInt8 group = UInt8((code >> 8) & 0x0F);
    data->effectFlags = kPerspectiveStyle[group];
    const UInt8 direction = PerspectiveDirection(code);
    data->effectPointX = HighByte(kVanishingX[direction]);
    data->effectPointY = HighByte(kVanishingY[direction]);
    UInt8 depthChoice = EffectDepthChoice(code);
    // Directions from kFocusedPerspective on ignore the depth in the code and take the default for
    // the object class.
    if (direction >= kFocusedPerspective) depthChoice = 0;
    if (direction == kFlatPerspective) data->effectFlags |= kFlatPerspectiveFlag;
    data->effectDepth = PerspectiveDepth(depthChoice, objectClass);
    SInt16 angle = SInt16(kPerspectiveRotation[group] * 256);
    // With one or two stages a negative rotation is halved: group 3 gives -1536, or -768 here.
    // Positive rotations stay whole.
    if (angle < 0 && data->effectCount <= 2) angle = SInt16(angle >> 1);
    data->effectAngle = angle;
    data->effectExtra = HighByte(kVanishingFinish[group]);
}

void DecodeOutlines(EffectData* data, UInt16 code, SInt16 objectClass) {
    data->effectType = kOutlinesEffect;
    // Replaces the stage count filled in beforehand: choice 0 gives one outline and choice 7 gives
    // eight.
    data->effectCount = kOutlinesCount[ThreeBitChoice(code)];
    UInt8 style = EffectDepthChoice(code);
    // Choice 3 reads as 2. Objects other than text then fall back to style 0 whatever the code
    // says.
    if (style > 2) style = 2;
    if (objectClass != kTextObjectClass) style = 0;
    data->effectFlags = kOutlinesStyle[style];
}

bool IsFloatingShadow(UInt16 code) {
    // The family is tested first, so the mask bits count only in a shadow code.
    return EffectFamily(code) == kShadowEffects && (code & kFloatingShadowMask) != 0;
}

} // namespace

// Returns 0 for a family it knows and -1 for any other. The record is filled in both cases, so a
// caller that ignores the result still has a complete effect.
SInt16 CannedEffectData(EffectData* data, UInt16 code, SInt16 objectClass) {
    *data = EffectData{};
    // These layer values come before the switch because several branches keep some of them; the
    // layer family itself returns with them unchanged.
    data->effectType = kLayerEffect;
    data->effectCount = kStagesCount[EffectCountChoice(code)];
    data->effectAngle = EighthsAngle(code);
    data->effectDepth = SInt16(kLayerDepth[EffectDepthChoice(code)] * 64);
    switch (EffectFamily(code)) {
    case kPlainEffects: {
        data->effectType = kPlainEffect;
        // Clamps to the last of the four table entries. Objects other than text use entry 0, a
        // count of 1.
        UInt8 colours = EffectNibble(code) > 3 ? 3 : EffectNibble(code);
        if (objectClass != kTextObjectClass) colours = 0;
        data->effectCount = kStagesCount[colours];
        return 0;
    }
    case kStrataEffects:
        DecodeStrata(data, code, objectClass);
        return 0;
    case kBalloonEffects:
        data->effectType = kBalloonEffect;
        return 0;
    case kShadowEffects:
        DecodeShadow(data, code);
        return 0;
    case kLayerEffects:
        return 0;
    case kBlockEffects:
        data->effectType = kBlockEffect;
        return 0;
    case kPerspectiveEffects:
        DecodePerspective(data, code, objectClass);
        return 0;
    case kOutlinesEffects:
        DecodeOutlines(data, code, objectClass);
        return 0;
    default:
        // An unknown family stays a layer effect with the angle and depth read from the code, but
        // with a fixed count of 4.
        data->effectCount = kUnknownEffectLayers;
        return -1;
    }
}

// Numbers the effects in one sequence, where most families take a block of four, one for each
// count choice. A code outside the listed families gives -1.
SInt16 CannedEffectClass(UInt16 code) {
    const SInt16 count = SInt16(EffectCountChoice(code));
    const SInt16 nibble = SInt16(EffectNibble(code));
    // The top six bits must match exactly, so 0x7000 is known but 0x7400 is not. In the 0x6800
    // block, count choice 2 gives class 35.
    switch (code & 0xFC00) {
    case 0x0000:
        return nibble;
    case 0x7000:
        return SInt16(nibble + 4);
    case 0x1000:
        return SInt16(count + 12);
    case 0x2000:
        return 16;
    case 0x3000:
        return SInt16(count + 17);
    case 0x4000:
    // Two families share classes 21 to 24, so the class number alone cannot tell them apart.
    case 0x6400:
        return SInt16(count + 21);
    case 0x5000:
        return SInt16(count + 25);
    case 0x6000:
        return SInt16(count + 29);
    case 0x6800:
        return SInt16(count + 33);
    case 0x6C00:
        return SInt16(count + 37);
    default:
        return -1;
    }
}

// Starts from a mask chosen by object class, then adds bit 0x8000 if the effect has a depth to
// modify. None of the four masks contains that bit, so it depends on the effect alone.
UInt16 CannedEffectModifiers(UInt16 code, SInt16 objectClass) {
    UInt16 mask;
    switch (objectClass) {
    case kTextObjectClass:
        mask = 0x7FFE;
        break;
    case kSymbolObjectClass:
        mask = 0x063C;
        break;
    case kShapeObjectClass:
        mask = 0x040C;
        break;
    default:
        mask = 0x0201;
        break;
    }
    bool withDepth = false;
    switch (EffectFamily(code)) {
    case kBlockEffects:
    case kLayerEffects:
        withDepth = true;
        break;
    case kShadowEffects:
        withDepth = IsFloatingShadow(code);
        break;
    case kPerspectiveEffects:
        // A flat perspective gets the depth bit even with depth choice 0.
        withDepth = EffectDepthChoice(code) != 0 || EffectNibble(code) == kFlatPerspective;
        break;
    case kOutlinesEffects:
        // A shape with one outline and depth choice 0 keeps 0x040C; nibble 1 turns that into
        // 0x840C.
        withDepth = EffectNibble(code) != 0 || EffectDepthChoice(code) == 2;
        break;
    default:
        break;
    }
    return withDepth ? UInt16(mask | 0x8000) : mask;
}
