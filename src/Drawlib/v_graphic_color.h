#pragma once
// The colour function of graphics: every item colour passes through it on its way to the
// device, under the colouring word of the graphic being drawn (graphicColorSpecial):
//   0x0800 take the colour from the preset table (graphicPresetColors, as bytes),
//   0x1000 record the colour as drawn into that table,
//   0x8000 take the colour from the transform table by its colour class,
//   0x2000 invert it, 0x4000 lighten it.
// The preset position advances once per colour asked for and once per colour not drawn, so an
// item takes two positions, fill then frame.

#include "Drawlib/d_dispatch.h"
#include "Platform/Core/MacTypes.h"

// The position in the preset table; the graphic's drawing starts it at 0.
extern UInt16 wPresetColorIndex;
// The output type the item colours are converted for.
extern VexoutType drawingVexoutType;

UInt32 GraphicColorFunction(UInt8 color);

// Installs the reader of the library's own format and GraphicColorFunction in the working
// forms' function table.
void InstallGraphicFunctions();
