/*
 * Turns polylists into QuickDraw regions, then paints or frames those regions. A conversion first
 * looks in the region cache, then traces every contour once at full scale, and falls back to
 * coarser tracings when the region fails or grows too large. With a Quartz context the same
 * tracing builds the context's path instead, and painting happens during the conversion. A
 * gradient fill is the exception: the path stays behind in the context, so SafePaintRgn has to
 * follow before anything begins another path.
 */
#include "Drawlib/d_screen_region.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_gradient.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_screen_cache.h"
#include "Drawlib/d_settings.h"
#include "Drawlib/d_shims.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDStackSpace.h"

#include <algorithm>
#include <limits>

namespace {

bool IsGradientFillStyle(FillStyle style) {
    return style == kLinearGradientFill || style == kRadialGradientFill;
}

// The points of all contours lie one after another in xs and ys, and a zero ends the counts: {4,
// 3, 0} means points 0 to 3, then points 4 to 6.
struct Polylist {
    const SInt16* xs;
    const SInt16* ys;
    const UInt16* counts;
};

// The bounding box of the points traced so far.
struct Box {
    // The limits start inside out, so the first point added sets all four sides. Left stays
    // greater than right only while no point has been added, which AsRect turns into an empty
    // rectangle.
    SInt16 left = std::numeric_limits<SInt16>::max();
    SInt16 top = std::numeric_limits<SInt16>::max();
    SInt16 right = std::numeric_limits<SInt16>::min();
    SInt16 bottom = std::numeric_limits<SInt16>::min();

    void Add(APoint p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    Rect AsRect() const {
        if (left > right) return {0, 0, 0, 0};
        return {top, left, bottom, right};
    }
};

// Traces the polylist into the open region or the context's path, with every coordinate divided
// by `divisor`.
class Tracer {
public:
    // The Quartz choice and the port's height are fixed here, and the box keeps growing, so each
    // tracing needs a new Tracer.
    Tracer(const Polylist& p, SInt16 divisor)
        : mList(p), mDivisor(divisor), mQuartz(theContext != nullptr) {
        if (mQuartz) {
            Rect bounds;
            GetPortBounds(thePort, &bounds);
            mHeight = CGFloat(SInt32(bounds.bottom) - bounds.top);
        }
    }

    SInt16 Trace() {
        UInt32 first = 0;
        for (const UInt16* k = mList.counts; *k != 0; ++k) {
            SInt16 result = Contour(first, *k);
            if (result != kDrawDone) return result;
            first += *k;
        }
        return kDrawDone;
    }

    const Box& Bounds() const { return mBox; }

private:
    // The division truncates toward zero, so with divisor 2 both 100 and 101 give 50, and -7 gives
    // -3.
    APoint At(UInt32 i) const {
        return {SInt16(mList.xs[i] / mDivisor), SInt16(mList.ys[i] / mDivisor)};
    }

    // Coords2CGPoint with the port's height read once.
    void MoveTo(APoint p) {
        if (mQuartz)
            CGContextMoveToPoint(theContext, p.x, mHeight - p.y);
        else
            ASM_MoveTo(p.x, p.y);
    }
    // The device is asked after each line, which lets an error or an abort stop a long polylist
    // midway.
    SInt16 LineTo(APoint p) {
        if (mQuartz)
            CGContextAddLineToPoint(theContext, p.x, mHeight - p.y);
        else
            ASM_LineTo(p.x, p.y);
        return DrawError();
    }

    // Draws one contour and closes it with a line to its start; k is at least 1, since Trace stops
    // at a zero count. Runs of points in one direction become a single line: from (0,0) through
    // (2,0) and (5,0) to (5,3), the point (2,0) is passed over and lines go to (5,0) and (5,3).
    // Passed-over points still count for the box.
    SInt16 Contour(UInt32 first, UInt16 k) {
        const APoint start = At(first);
        const UInt32 end = first + k;
        mBox.Add(start);
        MoveTo(start);
        APoint current = start;
        for (UInt32 i = first + 1; i < end; ++i) {
            APoint p1 = At(i);
            mBox.Add(p1);
            while (i + 1 < end) {
                const APoint p2 = At(i + 1);
                if (!PolylistPointContinues(current, p1, p2)) break;
                p1 = p2;
                mBox.Add(p1);
                ++i;
            }
            if (SInt16 result = LineTo(p1); result != kDrawDone) return result;
            current = p1;
        }
        return LineTo(start);
    }

