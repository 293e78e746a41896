// Properties that must hold for every placement, checked over many random records.

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_layout_edit.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_trig.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerUnit = 2 * kPi / 65536;

class PlacementInvariants : public DrawlibTest {
protected:
    std::mt19937 rng{2107};

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // Any record at all: sizes and angles over their whole fields, a few odd types.
    Placement AnyRecord() {
        static const UInt8 types[] = {RectFrame, ClockwiseArc, WiddershinsArc, 0, 3, 6};
        Placement p;
        p.length = UInt16(Uniform(0, 0xFFFF) >> Uniform(0, 15));
        p.breadth = UInt16(Uniform(0, 0xFFFF) >> Uniform(0, 15));
        p.pivot = {SInt16(Uniform(-32768, 32767)), SInt16(Uniform(-32768, 32767))};
        p.baselineAngle = UInt16(Uniform(0, 0xFFFF));
        p.skew = UInt16(Uniform(0, 0xFFFF));
        p.stretch = Uniform(0, 3) ? 4096 : SInt16(Uniform(2048, 8192));
        p.placementType = types[Uniform(0, 5)];
        p.lengthFraction = UInt8(Uniform(0, 255));
        return p;
    }

    // A valid placement of moderate size well inside the coordinate range.
    Placement ModerateRecord(UInt8 type) {
        SInt16 x = SInt16(Uniform(-8000, 8000));
        SInt16 y = SInt16(Uniform(-8000, 8000));
        UInt16 angle = UInt16(Uniform(0, 0xFFFF));
        Placement p;
        if (type == RectFrame) {
            p = MakeFrame(UInt16(Uniform(40, 6000)), UInt16(Uniform(40, 3000)), x, y, angle,
                          SInt16(Uniform(-14563, 14563)));
        } else {
            UInt16 radius = UInt16(Uniform(100, 8000));
            p = MakeArc(type, UInt16(Uniform(910, 64624)), radius, UInt16(Uniform(40, radius / 2)),
                        x, y, angle);
        }
        ValidatePlacement(&p);
        return p;
    }
};

// The extent of a frame's corners, computed with the library's sines but without any 16-bit
// limit.
void FrameExtent(const Placement& p, double* lo, double* hi, bool vertical) {
    double w = p.length, h = p.breadth;
    double left = -std::floor(w / 2), top = -std::floor(h / 2);
    SInt16 half = SInt16(p.breadth / 2);
    double f = Scale14Signed(half, Sin(p.skew));
    double g = half - Scale14Signed(half, Cos(p.skew));
    double sinA = Sin(p.baselineAngle) / 16384.0, cosA = Cos(p.baselineAngle) / 16384.0;
    const double xs[4] = {left + f, left + w - 1 + f, left - f, left + w - 1 - f};
    const double ys[4] = {top + g, top + g, top + h - 1 - g, top + h - 1 - g};
    *lo = 1e9;
    *hi = -1e9;
    for (int i = 0; i < 4; ++i) {
        double x = xs[i] * cosA - ys[i] * sinA;
        double y = ys[i] * cosA + xs[i] * sinA;
        double v = (vertical ? y + p.pivot.y : x + p.pivot.x);
        *lo = std::min(*lo, v);
        *hi = std::max(*hi, v);
    }
}

void ExpectValid(const Placement& p) {
    SCOPED_TRACE(testing::PrintToString(p));
    if (IsArcPlacement(p)) {
        ASSERT_TRUE(p.placementType == ClockwiseArc || p.placementType == WiddershinsArc);
        ASSERT_EQ(p.skew % 2, 0);
        ASSERT_GE(p.skew, kSmallestArcSpan);
        ASSERT_LE(p.skew, kLargestArcSpan);
        UInt16 radius = ArcPlacementOutsideRadius(p);
        ASSERT_GE(radius, 2 * kSmallestPlacementSize);
        ASSERT_LE(radius, 0x7FFF);
        ASSERT_GE(p.breadth, kSmallestPlacementSize);
        ASSERT_LE(p.breadth, radius - kSmallestPlacementSize);
        Placement again = p;
        SetArcPlacementLength(&again, radius);
        ASSERT_EQ(again.length, p.length);
        ASSERT_EQ(again.lengthFraction, p.lengthFraction);
    } else {
        ASSERT_EQ(p.placementType, RectFrame);
        ASSERT_GE(p.length, kSmallestPlacementSize);
        ASSERT_LE(p.length, 0x7FFF);
        ASSERT_GE(p.breadth, kSmallestPlacementSize);
        ASSERT_LE(p.breadth, 0x7FFF);
        ASSERT_LE(std::abs(SInt16(p.skew)), kLargestFrameSkew);
        ASSERT_EQ(p.lengthFraction, 0);
        // Where the true shape can fit in the coordinate range at all, it does.
        for (bool vertical : {false, true}) {
            double lo, hi;
            FrameExtent(p, &lo, &hi, vertical);
            if (hi - lo > 65533) continue;
            // The bounds come from the design square's corners through the map, whose halved
            // coordinates fall up to two units short of the far corners.
            ASSERT_GE(lo, -32768 - 3) << vertical;
            ASSERT_LE(hi, 32767 + 3) << vertical;
        }
    }
}

