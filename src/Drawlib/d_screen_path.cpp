/*
 * Builds a path in theContext from port coordinates and paints it when the path stops. The start
 * reads the port's height once, the move, line, curve and close operations add to the context's
 * path and follow the current point, and the stop fills and frames it or hands it to the gradient
 * fill. The current point, the subpath's start and the height are module state, so only one path
 * can be under way at a time.
 */
#include "Drawlib/d_screen_path.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_gradient.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_screen.h"
#include "Drawlib/d_settings.h"
#include "GUI/Application/ReportError/CReportError.h"

#include <algorithm>

namespace {

constexpr const char* kScreenSource = "Drawlib/dc_screen";
constexpr int kPathStopFailedLine = 2342;
// Takes 16-bit colour components to Quartz's range of 0 to 1: 65535 gives 1.
constexpr CGFloat kComponentScale = 65535.0f;

constexpr APoint origin = {0, 0};
// The path's current point and the start of its subpath.
APoint current = origin;
APoint first = origin;
// The port's height, read once when a path starts: every vertex is flipped against it.
CGFloat pathHeight = 0;
// True from start to stop; while it is false, pathHeight may belong to an earlier path and is not
// used.
bool pathStarted = false;

// During a path y is flipped against the stored height: with a height of 400, y = 30 becomes 370.
// Outside one, each point is converted on its own.
CGPoint PathPoint(SInt16 x, SInt16 y) {
    return pathStarted ? CGPointMake(x, pathHeight - y) : Coords2CGPoint(x, y);
}

void MoveTo(APoint p) {
    const CGPoint q = PathPoint(p.x, p.y);
    CGContextMoveToPoint(theContext, q.x, q.y);
}

// Leaves first alone, because the next start copies it from current, which is the origin again.
void EndPath() {
    current = origin;
    pathStarted = false;
}

// Restores the context's state at the end of a block, also when an exception leaves it.
class GStateGuard {
public:
    explicit GStateGuard(CGContextRef c) : mContext(c) { CGContextSaveGState(c); }
    ~GStateGuard() { CGContextRestoreGState(mContext); }
    // Not copyable: a second copy would restore the state twice for one save.
    GStateGuard(const GStateGuard&) = delete;
    GStateGuard& operator=(const GStateGuard&) = delete;

private:
    CGContextRef mContext;
};

// The caller must ask for a fill or a frame, since with neither the path would be stroked. Colours
// and line width are set under the guard and do not outlast the call.
void Paint(const RGBColor& fill, const RGBColor& frame, bool filled, bool framed, UInt32 brush) {
    GStateGuard keep(theContext);
    if (filled)
        CGContextSetRGBFillColor(theContext, fill.red / kComponentScale,
                                 fill.green / kComponentScale, fill.blue / kComponentScale, 1);
    if (framed) {
        CGContextSetRGBStrokeColor(theContext, frame.red / kComponentScale,
                                   frame.green / kComponentScale, frame.blue / kComponentScale, 1);
        CGContextSetLineWidth(theContext, std::max<UInt16>(BrushSizeWidth(brush), 1));
    }
    CGContextDrawPath(theContext, filled && framed ? kCGPathFillStroke
                                  : filled         ? kCGPathFill
                                                   : kCGPathStroke);
}

SInt16 PaintWithColors(const ColorPair* colors, UInt32 brush) {
    const ColorPair pair = colors != nullptr ? *colors : ColorPair{0, 0};
    RGBColor fill, frame;
    // Each call also makes its colour the current drawing colour, so the frame's colour is the one
    // left current, even when nothing is painted.
    Q_GetRGBColor(pair.fill, &fill);
    Q_GetRGBColor(pair.frame, &frame);
    // A colour of 0 means that part is not painted. With both 0, or no colours given, a new empty
    // path replaces the built one, so that it does not run into later drawing.
    if (pair.fill == 0 && pair.frame == 0) {
        CGContextBeginPath(theContext);
        return kDrawDone;
    }
    Paint(fill, frame, pair.fill != 0, pair.frame != 0, brush);
    return kDrawDone;
}

} // namespace

SInt16 Q_DrawPathQuery() {
    return theContext != nullptr ? 2 : 0;
}

SInt16 Q_DrawPathStart(const ColorPair*, UInt32, UInt16) {
    if (theContext == nullptr) return kDrawFailed;
    // A close before the first moveto thus returns to the point that was current at the start.
    first = current;
    const CGPoint top = Coords2CGPoint(0, 0);
    pathHeight = top.y;
    pathStarted = true;
    CGContextBeginPath(theContext);
    return kDrawDone;
}

SInt16 Q_DrawPathMoveto(SInt16 x, SInt16 y) {
    if (theContext == nullptr) return kDrawFailed;
    current = first = {x, y};
    MoveTo(current);
    return kDrawDone;
}

SInt16 Q_DrawPathLineto(SInt16 x, SInt16 y) {
    if (theContext == nullptr) return kDrawFailed;
    // A line to the current point adds no segment and still counts as done.
    if (x == current.x && y == current.y) return kDrawDone;
    current = {x, y};
    const CGPoint q = PathPoint(x, y);
    CGContextAddLineToPoint(theContext, q.x, q.y);
    return kDrawDone;
}

// Both arrays hold three values: two control points and then the end, which becomes the current
// point.
SInt16 Q_DrawPathCurveto(const SInt16* xs, const SInt16* ys) {
    if (theContext == nullptr || xs == nullptr || ys == nullptr) return kDrawFailed;
    const CGPoint a = PathPoint(xs[0], ys[0]), b = PathPoint(xs[1], ys[1]),
                  end = PathPoint(xs[2], ys[2]);
    CGContextAddCurveToPoint(theContext, a.x, a.y, b.x, b.y, end.x, end.y);
    current = {xs[2], ys[2]};
    return kDrawDone;
}

SInt16 Q_DrawPathClose() {
    if (theContext == nullptr) return kDrawFailed;
    // Closing leads back to the subpath's start, so a following lineto to that same point is
    // skipped.
    current = first;
    CGContextClosePath(theContext);
    return kDrawDone;
}

SInt16 Q_DrawPathStop(const ColorPair* colors, UInt32 brush) {
    if (theContext == nullptr) return kDrawFailed;
    const FillStyle style = TSDraw_FillStyle();
    if (style == kLinearGradientFill || style == kRadialGradientFill) {
        // The module state ends before the gradient fill; the path itself is still in the context.
        // The colours and the brush are not used for gradients.
        EndPath();
        return FillPathWithGradient();
    }
    try {
        SInt16 result = PaintWithColors(colors, brush);
        EndPath();
        return result;
    } catch (...) {
        // Ends the path after an exception too, so the next one does not begin with this one's
        // point. The guard in Paint has already restored the context by then.
        EndPath();
        CReportError::ReportError(kScreenSource, kPathStopFailedLine);
        return kDrawFailed;
    }
}

void ResetScreenPath() {
    current = first = origin;
    pathHeight = 0;
    pathStarted = false;
}
