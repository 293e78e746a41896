#include "Drawlib/v_sliced_polylist.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_wrap.h"

namespace {

constexpr SInt16 kUsedUp = -1;
constexpr UInt16 kStitchLimit = 50;
constexpr UInt16 kLowerMask = 0;
constexpr UInt16 kUpperMask = 0xFFFF;

// Where an edge from a vertex beyond the cut to a neighbour inside the band crosses the cut.
struct Stitch {
    SInt16 vertex; // kUsedUp once consumed
    UInt16 x;
};

// The crossings of one cut, ordered along it: ascending x on the lower cut, descending on the
// upper. Consecutive stitches pair up, (0, 1), (2, 3) ..., each pair bounding a stretch where
// the outline is beyond the cut and the sliced outline follows the cut.
struct Slice {
    Stitch stitches[kStitchLimit];
    UInt16 count;
    UInt16 cut;
    UInt16 mask; // keys are values XOR mask: beyond the cut means key at most key(cut)
};

Outline& Alternate() {
    return ThePathOutline();
}
SInt16* NextLinks() {
    return vectorWorkspace.wrap.next;
}
SInt16* PreviousLinks() {
    return vectorWorkspace.wrap.previous;
}

UInt16 Key(const Slice& s, UInt16 value) {
    return UInt16(value ^ s.mask);
}

void BuildStitch(Slice& s, SInt16 vertex, UInt16 x) {
    if (s.count >= kStitchLimit) return;
    UInt16 at = 0;
    while (at < s.count && Key(s, s.stitches[at].x) < Key(s, x))
        ++at;
    for (UInt16 k = s.count; k > at; --k)
        s.stitches[k] = s.stitches[k - 1];
    s.stitches[at] = {vertex, x};
    ++s.count;
}

// A stitch for the edge from n, beyond the cut, to m when m lies inside.
void DetectStitch(Slice& s, SInt16 n, SInt16 m) {
    const Outline& alt = Alternate();
    const UInt16 beyond = Key(s, alt.ys[n]);
    const UInt16 inside = Key(s, alt.ys[m]);
    const UInt16 cut = Key(s, s.cut);
    if (inside <= cut) return;
    const UInt16 xn = alt.xs[n], xm = alt.xs[m];
    const UInt16 run = xm > xn ? UInt16(xm - xn) : UInt16(xn - xm);
    const UInt16 d = ScaleUnsignedRounded(run, UInt16(cut - beyond), UInt16(inside - beyond));
    BuildStitch(s, n, xm > xn ? UInt16(xn + d) : UInt16(xn - d));
}

void BuildSlice(Slice& s, UInt16 cut, UInt16 mask, UInt16 points) {
    s.count = 0;
    s.cut = cut;
    s.mask = mask;
    if (cut == mask) return;
    const Outline& alt = Alternate();
    for (SInt16 n = SInt16(points - 1); n >= 0; --n) {
        if (Key(s, alt.ys[n]) > Key(s, cut)) continue;
        DetectStitch(s, n, PreviousLinks()[n]);
        DetectStitch(s, n, NextLinks()[n]);
    }
}

void FlagSlicedVertices(UInt16 lower, UInt16 upper, UInt16 points) {
    const Outline& alt = Alternate();
    for (UInt16 n = 0; n < points; ++n)
        if (alt.ys[n] <= lower || alt.ys[n] >= upper) PreviousLinks()[n] = kUsedUp;
}

SInt16 FindPolygonStart(UInt16 points) {
    for (SInt16 n = SInt16(points - 1); n >= 0; --n)
        if (PreviousLinks()[n] != kUsedUp) return n;
    return kUsedUp;
}

SInt16 FindSliceStart(const Slice& s) {
    for (UInt16 k = 0; k < s.count; k += 2)
        if (s.stitches[k].vertex != kUsedUp) return s.stitches[k].vertex;
    return kUsedUp;
}

// The position of the first unconsumed stitch of the vertex at a position step apart from
// the first, consumed; -1 when there is none.
SInt16 TakeStitch(Slice& s, SInt16 vertex, UInt16 step) {
    for (UInt16 k = 0; k < s.count; k = UInt16(k + step)) {
        if (s.stitches[k].vertex != vertex) continue;
        s.stitches[k].vertex = kUsedUp;
        return SInt16(k);
    }
    return -1;
}

// The first of a pair (its partner follows) or any stitch (its partner precedes).
SInt16 FindStitch(Slice& s, SInt16 vertex) {
    return TakeStitch(s, vertex, 2);
}
SInt16 FindStitchAgain(Slice& s, SInt16 vertex) {
    return TakeStitch(s, vertex, 1);
}

struct Walk {
    Slice lower, upper;
    UInt16 steps; // steps left before the walk counts as lost
};

// Steps from v beyond a cut along the cut: the crossing where the outline left the band goes
// out, its partner, where the outline comes back, becomes pending. 0, or 1 when no stitch is
// found.
SInt16 CrossCut(Slice& s, SInt16& v, const Stitch*& pending, UInt16& x) {
    SInt16 k = FindStitch(s, v);
    SInt16 partner = SInt16(k + 1);
    if (k < 0) {
        k = FindStitchAgain(s, v);
        partner = SInt16(k - 1);
    }
    if (k < 0 || partner < 0 || partner >= s.count) return 1;
    Stitch& p = s.stitches[partner];
    if (p.vertex == kUsedUp) return 1;
    x = s.stitches[k].x;
    v = p.vertex;
    pending = &p;
    p.vertex = kUsedUp;
    return 0;
}

// Walks one polygon from its start back to it; 0, 1 or -1.
SInt16 WalkPolygon(Walk& w, SInt16 start, VertexSink sink) {
    const Outline& alt = Alternate();
    const UInt16 lower = w.lower.cut, upper = w.upper.cut;
    SInt16 v = start;
    const Stitch* pending = nullptr;
    UInt16 pendingCut = 0;
    do {
        if (w.steps-- == 0) return 1;
        PreviousLinks()[v] = kUsedUp;
        UInt16 x, y;
        const UInt16 vy = alt.ys[v];
        if (pending != nullptr) {
            x = pending->x;
            y = pendingCut;
            pending = nullptr;
            v = NextLinks()[v];
        } else if ((lower == kLowerMask || vy > lower) && (upper == kUpperMask || vy < upper)) {
            x = alt.xs[v];
            y = vy;
            v = NextLinks()[v];
        } else {
            Slice& s = (lower != kLowerMask && vy <= lower) ? w.lower : w.upper;
            if (CrossCut(s, v, pending, x) != 0) return 1;
            y = pendingCut = s.cut;
        }
        if (sink(x, y) < 0) return -1;
    } while (pending != nullptr || v != start);
    return 0;
}

} // namespace