TEST_F(PlacementInvariants, ValidateAlwaysLeavesAValidRecord) {
    for (int i = 0; i < 20000; ++i) {
        Placement p = AnyRecord();
        ValidatePlacement(&p);
        ExpectValid(p);
        if (HasFatalFailure()) return;
        Placement twice = p;
        ValidatePlacement(&twice);
        ASSERT_EQ(twice, p) << "validation is not stable";
    }
}

// The ideal map of the design square into a placement, in floating point.
struct IdealMap {
    const Placement& p;
    APoint c[4];

    explicit IdealMap(const Placement& placement) : p(placement) { QuadPlacement(c, p); }

    double Start() const {
        double offset = p.skew / 2 + 0x4000;
        return IsWiddershinsPlacement(p) ? p.baselineAngle + offset : p.baselineAngle - offset;
    }
    double Direction() const { return IsWiddershinsPlacement(p) ? -1 : 1; }
    double FirstRadius() const {
        double r = ArcPlacementOutsideRadius(p);
        return IsWiddershinsPlacement(p) ? r - p.breadth : r;
    }

    void Forward(double u, double v, double* x, double* y) const {
        double s = u / 65536, t = v / 65536;
        if (IsArcPlacement(p)) {
            double angle = Start() + Direction() * s * (p.skew - 1);
            double r = FirstRadius() - Direction() * t * (p.breadth - 1);
            *x = p.pivot.x + r * std::cos(angle * kRadiansPerUnit);
            *y = p.pivot.y + r * std::sin(angle * kRadiansPerUnit);
            return;
        }
        double tx = c[0].x + s * (c[1].x - c[0].x), ty = c[0].y + s * (c[1].y - c[0].y);
        double bx = c[2].x + s * (c[3].x - c[2].x), by = c[2].y + s * (c[3].y - c[2].y);
        *x = tx + t * (bx - tx);
        *y = ty + t * (by - ty);
    }

    void Inverse(double x, double y, double* u, double* v) const {
        if (IsArcPlacement(p)) {
            double angle = std::atan2(y - p.pivot.y, x - p.pivot.x) / kRadiansPerUnit;
            double along = std::fmod(Direction() * (angle - Start()) + 4 * 65536.0, 65536.0);
            double r = std::hypot(x - p.pivot.x, y - p.pivot.y);
            *u = along / (p.skew - 1) * 65536;
            *v = Direction() * (FirstRadius() - r) / (p.breadth - 1) * 65536;
            return;
        }
        // Newton's method on the bilinear map, from the middle of the square.
        double s = 0.5, t = 0.5;
        for (int k = 0; k < 20; ++k) {
            double fx, fy;
            Forward(s * 65536, t * 65536, &fx, &fy);
            double d01x = c[1].x - c[0].x, d01y = c[1].y - c[0].y;
            double d23x = c[3].x - c[2].x, d23y = c[3].y - c[2].y;
            double dsx = (1 - t) * d01x + t * d23x, dsy = (1 - t) * d01y + t * d23y;
            double dtx = (c[2].x + s * d23x) - (c[0].x + s * d01x);
            double dty = (c[2].y + s * d23y) - (c[0].y + s * d01y);
            double det = dsx * dty - dsy * dtx;
            double ex = x - fx, ey = y - fy;
            s += (ex * dty - ey * dtx) / det;
            t += (dsx * ey - dsy * ex) / det;
        }
        *u = s * 65536;
        *v = t * 65536;
    }
};

