#pragma once
// The paths of the PostScript devices, written as relative PostScript path text from the current
// point (d_psoutput.h) and painted by the stop with the colour pair and brush.

#include "Drawlib/d_device.h"

// The PostScript devices take paths, curves included: 2.
SInt16 PS_DrawPathQuery();
SInt16 PS_DrawPathStart(const ColorPair* colors, UInt32 brush, UInt16 pathCode);
SInt16 PS_DrawPathMoveto(SInt16 x, SInt16 y);
// No line to the point the path is at already.
SInt16 PS_DrawPathLineto(SInt16 x, SInt16 y);
// Two control points, then the end point.
SInt16 PS_DrawPathCurveto(const SInt16* xs, const SInt16* ys);
SInt16 PS_DrawPathClose();
// Fills the path (even-odd) in the fill colour and strokes it in the outline colour, (brush width
// + brush height) / 2 wide, each when not 0. With both 0 the path is dropped.
SInt16 PS_DrawPathStop(const ColorPair* colors, UInt32 brush);
