#pragma once
// Rectangles of the drawing library (the platform's Rect: top, left, bottom, right; right and
// bottom exclusive) and the grid rounding used by dragging.

#include "Drawlib/d_types.h"

// top = left = 0x7FFF, bottom = right = -0x8000: adding any point makes it that point's rectangle.
void EmptyRectangle(Rect* r);
// The smallest rectangle holding both points.
void BuildRectangle(Rect* r, const APoint& a, const APoint& b);
// Grow the rectangle to hold the point; return how many of the four sides moved.
SInt16 AddToARectangle(Rect* r, SInt16 x, SInt16 y);
SInt16 AddAPointToARectangle(Rect* r, const APoint& p);
// Adds the second rectangle's top-left and bottom-right points; returns the two counts OR-ed.
SInt16 UnionRectangle(Rect* r, const Rect& other);
// 1 if the rectangles share at least one point.
SInt16 RectanglesIntersect(const Rect& a, const Rect& b);
// 1 if left <= x < right and top <= y < bottom.
SInt16 PointInRectangle(const Rect& r, const APoint& p);
void RectangleCenter(APoint* center, const Rect& r);
// A width x height rectangle centred on (x, y).
void SetRectangle(Rect* r, SInt16 x, SInt16 y, UInt16 width, UInt16 height);
// Moves the rectangle so that its centre is the point.
void CenterRectangle(Rect* r, const APoint& p);

// Width and height of a rectangle, 0 when its sides are crossed.
UInt16 RectangleWidth(const Rect& r);
UInt16 RectangleHeight(const Rect& r);

// The multiple of g nearest to a, ties upward; a itself when g = 0.
UInt16 GridUnsigned(UInt16 a, UInt16 g);
SInt16 GridSigned(SInt16 a, UInt16 g);
// Like the grid, but never 0: q when the grid gives 0.
UInt16 QuantizeUnsigned(UInt16 a, UInt16 q);
SInt16 QuantizeSigned(SInt16 a, UInt16 q);