APoint LibraryMap(double u, double v) {
    UInt16 x = UInt16(std::clamp(std::lround(u), 0L, 65535L));
    UInt16 y = UInt16(std::clamp(std::lround(v), 0L, 65535L));
    PlacementMap(&x, &y, 1);
    return {SInt16(x), SInt16(y)};
}

// How far inside every edge of the placement the design point (u, v) lies, in device units.
double Inset(const Placement& p, double u, double v) {
    double s = u / 65536, t = v / 65536;
    double across = std::min(s, 1 - s), down = std::min(t, 1 - t);
    if (IsArcPlacement(p)) {
        double r =
            ArcPlacementOutsideRadius(p) - (IsWiddershinsPlacement(p) ? 1 - t : t) * p.breadth;
        return std::min(down * p.breadth, r * across * p.skew * kRadiansPerUnit);
    }
    double c = std::cos(SInt16(p.skew) * kRadiansPerUnit);
    return std::min(across * p.length, down * p.breadth) * c;
}

// A point mapped into a placement, taken back to the design square by the ideal inverse and
// mapped again lands within one unit of where it was, and it lies inside the placement. The maps
// round on the way (an arc's radius steps by whole units, a slanted frame's edge points are
// rounded before the point between them), so a rare point comes back one unit further.
TEST_F(PlacementInvariants, MappingIntoAPlacementAndBackStaysWithinOneUnit) {
    const UInt8 types[] = {RectFrame, ClockwiseArc, WiddershinsArc};
    int points = 0, pointsFurther = 0;
    for (int i = 0; i < 3000; ++i) {
        Placement p = ModerateRecord(types[i % 3]);
        if (i % 4 == 0 && IsFramePlacement(p)) {
            p.skew = 0;
            p.baselineAngle = 0;
        }
        SCOPED_TRACE(testing::PrintToString(p));
        IdealMap ideal(p);
        bool arc = IsArcPlacement(p);
        for (int k = 0; k < 10; ++k) {
            double u = Uniform(3277, 62258), v = Uniform(3277, 62258);
            SetUpPlacementMap(p);
            APoint there = LibraryMap(u, v);
            double ix, iy;
            ideal.Forward(u, v, &ix, &iy);
            ASSERT_NEAR(there.x, ix, arc ? 2.0 : 1.5) << u << ", " << v;
            ASSERT_NEAR(there.y, iy, arc ? 2.0 : 1.5) << u << ", " << v;
            double bu, bv;
            ideal.Inverse(there.x, there.y, &bu, &bv);
            APoint again = LibraryMap(bu, bv);
            int apart = std::max(std::abs(again.x - there.x), std::abs(again.y - there.y));
            ASSERT_LE(apart, 2) << u << ", " << v;
            ++points;
            pointsFurther += apart > 1;
            if (Inset(p, u, v) >= 2) {
                ASSERT_EQ(PointInPlacement(p, there), 1) << u << ", " << v;
            }
        }
    }
    EXPECT_LE(pointsFurther * 1000, points);
}

TEST_F(PlacementInvariants, FourQuarterTurnsReturnToTheStart) {
    const UInt8 types[] = {RectFrame, ClockwiseArc, WiddershinsArc};
    for (int i = 0; i < 3000; ++i) {
        const Placement start = ModerateRecord(types[i % 3]);
        SInt16 cx = SInt16(Uniform(-5000, 5000)), cy = SInt16(Uniform(-5000, 5000));
        Placement p = start;
        for (int k = 0; k < 4; ++k)
            PivotEditPlacement(&p, 0, 0, 0x4000, cx, cy);
        ASSERT_EQ(p, start) << "about " << cx << ", " << cy;
    }
}

TEST_F(PlacementInvariants, ArcLengthAndRadiusAgree) {
    for (int i = 0; i < 20000; ++i) {
        Placement p = AnyRecord();
        p.placementType = i % 2 ? ClockwiseArc : WiddershinsArc;
        ValidatePlacement(&p);
        SCOPED_TRACE(testing::PrintToString(p));
        double radius = ArcPlacementOutsideRadius(p);
        double middle = radius - p.breadth / 2;
        double length = p.length + p.lengthFraction / 256.0;
        // The length is the middle line's: the span's share of its circumference.
        ASSERT_NEAR(length, middle * p.skew * kRadiansPerUnit, 1 + length / 20000);
        Placement again = p;
        SetArcPlacementLength(&again, UInt16(radius));
        ASSERT_EQ(again.length, p.length);
    }
}

} // namespace
