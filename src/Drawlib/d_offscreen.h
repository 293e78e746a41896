#pragma once
// The offscreen device (index 1 of the device table): draws with QuickDraw into the current
// port, normally an offscreen world, as one screen of the depth its block gives. Unless the
// block says no-clip, every drawing is clipped to the drawing bounds within the port's clip,
// and the pens are set for the depth before it: patterns below 4 bits, colours above.
//
// Its brushes are the screen device's (Q_BrushPolylist) and its images Q_FlexImage; brush lines
// are drawn with the port's pen.

#include "Drawlib/d_device.h"

// Open and reset: the depth index (1 when monochrome, else from the block's depth), no-clip
// and all-black. The reset does nothing without a block.
void OSQ_InitOffScreen(void* flags);
void OSQ_ResetOffScreen(void* flags);

SInt16 OSQ_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts);
// The port's pen from the first point to the second; 0.
SInt16 OSQ_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
// As Q_BrushPolylist, with the offscreen clip and colouring around the frame of the smallest
// brushes and without raising sizes of 0 to 1. Not in the table: the Quartz-PostScript printer
// device draws with it.
SInt16 OSQ_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                         const UInt16* counts);

// Puts the offscreen device's operations into the device table at index 1.
void RegisterOffscreenDevice();
