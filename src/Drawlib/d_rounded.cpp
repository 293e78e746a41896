/*
 * Draws lines and closed outlines with an oval brush. ComputeCircle prepares a table of brush
 * points and a brush rectangle about the origin, and must run before any segment. For each
 * segment, FindPerpendicularLine picks the table entry at right angles to the line, and
 * BuildAndDrawOutlinePolygon frames the line with a pen of that extent and paints the oval at its
 * start. The segment's ends, the table and the brush position are globals, so only one outline can
 * be in progress at a time.
 */
#include "Drawlib/d_rounded.h"

#include "Drawlib/d_abort.h"
#include "Drawlib/d_device.h"
#include "Drawlib/d_devices.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_trig.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>
#include <iterator>

SInt16 circlePoints = kCirclePointLimit;
SInt16 circleData[2 * kCirclePointLimit] = {};
// Both names point into circleData, the x values in its first half and the y values in its second,
// so clearing the array clears both.
SInt16* const circleXs = circleData;
SInt16* const circleYs = circleData + kCirclePointLimit;
Rect brushRect = {0, 0, 0, 0};
SInt16 relativeX = 0;
SInt16 relativeY = 0;
APoint pointB = {0, 0};
APoint pointC = {0, 0};
void (*paintQuadOvalProc)(const Rect* r) = nullptr;

namespace {

constexpr SInt32 kHalf14 = 0x2000;
constexpr SInt16 kOne14 = 0x4000;
constexpr float kFullTurn = 6.2831855f;

// A 2.14 product rounded half away from zero to an integer.
SInt16 Round14(SInt32 product) {
    return DivideSigned(product > 0 ? product + kHalf14 : product - kHalf14, kOne14);
}

UInt16 TablePoints() {
    // A count outside 1 to the limit is replaced by the limit, which keeps the divisions by this
    // value from meeting zero.
    return UInt16(circlePoints > 0 && circlePoints <= kCirclePointLimit ? circlePoints
                                                                        : kCirclePointLimit);
}

void PaintBrushOval() {
    if (theMainDevice.deviceIndex == kPinPrinterDevice && paintQuadOvalProc != nullptr)
        paintQuadOvalProc(&brushRect);
    else if (theContext == nullptr)
        PaintOval(&brushRect);
    else
        QuartzDrawOval(theContext, Rect2CGRect(brushRect));
}

// One segment to `to`, then the abort poll.
SInt16 Segment(APoint to) {
    // pointC has to be set before FindPerpendicularLine, which reads the direction from pointB to
    // pointC.
    pointC = to;
    SInt16 result = BuildAndDrawOutlinePolygon(FindPerpendicularLine());
    pointB = pointC;
    // The abort function is polled only after a segment that succeeded, so an abort does not hide
    // a drawing failure.
    if (result == kDrawDone && DrawAbortFunction() != 0) result = kDrawAborted;
    return result;
}

// The segments of one contour of k points and its closing segment, until one fails.
SInt16 RoundedContour(const SInt16* xs, const SInt16* ys, UInt32 first, UInt16 k) {
    pointB = {xs[first], ys[first]};
    for (UInt32 i = first + 1; i < first + k; ++i) {
        SInt16 result = Segment({xs[i], ys[i]});
        if (result != kDrawDone) return result;
    }
    // Each segment paints the oval at its start, so with this closing one every vertex gets an
    // oval. A contour of one point runs only this segment and still leaves its oval.
    return Segment({xs[first], ys[first]});
}

} // namespace

void ComputeCircle(UInt16 width, UInt16 height) {
    UInt16 rx = width / 2;
    UInt16 ry = height / 2;
    // Setting the low bit makes the sides odd, so the brush has a middle pixel: width 4 gives left
    // -2 and right 3, five columns about 0.
    brushRect = {SInt16(-ry), SInt16(-rx), SaturateSigned(-SInt32(ry) + (height | 1)),
                 SaturateSigned(-SInt32(rx) + (width | 1))};
    relativeX = 0;
    relativeY = 0;
    UInt16 q = TablePoints() / 4;
    for (UInt16 i = 0; i < q; ++i) {
        UInt16 angle = ScaleUnsigned(i, 0x4000, q);
        SInt16 x = Round14(MultiplySigned(SInt16(rx), Cos(angle)));
        SInt16 y = Round14(MultiplySigned(SInt16(ry), Sin(angle)));
        // Only a quarter of the table is calculated, and turning each point by 90 degrees gives
        // the rest: (5, 0) becomes (0, 5), (-5, 0) and (0, -5).
        const SInt16 turned[4][2] = {
            {x, y}, {SInt16(-y), x}, {SInt16(-x), SInt16(-y)}, {y, SInt16(-x)}};
        for (UInt16 quarter = 0; quarter < 4; ++quarter) {
            circleXs[i + quarter * q] = turned[quarter][0];
            circleYs[i + quarter * q] = turned[quarter][1];
        }
    }
}

