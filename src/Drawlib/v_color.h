#pragma once
// The colour entry functions: an object's colour class, its default colours, the colour-set
// calls and the output colour of a palette colour. Object classes: 0 text, 1 symbol, 2 shape,
// 3 graphic. A colour set is 23 palette colours; a colour-set number names a canned set (the
// number / 8) with its variant bits (number & 7).

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_dispatch.h"

// The class: the graphic's colour class for object class 3, else the effect code's class
// (0xFFFF for a code of no canned family).
UInt16 VextypeGetClass(UInt16* classOut, UInt16 effectCode, SInt16 objectClass, Handle graphic,
                       UInt16 graphicFormat);

// An object's default colours and, when the graphic's data could be read, its colouring word.
UInt16 VextypeSetDefaultColor(UInt8* colors, UInt16* colouringWord, SInt16 objectClass,
                              Handle graphic, UInt16 graphicFormat, const char* graphicName,
                              UInt8 flag);

// Whether an object is in colour (2) or can be (1), else 0; with fix, an object in colour is
// made monochrome: its colours above 34 become greys, or a graphic's colouring word is changed.
UInt16 VextypeTestPolychrome(SInt16* verdict, SInt16 objectClass, UInt8* colors,
                             UInt16* colouringWord, Handle graphic, UInt16 graphicFormat,
                             UInt8 fix);

// The colour list's surface count for the class.
SInt16 VextypeSizeColorset(SInt16 classIndex);
// -1 for a class with bit 0x8000; else the number of the canned set the list equals, or 0
// after keeping the list as the custom list of the class.
SInt16 VextypeIdentifyColorset(const UInt8* colors, SInt16 classIndex, UInt8* customColors,
                               SInt16* customClass);
void VextypeLoadColorset(UInt8* colors, SInt16 classIndex, UInt16 number, const UInt8* customColors,
                         SInt16 special);

// The output colour of a palette colour: the screen's for output types 0 to 5, 8 and 9, the
// printer's for the others.
Vexcolor VextypeCOLORREF(Vexcolor color, VexoutType outputType);

// A logical palette in the published layout: version, count and (red, green, blue, 0) entries.
struct LogPaletteEntry {
    UInt8 red, green, blue, flags;
};
constexpr UInt16 kLogPaletteVersion = 0x0300;
constexpr UInt16 kLogPaletteEntries = 237;
struct LogPalette {
    UInt16 version;
    UInt16 count;
    LogPaletteEntry entries[kLogPaletteEntries];
};
static_assert(sizeof(LogPalette) == 4 + 4 * kLogPaletteEntries);

// Fills the palette with the library's colours in the palette's display order, each the RGB of
// its output colour for the type; returns the count (237).
UInt16 VextypeLOGPALETTE(LogPalette* palette, VexoutType outputType);

// The index of the table colour nearest to the colour: the largest component difference is the
// distance, the first entry nearer than all before it wins, and the search stops at the first
// entry so found that is nearer than 500. 0 for an empty table.
SInt16 MatchRGB2Table(const RGBColor* table, SInt16 count, const RGBColor& color);
