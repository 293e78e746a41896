// Walking a contour of a paths block segment by segment: lines between points on the curve,
// quadratic curves around each control point, with the implied points between two control
// points at their midpoints.

#include "TrueTypeGlue/Paths.h"

#include "TrueTypeGlue/PathMath.h"

using PathMath::Mid;

void InitPathWalker(pathWalker* walker, const path* contour) {
    *walker = {};
    walker->index = 0;
    walker->lastIndex = contour->pointCount - 1;
    walker->controlBits = PathControlBits(contour);
    walker->points = PathPoints(contour);
}

bool NextPathSegment(pathWalker* w) {
    const SInt32 last = w->lastIndex;
    const FixPoint* pt = w->points;
    auto on = [w](SInt32 i) { return OnCurve(w->controlBits, i); };
    if (last < 0 || w->index > last) return false;
    FixPoint start = w->segment.end;
    if (w->index == 0) {
        if (on(last)) {
            start = pt[last];
        } else if (on(0)) {
            start = pt[0];
            w->index = 1;
        } else {
            start = Mid(pt[0], pt[last]);
        }
    }
    for (SInt32 i = w->index; i <= last; ++i) {
        const SInt32 previous = i == 0 ? last : i - 1;
        const SInt32 next = i == last ? 0 : i + 1;
        if (!on(i)) {
            w->isLine = 0;
            w->segment = {start, pt[i], on(next) ? pt[next] : Mid(pt[i], pt[next])};
        } else if (on(previous)) {
            w->isLine = 1;
            w->segment = {start, start, pt[i]};
        } else {
            continue; // the curve that ends here was made with the control point before it
        }
        w->index = i + 1;
        return true;
    }
    w->index = last + 1;
    return false;
}