UInt16 FindPerpendicularLine() {
    UInt16 step = UInt16(0x10000 / TablePoints());
    UInt16 angle = Arctan(SaturateSigned(SInt32(pointC.x) - pointB.x),
                          SaturateSigned(SInt32(pointC.y) - pointB.y));
    // Goes back a quarter turn, wraps to 16 bits and adds half a step to round. With 64 points the
    // step is 1024, and angle 0 gives 49664 / 1024 = 48. When the step does not divide the turn
    // evenly the result can reach the table size, so the caller reduces it.
    return UInt16(angle - 0x4000 + step / 2) / step;
}

SInt16 BuildAndDrawOutlinePolygon(UInt16 index) {
    index %= TablePoints();
    // Both offsets are made zero or negative. Entry (3, -4) gives -3 and -4 and a 7 x 9 pen; as a
    // QuickDraw pen hangs below and to the right of its point, the offset centres it on the line.
    SInt16 dx = circleXs[index] > 0 ? SInt16(-circleXs[index]) : circleXs[index];
    SInt16 dy = circleYs[index] > 0 ? SInt16(-circleYs[index]) : circleYs[index];
    PenSize(SaturateSigned(1 - 2 * SInt32(dx)), SaturateSigned(1 - 2 * SInt32(dy)));
    const SInt16 xs[2] = {pointB.x, pointC.x};
    const SInt16 ys[2] = {pointB.y, pointC.y};
    const UInt16 counts[2] = {2, 0};
    bool quartz = theContext != nullptr;
    SInt16 result =
        FramePolylistWithOffset(quartz ? 0 : dx, quartz ? 0 : dy, xs, ys, 2, nullptr, counts);
    PenSize(1, 1);
    // The rectangle is moved in place, so it shifts by the distance from its last centre, kept in
    // relativeX and relativeY. After an oval at x = 10, one at x = 30 moves it by 20.
    OffsetRect(&brushRect, SaturateSigned(SInt32(pointB.x) - relativeX),
               SaturateSigned(SInt32(pointB.y) - relativeY));
    PaintBrushOval();
    relativeX = pointB.x;
    relativeY = pointB.y;
    return result;
}

SInt16 RoundedPolylistOutline(const UInt16* counts, const SInt16* xs, const SInt16* ys,
                              UInt16 width, UInt16 height) {
    circlePoints = kCirclePointLimit;
    ComputeCircle(width, height);
    if (counts == nullptr) return kDrawFailed;
    // A stop ends its contour; the following contours are still begun.
    SInt16 result = kDrawDone;
    UInt32 first = 0;
    for (const UInt16* k = counts; *k != 0; ++k) {
        SInt16 contour = RoundedContour(xs, ys, first, *k);
        // The first failure is the one returned, whatever later contours give.
        if (result == kDrawDone) result = contour;
        first += *k;
    }
    return result;
}

SInt16 RoundedDrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1, UInt16 width, UInt16 height) {
    circlePoints = kCirclePointLimit;
    ComputeCircle(width, height);
    pointB = {x0, y0};
    return Segment({x1, y1});
}

void QuartzDrawOval(CGContextRef context, CGRect r) {
    CGFloat a = r.size.width / 2;
    CGFloat b = r.size.height / 2;
    if (context == nullptr || !(a > 0 && b > 0)) return;
    CGContextSaveGState(context);
    CGContextBeginPath(context);
    if (a < b) {
        // Scaling one axis turns a circle into the oval, and the centre is divided by the same
        // factor because it is scaled too. With y 10, width 20 and height 40 the factor is 2:
        // centre 15 and radius 10 are drawn as 30 and 20.
        CGContextScaleCTM(context, 1, b / a);
        CGContextAddArc(context, r.origin.x + a, (r.origin.y + b) / (b / a), a, 0, kFullTurn, 0);
    } else {
        CGContextScaleCTM(context, a / b, 1);
        CGContextAddArc(context, (r.origin.x + a) / (a / b), r.origin.y + b, b, 0, kFullTurn, 0);
    }
    CGContextClosePath(context);
    CGContextDrawPath(context, kCGPathFillStroke);
    CGContextRestoreGState(context);
}

void ResetRoundedOutlineState() {
    circlePoints = kCirclePointLimit;
    std::fill(std::begin(circleData), std::end(circleData), 0);
    brushRect = {0, 0, 0, 0};
    relativeX = relativeY = 0;
    pointB = pointC = {0, 0};
    paintQuadOvalProc = nullptr;
}
