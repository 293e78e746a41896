/*
 * Carries points of the design square, 0..0xFFFF on both axes, into a frame or an arc, and
 * converts between an arc's stored length and its outside radius. Setting up a placement fills
 * mapData and the direction mask and picks one of three map functions; PlacementMap then calls
 * whichever was picked last, so set-up and mapping must not be separated by another set-up. An
 * upright frame needs only an offset and a scale, a turned or skewed one blends its four corners,
 * and an arc reads x as angle and y as radius. Sub-placements use the same prepared values to find
 * the centre of a portion.
 */
#include "Drawlib/d_placement_map.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_trig.h"

#include <cstring>

UInt16 mapData[8];
UInt16 counterclockwiseMask;
PlacementMapFunction theMapFunction = RectanglePlacementMap;

namespace {

// Slots of mapData in the placement's layout, as the arc map uses them.
enum { kRadius = 0, kBreadth = 1, kPivotX = 2, kPivotY = 3, kStartAngle = 4, kSpan = 5 };

constexpr UInt32 kLongestArcProduct = kArcUnitsPerRadian * 65536;

// Turns an offset from the pivot by the angle, rounding as RotateVertices does.
void TurnOffset(SInt64* dx, SInt64* dy, UInt16 angle) {
    if (angle == 0) return;
    SInt16 c = Cos(angle);
    SInt16 s = Sin(angle);
    // Sine and cosine are fixed point with 16384 as 1. Both results are formed before either input
    // is overwritten, because each needs both old values.
    SInt64 x = DivideRoundedWide(*dx * c, 16384) - DivideRoundedWide(*dy * s, 16384);
    SInt64 y = DivideRoundedWide(*dy * c, 16384) + DivideRoundedWide(*dx * s, 16384);
    *dx = x;
    *dy = y;
}

// Length and fraction of an arc whose middle line spans the product span * radius.
void SetArcLengthFromProduct(Placement* p, UInt32 product) {
    // A length that needs more than 16 bits is held at the largest value, and the radius can then
    // no longer be recovered from it.
    if (product >= kLongestArcProduct) {
        p->length = 0xFFFF;
        p->lengthFraction = 0;
        return;
    }
    p->length = UInt16(product / kArcUnitsPerRadian);
    // The remainder in 256ths of a unit: product 1048215 is 100 * 10430 + 5215, giving length 100
    // and fraction 128.
    p->lengthFraction = UInt8(((product % kArcUnitsPerRadian) * 256) / kArcUnitsPerRadian);
}

// (value * factor + 0x8000) >> 16: a design coordinate scaled into 0..factor.
UInt16 ScaleDesign(UInt16 value, UInt16 factor) {
    // The product plus the rounding term fits in 32 unsigned bits even for two values of 0xFFFF.
    // With factor 99, 0 gives 0, 0x8000 gives 50 and 0xFFFF gives 99.
    return UInt16((UInt32(value) * factor + 0x8000) >> 16);
}

// Applies the widdershins mask: x for a clockwise arc, -x for a widdershins arc (16 bits).
UInt16 Directed(UInt16 x, UInt16 mask) {
    // With mask 0xFFFF this inverts the bits and adds 1, which is two's complement negation; with
    // mask 0 it changes nothing.
    return UInt16((x ^ mask) - mask);
}

// r * trig / (1 << shift), rounded half away from zero.
SInt32 ScaleByTrig(SInt32 r, SInt32 trig, int shift) {
    SInt32 product = r * trig;
    SInt32 half = 1 << (shift - 1);
    // Negative products are rounded as positive ones and negated, because a plain shift would
    // round halves towards positive infinity: -1.5 becomes -2, as 1.5 becomes 2.
    return product < 0 ? -((half - product) >> shift) : (product + half) >> shift;
}

void SetUpFrameMap(const Placement& p) {
    APoint c[4];
    QuadPlacement(c, p);
    counterclockwiseMask = 0;
    if (p.stretch < 0 || p.baselineAngle != 0 || p.skew != 0) {
        // Each edge is kept as its left end and the step to its right end, limited to signed 16
        // bits because QuadPlacementMap reads every slot back as signed.
        const SInt32 values[8] = {c[0].x, c[0].y, c[1].x - c[0].x, c[1].y - c[0].y,
                                  c[2].x, c[2].y, c[3].x - c[2].x, c[3].y - c[2].y};
        for (int i = 0; i < 8; ++i)
            mapData[i] = UInt16(SaturateSigned(values[i]));
        theMapFunction = QuadPlacementMap;
        return;
    }
    mapData[0] = UInt16(c[0].x);
    mapData[1] = UInt16(c[0].y);
    // Corner differences, so already width - 1 and height - 1; read back as unsigned, they can
    // span the whole coordinate range.
    mapData[2] = UInt16(c[1].x - c[0].x);
    mapData[3] = UInt16(c[2].y - c[0].y);
    theMapFunction = RectanglePlacementMap;
}

void SetUpArcMap(const Placement& p) {
    UInt16 radius = ArcPlacementOutsideRadius(p);
    UInt16 offset = UInt16(p.skew / 2 + 0x4000);
    // Copies the pivot into the slots where the arc map expects it; the radius, breadth, angle and
    // span slots are overwritten below. This relies on the field order of Placement.
    std::memcpy(mapData, &p, sizeof mapData);
    if (IsWiddershinsPlacement(p)) {
        // Design y 0 lies on the inner edge of a widdershins arc and the radius grows with y,
        // while a clockwise arc starts at the outer edge and shrinks. At angle 0 with span 0x4000
        // the angles run from 0x6000 down here, and from 0xA000 up for a clockwise arc.
        mapData[kRadius] = DecrementUnsigned(radius, p.breadth);
        counterclockwiseMask = 0xFFFF;
        mapData[kStartAngle] = UInt16(p.baselineAngle + offset);
    } else {
        mapData[kRadius] = radius;
        counterclockwiseMask = 0;
        mapData[kStartAngle] = UInt16(p.baselineAngle - offset);
    }
    mapData[kBreadth] = DecrementUnsigned(p.breadth, 1);
    mapData[kSpan] = DecrementUnsigned(p.skew, 1);
    theMapFunction = ArcPlacementMap;
}

} // namespace

