/*
 * Fills a graphic's working form from its record and points the three colouring globals at that
 * record's colours. Filling has to come before locking, because locking puts the bytes where
 * filling left the handle. The globals are not undone by closing: they stay until the next fill or
 * the reset.
 */
#include "Drawlib/v_typegraphic.h"

#include "Drawlib/v_entry.h"
#include "Drawlib/v_typeform.h"

UInt16 graphicColorSpecial = 0;
const UInt32* graphicTransformColors = nullptr;
const UInt32* graphicPresetColors = nullptr;

namespace {

constexpr UInt16 kNothingToDraw = 17;

bool IsSecondVectorFormat(UInt16 format) {
    return format >= 210 && format <= 225;
}

} // namespace

void SetTypegraphic(Typegraphic* form, const VexGraphic* record) {
    SetCommonTypeFields(form, record);
    form->graphicData = record->graphicData;
    form->colorSet = UInt8(record->colorSpecial & 0xFF);
    // Formats 210 and 225 take the second reader; 209, 226 and all others take the library's own.
    form->studioFunction = IsSecondVectorFormat(record->graphicFormat) ? TypePsdStudioFunction()
                                                                       : TypeVexStudioFunction();
    form->colorFunction = TypeGraphicColorFunction();
    graphicColorSpecial = record->colorSpecial;
    graphicTransformColors = record->colorTable;
    graphicPresetColors = record->colorTable;
}

SInt16 OpenTypegraphic(Typegraphic* form, const VexGraphic* record) {
    SetTypegraphic(form, record);
    if (record->graphicData != nullptr)
        return OpenTypeData(&form->graphicData, &form->graphicSize, record->graphicData);
    if (record->image != nullptr) return 1;
    theResult = kNothingToDraw;
    return 0;
}

void CloseTypegraphic(const Typegraphic* form, VexGraphic* record) {
    record->doLevel = form->doLevel;
    // The handle comes from the record, since the form's field holds the locked bytes by now.
    UnlockTypeData(record->graphicData);
}

void ResetGraphicColoring() {
    graphicColorSpecial = 0;
    graphicTransformColors = nullptr;
    graphicPresetColors = nullptr;
}
