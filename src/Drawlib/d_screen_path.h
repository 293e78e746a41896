#pragma once
// The screen device's paths, drawn into theContext: begun, built of move-to, line, curve and
// close commands in device pixels, and painted by the stop with the colour pair and brush.
// Paths are for Quartz mode only: without a context the device takes none (the query answers 0)
// and every path operation fails with 2.

#include "Drawlib/d_device.h"

// 2 when a Quartz context is current, else 0.
SInt16 Q_DrawPathQuery();
SInt16 Q_DrawPathStart(const ColorPair* colors, UInt32 brush, UInt16 pathCode);
SInt16 Q_DrawPathMoveto(SInt16 x, SInt16 y);
// No line to the point the path is at already.
SInt16 Q_DrawPathLineto(SInt16 x, SInt16 y);
// Two control points, then the end point.
SInt16 Q_DrawPathCurveto(const SInt16* xs, const SInt16* ys);
SInt16 Q_DrawPathClose();
// With a gradient fill style, fills the path with the gradient. Else fills it (non-zero
// winding) in the fill colour and strokes it in the outline colour with the brush's width (at
// least 1), each when not 0; with both 0 the path is dropped. 2 when the painting failed.
SInt16 Q_DrawPathStop(const ColorPair* colors, UInt32 brush);

// The path's points back at the origin.
void ResetScreenPath();
