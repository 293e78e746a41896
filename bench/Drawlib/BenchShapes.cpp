#include "BenchShapes.h"

#include <cmath>
#include <numbers>

namespace BenchShapes {

namespace {

constexpr double kCentre = 500, kRadius = 400;

std::array<double, 2> Flower(double a) {
    const double r = kRadius * (1 + std::sin(10 * a) / 8);
    return {kCentre + r * std::cos(a), kCentre + r * std::sin(a)};
}

std::array<double, 2> FlowerTangent(double a) {
    const double r = kRadius * (1 + std::sin(10 * a) / 8), dr = kRadius * 10 * std::cos(10 * a) / 8;
    return {dr * std::cos(a) - r * std::sin(a), dr * std::sin(a) + r * std::cos(a)};
}

SInt16 Round(double v) {
    return SInt16(std::lround(v));
}

} // namespace

Polygon FlowerPolygon() {
    Polygon p;
    for (int i = 0; i < kVertices; ++i) {
        const auto q = Flower(2 * std::numbers::pi * i / kVertices);
        p.xs.push_back(Round(q[0]));
        p.ys.push_back(Round(q[1]));
    }
    return p;
}

Curves FlowerCurves() {
    Curves c;
    const double step = 2 * std::numbers::pi / kCurves;
    const auto start = Flower(0);
    c.startX = Round(start[0]);
    c.startY = Round(start[1]);
    for (int i = 0; i < kCurves; ++i) {
        const double a = i * step, b = (i + 1) * step;
        const auto p = Flower(a), dp = FlowerTangent(a), q = Flower(b), dq = FlowerTangent(b);
        c.curves.push_back({Round(p[0] + dp[0] * step / 3), Round(p[1] + dp[1] * step / 3),
                            Round(q[0] - dq[0] * step / 3), Round(q[1] - dq[1] * step / 3),
                            Round(q[0]), Round(q[1])});
    }
    return c;
}

} // namespace BenchShapes
