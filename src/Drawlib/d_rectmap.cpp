/*
 * Carries coordinates and placements from a source rectangle to a target. The simple maps take a
 * distance from the source's middle, scale it by target size over source size and add it to the
 * target's middle. RotangleMap does the same with quarter turns and mirroring, and also adjusts
 * angle, length, breadth and stretch. Intermediate values are mostly held in 64 bits, and
 * coordinates are pinned to 16 bits at the end.
 */
#include "Drawlib/d_rectmap.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_rect.h"

#include <utility>

namespace {

SInt16 CenterMap(SInt16 v, SInt16 s0, SInt16 s1, SInt16 t0, SInt16 t1) {
    SInt64 sourceMid = (SInt32(s0) + s1) / 2;
    SInt64 targetMid = (SInt32(t0) + t1) / 2;
    // Multiplying before dividing keeps the precision. From 0..100 to 0..50, v = 80 lies 30 from
    // the middle, 30 * 50 / 100 = 15, and the result is 25 + 15 = 40.
    SInt64 offset = DivideRoundedWide((v - sourceMid) * (SInt32(t1) - t0), SInt32(s1) - s0);
    return SaturateSigned(targetMid + offset);
}

SInt16 AverageMap(SInt16 v, SInt16 s0, SInt16 s1, SInt16 t0, SInt16 t1) {
    SInt64 offset =
        DivideRoundedWide(SInt64(v - AverageSigned(s0, s1)) * (SInt32(t1) - t0), SInt32(s1) - s0);
    return SaturateSigned(offset + AverageSigned(t0, t1));
}

// Length and fraction scaled by targetHeight / sourceExtent, saturating at 0x7FFF and 255.
void ScaleLength(Placement* p, SInt64 targetHeight, SInt64 sourceExtent) {
    // The length is a whole part plus 256ths. Length 10 with fraction 128, target 300 and source
    // 200 give n = 3000 + 150 = 3150, which comes out as 15 with fraction 192: 10.5 becomes 15.75.
    SInt64 n =
        SInt64(p->length) * targetHeight + ((SInt64(p->lengthFraction) * 256 * targetHeight) >> 16);
    if (sourceExtent <= 0 || (n >> 16) >= sourceExtent || n / sourceExtent > 0x7FFF) {
        p->length = 0x7FFF;
        p->lengthFraction = 255;
        return;
    }
    p->length = UInt16(n / sourceExtent);
    p->lengthFraction = UInt8((((n % sourceExtent) << 16) / sourceExtent) >> 8);
}

UInt16 ScaleBreadth(UInt16 breadth, SInt64 targetHeight, SInt64 sourceExtent) {
    if (sourceExtent <= 0) return 0x7FFF;
    SInt64 b = SInt64(breadth) * targetHeight / sourceExtent;
    return UInt16(b > 0x7FFF ? 0x7FFF : b);
}

} // namespace

SInt16 RectangleCenterMapX(SInt16 x, const Rect& s, const Rect& t) {
    return CenterMap(x, s.left, s.right, t.left, t.right);
}

SInt16 RectangleCenterMapY(SInt16 y, const Rect& s, const Rect& t) {
    return CenterMap(y, s.top, s.bottom, t.top, t.bottom);
}

void RectangleCenterMapPoint(APoint* p, const Rect& s, const Rect& t) {
    p->x = RectangleCenterMapX(p->x, s, t);
    p->y = RectangleCenterMapY(p->y, s, t);
}

void RectangleMapPoint(APoint* out, const APoint& p, const Rect& s, const Rect& t) {
    // The result is built in a local, so out may be the same point as p.
    APoint q;
    q.x = AverageMap(p.x, s.left, s.right, t.left, t.right);
    q.y = AverageMap(p.y, s.top, s.bottom, t.top, t.bottom);
    *out = q;
}

void RectangleMapPlacement(Placement* out, const Placement& p, const Rect& s, const Rect& t) {
    Placement q = p;
    RectangleMapPoint(&q.pivot, p.pivot, s, t);
    UInt16 sourceHeight = RectangleHeight(s);
    UInt16 targetHeight = RectangleHeight(t);
    q.length = ScaleUnsignedRounded(p.length, targetHeight, sourceHeight);
    // Breadth follows the heights as well, so a change in the rectangle's width alone leaves it as
    // it was.
    q.breadth = ScaleUnsignedRounded(p.breadth, targetHeight, sourceHeight);
    *out = q;
}