SInt16 AttemptSlicedPolylist(UInt16 lower, UInt16 upper, VertexSink sink) {
    Outline& alt = Alternate();
    BuildSafe64KWrapTable(&alt);
    TurnWrapTableClockwise(alt, true);
    const UInt16 points = WrapTablePoints(alt);
    Walk w;
    BuildSlice(w.lower, lower, kLowerMask, points);
    BuildSlice(w.upper, upper, kUpperMask, points);
    FlagSlicedVertices(lower, upper, points);
    // Every vertex and every stitch is stepped on once in a walk that keeps its way.
    w.steps = UInt16(2 * (points + w.lower.count + w.upper.count) + 2);
    for (;;) {
        if (FinishPolygon() != 0) return -1;
        SInt16 start = FindPolygonStart(points);
        if (start == kUsedUp) start = FindSliceStart(w.lower);
        if (start == kUsedUp) start = FindSliceStart(w.upper);
        if (start == kUsedUp) return 0;
        const SInt16 result = WalkPolygon(w, start, sink);
        if (result != 0) return result;
    }
}

SInt16 BuildSlicedPolylist(UInt16 cutA, UInt16 cutB, LineBreakingCode code, VertexSink sink) {
    const UInt16 lower = cutA < cutB ? cutA : cutB;
    const UInt16 upper = cutA < cutB ? cutB : cutA;
    const UInt16 savedX = vectorXScale, savedY = vectorYScale;
    SInt16 result;
    for (;;) {
        StartPolylist(code);
        ++ThePolylist().commandCount;
        result = AttemptSlicedPolylist(lower, upper, sink);
        if (result != 0) EmptyThePolylist();
        if (result != -1 || DecrementVectorScale() != 0) break;
    }
    vectorXScale = savedX;
    vectorYScale = savedY;
    return result;
}
