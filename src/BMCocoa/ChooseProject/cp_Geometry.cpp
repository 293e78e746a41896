/*
 * Tests rectangles for overlap, where merely touching edges do not count, and rounds them outward.
 */
#include "BMCocoa/ChooseProject/cp_Geometry.h"

#include <cmath>

bool cp_Rect::Intersects(const cp_Rect& other) const {
    if (width <= 0 || height <= 0 || other.width <= 0 || other.height <= 0) return false;
    return x < other.MaxX() && other.x < MaxX() && y < other.MaxY() && other.y < MaxY();
}

cp_Rect IntegralRect(const cp_Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    const double left = std::floor(rect.x), top = std::floor(rect.y);
    // With x 1.5 and width 2, left is 1 and the right edge 3.5 goes up to 4, giving width 3.
    return {left, top, std::ceil(rect.MaxX()) - left, std::ceil(rect.MaxY()) - top};
}
