#pragma once
// QuickDraw calls of the devices, each wrapping one QuickDraw call. The three clip shims also
// clip the current Quartz context, when there is one, to the clip they set or read (a Quartz
// clip can only shrink).

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDRegions.h"

void ASM_PaintRgn(RgnHandle rgn);
void ASM_OpenRgn();
void ASM_CloseRgn(RgnHandle rgn);
void ASM_SetClip(RgnHandle rgn);
// Reads the current port's clip into rgn.
void ASM_GetClip(RgnHandle rgn);
void ASM_ClipRect(const Rect* r);
void ASM_MoveTo(SInt16 h, SInt16 v);
void ASM_LineTo(SInt16 h, SInt16 v);
