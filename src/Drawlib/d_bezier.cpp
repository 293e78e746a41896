#include "Drawlib/d_bezier.h"

namespace {

// round(65536 * numerator / denominator) for non-negative integers, exactly.
constexpr UInt16 RoundedRatio(UInt64 numerator, UInt64 denominator) {
    return UInt16((numerator * 65536 * 2 + denominator) / (denominator * 2));
}

// The pair for t = i / steps: (1 - t)^3 = (steps - i)^3 / steps^3 and
// 3t(1 - t)^2 = 3 i (steps - i)^2 / steps^3, rounded from exact integers.
template <size_t N> constexpr std::array<BlendingPair, N> BuildBlendingTable(UInt64 steps) {
    std::array<BlendingPair, N> t{};
    UInt64 cube = steps * steps * steps;
    for (size_t k = 0; k < N; ++k) {
        UInt64 i = k + 1;
        UInt64 r = steps - i;
        t[k] = {RoundedRatio(r * r * r, cube), RoundedRatio(3 * i * r * r, cube)};
    }
    return t;
}

constexpr std::array<UInt16, 24> BuildPointCountTable() {
    std::array<UInt16, 24> t{};
    size_t k = 0;
    for (UInt16 n = 2; n <= 361; ++n)
        if (360 % (n - 1) == 0) t[k++] = n;
    return t;
}

// The four weighted coordinates; the weights of a pair may add up to a little more than 65536,
// so the sum is formed in 64 bits and the result saturates at the edge of the square.
UInt16 Blend(UInt32 w0, UInt32 w1, UInt32 w2, UInt32 w3, UInt16 c0, UInt16 c1, UInt16 c2,
             UInt16 c3) {
    UInt64 sum = UInt64(w0) * c0 + UInt64(w1) * c1 + UInt64(w2) * c2 + UInt64(w3) * c3 + 0x8000;
    sum >>= 16;
    return sum > 0xFFFF ? 0xFFFF : UInt16(sum);
}

} // namespace

constinit const std::array<BlendingPair, 359> blendingFunctionTable = BuildBlendingTable<359>(360);
constinit const std::array<BlendingPair, 255> bezierPointBlendingTable =
    BuildBlendingTable<255>(256);
constinit const std::array<UInt16, 24> pointCountTable = BuildPointCountTable();

static_assert(BuildPointCountTable()[23] == 361);

void PlotBezierPoint(UncoordinatePoint* out, UInt16 t, const BezierData& c) {
    if (t >= 256) {
        *out = {c.x3, c.y3};
        return;
    }
    if (t == 0) {
        *out = {c.x0, c.y0};
        return;
    }
    const BlendingPair& b = bezierPointBlendingTable[t - 1];
    const BlendingPair& r = bezierPointBlendingTable[255 - t];
    out->x = Blend(b.w0, b.w1, r.w1, r.w0, c.x0, c.x1, c.x2, c.x3);
    out->y = Blend(b.w0, b.w1, r.w1, r.w0, c.y0, c.y1, c.y2, c.y3);
}

UInt16 CalculateBezierPoints(UInt16 n) {
    for (UInt16 count : pointCountTable)
        if (count >= n) return count;
    return pointCountTable.back();
}

void PlotBezierCurve(UInt16* xs, UInt16* ys, UInt16 count, UInt16 x0, UInt16 y0, UInt16 x1,
                     UInt16 y1, UInt16 x2, UInt16 y2, UInt16 x3, UInt16 y3) {
    if (count == 0) return;
    xs[0] = x0;
    ys[0] = y0;
    if (count == 1) return;
    UInt32 step = 360 / UInt32(count - 1);
    if (step == 0) step = 1;
    for (UInt32 i = 1; i + 1 < count; ++i) {
        UInt32 s = step * i;
        if (s >= 360) {
            // Beyond the table's reach (more than 361 points): the curve has ended.
            xs[i] = x3;
            ys[i] = y3;
            continue;
        }
        const BlendingPair& b = blendingFunctionTable[s - 1];
        const BlendingPair& r = blendingFunctionTable[359 - s];
        xs[i] = Blend(b.w0, b.w1, r.w1, r.w0, x0, x1, x2, x3);
        ys[i] = Blend(b.w0, b.w1, r.w1, r.w0, y0, y1, y2, y3);
    }
    xs[count - 1] = x3;
    ys[count - 1] = y3;
}
