#pragma once
// Conversions between the library's QuickDraw device pixels (y down) and Quartz space (y up),
// against the bounds of thePort, of the current port or of a given rectangle, and of colours
// and angles. Integers convert to single precision exactly; back by truncation, pinned to the
// 16-bit plane.

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGGeometry.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"

// An RGB colour with components 0.0 to 1.0.
struct CGRGB {
    float red;
    float green;
    float blue;
};

// (x, H - y), H the height of thePort's bounds.
CGPoint Coords2CGPoint(SInt16 x, SInt16 y);
// (x - left, bottom - y) of thePort's bounds.
CGPoint AdjustCoords2CGPoint(SInt16 x, SInt16 y);
// (x - P.left, height of r - (y - P.top)), P the current port's bounds.
CGPoint AdjustCoords2CGPointPB(SInt16 x, SInt16 y, Rect r);

// The same area flipped against the height of thePort's bounds; without thePort the failure is
// logged and the result is the zero rectangle.
CGRect Rect2CGRect(const Rect& r);
// The same flipped against the height of ref.
CGRect Rect2CGRectPB(const Rect& r, Rect ref);
// Origin (left, top), no flip.
CGRect Rect2CGRectStraight(const Rect& r);
// Back from Quartz space against thePort's bounds; without thePort the failure is logged and the
// result is the zero rectangle.
Rect CGRect2Rect(const CGRect& q);

CGRGB RGB2CGRGB(const RGBColor& color);

// A 16-bit angle (clockwise on the screen) as anticlockwise degrees: 0 for 0, else
// 360 - angle / 65536 x 360.
float BaselineAngleToDegrees(UInt16 angle);
float GetAngleInRadians(UInt16 angle);
