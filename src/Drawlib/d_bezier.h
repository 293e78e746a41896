#pragma once
// Cubic Bezier evaluation through precomputed blending weights. The weights of a pair are
// (1 - t)^3 and 3t(1 - t)^2 in units of 1/65536; the pair for 1 - t gives the other two.

#include "Drawlib/d_types.h"

#include <array>

struct BlendingPair {
    UInt16 w0; // round(65536 * (1 - t)^3)
    UInt16 w1; // round(65536 * 3t(1 - t)^2)
};

// Pair k is for t = (k + 1) / 360.
extern const std::array<BlendingPair, 359> blendingFunctionTable;
// Pair k is for t = (k + 1) / 256.
extern const std::array<BlendingPair, 255> bezierPointBlendingTable;
// Every point count n for which n - 1 divides 360.
extern const std::array<UInt16, 24> pointCountTable;

// Writes the point of the curve at t (in 1/256; 256 or more is the end point).
void PlotBezierPoint(UncoordinatePoint* out, UInt16 t, const BezierData& curve);
// The smallest point count of pointCountTable that is at least n (at most 361).
UInt16 CalculateBezierPoints(UInt16 n);
// Writes count points of the curve, P0 first and P3 last.
void PlotBezierCurve(UInt16* xs, UInt16* ys, UInt16 count, UInt16 x0, UInt16 y0, UInt16 x1,
                     UInt16 y1, UInt16 x2, UInt16 y2, UInt16 x3, UInt16 y3);
