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

// The band of pen width by pen height inside the region's edges.
bool FramedRegion(pixman_region32_t* out, const pixman_region32_t* rgn, Point penSize);

// Where the pen's rectangle, hanging below and right of the point, goes along the line from
// one point to the other (both included); nothing for a pen without width or height.
bool Line(pixman_region32_t* out, Point from, Point to, Point penSize);

} // namespace QDShapes
