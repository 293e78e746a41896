/*
 * Edits placements in place, treating a frame as a box turned about its pivot and an arc as a band
 * with an outside radius and a span. Angles are 16-bit with 65536 to the full turn, so their sums
 * wrap as directions do. The public edits work out new measures and finish with ValidatePlacement,
 * ProportionPlacement by way of ResizePlacement; the local helpers leave validation to them.
 */
#include "Drawlib/d_edit.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_vertex.h"

namespace {

// Spans a resize or a type change may produce before validation evens them.
constexpr UInt16 kLargestEditSpan = 64625;

UInt16 ClampSpan(UInt16 span) {
    return MinUnsigned(MaxUnsigned(span, kSmallestArcSpan), kLargestEditSpan);
}

// Pivot shift of an anchored resize along one side: code 0 keeps the near edge, 1 the middle,
// 2 the far edge.
SInt32 AnchorShift(UInt8 code, SInt32 half) {
    if (code == 0) return half;
    if (code == 2) return -half;
    return 0;
}

void ResizeFrame(Placement* p, UInt16 newLength, UInt16 newBreadth, UInt8 mode) {
    UInt8 vertical = mode & 0x0F;
    UInt8 horizontal = (mode >> 4) & 0x0F;
    SInt32 dx = 0;
    SInt32 dy = 0;
    if (vertical <= 2) {
        // The pivot is the frame's middle, so an edge stays put when the pivot moves by half the
        // growth: breadth 100 to 120 with the top kept shifts it down by 10. The old breadth must
        // be read before it is replaced.
        dy = AnchorShift(vertical, (SInt32(newBreadth) - p->breadth) / 2);
        p->breadth = newBreadth;
    }
    if (horizontal <= 2) {
        dx = AnchorShift(horizontal, (SInt32(newLength) - p->length) / 2);
        p->length = newLength;
        p->lengthFraction = 0;
    }
    APoint shift = {SInt16(dx), SInt16(dy)};
    // The shift is measured along the frame's own axes and has to be turned with the frame before
    // it is added to the pivot.
    RotatePoint(&shift, p->baselineAngle);
    p->pivot.x = CrementSigned(p->pivot.x, shift.x);
    p->pivot.y = CrementSigned(p->pivot.y, shift.y);
}

// Exchanges the codes 0 and 2 of a nibble: a widdershins arc runs the other way round.
UInt8 ReverseAnchor(UInt8 code) {
    return code == 0 ? 2 : code == 2 ? 0 : code;
}

void ResizeArc(Placement* p, UInt16 newLength, UInt16 newBreadth, UInt8 mode) {
    UInt8 vertical = mode & 0x0F;
    UInt8 horizontal = (mode >> 4) & 0x0F;
    if (IsWiddershinsPlacement(*p)) {
        vertical = ReverseAnchor(vertical);
        horizontal = ReverseAnchor(horizontal);
    }
    if (vertical <= 2) {
        SInt32 db = SInt32(newBreadth) - p->breadth;
        // Breadth 100 to 140 at radius 500 gives a radius of 500 with the outer edge kept, 520
        // with the middle and 540 with the inner edge.
        SInt32 grow = vertical == 0 ? 0 : vertical == 1 ? db / 2 : db;
        SInt32 radius = SInt32(ArcPlacementOutsideRadius(*p)) + grow;
        if (radius < SInt32(newBreadth) + 4) radius = SInt32(newBreadth) + 4;
        p->breadth = newBreadth;
        SetArcPlacementLength(p, SaturateUnsigned(radius));
    }
    if (horizontal <= 2) {
        // The span grows in step with the length: span 16384 with length 1000 to 1500 gives 24576.
        // The baseline angle then turns by half the gain, 4096, to keep the arc's start in place
        // for code 0.
        UInt16 span = ClampSpan(ScaleUnsignedRounded(p->skew, newLength, p->length));
        SInt32 dA = (SInt32(span) - p->skew) / 2;
        p->skew = span;
        p->length = newLength;
        p->lengthFraction = 0;
        p->baselineAngle = UInt16(p->baselineAngle + AnchorShift(horizontal, dA));
    }
}

// The arc through the frame's bottom corners and the middle of its top edge, or, for a frame
// at least half as high as long, a band reaching below the centre.
void FrameToArc(Placement* p) {
    UInt16 b = p->length / 2;
    UInt16 span;
    UInt16 radius;
    if (p->breadth >= b) {
        // Length 200 and breadth 150 give radius 100 with the ends 50 below the centre: the ratio
        // is 8192 (0.5), its arcsine 30 degrees and the span 240 degrees. Capping v at b holds the
        // ratio to 1.0.
        UInt16 v = MinUnsigned(UInt16(p->breadth - b), b);
        SInt16 ratio = b == 0 ? 0 : SInt16(Normalize14Unsigned(v, b));
        // At ratio 1.0 a plain sum would wrap to 0; the saturating one gives 65535, which
        // ClampSpan lowers to 64625.
        span = ClampSpan(IncrementUnsigned(UInt16(2 * Arcsin(ratio)), 0x8000));
        radius = b;
    } else {
        // theta is the slope from a bottom corner to the middle of the top edge, and the arc spans
        // four times that. Length 200 and breadth 50 give about 106 degrees and a radius of 125.
        UInt16 theta = Arctan(SInt16(b), SInt16(p->breadth));
        span = UInt16(4 * theta);
        radius = ScaleUnsignedRounded(b, 16384, UInt16(Sin(UInt16(2 * theta))));
    }
    p->skew = span;
    p->breadth = MinUnsigned(p->breadth, UInt16(3 * (radius >> 2)));
    p->placementType = ClockwiseArc;
    SetArcPlacementLength(p, radius);
}

void ComplementArc(Placement* p) {
    p->placementType = IsWiddershinsPlacement(*p) ? ClockwiseArc : WiddershinsArc;
    if (p->skew <= 0x8000) return;
    // The rest of the circle, less 2048 units, and never less than the smallest span.
    UInt16 radius = ArcPlacementOutsideRadius(*p);
    // A span of 49152 becomes 63488 - 49152 = 14336. The inner minimum keeps a span above 0xF800
    // from wrapping to a large one.
    p->skew = MaxUnsigned(UInt16(0xF800 - MinUnsigned(p->skew, 0xF800)), kSmallestArcSpan);
    SetArcPlacementLength(p, radius);
}

void ComplementFrame(Placement* p) {
    // Signed distance from the diagonal of the angle's quadrant: 0x1800 gives -0x800 and is
    // mirrored to 0xE800, while 0 gives -0x2000 and takes the move below.
    SInt16 d = SInt16((p->baselineAngle & 0x3FFF) - 0x2000);
    if (Abs(d) <= 0x1000) {
        p->baselineAngle = UInt16(-p->baselineAngle);
        p->skew = UInt16(-p->skew);
        return;
    }
    SInt64 e = p->breadth + p->breadth / 8;
    UInt16 down = UInt16(p->baselineAngle + 0x4000);
    p->pivot.x = SaturateSigned(p->pivot.x + DivideRoundedWide(e * Cos(down), 16384));
    p->pivot.y = SaturateSigned(p->pivot.y + DivideRoundedWide(e * Sin(down), 16384));
}

} // namespace

