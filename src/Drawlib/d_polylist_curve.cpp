#include "Drawlib/d_polylist.h"

#include "Drawlib/d_bezier.h"
#include "Drawlib/d_fixed.h"

#include <array>
#include <bitset>

namespace {

constexpr UInt16 kLastSample = 256;
constexpr UInt16 kFirstSplit = kLastSample / 2;
constexpr UInt16 kSecondSplit = kFirstSplit / 2;
// Each split halves the interval, so at most log2(256) ends wait besides the first.
constexpr int kStackDepth = 10;

struct Tolerance {
    UInt16 x, y;
};

bool Flat(const UncoordinatePoint& a, const UncoordinatePoint& b, const UncoordinatePoint& p,
          Tolerance t) {
    UInt16 cx = AverageUnsigned(a.x, b.x);
    UInt16 cy = AverageUnsigned(a.y, b.y);
    SInt32 ex = SInt32(cx) - p.x;
    SInt32 ey = SInt32(cy) - p.y;
    return (ex < 0 ? -ex : ex) <= t.x && (ey < 0 ? -ey : ey) <= t.y;
}

struct Samples {
    std::array<UncoordinatePoint, kLastSample + 1> point;
    std::bitset<kLastSample + 1> kept;
};

// Chooses the samples of t = i / 256 that keep the chords within the tolerance of the curve.
// A curve whose first two midpoint tests are flat is taken as one straight edge.
void ChooseSamples(Samples* s, const BezierData& curve, Tolerance tol) {
    auto& sample = s->point;
    auto& kept = s->kept;
    sample[0] = {curve.x0, curve.y0};
    sample[kLastSample] = {curve.x3, curve.y3};
    kept.reset();
    kept.set(kLastSample);
    std::array<UInt16, kStackDepth> stack;
    int depth = 0;
    stack[depth++] = kLastSample;
    UInt16 lo = 0, hi = kLastSample;
    bool firstSplitFlat = false;
    for (;;) {
        UInt16 mid = UInt16((lo + hi) / 2);
        UncoordinatePoint p;
        PlotBezierPoint(&p, mid, curve);
        if (!Flat(sample[lo], sample[hi], p, tol)) {
            sample[mid] = p;
            kept.set(mid);
            if (hi > lo + 2 && depth < kStackDepth) {
                stack[depth++] = hi;
                hi = mid;
            } else {
                lo = hi;
            }
        } else if (mid == kFirstSplit) {
            sample[mid] = p;
            kept.set(mid);
            firstSplitFlat = true;
            stack[depth++] = hi;
            hi = mid;
        } else if (mid == kSecondSplit && firstSplitFlat) {
            kept.reset(kFirstSplit);
            return;
        } else {
            lo = hi;
        }
        if (lo == hi) {
            if (hi == kLastSample) return;
            hi = stack[--depth];
        }
    }
}

} // namespace

SInt16 AddCurve(const BezierData* curve) {
    Tolerance tol = {DivideUnsigned(curveScalar, vectorXScale),
                     DivideUnsigned(curveScalar, vectorYScale)};
    Samples s;
    ChooseSamples(&s, *curve, tol);
    for (UInt16 i = 1; i <= kLastSample; ++i) {
        if (s.kept.test(i) && AddVertex(s.point[i].x, s.point[i].y) != 0) return -1;
    }
    return 0;
}
