#pragma once
// Grab metrics for the grab-handle tests: handles at their resting reach, 5 by 5 squares, all
// eleven shown, no grid and no constraint.

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_grab.h"

#include <array>
#include <utility>
#include <vector>

inline GrabMetrics MakeGrabMetrics() {
    GrabMetrics m = {};
    m.rotateReach = 256;
    m.slantReach = 256;
    m.handleWidth = 5;
    m.handleHeight = 5;
    m.showMask = 0x07FF;
    m.grid = 1;
    return m;
}

// The eleven handle positions as (x, y) pairs.
inline std::vector<std::pair<int, int>> Grabs(const Placement& p, const GrabMetrics& m) {
    APoint points[kGrabHandleCount];
    GetPlacementGrabs(points, p, m);
    std::vector<std::pair<int, int>> out;
    for (const APoint& point : points)
        out.push_back(XY(point));
    return out;
}
