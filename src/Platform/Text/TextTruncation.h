#pragma once
// Shortening a length-byte string to a width in pixels with an ellipsis (Mac Roman 0xC9).
//
// Widths are measured through a replaceable measurer, since the width of text depends on the
// current port's font: until the QuickDraw ports install theirs, every character is
// kDefaultCharWidth pixels wide.

#include "Platform/Core/MacTypes.h"

using TruncCode = SInt16;

enum : TruncCode {
    truncEnd = 0,
    truncMiddle = 0x4000,
    smTruncEnd = truncEnd,
    smTruncMiddle = truncMiddle,
};

enum : SInt16 {
    notTruncated = 0,
    truncated = 1,
    truncErr = -1,
};

constexpr UInt8 kEllipsisChar = 0xC9;
constexpr SInt32 kDefaultCharWidth = 7;

// The width in pixels of byteCount Mac Roman characters.
using TextWidthMeasurer = SInt32 (*)(const unsigned char* text, SInt32 byteCount);

// Installs a measurer (null puts back the fixed-width one) and returns the one it replaces.
TextWidthMeasurer SetTextWidthMeasurer(TextWidthMeasurer measurer);

// The width of the text with the installed measurer.
SInt32 MeasureTextWidth(const unsigned char* text, SInt32 byteCount);

// Shortens theString in place so that it fits in width pixels, cutting characters at the end
// or in the middle and putting an ellipsis there. Returns notTruncated when the string fits
// already, truncated when it was shortened (to an empty string when not even the ellipsis
// fits, a negative width included), truncErr with the string unchanged for an unknown
// truncWhere.
SInt16 TruncString(SInt16 width, Str255 theString, TruncCode truncWhere);

// The same for the *length bytes at textPtr, measured by `measure`; *length gets the length
// the text has afterwards. The text never grows, so it stays within its buffer.
SInt16 TruncTextWith(TextWidthMeasurer measure, SInt16 width, Ptr textPtr, SInt16* length,
                     TruncCode truncWhere);
