/*
 * Works out where a placement lies, changes its sizes while keeping it valid, and tests whether a
 * point falls inside it. Bounds come from sending the corners of the design square through the
 * shared placement map, so each bounding call replaces the prepared map. An edit settles the
 * minimum and the breadth, normalises the type, applies the arc or frame limits, and only then
 * pulls the pivot into range, because that last step measures the finished shape. The point test
 * goes the other way and carries the point back into the placement's own axes.
 */
#include "Drawlib/d_placement.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_vertex.h"

namespace {

constexpr UInt16 kSmallestHalfSpan = kSmallestArcSpan / 2;
constexpr UInt16 kLargestHalfSpan = kLargestArcSpan / 2;
// Span times middle radius divided by kArcUnitsPerRadian is the arc length, so 10430 * 65536 =
// 683540480 is the first product whose length needs more than 16 bits.
constexpr UInt32 kLongestArcProduct = kArcUnitsPerRadian * 65536;

// Adds the outermost points of the circle in the directions that the arc's span crosses.
void AddArcExtremes(Rect* r, const Placement& p) {
    SInt32 radius = ArcPlacementOutsideRadius(p);
    SInt32 reach = SInt32(DivideRoundedWide(SInt64(radius) * p.stretch, 4096));
    SInt32 px = p.pivot.x;
    SInt32 py = p.pivot.y;
    const SInt32 points[4][2] = {
        {px + reach, py}, {px, py + radius}, {px - reach, py}, {px, py - radius}};
    // First angle of the arc, with 0 pointing right and 0x4000 down. The arc is centred a quarter
    // turn before the baseline angle when clockwise and a quarter turn after it when widdershins.
    UInt16 s =
        UInt16((IsWiddershinsPlacement(p) ? p.baselineAngle + 0x4000 : p.baselineAngle - 0x4000) -
               p.skew / 2);
    UInt16 e = UInt16(s + p.skew - 1);
    for (const auto& point : points) {
        // An end below the start means the 16-bit range wraps through direction 0 and so crosses
        // this point; turning both ends back a quarter brings the next direction to 0. A clockwise
        // arc at angle 0 with span 0x4000 runs 0xA000..0xDFFF, and only the fourth test, on
        // 0xE000..0x1FFF, adds a point: the top.
        if (e < s) AddToARectangle(r, SaturateSigned(point[0]), SaturateSigned(point[1]));
        s = UInt16(s - 0x4000);
        e = UInt16(e - 0x4000);
    }
}

UInt16 NewSize(UInt16 size, UInt16 numerator, UInt16 denominator) {
    if (denominator != 0) return ScaleUnsignedRounded(size, numerator, denominator);
    return CrementUnsigned(size, SInt16(numerator));
}

UInt16 CapSize(UInt16 size) {
    return size >= 0x8000 ? 0x7FFF : size;
}

void NormalizeType(Placement* p) {
    if (!IsArcPlacement(*p))
        p->placementType = RectFrame;
    else
        p->placementType = IsWiddershinsPlacement(*p) ? WiddershinsArc : ClockwiseArc;
}

void GrabArc(Placement* p, UInt16 minimum, UInt16 breadth, SInt16 halfSpanChange, UInt16 numerator,
             UInt16 denominator) {
    // Read before the skew, breadth and length change, since the radius is derived from the old
    // values of all three.
    UInt16 radius = ArcPlacementOutsideRadius(*p);
    UInt16 half = CrementUnsigned(p->skew / 2, halfSpanChange);
    half = MinUnsigned(MaxUnsigned(half, kSmallestHalfSpan), kLargestHalfSpan);
    UInt16 span = UInt16(half * 2);
    // At least twice the minimum, so that the breadth limit below, radius - minimum, cannot fall
    // under the minimum itself.
    radius = CapSize(MaxUnsigned(NewSize(radius, numerator, denominator), UInt16(2 * minimum)));
    breadth = MinUnsigned(breadth, UInt16(radius - minimum));
    // An arc whose middle line would be longer than the length field holds is made smaller, so
    // that its length and radius still agree; the band stays clear of the centre. Spans under
    // one radian allow a middle radius past 16 bits, which no arc reaches.
    UInt32 longestMiddle = (kLongestArcProduct - 1) / span;
    if (UInt32(radius - breadth / 2) > longestMiddle) {
        // With span 64624 the longest middle radius is 10577, so radius 20000 with breadth 4000
        // keeps its breadth and becomes 10577 + 2000 = 12577.
        breadth = MinUnsigned(breadth, UInt16(2 * (longestMiddle - minimum)));
        radius = UInt16(longestMiddle + breadth / 2);
    }
    p->skew = span;
    p->breadth = breadth;
    SetArcPlacementLength(p, radius);
}

void GrabFrame(Placement* p, UInt16 minimum, UInt16 breadth, SInt16 skewChange, UInt16 numerator,
               UInt16 denominator) {
    // Added in 32 bits so that a large change meets the limits instead of wrapping. The limits
    // also keep the cosine that PointInFrame divides by well away from zero.
    SInt32 skew = SInt32(SInt16(p->skew)) + skewChange;
    if (skew > kLargestFrameSkew) skew = kLargestFrameSkew;
    if (skew < -kLargestFrameSkew) skew = -kLargestFrameSkew;
    p->skew = UInt16(skew);
    p->length = CapSize(MaxUnsigned(NewSize(p->length, numerator, denominator), minimum));
    p->breadth = CapSize(breadth);
    p->lengthFraction = 0;
}

// Moves the pivot so that the bounding rectangle lies inside the coordinate range.
void KeepInRange(Placement* p) {
    // Measured with the pivot at 0 because mapped corners saturate at the coordinate limits, which
    // would hide an overhang. An upright frame of length 10000 at x 30000 would seem to end near
    // 32767; measured at 0 its right edge is 5000, so the pivot moves to 27767.
    Placement centred = *p;
    centred.pivot = {0, 0};
    Rect b;
    BoundPlacement(&b, centred);
    if (b.left < 0 && p->pivot.x < -32768 - b.left)
        p->pivot.x = SInt16(-32768 - b.left);
    else if (b.right > 0 && p->pivot.x > 32767 - b.right)
        p->pivot.x = SInt16(32767 - b.right);
    if (b.top < 0 && p->pivot.y < -32768 - b.top)
        p->pivot.y = SInt16(-32768 - b.top);
    else if (b.bottom > 0 && p->pivot.y > 32767 - b.bottom)
        p->pivot.y = SInt16(32767 - b.bottom);
}

SInt16 PointInFrame(const Placement& p, SInt16 dx, SInt16 dy) {
    APoint d = {dx, dy};
    RotatePoint(&d, UInt16(-p.baselineAngle));
    SInt32 x = d.x;
    SInt32 y = d.y;
    UInt16 h = p.breadth;
    if (p.skew != 0) {
        // A skewed frame is only breadth * cos(skew) high, and adding y * tan(skew) to x undoes
        // the lean. Rows outside that height are rejected before the shift is worked out.
        SInt16 c = Cos(p.skew);
        h = Scale14Unsigned(h, UInt16(c));
        if (y < -(h / 2) || y >= h - h / 2) return 0;
        x += ScaleSignedRounded(d.y, Sin(p.skew), UInt16(c));
    }
    // Half-open ranges that match the corners of QuadPlacement: length 4 covers -2..1 and length 5
    // covers -2..2.
    SInt32 left = -(p.length / 2);
    SInt32 top = -(h / 2);
    return left <= x && x < left + p.length && top <= y && y < top + h;
}

SInt16 PointInArc(const Placement& p, SInt16 dx, SInt16 dy) {
    UInt16 a;
    SInt32 r = XYtoPolar(&a, dx, dy);
    SInt32 radius = ArcPlacementOutsideRadius(p);
    if (r > radius || r <= radius - p.breadth) return 0;
    // Measures the angle from the start of the arc; the 16-bit subtraction wraps, so one unsigned
    // comparison also handles arcs that cross direction 0.
    UInt16 turned = IsWiddershinsPlacement(p) ? UInt16(a + p.skew / 2 - 0x4000)
                                              : UInt16(a + (p.skew - 1) / 2 + 0x4000);
    return UInt16(turned - p.baselineAngle) < p.skew;
}

} // namespace

