#pragma once
// The shapes the device benchmarks draw: a flower r = R (1 + sin(10 a) / 8) about the middle of
// a 1000 by 1000 world, as an 1800-vertex polygon and as a closed path of 200 curves, in device
// pixels (y down).

#include "Platform/Core/MacTypes.h"

#include <array>
#include <vector>

namespace BenchShapes {

constexpr int kSide = 1000;
constexpr int kVertices = 1800;
constexpr int kCurves = 200;

struct Polygon {
    std::vector<SInt16> xs, ys;
    std::array<UInt16, 2> counts = {kVertices, 0};
};

// The start point, then per curve two control points and the end point.
struct Curves {
    SInt16 startX, startY;
    std::vector<std::array<SInt16, 6>> curves;
};

Polygon FlowerPolygon();
Curves FlowerCurves();

} // namespace BenchShapes
