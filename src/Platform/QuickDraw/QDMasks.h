#pragma once
// One-bit masks: the mask of a one-bit image is its black pixels and every white pixel they
// enclose, that is every pixel that white pixels do not join to the image's edge.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"

// A one-bit bitmap: rowBytes bytes a row, the leftmost pixel in bit 7 of a row's first byte,
// 1 black; bounds give its size.
struct MonoBitMap {
    Ptr baseAddr;
    SInt16 rowBytes;
    Rect bounds;
};

// Writes the mask of the source's height rows of words 16-bit words into dstPtr. White pixels
// reach each other across their four sides only, so a black ring closed at its corners keeps
// its hole. Rows are srcRow and dstRow bytes apart; nothing happens for a count that is not
// positive or a row length shorter than the words.
void CalcMask(const void* srcPtr, void* dstPtr, SInt16 srcRow, SInt16 dstRow, SInt16 height,
              SInt16 words);
