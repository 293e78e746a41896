#pragma once
// The pixels that QuickDraw's shapes cover, as pixman regions in local coordinates: each
// function replaces out's contents and returns false when out of memory.

#include "Platform/Core/MacTypes.h"

#include <pixman.h>

namespace QDShapes {

bool FilledRect(pixman_region32_t* out, const Rect& r);
// The band of pen width by pen height inside the rectangle's edges.
bool FramedRect(pixman_region32_t* out, const Rect& r, Point penSize);

// A rectangle with its corners rounded by quarters of an oval ovalWidth by ovalHeight (limited
// to the rectangle); an oval is a rounded rectangle whose corner oval is the rectangle.
bool FilledRoundRect(pixman_region32_t* out, const Rect& r, SInt32 ovalWidth, SInt32 ovalHeight);
bool FramedRoundRect(pixman_region32_t* out, const Rect& r, SInt32 ovalWidth, SInt32 ovalHeight,
                     Point penSize);

// The wedge of the oval in the rectangle from startAngle through arcAngle degrees: 0 is straight
// up, positive angles turn clockwise, and angles follow the rectangle's proportions (45 degrees
// points at its top right corner). An arc of 360 degrees or more is the whole oval.
bool FilledArc(pixman_region32_t* out, const Rect& r, SInt32 startAngle, SInt32 arcAngle);
// The part of the framed oval that lies in that wedge.
bool FramedArc(pixman_region32_t* out, const Rect& r, SInt32 startAngle, SInt32 arcAngle,
               Point penSize);

// The area that the points close, the last joined to the first, in the rows of within.
bool FilledPolygon(pixman_region32_t* out, const Point* points, SInt32 count, const Rect& within);
// The pen's path along the lines from each point to the next, within the rectangle.
bool FramedPolygon(pixman_region32_t* out, const Point* points, SInt32 count, Point penSize,
                   const Rect& within);

// The band of pen width by pen height inside the region's edges.
bool FramedRegion(pixman_region32_t* out, const pixman_region32_t* rgn, Point penSize);

// Where the pen's rectangle, hanging below and right of the point, goes along the line from
// one point to the other (both included), within the rectangle (drawing needs nothing its port
// cannot show); nothing for a pen without width or height.
bool Line(pixman_region32_t* out, Point from, Point to, Point penSize, const Rect& within);

} // namespace QDShapes
