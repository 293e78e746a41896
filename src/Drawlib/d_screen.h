#pragma once
// The screen device (index 0 of the device table): draws into the current port with QuickDraw
// regions and the port's pen, or into theContext when a Quartz context is current. The screens
// of the platform's screen list are read at every open; when they differ in depth, fills,
// brushes and lines are drawn once per screen, clipped to it and coloured for its depth.
//
// Its paths are in d_screen_path.h and its images in d_screen_image.h.

#include "Drawlib/d_device.h"

// A depth index of the colouring (d_pencolor.h) for a pixel depth: above 7 bits 3, 4 to 7
// bits 2, 2 or 3 bits 1, less 0.
SInt16 ConvertDepth2Index(SInt16 depth);

// Makes the colour the current drawing colour and gives its QuickDraw colour: in direct
// colour (1) from its bits, else (0) the palette's entry of the colour current then.
SInt16 Q_GetRGBColor(UInt32 color, RGBColor* rgb);

// Open and reset: records the screens (at most kDeviceScreenLimit) in the current port's
// coordinates with their depth indexes (1 bit deep when the block is monochrome). The reset
// does nothing without a block.
void Q_InitDrawScreen(void* flags);
void Q_ResetDrawScreen(void* flags);

SInt16 Q_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts);
// A width or height of 0 counts as 1. Width plus height above 16: the rounded outline; 3 to
// 16: lines with a pen of the brush's size; 2: the region's frame.
SInt16 Q_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                       const UInt16* counts);
// A line with the port's pen, in bands of at most kLineBandHeight pixels of the pen's height.
SInt16 Q_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
// A line with the current brush: the rounded line above 16, else with a pen of its size (which
// stays set).
SInt16 Q_BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);

constexpr SInt16 kLineBandHeight = 64;
// Brushes of width plus height above this are drawn as rounded outlines.
constexpr SInt32 kRoundedBrushThreshold = 16;

// The clip region of the per-screen drawing, made when mixed depths are first found.
extern RgnHandle sDeviceClip;

// Puts the screen device's operations into the device table at index 0.
void RegisterScreenDevice();

// The screen device's module state back to its start: no device clip, no cache, the path's
// points at the origin.
void ResetScreenDeviceState();
