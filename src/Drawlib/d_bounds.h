#pragma once
// The current device's drawing bounds, the visible area of the current port and packed brush
// sizes: a 32-bit value with the width in
// the low 16 bits and the height in the high 16 bits, in coordinate units.

#include "Drawlib/d_types.h"

UInt32 BrushSizeFromDimensions(UInt16 width, UInt16 height);
UInt16 BrushSizeWidth(UInt32 brush);
UInt16 BrushSizeHeight(UInt32 brush);
// A round brush of the diameter.
UInt32 BuildBrushSize(UInt16 diameter);
// A square brush of the smaller of width and height.
UInt32 FixBrushAspectRatio(UInt32 brush);

// The current device's brush.
UInt32 GetBrushSize();
// Sets the current device's brush; a width or height of 0 becomes 1.
void BrushWithOval(UInt32 brush);

void SetDrawingBounds(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);
void SetDrawingRect(const Rect& r);
// The bounding box of the current port's clip region (which also clips a current Quartz context
// to it); the zero rectangle without a port.
void GetDrawingBoundsInRect(Rect* r);
void GetDrawingBoundsInRectangle(Rect* r);
void GetDrawingBounds(SInt16* left, SInt16* top, SInt16* right, SInt16* bottom);
// 1 if the rectangle meets the clip's bounding box.
SInt16 RectangleVisible(const Rect& r);
// 1 if the rectangle, grown by half the brush width (truncated) on the left and right and half
// its height at the top and bottom, meets the clip's bounding box.
SInt16 BrushedRectangleVisible(const Rect& r, UInt32 brush);

// 0 when both end points lie within the drawing bounds, right and bottom edges included; else 1.
SInt16 LineOutOfBounds(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
