#pragma once
// The view kit's rectangle: a view rectangle (y down) with its edges, size, insetting and the
// test of a point. A point on the left or top edge is inside, one on the right or bottom edge
// is not, so neighbouring rectangles share no point.

#include "Platform/Quartz/HIViewDrawing.h"

class TRect : public HIRect {
public:
    TRect() : HIRect{{0, 0}, {0, 0}} {}
    TRect(const HIRect& rect) : HIRect(rect) {}
    TRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height) : HIRect{{x, y}, {width, height}} {}

    CGFloat MinX() const { return origin.x; }
    CGFloat MinY() const { return origin.y; }
    CGFloat MaxX() const { return origin.x + size.width; }
    CGFloat MaxY() const { return origin.y + size.height; }
    CGFloat Width() const { return size.width; }
    CGFloat Height() const { return size.height; }
    bool IsEmpty() const { return size.width <= 0 || size.height <= 0; }

    bool Contains(const HIPoint& point) const {
        return point.x >= MinX() && point.x < MaxX() && point.y >= MinY() && point.y < MaxY();
    }
    // Moves every edge inwards by dx and dy (outwards for negative ones).
    TRect& Inset(CGFloat dx, CGFloat dy) {
        origin.x += dx;
        origin.y += dy;
        size.width -= 2 * dx;
        size.height -= 2 * dy;
        return *this;
    }
};