void FitRectangle(Rect* out, const Rect& shape, const Rect& bounds) {
    UInt16 sw = RectangleWidth(shape);
    UInt16 sh = RectangleHeight(shape);
    UInt32 rx = DivideUnsignedRoundedLong(UInt32(RectangleWidth(bounds)) << 16, sw);
    UInt32 ry = DivideUnsignedRoundedLong(UInt32(RectangleHeight(bounds)) << 16, sh);
    // The smaller 16.16 ratio lets both sides fit. A 200 x 100 shape in 100 x 100 bounds has
    // ratios 0.5 and 1.0, so it becomes 100 x 50. The 64-bit type holds the products below.
    UInt64 r = rx < ry ? rx : ry;
    APoint c;
    RectangleCenter(&c, bounds);
    SetRectangle(out, c.x, c.y, SaturateUnsigned(SInt64((r * sw + 0x8000) >> 16)),
                 SaturateUnsigned(SInt64((r * sh + 0x8000) >> 16)));
}

void RotangleMap(Placement* out, const Placement& in, const Rect& s, const Rotangle& t) {
    Placement p = in;
    SInt32 hw = (SInt32(s.right) - s.left) >> 1;
    SInt32 hh = (SInt32(s.bottom) - s.top) >> 1;
    SInt64 px = SInt32(p.pivot.x) - (s.left + hw);
    SInt64 py = SInt32(p.pivot.y) - (s.top + hh);

    // The low two bits of the rotation count quarter turns: 1 gives 0x4000, 3 gives 0xC000.
    UInt16 turn = UInt16((t.rotation & 3) << 14);
    // Mirroring is held in the sign of the stretch, so a placement that is already negative comes
    // out positive from a mirrored target.
    SInt32 stretch = t.mirror ? -SInt32(p.stretch) : p.stretch;
    bool mirrored = stretch < 0;
    p.baselineAngle = UInt16(mirrored ? p.baselineAngle - turn : p.baselineAngle + turn);

    bool halfTurn = turn == 0x8000 || turn == 0xC000;
    bool quarterTurn = turn == 0x4000 || turn == 0xC000;
    SInt64 divX = (mirrored != halfTurn) ? -hw : hw;
    SInt64 divY = (turn == 0x4000 || turn == 0x8000) ? -hh : hh;
    SInt64 sx = RectangleWidth(s);
    SInt64 sy = RectangleHeight(s);
    // A quarter turn exchanges the axes, and the divisors' signs set the direction. Unmirrored,
    // with a 100 x 40 source and a 40 x 100 target both at the origin, one turn takes (90, 20) to
    // (20, 90).
    if (quarterTurn) {
        std::swap(px, py);
        std::swap(divX, divY);
        std::swap(sx, sy);
    }

    // A source narrower than 2 units has no half size to divide by: it maps to the centre.
    SInt32 halfW = (SInt32(t.rect.right) - t.rect.left) >> 1;
    SInt32 halfH = (SInt32(t.rect.bottom) - t.rect.top) >> 1;
    p.pivot.x = SaturateSigned(DivideTruncatedWide(px * halfW, divX) + t.rect.left + halfW);
    p.pivot.y = SaturateSigned(DivideTruncatedWide(py * halfH, divY) + t.rect.top + halfH);

    SInt64 targetWidth = RectangleWidth(t.rect);
    SInt64 targetHeight = RectangleHeight(t.rect);
    // sy is the source side that ends up vertical, which after a quarter turn is the source's
    // width.
    ScaleLength(&p, targetHeight, sy);
    p.breadth = ScaleBreadth(p.breadth, targetHeight, sy);

    // The stretch carries the difference between the horizontal and vertical ratios.
    SInt64 magnitude = stretch < 0 ? -SInt64(stretch) : stretch;
    // From 100 x 100 to 200 x 100 the stretch doubles. An empty source side or target height
    // leaves it unscaled, which avoids dividing by zero.
    if (sx > 0 && targetHeight > 0) magnitude = (magnitude * targetWidth / sx) * sy / targetHeight;
    if (magnitude > 0x7FFF) magnitude = 0x7FFF;
    p.stretch = SInt16(mirrored ? -magnitude : magnitude);
    *out = p;
}
