#include "Drawlib/v_typemessage.h"

#include "Drawlib/v_entry.h"

const char* foundryMessage = nullptr;
FoundryFunction foundryFunction = nullptr;
UInt8* foundryFont = nullptr;

namespace {

constexpr UInt16 kNoFont = 17;
constexpr UInt16 kNotTrueType = 3;

} // namespace

void SetTypemessage(Typemessage* form, const VexMessage* record) {
    form->placement = record->placement;
    form->textLength = record->textLength;
    form->chart = record->chart;
    form->pointSize = record->pointSize;
    form->rowScale = record->rowScale;
    form->gapScale = record->gapScale;
    form->spaceScale = record->spaceScale;
    form->fontStretch = record->fontStretch;
    form->characterAngle = record->characterAngle;
    form->outlineDiameter = record->outlineDiameter;
    form->modifiers = record->modifiers;
    form->effect = record->effect;
    form->shape = record->shape;
    form->backgroundShape = record->backgroundShape;
    form->alignment = record->alignment;
    form->colorTable = record->colorTable;
    form->messageFunction = TypeMessageFunction();
    form->abortFunction = &DrawAbortFunction;
    form->doLevel = record->doLevel;
    theAbortFunction = record->abortFunction;
}

SInt16 OpenTypemessage(Typemessage* form, const VexMessage* record) {
    SetTypemessage(form, record);
    if (record->font == nullptr) {
        theResult = kNoFont;
        return 0;
    }
    foundryMessage = record->text;
    if (record->fontKind != kTrueTypeFontKind) {
        theResult = kNotTrueType;
        return 0;
    }
    foundryFunction = TypeTrueTypeFoundry();
    foundryFont = reinterpret_cast<UInt8*>(record->font);
    return 1;
}

void CloseTypemessage(const Typemessage* form, VexMessage* record) {
    record->chart = form->chart;
    record->doLevel = form->doLevel;
}

void ResetFoundryBinding() {
    foundryMessage = nullptr;
    foundryFunction = nullptr;
    foundryFont = nullptr;
}