void BoundPlacement(Rect* r, const Placement& p) {
    EmptyRectangle(r);
    SetUpPlacementMap(p);
    UInt16 xs[4] = {0, 0xFFFF, 0, 0xFFFF};
    UInt16 ys[4] = {0, 0, 0xFFFF, 0xFFFF};
    PlacementMap(xs, ys, 4);
    for (int i = 0; i < 4; ++i)
        AddToARectangle(r, SInt16(xs[i]), SInt16(ys[i]));
    // The corners alone miss the bulge of an arc between its ends.
    if (IsArcPlacement(p)) AddArcExtremes(r, p);
}

void BoundRightedPlacement(Rect* r, const Placement& p) {
    Placement upright = p;
    upright.baselineAngle = 0;
    upright.stretch = 4096;
    BoundPlacement(r, upright);
}

UInt16 MeasureRightedPlacement(UInt16* height, const Placement& p) {
    Rect r;
    BoundRightedPlacement(&r, p);
    *height = RectangleHeight(r);
    return RectangleWidth(r);
}

void PlacementCenter(APoint* center, const Placement& p) {
    // An arc's pivot is the centre of its circle, not of its visible shape, so only a frame can
    // answer without measuring.
    if (!IsArcPlacement(p)) {
        *center = p.pivot;
        return;
    }
    Rect r;
    BoundPlacement(&r, p);
    RectangleCenter(center, r);
}

