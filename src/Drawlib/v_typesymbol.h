#pragma once
// The library's working form of a symbol or shape, filled from the site side's record on the
// stack of each entry call. A symbol's graphic is in the library's own vector format; a plain
// shape has none.

#include "Drawlib/v_records.h"
#include "Drawlib/v_typefunctions.h"

#include <cstddef>

struct Typesymbol {
    Placement placement;
    void* graphicData;  // the record's handle once filled, its locked bytes once opened
    UInt32 graphicSize; // the length of the locked bytes once opened, else 0
    UInt16 characterAngle;
    UInt16 outlineDiameter;
    UInt16 modifiers;
    EffectData effect; // directly after the three words
    ShapeData shape;
    ShapeData backgroundShape;
    UInt8 alignment;
    const UInt32* colorTable;
    StudioFunction studioFunction;
    DrawAbortProc abortFunction; // always DrawAbortFunction
    SInt16 doLevel;
};

static_assert(offsetof(Typesymbol, effect) == offsetof(Typesymbol, characterAngle) + 6);

// Fills the form and makes the record's abort function the one polled.
void SetTypesymbol(Typesymbol* form, const VexSymbol* record);
// 1 when the symbol can be drawn (a plain shape always); 0 with theResult 13 when its graphic's
// data cannot be locked.
SInt16 OpenTypesymbol(Typesymbol* form, const VexSymbol* record);
// Writes the do level back and unlocks the record's data.
void CloseTypesymbol(const Typesymbol* form, VexSymbol* record);
