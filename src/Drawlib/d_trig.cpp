#include "Drawlib/d_trig.h"

#include "Drawlib/d_fixed.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Power series, good to double precision over the quarter circle the tables need.
constexpr double SeriesSin(double x) {
    double term = x;
    double sum = x;
    for (int k = 1; k < 30; ++k) {
        term *= -x * x / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

// Euler's series for the arctangent; on 0..1 each term at least halves.
constexpr double SeriesAtan(double x) {
    double y = x * x / (1 + x * x);
    double term = x / (1 + x * x);
    double sum = term;
    for (int n = 1; n < 80; ++n) {
        term *= y * (2 * n) / (2 * n + 1);
        sum += term;
    }
    return sum;
}

constexpr UInt16 RoundToWord(double v) {
    return UInt16(v + 0.5);
}

constexpr std::array<UInt16, 257> BuildSinTable() {
    std::array<UInt16, 257> t{};
    for (int i = 0; i <= 256; ++i)
        t[i] = RoundToWord(16384 * SeriesSin(i * kPi / 512));
    return t;
}

constexpr std::array<UInt16, 257> BuildArctanTable() {
    std::array<UInt16, 257> t{};
    for (int i = 0; i <= 256; ++i)
        t[i] = RoundToWord(SeriesAtan(i / 256.0) * 131072 / kPi);
    return t;
}

// The sine of a first-quadrant index 0..0x4000, interpolated in 64 steps between entries.
SInt16 QuarterSin(UInt16 index) {
    UInt16 e = index >> 6;
    UInt16 base = sinTable[e];
    if (e == 256) return SInt16(base);
    UInt16 w = UInt16((index & 0x3F) << 8);
    return SInt16(base + Scale14Unsigned(UInt16(sinTable[e + 1] - base), w));
}

// The first-octant angle whose tangent is the 16-bit fraction r.
UInt16 OctantArctan(UInt16 r) {
    UInt32 e = arctanTable[r >> 8];
    UInt32 step = UInt32(arctanTable[(r >> 8) + 1] - e);
    UInt16 f = UInt16(e + ((step * (UInt32(r & 0xFF) << 8)) >> 16));
    return UInt16(f >> 2);
}

} // namespace

constinit const std::array<UInt16, 257> sinTable = BuildSinTable();
constinit const std::array<UInt16, 257> arctanTable = BuildArctanTable();

SInt16 Sin(UInt16 angle) {
    UInt16 q = angle & 0xC000;
    UInt16 f = angle & 0x3FFF;
    UInt16 index = (q & 0x4000) ? UInt16(0x4000 - f) : f;
    SInt16 v = QuarterSin(index);
    return (q & 0x8000) ? SInt16(-v) : v;
}

SInt16 Cos(UInt16 angle) {
    return Sin(UInt16(angle + 0x4000));
}

UInt16 Arctan(SInt16 x, SInt16 y) {
    UInt16 a = Abs(x);
    UInt16 b = Abs(y);
    UInt16 angle;
    if (a == b) {
        if (a == 0) return 0;
        angle = 0x2000;
    } else {
        UInt16 lo = a < b ? a : b;
        UInt16 hi = a < b ? b : a;
        UInt16 f = OctantArctan(DivideUnsigned(UInt32(lo) << 16, hi));
        angle = a > b ? f : UInt16(0x4000 - f);
    }
    if (x < 0) angle = UInt16(0x8000 - angle);
    if (y < 0) angle = UInt16(-angle);
    return angle;
}

UInt16 XYtoPolar(UInt16* angle, SInt16 x, SInt16 y) {
    UInt16 a = Arctan(x, y);
    *angle = a;
    UInt16 ax = Abs(x);
    UInt16 ay = Abs(y);
    // Divide the larger component by the larger of |sin| and |cos|, so the divisor stays at
    // least 11585. The compare is unsigned: a component of -32768 is the largest there is.
    if (ax < ay) return ScaleUnsignedRounded(ay, 16384, Abs(Sin(a)));
    return ScaleUnsignedRounded(ax, 16384, Abs(Cos(a)));
}

UInt16 Arcsin(SInt16 v) {
    bool negative = v < 0;
    UInt16 m = Abs(v);
    UInt16 angle;
    if (m > 0x3FFF) {
        angle = 0x4000;
    } else {
        int k = 1;
        while (sinTable[k] <= m)
            ++k;
        UInt16 b = sinTable[k - 1];
        UInt16 c = sinTable[k];
        angle = UInt16(((k - 1) * 256 + Normalize8Unsigned(UInt16(m - b), UInt16(c - b))) >> 2);
    }
    return negative ? UInt16(-angle) : angle;
}

UInt16 Arccos(SInt16 v) {
    // Negated with saturation: -(-32768) is read as the largest positive value.
    return UInt16(Arcsin(SaturateSigned(-SInt32(v))) + 0x4000);
}
