/*
 * Aligns one placement to another by edge, centre or size. Each placement's code is first
 * translated by GetAlignism into page directions that allow for its turn; AlignPlacement then
 * moves the pivot from the two bounding rectangles, resizes if both sides ask for it, and
 * validates the result last.
 */
#include "Drawlib/d_align.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_layout_edit.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_rect.h"

namespace {

UInt8 HorizontalAlignism(UInt8 nibble, bool reversed) {
    switch (nibble) {
    case 0x00:
        return reversed ? kAlignismRight : kAlignismLeft;
    case 0x20:
        return reversed ? kAlignismLeft : kAlignismRight;
    case 0x30:
    case 0x40:
    case 0x50:
        return kAlignismSameWidth;
    default:
        return 0;
    }
}

UInt8 VerticalAlignism(UInt8 nibble, bool reversed) {
    switch (nibble) {
    case 0:
        return reversed ? kAlignismBottom : kAlignismTop;
    case 2:
        return reversed ? kAlignismTop : kAlignismBottom;
    case 3:
    case 4:
        return kAlignismSameHeight;
    default:
        return 0;
    }
}

// A quarter-turned placement: its own top and bottom lie along the page's sides.
UInt8 QuarterTurned(UInt8 alignism) {
    // Left becomes top, top becomes right, and the two size bits change places: 0x11 (left and
    // top) gives 0x12 (right and top).
    UInt8 high = alignism & 0xF0;
    UInt8 exchanged = UInt8((high & 0x40) | ((high & 0x10) << 1) | ((high & 0x20) >> 1));
    return UInt8((exchanged >> 4) | ((alignism & 0x0F) << 4));
}

// Moves p along one axis so that the named edge, or the pivot, meets q's.
SInt16 AlignedPosition(SInt16 pivot, SInt16 qPivot, UInt8 alignism, UInt8 nearBit, UInt8 farBit,
                       SInt16 pNear, SInt16 pFar, SInt16 qNear, SInt16 qFar) {
    // The difference is formed in 32 bits because two 16-bit edges can lie up to 65535 apart.
    if (alignism & nearBit) return CrementSigned(pivot, SInt32(qNear) - pNear);
    if (alignism & farBit) return CrementSigned(pivot, SInt32(qFar) - pFar);
    return qPivot;
}

} // namespace

UInt8 GetAlignism(const Placement& p, UInt8 code) {
    // No bits at all means centres in both directions.
    if (IsArcPlacement(p) && p.skew > 0x8000) return 0;
    // Adding 0x2000 rounds the angle to the nearest quarter, which the top two bits then hold.
    // 0x4000 gives 0x6000, a quarter turn; 0xF000 wraps to 0x1000, no turn; 0x8000 gives 0xA000,
    // sides reversed.
    UInt16 t = UInt16(p.baselineAngle + 0x2000);
    bool reversed = t >= 0x8000;
    UInt8 alignism =
        UInt8(HorizontalAlignism(code & 0xF0, reversed) | VerticalAlignism(code & 0x0F, reversed));
    return (t & 0x4000) ? QuarterTurned(alignism) : alignism;
}

void AlignPlacement(Placement* p, UInt8 code, const Placement& q, UInt8 qCode, UInt16 directions) {
    UInt8 aq = GetAlignism(q, qCode);
    // The edge to meet is chosen by q's alignism alone; p's code matters only for sizes, which
    // both must request.
    UInt8 shared = GetAlignism(*p, code) & aq;
    Rect bp, bq;
    BoundPlacement(&bp, *p);
    BoundPlacement(&bq, q);
    if (directions & kAlignHorizontally)
        p->pivot.x = AlignedPosition(p->pivot.x, q.pivot.x, aq, kAlignismLeft, kAlignismRight,
                                     bp.left, bp.right, bq.left, bq.right);
    else
        shared &= UInt8(~kAlignismSameWidth);
    if (directions & kAlignVertically)
        p->pivot.y = AlignedPosition(p->pivot.y, q.pivot.y, aq, kAlignismTop, kAlignismBottom,
                                     bp.top, bp.bottom, bq.top, bq.bottom);
    else
        shared &= UInt8(~kAlignismSameHeight);
    if (shared & (kAlignismSameWidth | kAlignismSameHeight)) {
        UInt16 width = RectangleWidth(bp);
        UInt16 height = RectangleHeight(bp);
        // Sizes run from p's old bounds to the new ones: 40 by 20 matched in width to a 100 by 60
        // q goes to 100 by 20.
        LayoutEditPlacement(
            p, nullptr, width, height, (shared & kAlignismSameWidth) ? RectangleWidth(bq) : width,
            (shared & kAlignismSameHeight) ? RectangleHeight(bq) : height, kLayoutResizeFollowing);
    }
    ValidatePlacement(p);
}
