#pragma once
// What the three working forms take alike from their records: the fields every form copies
// unchanged (with those only messages and symbols have), the abort function, and the locking
// of a graphic's data.

#include "Drawlib/d_abort.h"
#include "Drawlib/v_records.h"

// Copies the fields the form shares with its record and makes the record's abort function the
// one polled; the form's own abort function is always DrawAbortFunction.
template <typename Form, typename Record>
void SetCommonTypeFields(Form* form, const Record* record) {
    form->placement = record->placement;
    form->modifiers = record->modifiers;
    form->effect = record->effect;
    form->shape = record->shape;
    form->alignment = record->alignment;
    if constexpr (requires { form->backgroundShape; }) {
        form->characterAngle = record->characterAngle;
        form->outlineDiameter = record->outlineDiameter;
        form->backgroundShape = record->backgroundShape;
        form->colorTable = record->colorTable;
    }
    form->abortFunction = &DrawAbortFunction;
    form->doLevel = record->doLevel;
    theAbortFunction = record->abortFunction;
}

// Locks the data high and puts its bytes and their length in the form's fields: 1, or 0 with
// theResult 13 when the block holds none (it is then left unlocked, as a failed open is never
// closed).
SInt16 OpenTypeData(void** formData, UInt32* formSize, Handle data);
// A null handle is ignored.
void UnlockTypeData(Handle data);
