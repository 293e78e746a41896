#pragma once
// The drawing operations of the PostScript devices: colours, polylists and lines written as
// PostScript text (d_psoutput.h) instead of being drawn. Their paths are in d_pspath.h.

#include "Drawlib/d_device.h"

// Makes the colour current and writes it: in direct colour from its bits, else the palette's
// entry of its low byte.
void PS_DrawColoring(UInt32 color);
// The contours, then by fill style: the even-odd fill, or the gradient over the contours' bounds
// (after which the path is dropped, so that the next fill does not paint it again). 2 for another
// fill style, with nothing written.
SInt16 PS_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts);
// The contours stroked (width + height) / 2 wide, or, with a gradient fill style, in the
// gradient's outline colour and width.
SInt16 PS_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                        const UInt16* counts);
// An absolute line one unit wide; nothing when both points are the same. 0.
SInt16 PS_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
// The same, (brush width + brush height) / 2 wide.
SInt16 PS_BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
