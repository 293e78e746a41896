#pragma once
// Rounded outlines: thick brushes (more than 16 pixels in width plus height) drawn as
// segments, each with a rectangular pen as tall and wide as the brush ellipse across the
// segment, and the brush ellipse painted at each joint. The screen, offscreen and pin-printer
// devices stroke with them.

#include "Drawlib/d_types.h"
#include "Platform/Quartz/CGContext.h"

constexpr SInt16 kCirclePointLimit = 128;

// Points of the brush ellipse table; always 128.
extern SInt16 circlePoints;
// The table: 128 x offsets, then 128 y offsets.
extern SInt16 circleData[2 * kCirclePointLimit];
extern SInt16* const circleXs;
extern SInt16* const circleYs;
// The brush ellipse's bounding box, moved from joint to joint; last moved to relativeX, Y.
extern Rect brushRect;
extern SInt16 relativeX, relativeY;
// Start and end of the segment being drawn.
extern APoint pointB, pointC;

// The pin-printer device's four-pass oval paint, installed with its registration (it is not
// part of the drawing state); the ellipses on device 2 are painted with it, with PaintOval while
// none is installed.
extern void (*paintQuadOvalProc)(const Rect* r);

// Strokes each closed contour of the polylist. 0 when done; else the first failure of a segment
// or 1 when the abort hook (polled after each segment) asks to stop, which ends that contour.
SInt16 RoundedPolylistOutline(const UInt16* counts, const SInt16* xs, const SInt16* ys,
                              UInt16 width, UInt16 height);
// One segment, with the ellipse at its start point; results as above.
SInt16 RoundedDrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1, UInt16 width, UInt16 height);

// Builds the ellipse table and brushRect for a brush: the box always has odd sides centred on 0.
void ComputeCircle(UInt16 width, UInt16 height);
// The table entry perpendicular to the segment pointB to pointC, rounded to the nearest.
UInt16 FindPerpendicularLine();
// Draws the segment pointB to pointC with the pen of that entry and paints the ellipse at pointB;
// the result of the segment's lines.
SInt16 BuildAndDrawOutlinePolygon(UInt16 index);
// Fills and strokes the ellipse inscribed in r (nothing for a rectangle without area).
void QuartzDrawOval(CGContextRef context, CGRect r);

// Back to the state at start-up, paintQuadOvalProc included (the pin-printer device sets it
// again when it registers).
void ResetRoundedOutlineState();
