#pragma once
// Putting a shape's pixels into a port: the shape is cut to the port's clip region, its
// visible region and its memory, and each pixel left takes the ink.

#include "Platform/QuickDraw/QDPortRecord.h"

#include <pixman.h>

namespace QDPainting {

struct Ink {
    bool invert; // every pixel inverted, whatever the pattern
    Pattern pattern;
    SInt16 mode; // a pattern mode
};

// The port's pen; the pattern in patCopy; the background colour; inversion.
Ink PenInk(CGrafPtr port);
Ink PatternInk(const Pattern& pattern);
Ink EraseInk();
Ink InvertInk();

// The pattern mode that a pen mode stands for.
SInt16 PatternMode(SInt16 mode);

void Draw(CGrafPtr port, const pixman_region32_t* shape, const Ink& ink);

// The part of the shape that lies in the pixel map's memory, within the clip and visible
// regions of port and within mask when they are not null; false when out of memory.
bool Reach(const PixMap& pm, CGrafPtr port, RgnHandle mask, const pixman_region32_t* shape,
           pixman_region32_t* out);

} // namespace QDPainting
