#pragma once
// Filling an outline made of straight lines, as regions and polygons are filled: a pixel belongs
// to the area when a ray from its centre to the left crosses the lines an odd number of times
// (so the same area outlined twice cancels out). For the QuickDraw layer's own code.

#include "Platform/Core/MacTypes.h"

#include <pixman.h>

#include <cstdint>

#include <vector>

namespace QDOutlineFill {

// A line that is not horizontal, its ends ordered from top to bottom.
struct Edge {
    SInt32 x1, y1, x2, y2;
};

// The edge of the line from one point to the other; false for a horizontal line, which crosses
// no row's centre.
bool MakeEdge(Point from, Point to, Edge* edge);

// The boxes of the filled area, in bands from top to bottom; only rows from firstRow up to
// endRow when those are given (drawing needs no rows its port cannot show).
std::vector<pixman_box32_t> Fill(std::vector<Edge> edges, SInt32 firstRow = INT32_MIN,
                                 SInt32 endRow = INT32_MAX);

} // namespace QDOutlineFill
