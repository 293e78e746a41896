#pragma once
// The library's working form of a graphic, filled from the site side's record on the stack of
// each entry call, and the colouring state of the graphic filled last. Opening locks the
// graphic's data for the call and puts the locked bytes in place of the handle; closing
// unlocks it.

#include "Drawlib/v_records.h"
#include "Drawlib/v_typefunctions.h"

struct Typegraphic {
    Placement placement;
    void* graphicData;  // the record's handle once filled, its locked bytes once opened
    UInt32 graphicSize; // the length of the locked bytes once opened, else 0
    UInt16 modifiers;
    EffectData effect;
    ShapeData shape;
    UInt8 alignment;
    UInt8 colorSet; // the low byte of the record's colorSpecial
    StudioFunction studioFunction;
    GraphicColorProc colorFunction;
    DrawAbortProc abortFunction; // always DrawAbortFunction
    SInt16 doLevel;
};

// The colouring word and colour tables of the graphic filled last.
extern UInt16 graphicColorSpecial;
extern const UInt32* graphicTransformColors;
extern const UInt32* graphicPresetColors;

// Fills the form, binds the colouring state and makes the record's abort function the one
// polled. Graphics of the second vector format (210 to 225) are read by its studio function.
void SetTypegraphic(Typegraphic* form, const VexGraphic* record);
// 1 when the graphic can be drawn: its data locked, or a Quartz image without data. Else 0 with
// theResult 13 (data that cannot be locked, which stays unlocked) or 17 (neither data nor
// image).
SInt16 OpenTypegraphic(Typegraphic* form, const VexGraphic* record);
// Writes the do level back and unlocks the record's data.
void CloseTypegraphic(const Typegraphic* form, VexGraphic* record);

// No graphic colouring, as at start-up.
void ResetGraphicColoring();
