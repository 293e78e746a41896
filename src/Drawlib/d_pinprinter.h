#pragma once
// The pin-printer device (index 2 of the device table): draws with QuickDraw into a printing
// port in the eight QuickDraw colours. Each palette colour prints either once, with a dither
// pattern in a foreground and a background colour, or in four passes, each with a quarter
// pattern in its own colour, or-ed together.

#include "Drawlib/d_device.h"

// Open and reset: with a block, monochrome from its low byte.
void P_InitPrintDevice(void* flags);
// Makes the colour current and sets the pen, or the four passes, for its printer code.
// Indexes beyond the palette print as their low byte.
void P_DrawColoring(UInt32 color);
SInt16 P_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts);
SInt16 P_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                       const UInt16* counts);
// The port's pen; 0.
SInt16 P_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
// Q_BrushLine; not in the table.
SInt16 P_BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
// The pin printer does not fail: 0.
SInt16 P_DrawError();
// Paints the oval in the current colour, in four passes when it has them.
void PaintQuadOval(const Rect* r);

// Puts the pin printer's operations into the device table at index 2, and its oval paint where
// the rounded outlines find it.
void RegisterPinPrinterDevice();
