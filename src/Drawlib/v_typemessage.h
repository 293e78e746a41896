#pragma once
// The library's working form of a text message, filled from the site side's record on the
// stack of each entry call. The characters and the font are not in it: while a message is open
// they are held in the foundry globals below, which stay bound after the call until the next
// message is opened.

#include "Drawlib/v_records.h"
#include "Drawlib/v_typefunctions.h"

#include <type_traits>

// The message engine copies the whole form into its current message.
struct Typemessage {
    Placement placement;
    UInt16 textLength;
    Handle chart;
    UInt16 pointSize;
    UInt16 rowScale;
    SInt16 gapScale;
    SInt16 spaceScale;
    UInt16 fontStretch;
    UInt16 characterAngle;
    UInt16 outlineDiameter;
    UInt16 modifiers;
    EffectData effect; // its effect type selects the renderer
    ShapeData shape;
    ShapeData backgroundShape;
    UInt8 alignment;
    const UInt32* colorTable;
    MessageFunction messageFunction;
    DrawAbortProc abortFunction; // always DrawAbortFunction
    SInt16 doLevel;
};

static_assert(std::is_trivially_copyable_v<Typemessage>);

// The open message's characters, its font's foundry and the font record handed to it.
extern const char* foundryMessage;
extern FoundryFunction foundryFunction;
extern UInt8* foundryFont;

// Fills the form from the record and makes the record's abort function the one polled.
void SetTypemessage(Typemessage* form, const VexMessage* record);
// 1 when the message can be worked on; else 0 with theResult 17 (no font) or 3 (a font that
// is not TrueType). Binds the foundry globals.
SInt16 OpenTypemessage(Typemessage* form, const VexMessage* record);
// Writes the chart and the do level back into the record.
void CloseTypemessage(const Typemessage* form, VexMessage* record);

// No message bound, as at start-up.
void ResetFoundryBinding();
