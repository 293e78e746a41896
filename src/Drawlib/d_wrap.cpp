/*
 * Links the points of closed contours into next and previous tables and decides which way they
 * run. The tables live in the shared vectorWorkspace.wrap, so each build overwrites the one
 * before. The safe builders link first, look at the two neighbours of the topmost point, and
 * relink if the turn is the wrong way. TurnWrapTableClockwise reads and swaps links already there,
 * so the tables must have been built for the same outline before it is called.
 */
#include "Drawlib/d_wrap.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_trig.h"

#include <algorithm>

namespace {

// The first step counts as one of the five. The limit also ends the walk on a contour whose points
// all coincide, which would otherwise circle forever.
constexpr int kRepeatSkips = 5;

// Links points a to l inclusive into a ring. With a = l the loop does nothing and the point
// becomes its own neighbour on both sides.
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

UInt16 HalvedDirection(const Outline& o, UInt16 from, UInt16 to) {
    // Halving first keeps the difference of two unsigned values within -0x7FFF to 0x7FFF, so it
    // fits a signed word. The price is one bit: 2 and 3 both become 1.
    const SInt16 dx = SInt16((o.xs[to] >> 1) - (o.xs[from] >> 1));
    const SInt16 dy = SInt16((o.ys[to] >> 1) - (o.ys[from] >> 1));
    return Arctan(dx, dy);
}

// Settles the orientation from the directions to the two neighbours of the point b.
void Settle(Outline* o, UInt16 p, UInt16 q, UInt16 (*direction)(const Outline&, UInt16, UInt16),
            UInt16 b) {
    // No neighbour lies above b, so both directions fall in 0 to 0x8000 and compare as plain
    // numbers. For the square (0,0), (10,0), (10,10), (0,10) b is point 1: q lies at 0x4000 and p
    // at 0x8000, giving orientation 1. The tables were built with orientation 0, which links like
    // 1, so they can stay.
    if (direction(*o, b, q) < direction(*o, b, p)) {
        o->orientation = 1;
        return;
    }
    o->orientation = -1;
    BuildTheWrapTable(o);
}

// The topmost point b of an outline and its neighbours along next (p) and previous (q).
struct Turn {
    UInt16 b, p, q;
};

// Signed coordinates: among equal smallest y the highest index; repeated points skipped.
Turn SignedTurn(const Outline& o) {
    const UInt16 covered = WrapTablePoints(o);
    UInt16 b = 0;
    for (UInt16 i = 1; i < covered; ++i)
        if (SInt16(o.ys[i]) <= SInt16(o.ys[b])) b = i;
    return {b, Neighbour(o, vectorWorkspace.wrap.next, b),
            Neighbour(o, vectorWorkspace.wrap.previous, b)};
}

// Unsigned coordinates: among equal smallest y the lowest index; no skipping.
Turn DesignSquareTurn(const Outline& o) {
    const UInt16 covered = WrapTablePoints(o);
    UInt16 b = 0;
    for (UInt16 i = 1; i < covered; ++i)
        if (o.ys[i] < o.ys[b]) b = i;
    return {b, UInt16(vectorWorkspace.wrap.next[b]), UInt16(vectorWorkspace.wrap.previous[b])};
}

} // namespace

UInt16 VertexDirection(const Outline& o, UInt16 from, UInt16 to) {
    // The subtraction is done in 32 bits and clamped: from -30000 to 30000 gives 32767, where a
    // 16-bit difference would turn negative and reverse the direction.
    const SInt32 dx = SInt32(SInt16(o.xs[to])) - SInt16(o.xs[from]);
    const SInt32 dy = SInt32(SInt16(o.ys[to])) - SInt16(o.ys[from]);
    return Arctan(SaturateSigned(dx), SaturateSigned(dy));
}

UInt16 WrapTablePoints(const Outline& o) {
    const UInt32 points = StoredVertices(o);
    UInt32 covered = 0;
    for (UInt16 k = 0; k < kPolylistCountEntries && o.polygonCounts[k] != 0; ++k) {
        // Counts of 4 and 3 cover 7 points if 10 are stored, but 6 if just 6 are. A zero count
        // ends the list.
        covered += o.polygonCounts[k];
        if (covered >= points) return UInt16(points);
    }
    return UInt16(covered);
}

void BuildTheWrapTable(Outline* outline) {
    const UInt16 covered = WrapTablePoints(*outline);
    const bool forward = outline->orientation < 0;
    UInt16 a = 0;
    for (UInt16 k = 0; k < kPolylistCountEntries && a < covered; ++k) {
        const UInt16 count = outline->polygonCounts[k];
        if (count == 0) break;
        const UInt32 end = UInt32(a) + count - 1;
        // Cuts a contour at the last covered point: with counts 4 and 3 over 6 points the second
        // contour would end at index 6 and is closed at 5 instead.
        const UInt16 l = UInt16(end < covered ? end : covered - 1);
        LinkContour(a, l, forward);
        a = UInt16(l + 1);
    }
}

void BuildSafeWrapTable(Outline* outline) {
    BuildTheWrapTable(outline);
    // An orientation already set is kept, and one or two points have no turn to measure, so their
    // orientation stays 0.
    if (outline->orientation != 0 || WrapTablePoints(*outline) <= 2) return;
    const Turn t = SignedTurn(*outline);
    Settle(outline, t.p, t.q, VertexDirection, t.b);
}

void BuildSafe64KWrapTable(Outline* outline) {
    BuildTheWrapTable(outline);
    if (outline->orientation != 0 || WrapTablePoints(*outline) <= 2) return;
    const Turn t = DesignSquareTurn(*outline);
    Settle(outline, t.p, t.q, HalvedDirection, t.b);
}

void TurnWrapTableClockwise(const Outline& outline, bool designSquare) {
    const UInt16 covered = WrapTablePoints(outline);
    if (covered <= 2) return;
    const Turn t = designSquare ? DesignSquareTurn(outline) : SignedTurn(outline);
    // The direction function has to match the way the topmost point was chosen: 0x9000 is negative
    // as a signed coordinate but lies below the middle of the design square.
    auto direction = designSquare ? HalvedDirection : VertexDirection;
    if (direction(outline, t.b, t.p) < direction(outline, t.b, t.q)) return;
    SInt16* next = vectorWorkspace.wrap.next;
    SInt16* previous = vectorWorkspace.wrap.previous;
    // Swapping the two tables reverses all contours at once, though just the one holding the
    // topmost point was examined.
    std::swap_ranges(next, next + covered, previous);
}
