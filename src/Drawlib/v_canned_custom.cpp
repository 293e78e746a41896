/*
 * Splits an effect code into up to four adjustable fields for the customise dialog and joins
 * picked choices back into a code. GetCusData picks the constant field descriptors by family,
 * object class and placement, and CannedEffectCustomData expands them into records holding the
 * choices that the code and the saved code have. BuildCustomEffectCode goes the other way, from
 * records to code. CannedEffectCustomEdit runs both directions twice, because the picked code may
 * have other fields than the old one. No state is kept between calls.
 */
#include "Drawlib/v_canned_custom.h"

#include "Drawlib/d_types.h"
#include "Drawlib/v_canned_variations.h"
#include "Drawlib/v_effect_code.h"

#include <array>

namespace {

// parameter, choices, default, step, mask
constexpr CusData generalData = {0, 26, 0, 0, 0xFF00};
constexpr CusData colorCountData = {1, 4, 0, 1, 0x000F};
constexpr CusData outlineStyleData = {2, 3, 0, 0x10, 0x0030};
constexpr CusData outlineCountData = {3, 8, 2, 1, 0x000F};
constexpr CusData strataSpanData = {4, 2, 1, 0x10, 0x0010};
constexpr CusData strataFlowData = {5, 2, 1, 0x20, 0x0020};
constexpr CusData strataCountData = {6, 4, 3, 0x40, 0x00C0};
// The mask covers the whole nibble but the choices stop at 7, so a code with direction 9 matches
// none of them and shows the default 0.
constexpr CusData shadowDirectionData = {7, 8, 0, 1, 0x000F};
constexpr CusData shadowDepthData = {8, 4, 2, 0x10, 0x0030};
constexpr CusData auxStrataCountData = {9, 4, 2, 0x40, 0x00C0};
constexpr CusData layerDirectionData = {10, 8, 0, 1, 0x000F};
constexpr CusData layerDepthData = {11, 4, 1, 0x10, 0x0030};
constexpr CusData layerCountData = {12, 4, 2, 0x40, 0x00C0};
constexpr CusData quadPerspectiveDirectionData = {13, 9, 5, 1, 0x000F};
constexpr CusData arcPerspectiveDirectionData = {14, 10, 9, 1, 0x000F};
// Occupies the same bits as the layer and strata counts, but under its own parameter number. An
// edit that moves from one to the other therefore treats the field as new and starts it from its
// own default.
constexpr CusData segmentCountData = {15, 4, 0, 0x40, 0x00C0};

// The effect groups in the order of the general parameter's choices.
constexpr std::array<UInt8, kEffectGroupCount> kEffectGroups = {
    0x00, 0x70, 0x12, 0x10, 0x11, 0x20, 0x30, 0x31, 0x40, 0x50, 0x60, 0x61, 0x62,
    0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F};

constexpr UInt8 kLastDeepPerspective = 7; // directions past it have no depth

// Slots 1 to 3 must be null on entry: slot 2 is not written for a direction past 7, and its null
// is what tells the callers that there is no depth to adjust.
void PerspectiveSlots(const CusData* slots[kCustomSlots], UInt16 code, UInt8 placementType) {
    slots[1] = (placementType & RectFrame) != 0 ? &quadPerspectiveDirectionData
                                                : &arcPerspectiveDirectionData;
    if (EffectNibble(code) <= kLastDeepPerspective) slots[2] = &layerDepthData;
    const UInt8 group = UInt8(code >> 8);
    if (group <= 0x63)
        slots[3] = &auxStrataCountData;
    else if (group >= 0x68 && group <= 0x6B)
        slots[3] = &segmentCountData;
    else
        slots[3] = &layerCountData;
}

void FamilySlots(const CusData* slots[kCustomSlots], UInt16 code, bool text, UInt8 placementType) {
    auto set = [slots](const CusData* one, const CusData* two, const CusData* three) {
        slots[1] = one;
        slots[2] = two;
        slots[3] = three;
    };
    switch (EffectFamily(code)) {
    case kPlainEffects:
        if (text) slots[1] = &colorCountData;
        break;
    case kStrataEffects:
        set(text ? &strataSpanData : nullptr, &strataFlowData, &strataCountData);
        break;
    case kShadowEffects:
        set(&shadowDirectionData, &shadowDepthData, &auxStrataCountData);
        break;
    case kLayerEffects:
        set(&layerDirectionData, &layerDepthData, &layerCountData);
        break;
    case kBlockEffects:
        set(&layerDirectionData, &layerDepthData, &auxStrataCountData);
        break;
    case kPerspectiveEffects:
        PerspectiveSlots(slots, code, placementType);
        break;
    case kOutlinesEffects:
        set(text ? &outlineStyleData : nullptr, &outlineCountData, nullptr);
        break;
    default: // Balloon and codes of no canned family have only the group
        break;
    }
}

// An empty slot gets a choice count of 0 and -1 as its choices. In a filled slot the saved choice
// stays 0 from the reset until the caller finds the same parameter in the saved code.
void FillSlot(CusEffect* effect, const CusData* data) {
    *effect = CusEffect{};
    if (data == nullptr) {
        effect->parameter = -1;
        effect->defaultChoice = effect->choice = effect->savedChoice = -1;
        return;
    }
    effect->parameter = data->parameter;
    effect->choiceCount = data->choiceCount;
    effect->defaultChoice = effect->choice = data->defaultChoice;
    effect->parameterMask = data->parameterMask;
    // All 26 values are written whatever the choice count is, so readers must stop at choiceCount.
    // A step of 0x40 gives 0x00, 0x40, 0x80 and 0xC0 for choices 0 to 3; a step of 0 takes the
    // group table, where choice 2 is 0x1200.
    for (int i = 0; i < kEffectGroupCount; ++i)
        effect->choiceValues[i] = data->choiceStep != 0 ? SInt16(UInt16(i * data->choiceStep))
                                                        : SInt16(UInt16(kEffectGroups[i] << 8));
}

bool HasChoice(const CusEffect& effect, SInt16 choice) {
    return choice >= 0 && choice < effect.choiceCount;
}

} // namespace

