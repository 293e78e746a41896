#include "Drawlib/d_polylist.h"

#include "Drawlib/d_bezier.h"
#include "Drawlib/d_fixed.h"

#include <array>
#include <bit>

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

// The 257-bit set of kept samples, walked in index order by its set bits.
class KeptSet {
public:
    void Clear() { words_.fill(0); }
    void Set(UInt16 i) { words_[i >> 6] |= UInt64(1) << (i & 63); }
    void Reset(UInt16 i) { words_[i >> 6] &= ~(UInt64(1) << (i & 63)); }
    template <typename F> bool EachWhile(F f) const {
        for (size_t w = 0; w < words_.size(); ++w)
            for (UInt64 bits = words_[w]; bits != 0; bits &= bits - 1)
                if (!f(UInt16(w * 64 + std::countr_zero(bits)))) return false;
        return true;
    }

private:
    std::array<UInt64, (kLastSample + 64) / 64> words_;
};

struct Samples {
    std::array<UncoordinatePoint, kLastSample + 1> point;
    KeptSet kept;
};

// Chooses the samples of t = i / 256 that keep the chords within the tolerance of the curve.
// A curve whose first two midpoint tests are flat is taken as one straight edge.
void ChooseSamples(Samples* s, const BezierData& curve, Tolerance tol) {
    auto& sample = s->point;
    auto& kept = s->kept;
    sample[0] = {curve.x0, curve.y0};
    sample[kLastSample] = {curve.x3, curve.y3};
    kept.Clear();
    kept.Set(kLastSample);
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
            kept.Set(mid);
            if (hi > lo + 2 && depth < kStackDepth) {
                stack[depth++] = hi;
                hi = mid;
            } else {
                lo = hi;
            }
        } else if (mid == kFirstSplit) {
            sample[mid] = p;
            kept.Set(mid);
            firstSplitFlat = true;
            stack[depth++] = hi;
            hi = mid;
        } else if (mid == kSecondSplit && firstSplitFlat) {
            kept.Reset(kFirstSplit);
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
    // Sample 0 is the start point, already in the polylist, and never kept.
    bool fitted =
        s.kept.EachWhile([&](UInt16 i) { return AddVertex(s.point[i].x, s.point[i].y) == 0; });
    return fitted ? 0 : -1;
}