    Polylist mList;
    SInt16 mDivisor;
    bool mQuartz;
    CGFloat mHeight = 0;
    Box mBox;
};

// Quartz mode: paints the traced path with the port's pen, or leaves it for the gradient that
// SafePaintRgn fills it with.
void PaintTracedPath(UInt8 fill) {
    // The path must stay current in the context here, because CGContextDrawPath would empty it.
    if (fill && IsGradientFillStyle(TSDraw_FillStyle())) return;
    GrafPtr port;
    GetPort(&port);
    Point pen;
    GetPortPenSize(port, &pen);
    CGContextSaveGState(theContext);
    CGContextSetLineWidth(theContext, pen.h);
    if (pen.v != pen.h && pen.h > 0) CGContextScaleCTM(theContext, 1, CGFloat(pen.v) / pen.h);
    CGContextDrawPath(theContext, fill ? kCGPathFillStroke : kCGPathStroke);
    CGContextRestoreGState(theContext);
}

// One tracing of the polylist: the region, or in Quartz mode the drawing and the bounding box.
SInt16 Build(RgnHandle rgn, const Polylist& p, UInt8 fill, SInt16 divisor, Rect* box) {
    Tracer tracer(p, divisor);
    if (theContext != nullptr) {
        // Drops whatever path was left in the context, which would otherwise be painted along with
        // this one. After a failed tracing the same call discards the partial path.
        CGContextBeginPath(theContext);
        SInt16 result = tracer.Trace();
        if (result == kDrawDone)
            PaintTracedPath(fill);
        else
            CGContextBeginPath(theContext);
        *box = tracer.Bounds().AsRect();
        RectRgn(rgn, box);
        return result;
    }
    ASM_OpenRgn();
    SInt16 result = tracer.Trace();
    // Closed whatever happened, so that the pen draws again.
    ASM_CloseRgn(rgn);
    *box = tracer.Bounds().AsRect();
    return result;
}

// The products are formed in 32 bits, since 200 * 200 = 40000 already exceeds a 16-bit coordinate.
Rect Multiplied(const Rect& r, SInt16 d) {
    return {SaturateSigned(SInt32(r.top) * d), SaturateSigned(SInt32(r.left) * d),
            SaturateSigned(SInt32(r.bottom) * d), SaturateSigned(SInt32(r.right) * d)};
}

// The region built from the coordinates divided by 2, 3, ... and scaled back up.
SInt16 RebuildReduced(RgnHandle rgn, const Polylist& p, UInt8 fill) {
    // Small divisors come first to lose the least detail. A QuickDraw error moves on to the next
    // divisor, while a device error or an abort ends the search at once.
    for (SInt16 d = 2; d <= kMaxRegionDivisor; ++d) {
        Rect box;
        if (SInt16 result = Build(rgn, p, fill, d, &box); result != kDrawDone) return result;
        if (QDError() != noErr) continue;
        Rect bounds;
        GetRegionBounds(rgn, &bounds);
        // With divisor 2, bounds from 10 to 50 are mapped onto 20 to 100.
        const Rect scaled = Multiplied(bounds, d);
        MapRgn(rgn, &bounds, &scaled);
        // Stored under the undivided coordinates, so the next request for this polylist finds the
        // scaled region without repeating the search.
        PolylistToCache(rgn, p.xs, p.ys, p.counts);
        return kDrawDone;
    }
    return kDrawFailed;
}

// For a region of 10000 bytes painting (times 1) needs 14096 bytes of stack and framing (times 2)
// needs 24096.
bool HasStackFor(RgnHandle rgn, SInt32 times) {
    return SInt64(StackSpace()) >= SInt64(QDRegionSize(rgn)) * times + sMinStackSpace;
}

} // namespace

bool PolylistPointContinues(APoint current, APoint p1, APoint p2) {
    // 64 bits: the differences of 16-bit coordinates take 17 bits, their products 34.
    const SInt64 ax = SInt64(p1.x) - current.x, ay = SInt64(p1.y) - current.y;
    const SInt64 bx = SInt64(p2.x) - p1.x, by = SInt64(p2.y) - p1.y;
    // A zero cross product puts the three points on one line, and the two sign tests reject a turn
    // back. From (0,0), the points (2,0) and (5,0) pass with 2 * 3 = 6, but (5,0) and (2,0) give 5
    // * -3 = -15, so the tip of a spike is kept. A repeated point passes, as its differences are
    // zero.
    return ax * by == ay * bx && ax * bx >= 0 && ay * by >= 0;
}

SInt16 Polylist2Region(RgnHandle rgn, const SInt16* xs, const SInt16* ys, const UInt16* counts,
                       UInt8 fill) {
    if (rgn == nullptr || counts == nullptr) return kDrawFailed;
    if (SInt16 error = DrawError(); error != kDrawDone) return error;
    const Polylist p = {xs, ys, counts};
    // The cache holds regions of QuickDraw mode only: a Quartz conversion draws as it goes.
    const bool cached = theContext == nullptr && CreatePolylistCache() != 0;
    if (cached) {
        Point offset;
        // A hit may be the same polylist at another place. The copy is moved by the offset and the
        // cached region stays where it is.
        if (PolylistInCache(&offset, xs, ys, counts)) {
            CopyRgn(sRegionCache, rgn);
            OffsetRgn(rgn, offset.h, offset.v);
            ++sCacheHits;
            if (offset.h != 0 || offset.v != 0) ++sCacheOffsetHits;
            return kDrawDone;
        }
        ++sCacheMisses;
    }
    Rect box;
    if (SInt16 result = Build(rgn, p, fill, 1, &box); result != kDrawDone) return result;
    // Read right after the build, before another QuickDraw call can replace it.
    const OSErr built = QDError();
    if (SInt16 error = DrawError(); error != kDrawDone) return error;
    // No second try in Quartz mode: the polylist has been drawn already, and a rebuild would draw
    // it again.
    if (theContext != nullptr) return built == noErr ? kDrawDone : kDrawFailed;
    // An empty region is accepted only when the points' box is empty too. If the box has an area,
    // the empty result counts as a failed build and goes on to the reduced scales.
    if (built == noErr && QDRegionSize(rgn) < sMaxRegionSize &&
        (!EmptyRgn(rgn) || EmptyRect(&box))) {
        PolylistToCache(rgn, xs, ys, counts);
        return kDrawDone;
    }
    return RebuildReduced(rgn, p, fill);
}

// In Quartz mode rgn is only the bounding box, so here it decides about emptiness and stack, not
// about the shape painted.
SInt16 SafePaintRgn(RgnHandle rgn) {
    if (rgn == nullptr || EmptyRgn(rgn)) return kDrawDone;
    if (!HasStackFor(rgn, 1)) return kDrawFailed;
    const FillStyle style = TSDraw_FillStyle();
    // In Quartz mode the conversion has left the polylist's path for the gradient.
    if (IsGradientFillStyle(style))
        return theContext != nullptr ? FillPathWithGradient() : FillGradient(rgn);
    if (style != kSolidFill) return kDrawFailed;
    if (theContext != nullptr)
        CGContextFillPath(theContext);
    else
        ASM_PaintRgn(rgn);
    return kDrawDone;
}

SInt16 SafeFrameRgn(RgnHandle rgn) {
    if (rgn == nullptr || EmptyRgn(rgn)) return kDrawDone;
    if (!HasStackFor(rgn, 2)) return kDrawFailed;
    const FillStyle style = TSDraw_FillStyle();
    if (IsGradientFillStyle(style)) return FrameGradient(rgn);
    if (style != kSolidFill) return kDrawFailed;
    if (theContext == nullptr) FrameRgn(rgn);
    return kDrawDone;
}
