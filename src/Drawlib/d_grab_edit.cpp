#include "Drawlib/d_grab_edit.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_vertex.h"

#include <algorithm>

namespace {

constexpr UInt16 kLargestReach = 0x7FFF;

bool IsSizeHandle(SInt16 handle) {
    return handle >= kGrabTopLeft && handle <= kGrabBottomMiddle;
}

bool OneOf(SInt16 handle, SInt16 a, SInt16 b, SInt16 c) {
    return handle == a || handle == b || handle == c;
}

// A reach as the 8.8 factor the metrics hold; a reach past their range stays at its largest.
SInt16 ReachOf(UInt16 distance, UInt16 numerator, UInt16 unit) {
    return SInt16(MinUnsigned(ScaleUnsignedRounded(distance, numerator, unit), kLargestReach));
}

// The nearest multiple of the step, in angle units.
UInt16 SnapAngle(UInt16 angle, UInt16 step) {
    UInt16 t = UInt16(angle + step / 2);
    return UInt16(t - t % step);
}

void DragRotate(Placement* p, GrabMetrics* m, SInt16 dx, SInt16 dy) {
    UInt16 a;
    UInt16 r = XYtoPolar(&a, dx, dy);
    if (IsArcPlacement(*p)) {
        m->rotateReach = ReachOf(r, 256, ArcPlacementOutsideRadius(*p));
        a = UInt16(IsWiddershinsPlacement(*p) ? a - 0x4000 : a + 0x4000);
    } else {
        m->rotateReach = ReachOf(r, 512, p->length);
    }
    UInt16 angle = a;
    if (m->snapRightAngles != 0 || m->constrain != 0)
        angle = SnapAngle(a, m->snapRightAngles != 0 ? 0x4000 : 0x2000);
    p->baselineAngle = angle;
    m->rotateOffset = UInt16(a - angle);
}

void DragSlant(Placement* p, GrabMetrics* m, SInt16 gx, SInt16 gy) {
    SInt16 xs[kGrabHandleCount];
    SInt16 ys[kGrabHandleCount];
    PlacementGrabCoordinates(xs, ys, *p, *m);
    UInt16 a;
    UInt16 r = XYtoPolar(&a, SaturateSigned(SInt32(gx) - xs[kGrabRightMiddle]),
                         SaturateSigned(SInt32(gy) - ys[kGrabRightMiddle]));
    m->slantReach = ReachOf(r, 512, p->breadth);
    UInt16 skew = UInt16(a - p->baselineAngle + 0x4000);
    if (m->constrain != 0) skew = SnapAngle(skew, 0x2000);
    p->skew = skew;
}

void DragMove(Placement* p, const GrabMetrics& m, SInt16 dx, SInt16 dy) {
    if (m.constrain != 0) {
        if (Abs(dx) >= Abs(dy))
            dy = 0;
        else
            dx = 0;
    }
    p->pivot.x = CrementSigned(p->pivot.x, dx);
    p->pivot.y = CrementSigned(p->pivot.y, dy);
    ValidatePlacement(p);
}

// An arc's centre handle moves the arc by the mouse's displacement from the handle.
void DragArcCentre(Placement* p, const GrabMetrics& m, SInt16 gx, SInt16 gy) {
    SInt16 xs[kGrabHandleCount];
    SInt16 ys[kGrabHandleCount];
    PlacementGrabCoordinates(xs, ys, *p, m);
    DragMove(p, m, SaturateSigned(SInt32(gx) - xs[kGrabSlant]),
             SaturateSigned(SInt32(gy) - ys[kGrabSlant]));
}

// Adds the shift, given in the placement's own frame, to the pivot.
void ShiftPivot(Placement* p, SInt16 sx, SInt16 sy) {
    APoint shift = {sx, sy};
    RotatePoint(&shift, p->baselineAngle);
    p->pivot.x = CrementSigned(p->pivot.x, shift.x);
    p->pivot.y = CrementSigned(p->pivot.y, shift.y);
}

// Keeps the frame's edge opposite the dragged one in place: the pivot follows half the change
// of each size, along the slanted sides for the vertical part.
void KeepOppositeFrameEdge(Placement* p, SInt32 hx, SInt32 hy, UInt16 length0, UInt16 breadth0) {
    SInt32 sx = hx * ((SInt32(p->length) - length0) / 2);
    SInt16 sy = SaturateSigned(hy * ((SInt32(p->breadth) - breadth0) / 2));
    if (p->skew != 0) {
        sx -= Scale14Signed(sy, Sin(p->skew));
        sy = Scale14Signed(sy, Cos(p->skew));
    }
    ShiftPivot(p, SaturateSigned(sx), sy);
}

// A constrained drag of a frame's edge middle brings the dragged size to a multiple of half the
// other size.
void QuantizeFrameEdge(Placement* p, SInt16 handle, UInt16 length0, UInt16 breadth0) {
    if (handle == kGrabTopMiddle || handle == kGrabBottomMiddle)
        p->breadth = QuantizeUnsigned(p->breadth, UInt16((length0 + 1) / 2));
    else
        p->length = QuantizeUnsigned(p->length, UInt16((breadth0 + 1) / 2));
}

// The radial changes of an arc's drag: o of the outside radius, n of the inner edge. j is the
// handle code with top and bottom exchanged for a clockwise arc.
void ArcRadialChange(const Placement& p, const GrabMetrics& m, int j, SInt32 b, SInt32* o,
                     SInt32* n) {
    SInt16 radius = SInt16(ArcPlacementOutsideRadius(p));
    SInt16 inner = SaturateSigned(SInt32(radius) - p.breadth);
    SInt16 change = SaturateSigned(b);
    *o = 0;
    *n = 0;
    if (j == 0 || j == 1) {
        if (m.constrain != 0) *o = ScaleSignedRounded(change, radius, UInt16(inner));
        *n = b;
    } else if (j == 2 || j == 3 || j == 7) {
        *o = b;
        *n = ScaleSignedRounded(change, inner, UInt16(radius));
    } else if (j == 5) {
        if (m.fromCentre != 0) {
            b = std::min<SInt32>(b, p.breadth / 2);
            *o = -b;
        }
        *n = b;
    }
}

// A constrained drag of an arc's edge middle: the dragged edge's radius to a multiple of a
// quarter of the radius (of the breadth, about the centre), or the span to whole quarter turns.
void QuantizeArcEdge(Placement* p, const GrabMetrics& m, int j, UInt16 radius0, UInt16 breadth0) {
    SInt32 quantum = (j == 5 && m.fromCentre != 0) ? breadth0 / 4 : radius0 / 4;
    SInt32 radius = ArcPlacementOutsideRadius(*p);
    SInt32 inner = radius - p->breadth;
    if (j % 2 == 0) {
        p->skew = QuantizeUnsigned(p->skew, 0x4000);
    } else {
        if (j == 7) {
            radius = MinUnsigned(QuantizeUnsigned(UInt16(radius), UInt16(quantum)), 0x7FFF);
            inner = DivideRoundedWide(SInt64(radius0 - breadth0) * radius, radius0);
        } else if (m.fromCentre != 0) {
            SInt32 band = QuantizeUnsigned(p->breadth, UInt16(2 * quantum));
            SInt32 middle = inner / 2 + radius / 2;
            radius = middle + band / 2;
            inner = middle - band / 2;
        } else {
            inner = QuantizeUnsigned(SaturateUnsigned(inner), UInt16(quantum));
        }
        p->breadth = SaturateUnsigned(radius - std::min(inner, radius - quantum));
    }
    SetArcPlacementLength(p, SaturateUnsigned(std::min<SInt32>(radius, 0x7FFF)));
    ValidatePlacement(p);
}

} // namespace

