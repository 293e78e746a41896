#pragma once
// Text traits: the font, size, style, justification, transfer mode and colour that panes draw
// their text in, kept as 'Txtr' resources (big-endian): size, style, justification, transfer
// mode (16-bit each), colour (three 16-bit components), font number (16-bit; -1 when the font
// is named instead) and font name (a length byte and the name). Id 0 is the system font.

#include "Platform/QuickDraw/QDPorts.h"

constexpr ResType kTextTraitsType = FourCharCode('Txtr');
constexpr SInt16 kSystemTextTraits = 0;
constexpr SInt16 kFontNumberUnknown = -1;

enum : SInt16 {
    teFlushDefault = 0,
    teCenter = 1,
    teFlushRight = -1,
    teFlushLeft = -2,
};

struct TextTraitsRecord {
    SInt16 size = 12;
    SInt16 style = 0;
    SInt16 justification = teFlushDefault;
    SInt16 mode = 1; // srcOr
    RGBColor color{0, 0, 0};
    SInt16 fontNumber = 0; // systemFont
    Str255 fontName{};
};

class UTextTraits {
public:
    // The record of the id: the system font's for id 0, for an id without a resource and for
    // a resource too short for its fields (a layout's resources come from outside).
    static TextTraitsRecord LoadTextTraits(SInt16 textTraitsID);
    // Reads a record from bytes; false (the record untouched) when they are too short. A named
    // font that is not installed is the system font.
    static bool TextTraitsFromBytes(const void* data, SInt32 size, TextTraitsRecord& record);
    // Sets the current port's font, size, style, mode and foreground colour; answers the
    // justification.
    static SInt16 SetPortTextTraits(const TextTraitsRecord& record);
    static SInt16 SetPortTextTraits(SInt16 textTraitsID);
};