const CusData** GetCusData(const CusData* slots[kCustomSlots], UInt16 code, SInt16 objectClass,
                           UInt8 placementType) {
    // FamilySlots writes just the slots that the family uses, so the others have to be null
    // beforehand.
    for (int i = 0; i < kCustomSlots; ++i)
        slots[i] = nullptr;
    if (objectClass == kGraphicObjectClass) return slots; // a graphic's effect is not adjusted
    slots[0] = &generalData;
    FamilySlots(slots, code, objectClass == kTextObjectClass, placementType);
    return slots;
}

SInt16 CannedEffectCustomData(CusEffect effects[kCustomSlots], UInt16 code, UInt16 savedCode,
                              SInt16 objectClass, UInt8 placementType) {
    const CusData* slots[kCustomSlots];
    const CusData* savedSlots[kCustomSlots];
    GetCusData(slots, code, objectClass, placementType);
    GetCusData(savedSlots, savedCode, objectClass, placementType);
    for (int i = 0; i < kCustomSlots; ++i)
        FillSlot(&effects[i], slots[i]);
    for (int i = 0; i < kCustomSlots; ++i) {
        CusEffect& effect = effects[i];
        // Comparing addresses is enough because each parameter has a single constant. The null
        // test keeps the saved choice of an empty slot at -1.
        const bool sameParameter = slots[i] != nullptr && savedSlots[i] == slots[i];
        // From the last choice down, so that the lowest matching choice wins.
        for (SInt16 j = SInt16(effect.choiceCount - 1); j >= 0; --j) {
            const UInt16 value = UInt16(effect.choiceValues[j]);
            // With the strata fields of a text object, 0x12D0 splits into group choice 2 (0x1200),
            // span 1 (0x10), flow 0 and count 3 (0xC0). If no value matches, the default set by
            // FillSlot stays.
            if (value == (code & effect.parameterMask)) effect.choice = j;
            if (sameParameter && value == (savedCode & effect.parameterMask))
                effect.savedChoice = j;
        }
    }
    return 0;
}

// Starts from zero, so bits that no slot covers are 0 in the result. An empty slot, with its
// choice of -1, adds nothing.
UInt16 BuildCustomEffectCode(const CusEffect effects[kCustomSlots]) {
    UInt16 code = 0;
    for (int i = 0; i < kCustomSlots; ++i)
        if (HasChoice(effects[i], effects[i].choice))
            code |= UInt16(effects[i].choiceValues[effects[i].choice]);
    return code;
}

UInt16 CannedEffectCustomEdit(UInt16 code, UInt16 savedCode, SInt16 objectClass,
                              UInt8 placementType, const SInt16 choices[kCustomSlots]) {
    // The choices are indexes into the fields of the old code, so they are applied to its records
    // before the new code is looked at.
    CusEffect edited[kCustomSlots];
    CannedEffectCustomData(edited, code, savedCode, objectClass, placementType);
    for (int i = 0; i < kCustomSlots; ++i)
        edited[i].choice = choices[i];
    const UInt16 picked = BuildCustomEffectCode(edited);

    // Decoding the picked code shows which fields it has. The saved code fills the saved choices
    // here but has no influence on the code returned.
    CusEffect result[kCustomSlots];
    CannedEffectCustomData(result, picked, savedCode, objectClass, placementType);
    UInt16 changed = 0;
    for (int i = 0; i < kCustomSlots; ++i) {
        // A slot that keeps its parameter keeps the user's pick. When a perspective's direction
        // goes from 9 to 3, slot 2 gains a depth: it gets the default 0x10 and its mask joins the
        // changed bits, which are then matched against the old code. A slot that became empty has
        // a mask of 0 and drops out.
        if (result[i].parameter == edited[i].parameter) continue;
        result[i].choice = result[i].defaultChoice;
        changed |= result[i].parameterMask;
    }
    const UInt16 built = BuildCustomEffectCode(result);
    return WithBits(built, changed, MatchEffectVariations(built, code));
}