void DragGrabEditPlacement(Placement* p, GrabMetrics* metrics, SInt16 x, SInt16 y, SInt16 handle) {
    if (metrics->constrain != 0) metrics->constrain = 1;
    SInt16 gx = GridSigned(CrementSigned(x, -SInt32(metrics->grabDX)), metrics->grid);
    SInt16 gy = GridSigned(CrementSigned(y, -SInt32(metrics->grabDY)), metrics->grid);
    SInt16 dx = SaturateSigned(SInt32(gx) - p->pivot.x);
    SInt16 dy = SaturateSigned(SInt32(gy) - p->pivot.y);
    if (handle == kGrabRotate)
        DragRotate(p, metrics, dx, dy);
    else if (handle == kGrabSlant && IsArcPlacement(*p))
        DragArcCentre(p, *metrics, gx, gy);
    else if (handle == kGrabSlant)
        DragSlant(p, metrics, gx, gy);
    else if (handle == kGrabPivot)
        DragMove(p, *metrics, dx, dy);
    else if (IsArcPlacement(*p))
        DragArcPlacement(p, *metrics, dx, dy, handle);
    else
        DragParaPlacement(p, *metrics, dx, dy, handle);
}

void DragParaPlacement(Placement* p, const GrabMetrics& metrics, SInt16 dx, SInt16 dy,
                       SInt16 handle) {
    if (!IsSizeHandle(handle)) return;
    APoint d = {dx, dy};
    RotatePoint(&d, UInt16(-p->baselineAngle));
    SInt32 x = d.x;
    SInt32 y = d.y;
    if (p->skew != 0) {
        SInt16 along = Normalize14Signed(d.y, Cos(p->skew));
        x += Scale14Signed(along, Sin(p->skew));
        y = along;
    }
    SInt32 length = p->length;
    SInt32 breadth = p->breadth;
    SInt32 u = OneOf(handle, 1, 3, 6) ? x - length + length / 2 : x + length / 2;
    SInt32 v = OneOf(handle, 2, 3, 7) ? y - breadth + breadth / 2 : y + breadth / 2;
    GrabParaPlacement(p, metrics, SaturateSigned(u), SaturateSigned(v), handle);
}

