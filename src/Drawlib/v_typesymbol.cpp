/*
 * Fills a symbol's working form, locks its vector data if it has some, and hands the do level back
 * at the end.
 */
#include "Drawlib/v_typesymbol.h"

#include "Drawlib/v_entry.h"
#include "Drawlib/v_typeform.h"

void SetTypesymbol(Typesymbol* form, const VexSymbol* record) {
    SetCommonTypeFields(form, record);
    form->graphicData = record->graphicData;
    form->studioFunction = TypeVexStudioFunction();
}

SInt16 OpenTypesymbol(Typesymbol* form, const VexSymbol* record) {
    SetTypesymbol(form, record);
    // A plain shape has nothing to lock, so the form keeps its null data.
    if (record->graphicData == nullptr) return 1;
    return OpenTypeData(&form->graphicData, &form->graphicSize, record->graphicData);
}

void CloseTypesymbol(const Typesymbol* form, VexSymbol* record) {
    record->doLevel = form->doLevel;
    UnlockTypeData(record->graphicData);
}