void CenterPlacement(Placement* p, const APoint& point) {
    APoint c;
    PlacementCenter(&c, *p);
    p->pivot.x = CrementSigned(p->pivot.x, SInt32(point.x) - c.x);
    p->pivot.y = CrementSigned(p->pivot.y, SInt32(point.y) - c.y);
}

void GrabPlacement(Placement* p, UInt16 minimumSize, SInt16 skewChange, SInt16 halfSpanChange,
                   UInt16 lengthNumerator, UInt16 lengthDenominator, UInt16 breadthNumerator,
                   UInt16 breadthDenominator) {
    UInt16 minimum = MaxUnsigned(minimumSize, kSmallestPlacementSize);
    minimum = MinUnsigned(minimum, kLargestMinimumSize);
    UInt16 breadth = NewSize(p->breadth, breadthNumerator, breadthDenominator);
    breadth = MaxUnsigned(breadth, minimum);
    NormalizeType(p);
    if (IsArcPlacement(*p))
        GrabArc(p, minimum, breadth, halfSpanChange, lengthNumerator, lengthDenominator);
    else
        GrabFrame(p, minimum, breadth, skewChange, lengthNumerator, lengthDenominator);
    // Last, because the bounds depend on the final type, skew, length and breadth.
    KeepInRange(p);
}

void ValidatePlacement(Placement* p) {
    // Zero numerators and denominators leave the sizes to the limits alone, and the minimum of 0
    // is raised to kSmallestPlacementSize.
    GrabPlacement(p, 0, 0, 0, 0, 0, 0, 0);
}

SInt16 PointInPlacement(const Placement& p, const APoint& point) {
    // The stretch is undone before the shape tests rotate anything, so it acts along the
    // horizontal axis and not along the baseline. With stretch 8192 a distance of 300 becomes 150.
    SInt64 dx = SInt32(point.x) - p.pivot.x;
    SInt64 dy = SInt32(point.y) - p.pivot.y;
    // The stretch acts through its magnitude: mirrored content occupies the same box.
    SInt16 sx = SaturateSigned(DivideRoundedWide(dx * 4096, Abs(p.stretch)));
    SInt16 sy = SaturateSigned(dy);
    return IsArcPlacement(p) ? PointInArc(p, sx, sy) : PointInFrame(p, sx, sy);
}
