#pragma once
// The records in which the site side hands a text message, a graphic or a symbol (or shape) to
// the library's entry functions. The caller zeroes a record and fills it; the library reads it
// during one call and writes back only the fields marked out. The records live in memory only
// and hold pointers, so they are compared field by field, never as bytes.

#include "Drawlib/d_abort.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_types.h"
#include "Drawlib/v_canned.h"

#include "Platform/Quartz/CGImage.h"

struct PolyFont;

// The font kind of a TrueType font, the only kind a message is drawn with.
constexpr UInt16 kTrueTypeFontKind = 1024;

struct VexMessage {
    Placement placement; // in, out: written back by pre-charting
    UInt16 textLength;   // the characters of text that are read
    const char* text;    // the expanded text, NUL-terminated
    Handle chart;        // in, out: the laid-out rows and cells, null until charted
    PolyFont* font;      // null: the message cannot be drawn
    UInt16 fontKind;     // kTrueTypeFontKind
    UInt16 pointSize;    // in, out: 0 lets charting choose
    UInt16 rowScale;     // row distance in 1/1024 of the row height
    SInt16 gapScale;     // letter gap, 1024 = the font's space width
    SInt16 spaceScale;   // word space, 1024 = the font's space width
    UInt16 fontStretch;  // 1024 = 100 percent, 0 read as 1024
    UInt16 characterAngle;
    UInt16 outlineDiameter; // of the outline brush, 0 for none
    UInt16 modifiers;       // the style modifier flags
    EffectData effect;
    ShapeData shape;
    ShapeData backgroundShape;
    UInt8 alignment;
    const UInt32* colorTable; // 23 output colours
    DrawAbortProc abortFunction;
    SInt16 doLevel; // in, out: how much is to be redone at the next drawing
};

struct VexGraphic {
    Placement placement;
    Handle graphicData; // null when the graphic comes as a Quartz image
    // 200 EPS, 210 to 225 the second vector format, 226 to 252 a bitmap, else the library's own
    // vector format.
    UInt16 graphicFormat;
    UInt16 modifiers;
    EffectData effect;
    ShapeData shape;
    UInt8 alignment;
    // Low byte the colour set; 0x0800 preset colours, 0x8000 transform colours.
    UInt16 colorSpecial;
    const UInt32* colorTable;
    DrawAbortProc abortFunction;
    SInt16 doLevel;
    // The Quartz image of a bitmap graphic, held by the caller for the call; null for vector
    // data.
    CGImageRef image;
};

struct VexSymbol {
    Placement placement;
    Handle graphicData;    // the library's own vector format; null for a plain shape
    UInt16 graphicFormat;  // not read
    UInt16 characterAngle; // the remaining fields as in VexMessage
    UInt16 outlineDiameter;
    UInt16 modifiers;
    EffectData effect;
    ShapeData shape;
    ShapeData backgroundShape;
    UInt8 alignment;
    const UInt32* colorTable;
    DrawAbortProc abortFunction;
    SInt16 doLevel;
};
