/*
 * Changes a placement's pivot, size and angle in place when something it depends on changes.
 * LayoutEditPlacement scales the pivot and leaves the size to LayoutResizePlacement.
 * GroupEditPlacement runs that same layout edit in the old frame's own coordinates, using
 * PivotEditPlacement to turn in and out of them. LikewiseEditPlacement instead applies the
 * difference between two other placements.
 */
#include "Drawlib/d_layout_edit.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_vertex.h"

namespace {

// a * b / c rounded half away from zero, with 16-bit operands of either sign.
SInt64 ScaleRounded(SInt64 a, SInt64 b, SInt64 c) {
    return DivideRoundedWide(a * b, c);
}

void MovePivot(Placement* p, SInt32 dx, SInt32 dy) {
    p->pivot.x = CrementSigned(p->pivot.x, dx);
    p->pivot.y = CrementSigned(p->pivot.y, dy);
}

} // namespace

void LayoutEditPlacement(Placement* p, UInt16* extra, UInt16 oldWidth, UInt16 oldHeight,
                         UInt16 newWidth, UInt16 newHeight, SInt16 mode) {
    // Modes 3 and 4 leave the pivot alone and resize as 1 and 2 do; 0 to 2 scale the pivot first.
    // With a width going from 200 to 300, a pivot x of 100 becomes 150.
    if (mode > 2) {
        mode = SInt16(mode - 2);
    } else {
        p->pivot.x = SaturateSigned(ScaleRounded(p->pivot.x, newWidth, oldWidth));
        p->pivot.y = SaturateSigned(ScaleRounded(p->pivot.y, newHeight, oldHeight));
    }
    if (mode != 0) LayoutResizePlacement(p, extra, oldWidth, oldHeight, newWidth, newHeight, mode);
    ValidatePlacement(p);
}

void LayoutResizePlacement(Placement* p, UInt16* extra, UInt16 oldWidth, UInt16 oldHeight,
                           UInt16 newWidth, UInt16 newHeight, SInt16 mode) {
    // K / D is the smaller of the two ratios, X / D and Y / D the horizontal and vertical ones.
    UInt32 rx = DivideUnsignedLong(UInt32(newWidth) << 16, oldWidth);
    UInt32 ry = DivideUnsignedLong(UInt32(newHeight) << 16, oldHeight);
    UInt16 d, k, x, y;
    // From 200 x 100 to 300 x 120 the ratios are 1.5 and 1.2, so D is 100 and K 120; X becomes 300
    // * 100 / 200 = 150, and X / D is again 1.5.
    if (rx > ry) {
        d = oldHeight;
        k = newHeight;
        x = SaturateUnsigned(ScaleRounded(newWidth, oldHeight, oldWidth));
        y = newHeight;
    } else {
        d = oldWidth;
        k = newWidth;
        x = newWidth;
        y = SaturateUnsigned(ScaleRounded(newHeight, oldWidth, oldHeight));
    }
    UInt16 lengthNumerator = k;
    UInt16 breadthNumerator = k;
    if (mode == 2 && IsFramePlacement(*p)) {
        // a: 0 for a horizontal placement, 0x4000 for a vertical one.
        UInt16 a = Abs(SInt16(p->baselineAngle * 2)) / 2;
        // The two weights add up to 0x4000, so a slanted frame gets a mix of X and Y. Doubling the
        // angle in 16 bits drops half turns: 0x8000 counts as horizontal.
        UInt16 along = UInt16(0x4000 - a);
        lengthNumerator = IncrementUnsigned(Scale14Unsigned(x, along), Scale14Unsigned(y, a));
        breadthNumerator = IncrementUnsigned(Scale14Unsigned(x, a), Scale14Unsigned(y, along));
    }
    p->length = ScaleUnsignedRounded(p->length, lengthNumerator, d);
    p->breadth = ScaleUnsignedRounded(p->breadth, breadthNumerator, d);
    // Scaled by the smaller ratio even when length and breadth follow the two axes separately.
    if (extra) *extra = ScaleUnsignedRounded(*extra, k, d);
    ValidatePlacement(p);
}

void PivotEditPlacement(Placement* p, UInt16 numerator, UInt16 denominator, UInt16 angle, SInt16 px,
                        SInt16 py) {
    // Equal values mean no scaling, and 0 / 0 is how GroupEditPlacement asks for a turn alone, so
    // this test also keeps a zero denominator out of the division.
    if (numerator != denominator) {
        ScalePlacement(p, numerator, denominator);
        // Only the distance from the centre scales: at 3 / 2 about 10, a pivot at 30 goes to 10 +
        // 30 = 40.
        p->pivot.x = CrementSigned(
            px, SInt32(ScaleRounded(SInt32(p->pivot.x) - px, numerator, denominator)));
        p->pivot.y = CrementSigned(
            py, SInt32(ScaleRounded(SInt32(p->pivot.y) - py, numerator, denominator)));
    }
    p->baselineAngle = UInt16(p->baselineAngle + angle);
    RotateStretchedVertices(&p->pivot.x, &p->pivot.y, 1, angle, px, py, p->stretch, 4096);
    ValidatePlacement(p);
}

void GroupEditPlacement(Placement* p, UInt16* extra, const Placement& oldFrame,
                        const Placement& newFrame, SInt16 mode) {
    // The old frame's pivot goes to the origin before its angle is undone, because the turn is
    // about (0, 0). The way back runs in reverse order, turn and then move, with the new frame's
    // values.
    MovePivot(p, -SInt32(oldFrame.pivot.x), -SInt32(oldFrame.pivot.y));
    PivotEditPlacement(p, 0, 0, UInt16(-oldFrame.baselineAngle), 0, 0);
    LayoutEditPlacement(p, extra, oldFrame.length, oldFrame.breadth, newFrame.length,
                        newFrame.breadth, mode);
    PivotEditPlacement(p, 0, 0, newFrame.baselineAngle, 0, 0);
    MovePivot(p, newFrame.pivot.x, newFrame.pivot.y);
    ValidatePlacement(p);
}

void LikewiseEditPlacement(Placement* p, const Placement& before, const Placement& after) {
    MovePivot(p, SInt32(after.pivot.x) - before.pivot.x, SInt32(after.pivot.y) - before.pivot.y);
    // The 16-bit sum wraps, so turning back past zero works: 0x1000 + 0x1000 - 0x3000 gives
    // 0xF000.
    p->baselineAngle = UInt16(p->baselineAngle + after.baselineAngle - before.baselineAngle);
    if (IsArcPlacement(before)) {
        GrabPlacement(p, 1, 0, SInt16(after.skew / 2 - before.skew / 2),
                      ArcPlacementOutsideRadius(after), ArcPlacementOutsideRadius(before),
                      after.breadth, before.breadth);
    } else {
        GrabPlacement(p, 1, SInt16(after.skew - before.skew), 0, after.length, before.length,
                      after.breadth, before.breadth);
    }
}