static_assert(sizeof mapData == sizeof(Placement));

void QuadPlacement(APoint corners[4], const Placement& p) {
    SInt32 w = p.length;
    SInt32 h = p.breadth;
    SInt64 left = -(w / 2);
    // Corners are the first and last covered positions, so width 4 gives -2..1; an empty side
    // collapses to one point instead of running backwards.
    SInt64 right = w == 0 ? left : left + w - 1;
    SInt64 top = -(h / 2);
    SInt64 bottom = h == 0 ? top : top + h - 1;
    SInt64 xs[4] = {left, right, left, right};
    SInt64 ys[4] = {top, top, bottom, bottom};
    if (p.skew != 0) {
        // The sides lean by the skew while keeping their length.
        SInt16 half = SInt16(h / 2);
        // The top corners move right by f and down by g, the bottom ones the opposite way. With
        // half 50 and a skew of 60 degrees f is 43 and g is 25, so the height halves.
        SInt16 f = Scale14Signed(half, Sin(p.skew));
        SInt16 g = SInt16(half - Scale14Signed(half, Cos(p.skew)));
        for (int i = 0; i < 4; ++i) {
            SInt32 sign = i < 2 ? 1 : -1;
            xs[i] += sign * f;
            ys[i] += sign * g;
        }
    }
    for (int i = 0; i < 4; ++i) {
        TurnOffset(&xs[i], &ys[i], p.baselineAngle);
        corners[i] = {SaturateSigned(p.pivot.x + xs[i]), SaturateSigned(p.pivot.y + ys[i])};
    }
}

UInt16 ArcPlacementOutsideRadius(const Placement& p) {
    UInt32 span = p.skew;
    // Without a span there is no middle radius to derive, and the division below would be by zero.
    if (span == 0) return UInt16(p.breadth / 2);
    UInt32 t = (UInt32(p.lengthFraction) * kArcUnitsPerRadian) >> 8;
    // Inverts the length formula, rounds to the nearest middle radius and adds half the breadth.
    // Span 16384, length 157, fraction 0 and breadth 20 give middle radius 100 and outside radius
    // 110.
    UInt32 r = (UInt32(p.length) * kArcUnitsPerRadian + t + span / 2) / span + p.breadth / 2;
    return r > 0xFFFF ? 0xFFFF : UInt16(r);
}

void SetArcPlacementLength(Placement* p, UInt16 outsideRadius) {
    // The stored length follows the middle of the band, so the skew and breadth must already have
    // their final values.
    UInt16 middle = DecrementUnsigned(outsideRadius, p->breadth / 2);
    SetArcLengthFromProduct(p, UInt32(p->skew) * middle);
}

void SetUpPlacementMap(const Placement& p) {
    if (IsArcPlacement(p))
        SetUpArcMap(p);
    else
        SetUpFrameMap(p);
}

void PlacementMap(UInt16* xs, UInt16* ys, UInt16 count) {
    theMapFunction(xs, ys, count);
}

void RectanglePlacementMap(UInt16* xs, UInt16* ys, UInt16 count) {
    const SInt32 left = SInt16(mapData[0]);
    const SInt32 top = SInt16(mapData[1]);
    const UInt16 width = mapData[2];
    const UInt16 height = mapData[3];
    for (UInt16 i = 0; i < count; ++i) {
        xs[i] = UInt16(SaturateSigned(left + ScaleDesign(xs[i], width)));
        ys[i] = UInt16(SaturateSigned(top + ScaleDesign(ys[i], height)));
    }
}

