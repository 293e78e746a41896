#pragma once
// Rectangles and grab handles on the current device.

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGContext.h"

// The rectangle as one four-point contour (left top, right top, right bottom, left bottom)
// through FillPolylist or BrushPolylist.
SInt16 FillRectangle(const Rect& r);
SInt16 FrameRectangle(const Rect& r);
// On a Quartz context fills the rectangle with the context's fill colour; else FillRectangle.
SInt16 DeviceFillRect(const Rect& r);
// FrameRectangle with a round brush of the diameter; the brush comes back afterwards.
SInt16 DeviceFrameRect(const Rect& r, UInt16 diameter);

// On a Quartz context strokes the rectangle 1 wide in the stroke colour; else paints it with the
// QuickDraw pen. The highlight and colour are not read. 0.
SInt16 DrawGrabHandle(const Rect& r, UInt16 hilite, UInt32 color);
// A grab handle as a dark shadow and a light face, two squares inset by 2 and offset by one
// pixel each way, on the context (nothing when it is null), placed against the current port's
// origin and the height of portRect. 0.
SInt16 DrawCGGrabHandle(const Rect& r, CGContextRef context, Rect portRect);