void BuildRectanglePlacement(Placement* p, const Rect& r, UInt16 stretch) {
    UInt16 w = RectangleWidth(r);
    UInt16 h = RectangleHeight(r);
    p->placementType = RectFrame;
    p->baselineAngle = 0;
    p->skew = 0;
    p->stretch = SInt16(stretch);
    p->lengthFraction = 0;
    p->breadth = h;
    p->pivot.y = CrementSigned(r.top, h / 2);
    p->pivot.x = CrementSigned(r.left, w / 2);
    // A stretch of 4096 is 1.0, so a width of 300 at stretch 6144 gives length 200.
    p->length = ScaleUnsignedRounded(w, 4096, stretch);
    ValidatePlacement(p);
}

void ScalePlacement(Placement* p, UInt16 numerator, UInt16 denominator) {
    p->length = ScaleUnsignedRounded(p->length, numerator, denominator);
    p->lengthFraction = 0;
    p->breadth = ScaleUnsignedRounded(p->breadth, numerator, denominator);
    ValidatePlacement(p);
}

void FitPlacementToRectangle(Placement* p, const Rect& r) {
    APoint c;
    RectangleCenter(&c, r);
    Rect b;
    BoundPlacement(&b, *p);
    UInt16 rw = RectangleWidth(r);
    UInt16 rh = RectangleHeight(r);
    UInt16 bw = RectangleWidth(b);
    UInt16 bh = RectangleHeight(b);
    // The smaller of the two ratios decides, or the other side would stick out: a 200 by 100
    // rectangle and 100 by 80 bounds give 2.0 and 1.25, so the scale is 100 / 80.
    if (DivideUnsignedLong(UInt32(rw) << 16, bw) < DivideUnsignedLong(UInt32(rh) << 16, bh))
        ScalePlacement(p, rw, bw);
    else
        ScalePlacement(p, rh, bh);
    CenterPlacement(p, c);
    ValidatePlacement(p);
}

void ProportionPlacement(Placement* p, UInt16 widthRatio, UInt16 heightRatio, UInt8 resizeMode) {
    UInt16 length = p->length;
    UInt16 breadth = p->breadth;
    UInt32 current = DivideUnsignedLong(UInt32(breadth) << 16, length);
    UInt32 wanted = DivideUnsignedLong(UInt32(heightRatio) << 16, widthRatio);
    // Length 400 and breadth 100 brought to 2 : 1 compare as 0.25 against 0.5, so the length drops
    // to 200.
    if (current < wanted)
        length = ScaleUnsignedRounded(breadth, widthRatio, heightRatio);
    else
        breadth = ScaleUnsignedRounded(length, heightRatio, widthRatio);
    ResizePlacement(p, length, breadth, resizeMode);
}

void ResizePlacement(Placement* p, UInt16 newLength, UInt16 newBreadth, UInt8 resizeMode) {
    if (IsArcPlacement(*p))
        ResizeArc(p, newLength, newBreadth, resizeMode);
    else
        ResizeFrame(p, newLength, newBreadth, resizeMode);
    ValidatePlacement(p);
}

void ChangePlacementType(Placement* p, UInt8 newType) {
    Placement wanted = *p;
    wanted.placementType = newType;
    APoint c;
    PlacementCenter(&c, *p);
    if (IsFramePlacement(wanted) && IsArcPlacement(*p)) {
        UInt16 height;
        p->length = MeasureRightedPlacement(&height, *p);
        p->breadth = height;
        p->skew = 0;
    } else if (IsArcPlacement(wanted) && IsFramePlacement(*p)) {
        FrameToArc(p);
    }
    p->placementType = newType;
    ValidatePlacement(p);
    // The centre was taken before the shape changed; validating first lets the move work on the
    // final measures.
    CenterPlacement(p, c);
    ValidatePlacement(p);
}

void ComplementPlacement(Placement* p) {
    if (IsArcPlacement(*p))
        ComplementArc(p);
    else
        ComplementFrame(p);
    ValidatePlacement(p);
}
