/*
 * Cuts the polygons of the current polylist into sides, which are runs of visible segments, and
 * sorts them so that those lying behind come first. BuildTheSideArray fills the shared array,
 * SortTheSideArray orders it with CompareSides, and SideVertices turns one side back into a list
 * of vertices. A side holds only its two end vertices; the rest is found through the links in
 * vectorWorkspace.wrap. The polylist and those links must therefore stay unchanged from building
 * until the last side is used.
 */
#include "Drawlib/v_side_array.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"

#include <algorithm>
#include <iterator>
#include <utility>

Side theSideArray[kSideArrayLimit];
UInt16 theSideCount;

namespace {

constexpr SInt16 kNone = -1;

UInt16 PolylistVertices() {
    return StoredVertices(ThePolylist());
}

// The link from v, or kNone when it leads out of the n vertices.
SInt16 Link(const SInt16* table, SInt16 v, UInt16 n) {
    // Only the target is checked; v itself must already be a valid vertex.
    const SInt16 w = table[v];
    return w >= 0 && w < n ? w : kNone;
}
SInt16 Next(SInt16 v, UInt16 n = PolylistVertices()) {
    return Link(vectorWorkspace.wrap.next, v, n);
}
SInt16 Previous(SInt16 v, UInt16 n = PolylistVertices()) {
    return Link(vectorWorkspace.wrap.previous, v, n);
}

bool SamePoint(SInt16 e, SInt16 f) {
    const Outline& p = ThePolylist();
    return p.xs[e] == p.xs[f] && p.ys[e] == p.ys[f];
}

// Splits the polygon that starts at b into sides; the number of its vertices, or 0 when its
// links leave the polylist or do not come back to b.
UInt16 SplitPolygon(SInt16 b, SegmentVisibleFunction visible) {
    // A polygon cannot have more vertices than remain from b on, so passing this limit means the
    // links loop without returning to b.
    const UInt16 limit = UInt16(PolylistVertices() - b);
    SInt16 firstHidden = kNone;
    SInt16 runStart = kNone;
    SInt16 e = b;
    UInt16 visited = 0;
    do {
        const SInt16 f = Next(e);
        if (f == kNone || ++visited > limit) return 0;
        // Coincident vertices are not tested for visibility; such a segment neither ends a run nor
        // starts one.
        if (!SamePoint(e, f)) {
            if (!visible(e, f)) {
                if (firstHidden == kNone) firstHidden = e;
                if (runStart != kNone) AddToTheSideArray(runStart, e);
                runStart = kNone;
            } else if (firstHidden != kNone && runStart == kNone) {
                // Visible segments before the first hidden one start no run here, because they may
                // belong to a run that wraps around b. They are added after the loop.
                runStart = e;
            }
        }
        e = f;
    } while (e != b);
    // A run still open at b joins the leading visible segments: if only 1 to 2 is hidden in
    // polygon 0, 1, 2, 3, the side is (2, 1), that is 2, 3, 0, 1. With nothing hidden, the whole
    // polygon is one side with equal ends. Otherwise the leading run, if there is one, is a side
    // of its own.
    if (runStart != kNone)
        AddToTheSideArray(runStart, firstHidden);
    else if (firstHidden == kNone)
        AddToTheSideArray(b, b);
    else if (firstHidden != b)
        AddToTheSideArray(b, firstHidden);
    return visited;
}

// The x of a vertex of the current polylist.
UInt16 X(SInt16 v) {
    return ThePolylist().xs[v];
}

// Raises every level above the given one by 1.
void RaiseLevelsAbove(UInt16* levels, UInt16 level) {
    for (UInt16 m = 0; m < theSideCount; ++m)
        if (levels[m] > level) ++levels[m];
}

// One pass of ordering: each side is put a level above every side it lies behind. True when a
// level changed.
bool LevelPass(UInt16* levels) {
    bool changed = false;
    // Written as k + 1 because theSideCount - 1 would go wrong for an empty array.
    for (UInt16 k = 0; k + 1 < theSideCount; ++k) {
        bool raisedBehind = false, raisedInFront = false;
        for (UInt16 l = UInt16(k + 1); l < theSideCount; ++l) {
            const SInt16 order = CompareSides(theSideArray[k], theSideArray[l]);
            if (order < 0 && levels[l] >= levels[k]) {
                // Makes room for the new level. With levels 0, 0, 1 and side 0 behind side 1, side
                // 2 moves up to 2 and side 0 takes level 1.
                if (!raisedBehind) RaiseLevelsAbove(levels, levels[l]);
                raisedBehind = true;
                levels[k] = UInt16(levels[l] + 1);
                changed = true;
            } else if (order > 0 && levels[k] >= levels[l]) {
                if (!raisedInFront) RaiseLevelsAbove(levels, levels[k]);
                raisedInFront = true;
                levels[l] = UInt16(levels[k] + 1);
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace

void BuildTheSideArray(SegmentVisibleFunction visible) {
    theSideCount = 0;
    const UInt16 n = PolylistVertices();
    for (UInt16 b = 0; b < n;) {
        const UInt16 visited = SplitPolygon(SInt16(b), visible);
        // Sides found up to a broken link are kept, but the polygons after it are not split.
        if (visited == 0) return;
        // Relies on each polygon occupying consecutive vertices.
        b = UInt16(b + visited);
    }
}

void AddToTheSideArray(SInt16 start, SInt16 end) {
    // Sides beyond the limit are dropped without notice to the caller.
    if (theSideCount >= kSideArrayLimit) return;
    theSideArray[theSideCount++] = {start, end};
}

// The sign tells where the segment i to j lies at the x of k: negative for a smaller y than the
// point, positive for a larger one, 0 when it passes through. If both ends lie on the same side of
// k in y, no interpolation is needed.
SInt16 CompareSegmentToPoint(SInt16 i, SInt16 j, SInt16 k) {
    const Outline& p = ThePolylist();
    const UInt16 yi = p.ys[i], yj = p.ys[j], yk = p.ys[k];
    if (yi < yk && yj < yk) return -1;
    if (yi > yk && yj > yk) return 1;
    const UInt16 xi = p.xs[i], xj = p.xs[j], xk = p.xs[k];
    UInt16 y = yi;
    if (xk == xj) {
        y = yj;
    } else if (xk != xi) {
        SInt16 run = SInt16(xj - xi), along = SInt16(xk - xi);
        // The divisor is passed unsigned, so a negative run is turned positive, and along with it
        // to keep the ratio.
        if (run < 0) run = SInt16(-run), along = SInt16(-along);
        y = UInt16(yi + ScaleSignedRounded(SInt16(yj - yi), along, UInt16(run)));
    }
    return SInt16(y - yk);
}

SInt16 CompareSides(const Side& first, const Side& second) {
    SInt16 a = first.endVertex;
    SInt16 b = second.startVertex;
    // The first side is followed back from its end and the second forward from its start, both
    // towards each other in x. Ends already past each other give 0, meaning no order.
    if (X(a) > X(b)) return 0;
    SInt16 d = Previous(a);
    SInt16 e = Next(b);
    // Each walk covers at most one polygon.
    for (UInt16 steps = 0; d != kNone && e != kNone && steps <= PolylistVertices(); ++steps) {
        if (X(e) <= X(d)) {
            // The segments now share some x, and the comparison is made at a vertex within both
            // spans: e, b or a. In the last case the roles are swapped, so the sign is negated to
            // remain that of the first side.
            if (X(a) <= X(e)) return CompareSegmentToPoint(a, d, e);
            if (X(b) <= X(d)) return CompareSegmentToPoint(a, d, b);
            return SInt16(-CompareSegmentToPoint(e, b, a));
        }
        bool stepped = false;
        // Each walk stops at the far end of its side while the other may go on; once both are
        // stuck there is no common x.
        if (d != first.startVertex) {
            a = d;
            d = Previous(a);
            stepped = true;
        }
        if (e != second.endVertex) {
            b = e;
            e = Next(b);
            stepped = true;
        }
        if (!stepped) return 0;
    }
    return 0;
}

void SortTheSideArray() {
    UInt16 levels[kSideArrayLimit] = {};
    // The pass limit matters for sides that lie behind one another in a circle, as their levels
    // would never settle.
    for (int pass = 0; pass < 3 && LevelPass(levels); ++pass) {
    }
    // Highest level first; sides of equal level keep their order.
    for (UInt16 end = theSideCount; end > 1; --end) {
        for (UInt16 k = 0; k + 1 < end; ++k) {
            // The strict comparison is what keeps equal levels in order; the levels must move
            // together with their sides.
            if (levels[k] < levels[k + 1]) {
                std::swap(levels[k], levels[k + 1]);
                std::swap(theSideArray[k], theSideArray[k + 1]);
            }
        }
    }
}

UInt16 SideVertices(const Side& side, bool backwards, UInt16 n, SInt16* out) {
    const SInt16 first = backwards ? side.endVertex : side.startVertex;
    const SInt16 last = backwards ? side.startVertex : side.endVertex;
    if (first < 0 || first >= n || n > kOutlineVertexLimit) return 0;
    UInt16 count = 0;
    SInt16 v = first;
    do {
        // Gives up when the links leave the polylist or never reach the last vertex.
        if (v == kNone || count >= n) return 0;
        out[count++] = v;
        v = backwards ? Previous(v, n) : Next(v, n);
    } while (v != last);
    // Added without a check, so out needs room for n + 1 entries: a side covering all of a
    // four-vertex polygon gives 0, 1, 2, 3, 0.
    out[count++] = last;
    return count;
}

void ResetSideArray() {
    std::fill(std::begin(theSideArray), std::end(theSideArray), Side{0, 0});
    theSideCount = 0;
}
