/*
 * Turns a placement into handle positions and tests points against them. PlacementGrabCoordinates
 * maps eight design points through the placement, then derives the slant and rotation handles from
 * the mapped results, so its steps depend on their order. It also replaces the shared placement
 * map, which callers that rely on an earlier map must allow for. Hit testing recomputes the
 * positions and uses the same square arithmetic as GrabHandleRect, so what is drawn and what is
 * hit agree.
 */
#include "Drawlib/d_grab.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_vertex.h"

#include <algorithm>
#include <iterator>

// Order matters where squares overlap: with slantReach 256 a frame's slant handle (10) lies on
// handle 1 and is found before it, while the pivot (8) comes last and yields to the rest.
const SInt16 locateHandleArray[kGrabHandleCount] = {0, 2, 9, 10, 3, 1, 4, 5, 6, 7, 8};

namespace {

// The design points of handles 0 to 7.
constexpr UInt16 kDesignXs[8] = {0, 0xFFFF, 0, 0xFFFF, 0, 0x8000, 0xFFFF, 0x8000};
// Paired with kDesignXs by index, in the order of the handle enum: entry 6 is (0xFFFF, 0x8000),
// the middle of the right edge.
constexpr UInt16 kDesignYs[8] = {0, 0, 0xFFFF, 0xFFFF, 0x8000, 0, 0x8000, 0xFFFF};

// from + (to - from) * reach / 256, per coordinate.
SInt16 Reach(SInt16 from, SInt16 to, SInt16 reach) {
    // Widened before subtracting so that far-apart points saturate instead of wrapping. From 100
    // to 300 with reach 128, d is 200 and the result 200, halfway.
    SInt16 d = SaturateSigned(SInt32(to) - from);
    return CrementSigned(from, ScaleSignedRounded(d, reach, 256));
}

// The handle that the rotation handle extends from the pivot.
int RotationReference(const Placement& p) {
    if (!IsArcPlacement(p)) return kGrabRightMiddle;
    return IsWiddershinsPlacement(p) ? kGrabBottomMiddle : kGrabTopMiddle;
}

// The first edge of a handle's square along one axis.
SInt32 SquareStart(SInt16 centre, UInt16 size) {
    // An even size puts the extra pixel after the centre: centre 10 gives 7 to 13 for size 7 and 7
    // to 14 for size 8.
    return SInt32(centre) - (SInt32(size) - 1) / 2;
}

bool InSquare(SInt16 point, SInt16 centre, UInt16 size) {
    SInt32 offset = point - SquareStart(centre, size);
    return offset >= 0 && offset < size;
}

} // namespace

SInt16 PlacementGrabCoordinates(SInt16 xs[kGrabHandleCount], SInt16 ys[kGrabHandleCount],
                                const Placement& p, const GrabMetrics& metrics) {
    UInt16 ux[8];
    UInt16 uy[8];
    std::copy(std::begin(kDesignXs), std::end(kDesignXs), ux);
    std::copy(std::begin(kDesignYs), std::end(kDesignYs), uy);
    SetUpPlacementMap(p);
    PlacementMap(ux, uy, 8);
    for (int i = 0; i < 8; ++i) {
        xs[i] = SInt16(ux[i]);
        ys[i] = SInt16(uy[i]);
    }
    xs[kGrabPivot] = p.pivot.x;
    ys[kGrabPivot] = p.pivot.y;
    if (IsArcPlacement(p)) {
        UInt16 cx = 0x8000;
        UInt16 cy = 0x8000;
        // Reuses the map set up above, so it must stay after SetUpPlacementMap.
        PlacementMap(&cx, &cy, 1);
        xs[kGrabSlant] = SInt16(cx);
        ys[kGrabSlant] = SInt16(cy);
    } else {
        xs[kGrabSlant] = Reach(xs[kGrabRightMiddle], xs[kGrabTopRight], metrics.slantReach);
        ys[kGrabSlant] = Reach(ys[kGrabRightMiddle], ys[kGrabTopRight], metrics.slantReach);
    }
    int reference = RotationReference(p);
    xs[kGrabRotate] = Reach(p.pivot.x, xs[reference], metrics.rotateReach);
    ys[kGrabRotate] = Reach(p.pivot.y, ys[reference], metrics.rotateReach);
    // Turned about the pivot only after the reach is applied, since the reach is measured along
    // the unturned line to the reference handle.
    RotateVertices(&xs[kGrabRotate], &ys[kGrabRotate], 1, metrics.rotateOffset, p.pivot.x,
                   p.pivot.y);
    return kGrabHandleCount;
}

SInt16 GetPlacementGrabs(APoint points[kGrabHandleCount], const Placement& p,
                         const GrabMetrics& metrics) {
    SInt16 xs[kGrabHandleCount];
    SInt16 ys[kGrabHandleCount];
    SInt16 n = PlacementGrabCoordinates(xs, ys, p, metrics);
    FillAPointArray(points, xs, ys, kGrabHandleCount);
    return n;
}

void GrabHandleRect(Rect* r, SInt16 x, SInt16 y, const GrabMetrics& metrics) {
    SInt32 left = SquareStart(x, metrics.handleWidth);
    SInt32 top = SquareStart(y, metrics.handleHeight);
    r->left = SaturateSigned(left);
    r->top = SaturateSigned(top);
    r->right = SaturateSigned(left + metrics.handleWidth);
    r->bottom = SaturateSigned(top + metrics.handleHeight);
}

SInt16 LocatePlacementGrab(const Placement& p, GrabMetrics* metrics, SInt16 x, SInt16 y) {
    SInt16 xs[kGrabHandleCount];
    SInt16 ys[kGrabHandleCount];
    PlacementGrabCoordinates(xs, ys, p, *metrics);
    for (SInt16 index : locateHandleArray) {
        // A hidden handle is passed over, so it cannot block a shown one beneath it.
        if ((metrics->showMask & (1u << index)) == 0) continue;
        if (!InSquare(x, xs[index], metrics->handleWidth) ||
            !InSquare(y, ys[index], metrics->handleHeight))
            continue;
        // Written on a hit only; a miss keeps the offsets of the previous one.
        metrics->grabDX = SaturateSigned(SInt32(x) - xs[index]);
        metrics->grabDY = SaturateSigned(SInt32(y) - ys[index]);
        return index;
    }
    return kNoGrab;
}
