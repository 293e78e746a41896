#pragma once
// The drawing library's record of a TrueType font, the metric records read from a font's
// tables, and the results of the table functions.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

struct PolyFont {
    UInt32 fontRef;          // the Font Manager's font; the glyph cache tells fonts apart by it
    FourCharCode fontType;   // 'sfnt'
    UInt32 fontFormat;       // the Font Manager's format code
    char fontName[72];       // NUL-terminated, from name id 4 of the 'name' table
    UInt16 opened : 1;       // the foundry's cached metrics below are valid
    UInt16 registered : 1;   // set by the font registry on every record
    UInt16 resourceFont : 1; // made from an 'sfnt' resource (sfntHandle)
    UInt16 spare : 1;        // cleared by the font registry
    UInt16 : 12;
    // The foundry's font metrics, fractions of fontHeight, and the two bytes that say character
    // metrics are available (1 and 0): exactly a FoundryFontMetrics record.
    UInt16 ascentLine;
    UInt16 xHeightLine;
    UInt16 baseLine;
    UInt16 descentLine;
    UInt16 spaceWidth;
    UInt8 hasCharMetrics;
    UInt8 hasCharMetricsLow;
    UInt16 fontHeight; // font units: the larger side of the 'head' bounding box
    UInt16 fontAscent; // the 'head' bounding box's yMax
    Handle sfntHandle; // the 'sfnt' resource of a resource font; null for a Font Manager font
};

// The registry's holder of one font. Its record starts zeroed; the registry fills it.
class SPolyFont {
public:
    SPolyFont() : fPolyFont{} {}
    explicit SPolyFont(const PolyFont& font) : fPolyFont(font) {}

    PolyFont fPolyFont;
};

// One glyph: the box from its 'glyf' header and the advance from 'hmtx', in font units.
struct GlyphMetrics {
    UInt16 unitsPerEm;
    SInt16 xMin, yMin, xMax, yMax;
    UInt16 advance;
    UInt8 hasOutline; // 1 when the glyph's 'glyf' entry is not empty
};

// The font's box and units from 'head', its vertical metrics from 'hhea'.
struct GlobalGlyphMetrics {
    UInt16 unitsPerEm;
    SInt16 xMin, yMin, xMax, yMax;
    SInt16 ascender, descender, lineGap;
    UInt16 advanceMax;
    SInt16 sideBearingMin, otherSideBearingMin;
};

// A table's entry in the font's directory.
struct FontTableInfo {
    UInt32 offset; // from the start of the font
    UInt32 length;
    UInt32 checksum;
};

// Results of the table and outline functions (0 is success).
enum : SInt32 {
    kSfntTableMissing = -1,    // a needed table is missing or too short for its fixed fields
    kSfntNoNameRecord = -2,    // no name record matches
    kSfntResizeFailed = -3,    // a memory block could not be had
    kSfntUnknownFormat = -4,   // the Mac Roman character map has a format other than 0 or 6
    kSfntBadGlyphData = -4,    // a glyph's data contradicts itself or runs past its end
    kSfntNoRomanMap = -5,      // no Mac Roman character map
    kSfntGlyphNotLocated = -6, // no such glyph, or its place in 'glyf' is not sound
};

static_assert(offsetof(PolyFont, ascentLine) == 86);
static_assert(offsetof(PolyFont, fontHeight) == 98);
static_assert(sizeof(GlyphMetrics) == 14);
static_assert(sizeof(GlobalGlyphMetrics) == 22);
