/*
 * Copies a text message's record into a working form, binds its characters, foundry and font in
 * globals, and copies the results back. The form is filled even when opening then refuses the
 * message.
 */
#include "Drawlib/v_typemessage.h"

#include "Drawlib/v_entry.h"
#include "Drawlib/v_typeform.h"

const char* foundryMessage = nullptr;
FoundryFunction foundryFunction = nullptr;
UInt8* foundryFont = nullptr;

namespace {

constexpr UInt16 kNoFont = 17;
constexpr UInt16 kNotTrueType = 3;

} // namespace

void SetTypemessage(Typemessage* form, const VexMessage* record) {
    SetCommonTypeFields(form, record);
    form->textLength = record->textLength;
    form->chart = record->chart;
    form->pointSize = record->pointSize;
    form->rowScale = record->rowScale;
    form->gapScale = record->gapScale;
    form->spaceScale = record->spaceScale;
    form->fontStretch = record->fontStretch;
    form->messageFunction = TypeMessageFunction();
}

SInt16 OpenTypemessage(Typemessage* form, const VexMessage* record) {
    SetTypemessage(form, record);
    if (record->font == nullptr) {
        theResult = kNoFont;
        return 0;
    }
    // A message without a font leaves all three globals as they were; one with another kind of
    // font replaces only the text.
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
    // The form has its own copy of the handle, so a chart changed during the call reaches the
    // record only here.
    record->chart = form->chart;
    record->doLevel = form->doLevel;
}

void ResetFoundryBinding() {
    foundryMessage = nullptr;
    foundryFunction = nullptr;
    foundryFont = nullptr;
}
