#include "Drawlib/v_typesymbol.h"

#include "Drawlib/v_entry.h"
#include "Drawlib/v_typegraphic.h"

namespace {

constexpr UInt16 kNotLockable = 13;

} // namespace

void SetTypesymbol(Typesymbol* form, const VexSymbol* record) {
    form->placement = record->placement;
    form->graphicData = record->graphicData;
    form->characterAngle = record->characterAngle;
    form->outlineDiameter = record->outlineDiameter;
    form->modifiers = record->modifiers;
    form->effect = record->effect;
    form->shape = record->shape;
    form->backgroundShape = record->backgroundShape;
    form->alignment = record->alignment;
    form->colorTable = record->colorTable;
    form->studioFunction = TypeVexStudioFunction();
    form->abortFunction = &DrawAbortFunction;
    form->doLevel = record->doLevel;
    theAbortFunction = record->abortFunction;
}

SInt16 OpenTypesymbol(Typesymbol* form, const VexSymbol* record) {
    SetTypesymbol(form, record);
    if (record->graphicData == nullptr) return 1;
    form->graphicData = LockTypeData(record->graphicData);
    if (form->graphicData != nullptr) return 1;
    theResult = kNotLockable;
    return 0;
}

void CloseTypesymbol(const Typesymbol* form, VexSymbol* record) {
    record->doLevel = form->doLevel;
    UnlockTypeData(record->graphicData);
}
