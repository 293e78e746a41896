#include "Drawlib/v_typegraphic.h"

#include "Drawlib/v_entry.h"

#include "Platform/Memory/MacMemory.h"

UInt16 graphicColorSpecial = 0;
const UInt32* graphicTransformColors = nullptr;
const UInt32* graphicPresetColors = nullptr;

namespace {

constexpr UInt16 kNotLockable = 13;
constexpr UInt16 kNothingToDraw = 17;

bool IsSecondVectorFormat(UInt16 format) {
    return format >= 210 && format <= 225;
}

} // namespace

Ptr LockTypeData(Handle data) {
    HLockHi(data);
    if (*data == nullptr) HUnlock(data);
    return *data;
}

void UnlockTypeData(Handle data) {
    if (data != nullptr) HUnlock(data);
}

void SetTypegraphic(Typegraphic* form, const VexGraphic* record) {
    form->placement = record->placement;
    form->graphicData = record->graphicData;
    form->modifiers = record->modifiers;
    form->effect = record->effect;
    form->shape = record->shape;
    form->alignment = record->alignment;
    form->colorSet = UInt8(record->colorSpecial & 0xFF);
    form->studioFunction = IsSecondVectorFormat(record->graphicFormat) ? TypePsdStudioFunction()
                                                                       : TypeVexStudioFunction();
    form->colorFunction = TypeGraphicColorFunction();
    form->abortFunction = &DrawAbortFunction;
    form->doLevel = record->doLevel;
    theAbortFunction = record->abortFunction;
    graphicColorSpecial = record->colorSpecial;
    graphicTransformColors = record->colorTable;
    graphicPresetColors = record->colorTable;
}

SInt16 OpenTypegraphic(Typegraphic* form, const VexGraphic* record) {
    SetTypegraphic(form, record);
    if (record->graphicData != nullptr) {
        form->graphicData = LockTypeData(record->graphicData);
        if (form->graphicData != nullptr) return 1;
        theResult = kNotLockable;
        return 0;
    }
    if (record->image != nullptr) return 1;
    theResult = kNothingToDraw;
    return 0;
}

void CloseTypegraphic(const Typegraphic* form, VexGraphic* record) {
    record->doLevel = form->doLevel;
    UnlockTypeData(record->graphicData);
}

void ResetGraphicColoring() {
    graphicColorSpecial = 0;
    graphicTransformColors = nullptr;
    graphicPresetColors = nullptr;
}
