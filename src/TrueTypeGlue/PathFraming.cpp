// Framing and marking contour paths with the current port's pen.

#include "TrueTypeGlue/Paths.h"

#include "TrueTypeGlue/PathMath.h"

#include "Platform/QuickDraw/QDDrawing.h"

using PathMath::Mid;
using PathMath::Rounded;

namespace {

constexpr SInt32 kCurveDepth = 3; // a quadratic curve framed as 8 lines

} // namespace

// Draws from the pen's position, which must already be the curve's start. Each level halves the
// curve at its midpoint, so depth 3 ends in 8 lines; the first half goes first because it leaves
// the pen where the second begins.
void FrameCurve(const curve* c, SInt32 depth) {
    if (depth <= 0) {
        LineTo(Rounded(c->end.x), Rounded(c->end.y));
        return;
    }
    const FixPoint left = Mid(c->start, c->control);
    const FixPoint right = Mid(c->control, c->end);
    const FixPoint middle = Mid(left, right);
    const curve first = {c->start, left, middle};
    const curve second = {middle, right, c->end};
    FrameCurve(&first, depth - 1);
    FrameCurve(&second, depth - 1);
}

// Returns the contour after this one, which lets FramePaths step through the block.
const path* FramePath(const path* contour, SInt32) {
    pathWalker walker;
    InitPathWalker(&walker, contour);
    for (bool first = true; NextPathSegment(&walker); first = false) {
        // Only the first segment places the pen; each later one starts where the one before ended.
        if (first) MoveTo(Rounded(walker.segment.start.x), Rounded(walker.segment.start.y));
        if (walker.isLine != 0)
            LineTo(Rounded(walker.segment.end.x), Rounded(walker.segment.end.y));
        else
            FrameCurve(&walker.segment, kCurveDepth);
    }
    return NextPath(contour);
}

void FramePaths(const paths* p, SInt32 flag) {
    const path* contour = FirstPath(p);
    for (SInt32 c = 0; c < p->contourCount; ++c)
        contour = FramePath(contour, flag);
}

// Points on the curve are painted solid and control points filled with gray.
void MarkPaths(const paths* p) {
    Pattern gray;
    GetQDGlobalsGray(&gray);
    const path* contour = FirstPath(p);
    for (SInt32 c = 0; c < p->contourCount; ++c, contour = NextPath(contour)) {
        const FixPoint* points = PathPoints(contour);
        const UInt32* bits = PathControlBits(contour);
        for (SInt32 i = 0; i < contour->pointCount; ++i) {
            const SInt16 x = Rounded(points[i].x), y = Rounded(points[i].y);
            // The rectangle's far edges are exclusive, so +3 gives a 5 by 5 mark centred on the
            // point: (10, 20) gives left 8, top 18, right 13, bottom 23.
            const Rect oval = {SInt16(y - 2), SInt16(x - 2), SInt16(y + 3), SInt16(x + 3)};
            if (OnCurve(bits, i))
                PaintOval(&oval);
            else
                FillOval(&oval, &gray);
        }
    }
}
