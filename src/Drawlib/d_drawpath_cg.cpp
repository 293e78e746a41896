/*
 * Turns the shared polylist, or a given list of polygons, into one Quartz path and strokes it. A
 * checked polylist goes from DrawTheCGPolylist to DrawPolylistAsCGPath, which calls start, then a
 * move-to, lines and an optional close for each polygon, and stop at the end. With a null context
 * the steps before stop do nothing, so a walk without one ends in a single logged failure.
 */
#include "Drawlib/d_drawpath_cg.h"

#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_quartz.h"
#include "GUI/Application/ReportError/CReportError.h"

namespace {

constexpr const char* kVDrawSource = "TYPESET/V_DRAW";

CGPoint Converted(SInt16 x, SInt16 y, bool adjust, const Rect& r) {
    return adjust ? AdjustCoords2CGPointPB(x, y, r) : Coords2CGPoint(x, y);
}

} // namespace

SInt16 DrawTheCGPolylist(const ColorPair* colors, UInt32 brush, CGContextRef context, bool adjust,
                         Rect r) {
    // The pair decides only whether anything is drawn; DrawPolylistAsCGPath ignores it and the
    // brush, and the stroke takes its look from the context.
    if (colors == nullptr || (colors->fill == 0 && colors->frame == 0)) return 0;
    const Outline& p = ThePolylist();
    UInt32 points = 0;
    UInt16 polygons = 0;
    if (!PolylistIsSound(p, &points, &polygons)) return 2;
    if (points == 0) return 0;
    // The polygon count doubles as the close flag: a closed polylist of 3 polygons passes 3, an
    // open one passes 0.
    return DrawPolylistAsCGPath(colors, brush, reinterpret_cast<const SInt16*>(p.xs),
                                reinterpret_cast<const SInt16*>(p.ys), p.polygonCounts,
                                p.closed ? polygons : 0, context, adjust, r);
}

SInt16 DrawPolylistAsCGPath(const ColorPair*, UInt32, const SInt16* xs, const SInt16* ys,
                            const UInt16* counts, UInt16 closeFlag, CGContextRef context,
                            bool adjust, Rect r) {
    if (xs == nullptr || ys == nullptr || counts == nullptr) return 2;
    DrawCGPathStart(context);
    UInt32 v = 0;
    // v is the first vertex of the current polygon and moves on by its count: counts 4, 3, 0 start
    // polygons at vertices 0 and 4 and then end the loop.
    for (const UInt16* k = counts; *k != 0; v += *k++) {
        DrawCGPathMoveto(context, xs[v], ys[v], adjust, r);
        for (UInt16 j = 1; j < *k; ++j)
            DrawCGPathLineto(context, xs[v + j], ys[v + j], adjust, r);
        if (closeFlag != 0) DrawCGPathClose(context);
    }
    return DrawCGPathStop(context);
}

SInt16 DrawCGPathStart(CGContextRef context) {
    if (context != nullptr) CGContextBeginPath(context);
    return 0;
}

SInt16 DrawCGPathMoveto(CGContextRef context, SInt16 x, SInt16 y, bool adjust, Rect r) {
    if (context == nullptr) return 0;
    const CGPoint p = Converted(x, y, adjust, r);
    CGContextMoveToPoint(context, p.x, p.y);
    return 0;
}

SInt16 DrawCGPathLineto(CGContextRef context, SInt16 x, SInt16 y, bool adjust, Rect r) {
    if (context == nullptr) return 0;
    const CGPoint p = Converted(x, y, adjust, r);
    CGContextAddLineToPoint(context, p.x, p.y);
    return 0;
}

// The curve begins at the path's current point, so a move-to or another segment must come first.
SInt16 DrawCGPathCurveto(CGContextRef context, const SInt16* xs, const SInt16* ys, bool adjust,
                         Rect r) {
    if (context == nullptr || xs == nullptr || ys == nullptr) return 0;
    const CGPoint c1 = Converted(xs[0], ys[0], adjust, r);
    const CGPoint c2 = Converted(xs[1], ys[1], adjust, r);
    const CGPoint end = Converted(xs[2], ys[2], adjust, r);
    CGContextAddCurveToPoint(context, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    return 0;
}

SInt16 DrawCGPathClose(CGContextRef context) {
    if (context != nullptr) CGContextClosePath(context);
    return 0;
}

SInt16 DrawCGPathStop(CGContextRef context) {
    if (context == nullptr) {
        CReportError::ReportError(kVDrawSource, __LINE__);
        return 2;
    }
    CGContextDrawPath(context, kCGPathStroke);
    CGContextRestoreGState(context);
    return 0;
}