void GrabParaPlacement(Placement* p, const GrabMetrics& metrics, SInt16 a, SInt16 b,
                       SInt16 handle) {
    if (!IsSizeHandle(handle)) return;
    SInt32 da = a;
    SInt32 db = b;
    SInt32 hx = 1;
    SInt32 hy = 1;
    if (OneOf(handle, 0, 2, 4) || handle == 5 || handle == 7) hx = -1;
    if (OneOf(handle, 0, 1, 5) || handle == 4 || handle == 6) hy = -1;
    // The change of each size: the left and top edges grow the other way; an edge middle
    // leaves the size along its edge.
    da = (handle == 5 || handle == 7) ? 0 : hx * da;
    db = (handle == 4 || handle == 6) ? 0 : hy * db;
    if (metrics.fromCentre != 0) {
        da *= 2;
        db *= 2;
    }
    bool constrained = metrics.constrain != 0;
    UInt16 length0 = p->length;
    UInt16 breadth0 = p->breadth;
    if (constrained && handle <= kGrabBottomRight) {
        if (da > db)
            db = ScaleSignedRounded(SaturateSigned(da), SInt16(breadth0), length0);
        else
            da = ScaleSignedRounded(SaturateSigned(db), SInt16(length0), breadth0);
    }
    GrabPlacement(p, metrics.grid, 0, 0, UInt16(SaturateSigned(da)), 0, UInt16(SaturateSigned(db)),
                  0);
    if (constrained && handle > kGrabBottomRight) QuantizeFrameEdge(p, handle, length0, breadth0);
    if (metrics.fromCentre == 0) KeepOppositeFrameEdge(p, hx, hy, length0, breadth0);
    // The pivot's shift may carry the frame past the coordinate range.
    ValidatePlacement(p);
}

void DragArcPlacement(Placement* p, const GrabMetrics& metrics, SInt16 dx, SInt16 dy,
                      SInt16 handle) {
    if (!IsSizeHandle(handle)) return;
    UInt16 theta;
    SInt32 r = XYtoPolar(&theta, dx, dy);
    UInt16 span = p->skew;
    UInt16 e = UInt16(-(span / 2) - 0x4000);
    if (OneOf(handle, 1, 3, 6)) e = UInt16(e + span);
    SInt16 code = handle;
    if (IsWiddershinsPlacement(*p)) {
        e = UInt16(-e);
        code = SInt16(code + 8);
    }
    e = UInt16(e + p->baselineAngle);
    // The dragged handle on the inner edge: its radius is counted from there.
    if (OneOf(code, 2, 3, 7) || OneOf(code, 8, 9, 13)) r += p->breadth;
    SInt32 radius = ArcPlacementOutsideRadius(*p);
    GrabArcPlacement(p, metrics, SInt16(UInt16(theta - e)), SaturateSigned(r - radius), handle);
}

void GrabArcPlacement(Placement* p, const GrabMetrics& metrics, SInt16 a, SInt16 b, SInt16 handle) {
    if (!IsSizeHandle(handle)) return;
    bool fromCentre = metrics.fromCentre != 0;
    bool constrained = metrics.constrain != 0;
    SInt32 c = fromCentre ? a : a / 2;
    // d: the way the baseline turns so that the end opposite the dragged one stays.
    SInt32 d = IsWiddershinsPlacement(*p) ? -1 : 1;
    if (OneOf(handle, 0, 2, 4) || handle == 5 || handle == 7) d = -d;
    c = (handle == 5 || handle == 7) ? 0 : c * d;
    int j = handle ^ (IsWiddershinsPlacement(*p) ? 0 : 2);
    UInt16 radius0 = ArcPlacementOutsideRadius(*p);
    UInt16 breadth0 = p->breadth;
    SInt32 o;
    SInt32 n;
    ArcRadialChange(*p, metrics, j, b, &o, &n);
    if (constrained && j <= 3) c = 0;
    UInt16 span0 = p->skew;
    GrabPlacement(p, metrics.grid, 0, SaturateSigned(c), UInt16(SaturateSigned(o)), 0,
                  UInt16(SaturateSigned(o - n)), 0);
    if (constrained && j > 3) QuantizeArcEdge(p, metrics, j, radius0, breadth0);
    if (!fromCentre) {
        SInt32 turn = d * ((SInt32(p->skew) - span0) / 2);
        p->baselineAngle = UInt16(p->baselineAngle + turn);
    }
    // The turn may carry the arc past the coordinate range.
    ValidatePlacement(p);
}