void QuadPlacementMap(UInt16* xs, UInt16* ys, UInt16 count) {
    SInt32 d[8];
    for (int k = 0; k < 8; ++k)
        d[k] = SInt16(mapData[k]);
    // Halved design coordinates keep the products with 16-bit edge deltas within 32 bits; the
    // span between the two edge points may be wider than 16 bits, so that product is 64-bit.
    auto along = [](SInt32 from, SInt32 delta, SInt32 t) {
        return from + ((t * delta * 2 + 0x8000) >> 16);
    };
    auto across = [](SInt32 from, SInt32 to, SInt32 t) {
        return from + SInt32((SInt64(t) * (to - from) * 2 + 0x8000) >> 16);
    };
    for (UInt16 i = 0; i < count; ++i) {
        SInt32 u = xs[i] >> 1;
        SInt32 v = ys[i] >> 1;
        // Finds the point at u on the top edge and on the bottom edge, then goes from one to the
        // other by v.
        SInt32 tx = along(d[0], d[2], u);
        SInt32 ty = along(d[1], d[3], u);
        SInt32 bx = along(d[4], d[6], u);
        SInt32 by = along(d[5], d[7], u);
        xs[i] = UInt16(SaturateSigned(across(tx, bx, v)));
        ys[i] = UInt16(SaturateSigned(across(ty, by, v)));
    }
}

void ArcPlacementMap(UInt16* xs, UInt16* ys, UInt16 count) {
    const UInt16 mask = counterclockwiseMask;
    const UInt16 radius0 = mapData[kRadius];
    const UInt16 breadth = mapData[kBreadth];
    const SInt32 px = SInt16(mapData[kPivotX]);
    const SInt32 py = SInt16(mapData[kPivotY]);
    const UInt16 start = mapData[kStartAngle];
    const UInt16 span = mapData[kSpan];
    for (UInt16 i = 0; i < count; ++i) {
        UInt16 angle = UInt16(start + Directed(ScaleDesign(xs[i], span), mask));
        UInt16 r = UInt16(radius0 - Directed(ScaleDesign(ys[i], breadth), mask));
        int shift = 14;
        if (r >= 0x8000) {
            // Halving the radius and the divisor together keeps the scale and loses only the
            // lowest bit.
            r >>= 1;
            shift = 13;
        }
        xs[i] = UInt16(SaturateSigned(px + ScaleByTrig(r, Cos(angle), shift)));
        ys[i] = UInt16(SaturateSigned(py + ScaleByTrig(r, Sin(angle), shift)));
    }
}

void SubPlacement(Placement* out, const MappingRange& range, const Placement& source) {
    Placement p = source;
    // The whole square is returned untouched; the scaling below starts from size - 1 and would
    // turn length 100 into 99.
    if ((range.left | range.top) == 0 && (range.width & range.height) == 0x8000) {
        *out = p;
        return;
    }
    SetUpPlacementMap(p);
    // The width counts in steps of two design units, 0x8000 being the whole square, so left +
    // width is already the middle: left 0x8000 with width 0x4000 gives 0xC001.
    UInt16 cu = UInt16(range.left + range.width + 1);
    UInt16 cv = UInt16(range.top + range.height + 1);
    if (IsArcPlacement(p)) {
        UInt16 mask = counterclockwiseMask;
        // The angle at the portion's middle, turned by the quarter that SetUpArcMap took off or
        // added, is the new baseline angle.
        p.baselineAngle = UInt16(mapData[kStartAngle] +
                                 Directed(UInt16(ScaleDesign(cu, mapData[kSpan]) + 0x4000), mask));
        p.skew = ScaleUnsignedRounded(DecrementUnsigned(source.skew, 1), range.width, 0x8000);
        // This radius already runs through the middle of the portion, so it gives the length
        // directly, and the pivot stays because the arcs share a centre.
        UInt16 r = UInt16(mapData[kRadius] - Directed(ScaleDesign(cv, mapData[kBreadth]), mask));
        SetArcLengthFromProduct(&p, UInt32(r) * p.skew);
    } else {
        UInt16 x = cu;
        UInt16 y = cv;
        PlacementMap(&x, &y, 1);
        // A frame is centred on its pivot, so the mapped middle of the portion becomes the new
        // pivot.
        p.pivot = {SInt16(x), SInt16(y)};
        p.length = ScaleUnsignedRounded(DecrementUnsigned(p.length, 1), range.width, 0x8000);
    }
    p.breadth = ScaleUnsignedRounded(DecrementUnsigned(p.breadth, 1), range.height, 0x8000);
    *out = p;
}

void ResetPlacementMap() {
    std::memset(mapData, 0, sizeof mapData);
    counterclockwiseMask = 0;
    // The rectangle map with zero offset and zero size needs no placement behind it.
    theMapFunction = RectanglePlacementMap;
}
