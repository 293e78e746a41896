#pragma once
// The value types of QuickDraw drawing: colours with 16-bit components, colour tables of
// indexed pixels, 8 by 8 patterns, the pen state and the transfer modes.

#include "Platform/Core/MacTypes.h"

struct RGBColor {
    UInt16 red;
    UInt16 green;
    UInt16 blue;
    bool operator==(const RGBColor&) const = default;
};

// One entry of a colour table; the pixel value of entry i is i.
struct ColorSpec {
    SInt16 value;
    RGBColor rgb;
};

// A colour table in a handle: ctSize is the number of entries less one, and the entries follow
// the header (reach them through the pointer ctTable, the array is as long as the handle).
struct ColorTable {
    SInt32 ctSeed;
    SInt16 ctFlags;
    SInt16 ctSize;
    ColorSpec ctTable[1];
};
using CTabPtr = ColorTable*;
using CTabHandle = ColorTable**;

// Rows top to bottom; the most significant bit of a row is its leftmost pixel.
struct Pattern {
    UInt8 pat[8];
};

struct PenState {
    Point pnLoc;
    Point pnSize;
    SInt16 pnMode;
    Pattern pnPat;
};

// The eight colours of the classic colour model, for ForeColor and BackColor.
enum : SInt32 {
    whiteColor = 30,
    blackColor = 33,
    yellowColor = 69,
    magentaColor = 137,
    redColor = 205,
    cyanColor = 273,
    greenColor = 341,
    blueColor = 409,
};

// Transfer modes. The pen always draws with a pattern mode; a source mode given to PenMode
// stands for the pattern mode of the same operation.
enum : SInt16 {
    srcCopy = 0,
    srcOr = 1,
    srcXor = 2,
    srcBic = 3,
    notSrcCopy = 4,
    notSrcOr = 5,
    notSrcXor = 6,
    notSrcBic = 7,
    patCopy = 8,
    patOr = 9,
    patXor = 10,
    patBic = 11,
    notPatCopy = 12,
    notPatOr = 13,
    notPatXor = 14,
    notPatBic = 15,
    transparent = 36,
    ditherCopy = 64,
};

static_assert(sizeof(RGBColor) == 6);
static_assert(sizeof(ColorSpec) == 8);
static_assert(sizeof(Pattern) == 8);
