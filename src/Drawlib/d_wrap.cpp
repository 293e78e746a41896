#include "Drawlib/d_wrap.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_trig.h"

namespace {

constexpr int kRepeatSkips = 5;

// The number of points that the contour counts cover, within the outline's points.
UInt16 CoveredPoints(const Outline& o) {
    const UInt32 points = StoredVertices(o);
    UInt32 covered = 0;
    for (UInt16 k = 0; k < kPolylistCountEntries && o.polygonCounts[k] != 0; ++k) {
        covered += o.polygonCounts[k];
        if (covered >= points) return UInt16(points);
    }
    return UInt16(covered);
}

void LinkContour(UInt16 a, UInt16 l, bool forward) {
    SInt16* next = vectorWorkspace.wrap.next;
    SInt16* previous = vectorWorkspace.wrap.previous;
    for (UInt16 i = a; i < l; ++i) {
        if (forward) {
            next[i] = SInt16(i + 1);
            previous[i + 1] = SInt16(i);
        } else {
            next[i + 1] = SInt16(i);
            previous[i] = SInt16(i + 1);
        }
    }
    if (forward) {
        next[l] = SInt16(a);
        previous[a] = SInt16(l);
    } else {
        next[a] = SInt16(l);
        previous[l] = SInt16(a);
    }
}

// Follows the table from b past points that repeat b, at most five steps.
UInt16 Neighbour(const Outline& o, const SInt16* table, UInt16 b) {
    UInt16 p = UInt16(table[b]);
    for (int k = 1; k < kRepeatSkips && o.xs[p] == o.xs[b] && o.ys[p] == o.ys[b]; ++k)
        p = UInt16(table[p]);
    return p;
}

UInt16 SignedDirection(const Outline& o, UInt16 from, UInt16 to) {
    const SInt32 dx = SInt32(SInt16(o.xs[to])) - SInt16(o.xs[from]);
    const SInt32 dy = SInt32(SInt16(o.ys[to])) - SInt16(o.ys[from]);
    return Arctan(SaturateSigned(dx), SaturateSigned(dy));
}

UInt16 HalvedDirection(const Outline& o, UInt16 from, UInt16 to) {
    const SInt16 dx = SInt16((o.xs[to] >> 1) - (o.xs[from] >> 1));
    const SInt16 dy = SInt16((o.ys[to] >> 1) - (o.ys[from] >> 1));
    return Arctan(dx, dy);
}

// Settles the orientation from the directions to the two neighbours of the point b.
void Settle(Outline* o, UInt16 p, UInt16 q, UInt16 (*direction)(const Outline&, UInt16, UInt16),
            UInt16 b) {
    if (direction(*o, b, q) < direction(*o, b, p)) {
        o->orientation = 1;
        return;
    }
    o->orientation = -1;
    BuildTheWrapTable(o);
}

} // namespace

void BuildTheWrapTable(Outline* outline) {
    const UInt16 covered = CoveredPoints(*outline);
    const bool forward = outline->orientation < 0;
    UInt16 a = 0;
    for (UInt16 k = 0; k < kPolylistCountEntries && a < covered; ++k) {
        const UInt16 count = outline->polygonCounts[k];
        if (count == 0) break;
        const UInt32 end = UInt32(a) + count - 1;
        const UInt16 l = UInt16(end < covered ? end : covered - 1);
        LinkContour(a, l, forward);
        a = UInt16(l + 1);
    }
}

void BuildSafeWrapTable(Outline* outline) {
    BuildTheWrapTable(outline);
    const UInt16 covered = CoveredPoints(*outline);
    if (outline->orientation != 0 || covered <= 2) return;
    UInt16 b = 0;
    for (UInt16 i = 1; i < covered; ++i)
        if (SInt16(outline->ys[i]) <= SInt16(outline->ys[b])) b = i;
    const UInt16 p = Neighbour(*outline, vectorWorkspace.wrap.next, b);
    const UInt16 q = Neighbour(*outline, vectorWorkspace.wrap.previous, b);
    Settle(outline, p, q, SignedDirection, b);
}

void BuildSafe64KWrapTable(Outline* outline) {
    BuildTheWrapTable(outline);
    const UInt16 covered = CoveredPoints(*outline);
    if (outline->orientation != 0 || covered <= 2) return;
    UInt16 b = 0;
    for (UInt16 i = 1; i < covered; ++i)
        if (outline->ys[i] < outline->ys[b]) b = i;
    const UInt16 p = UInt16(vectorWorkspace.wrap.next[b]);
    const UInt16 q = UInt16(vectorWorkspace.wrap.previous[b]);
    Settle(outline, p, q, HalvedDirection, b);
}
