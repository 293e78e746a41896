/*
 * Runs the handle and outline operations inside the entry frame. The caller's structures are
 * copied first, the work is done on the copies, and results are written back where the call has
 * any. Drawing calls store the drawing code in theResult, which VextypeExit hands to the caller.
 * Those that draw handles or a placement also clear theAbortFunction, which stays cleared
 * afterwards.
 */
#include "Drawlib/v_grab.h"

#include "Drawlib/d_abort.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_grab_draw.h"
#include "Drawlib/d_grab_edit.h"
#include "Drawlib/v_placement_copy.h"

#include <algorithm>

namespace {

constexpr UInt32 kOutlineColor = 16;
constexpr UInt16 kOutlineBrush = 1;
constexpr UInt8 kCurvedPlacementBits = ClockwiseArc | WiddershinsArc;

// The metrics copy with the outline shown, as every drawing of the handles has it.
GrabMetrics WithOutline(const GrabMetrics& metrics) {
    // The flag goes into a copy because the caller's metrics are const and must keep their own
    // showMask.
    GrabMetrics copy = metrics;
    copy.showMask |= kShowOutline;
    return copy;
}

// Grows the placement by g on each axis; an arc's span grows with its length.
void GrowPlacement(Placement* p, UInt16 g) {
    p->breadth = IncrementUnsigned(p->breadth, g);
    // The span must be worked out before the length grows, since it is scaled by the old length:
    // with g 20, skew 50 and length 200 it gains 5, keeping the ratio at 55 to 220. The length
    // test keeps zero out of the divisor.
    if ((p->placementType & kCurvedPlacementBits) != 0 && p->length != 0)
        p->skew = IncrementUnsigned(p->skew, ScaleUnsignedRounded(g, p->skew, p->length));
    p->length = IncrementUnsigned(p->length, g);
}

} // namespace

UInt16 VextypeDrawGrabs(Handle, VexoutType, const Placement* placement, const GrabMetrics* metrics,
                        UInt32 color) {
    const Placement copy = *placement;
    const GrabMetrics metricsCopy = WithOutline(*metrics);
    if (VextypeEnter(nullptr) == 0) {
        theAbortFunction = nullptr;
        theResult = UInt16(DrawPlacementGrabs(copy, metricsCopy, color));
    }
    return VextypeExit();
}

UInt16 VextypeCGDrawGrabs(Handle, const Placement* placement, const GrabMetrics* metrics,
                          UInt32 color, CGContextRef context, Rect portRect) {
    const Placement copy = *placement;
    const GrabMetrics metricsCopy = WithOutline(*metrics);
    if (VextypeEnter(nullptr) == 0) {
        theAbortFunction = nullptr;
        theResult = UInt16(DrawCGPlacementGrabs(copy, metricsCopy, color, context, portRect));
    }
    return VextypeExit();
}

UInt16 VextypeGetGrabs(UInt16* count, APoint points[kGrabHandleCount], const Placement* placement,
                       const GrabMetrics* metrics) {
    const Placement copy = *placement;
    const GrabMetrics metricsCopy = *metrics;
    APoint grabs[kGrabHandleCount] = {};
    if (VextypeEnter(grabs) == 0) {
        *count = UInt16(GetPlacementGrabs(grabs, copy, metricsCopy));
        // The whole array is copied whatever the count says, so the caller must have room for
        // kGrabHandleCount points; slots that were not filled hold zeros.
        std::copy(grabs, grabs + kGrabHandleCount, points);
    }
    return VextypeExit();
}

UInt16 VextypeLocateGrab(SInt16* grab, const Placement* placement, GrabMetrics* metrics, SInt16 x,
                         SInt16 y) {
    const Placement copy = *placement;
    // LocatePlacementGrab writes the hit's offset into this copy. It has to be stored back, or the
    // drag that follows would start without it.
    GrabMetrics metricsCopy = *metrics;
    if (VextypeEnter(&metricsCopy) == 0) {
        *grab = LocatePlacementGrab(copy, &metricsCopy, x, y);
        *metrics = metricsCopy;
    }
    return VextypeExit();
}

UInt16 VextypeGrabEditPlacement(Placement* placement, GrabMetrics* metrics, SInt16 grab, SInt16 x,
                                SInt16 y) {
    GrabMetrics metricsCopy = *metrics;
    // EditPlacementCopy supplies the placement copy that the lambda edits, while the metrics are
    // copied here. The metrics are written back whatever result comes out.
    const UInt16 result = EditPlacementCopy(
        placement, [&](Placement* copy) { DragGrabEditPlacement(copy, &metricsCopy, x, y, grab); });
    *metrics = metricsCopy;
    return result;
}

UInt16 VextypeDrawPlacement(Handle device, VexoutType outputType, const Placement* placement,
                            UInt16 grow) {
    if (VextypeEnter(&device) == 0) {
        theResult = UInt16(DrawOpen(device, outputType, 0));
        // A failed open leaves before DrawClose, so closing is paired with successful opens only.
        if (theResult != 0) return VextypeExit();
        theAbortFunction = nullptr;
        Placement copy = *placement;
        // The doubled value is cut to 16 bits and then read as signed: 10 gives 20, while 16384
        // gives 32768, which reads as -32768 and leaves the placement its own size.
        const SInt16 g = SInt16(UInt16(grow * 2));
        if (g >= 0) GrowPlacement(&copy, UInt16(g));
        const ColorPair colors = {0, kOutlineColor};
        theResult = UInt16(DrawPlacement(copy, nullptr, &colors, kOutlineBrush));
        DrawClose();
    }
    return VextypeExit();
}

UInt16 VextypeVectorLine(Handle, SInt16 x1, SInt16 y1, SInt16 x2, SInt16 y2, UInt32 color,
                         UInt16 brush) {
    const ColorPair colors = {0, color};
    if (VextypeEnter(&color) == 0) {
        // Each step runs only while the code is still 0, so the first failure skips the remaining
        // steps and becomes the result.
        SInt16 code = DrawPathStart(&colors, BuildBrushSize(brush), 0);
        if (code == 0) code = DrawPathMoveto(x1, y1);
        if (code == 0) code = DrawPathLineto(x2, y2);
        if (code == 0) code = DrawPathStop();
        theResult = UInt16(code);
    }
    return VextypeExit();
}
