/*
 * Samples a letter's outline into edge profiles and derives kerning and spacing from how two
 * facing profiles meet. The outline becomes a polylist with a wrap table, and the extremes of its
 * edges land in the right letter's two arrays. Nothing here writes leftRight or the letter
 * indices, so they must be set before CalcKernval and CalcSpaceval run.
 */
#include "Drawlib/v_silhouette.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/d_wrap.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_message_state.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr UInt8 kNoInkLeft = 255;
constexpr UInt16 kTouchingRun = 7;

// Records one point of an edge, in 8.8, into the right letter's profiles.
void Mark(KernData* kernData, SInt32 x, SInt32 y) {
    if (x < 0 || y < 0) return;
    const SInt32 row = y >> 8;
    if (row >= kSilhouetteRows) return;
    const UInt8 column = UInt8(std::min<SInt32>(x >> 8, 255));
    kernData->rightLeft[row] = std::min(kernData->rightLeft[row], column);
    kernData->rightRight[row] = std::max(kernData->rightRight[row], column);
}

// Walks the edge from (x0, y0) by (dx, dy) in steps of a unit along its longer direction.
void WalkEdge(KernData* kernData, SInt32 x0, SInt32 y0, SInt32 dx, SInt32 dy) {
    // Adding 128 starts in the middle of a unit. From (10, 4) by (3, 8), sx is 96, so four steps
    // on x is 3072: column 12, row 8.
    SInt32 x = x0 * 256 + 128, y = y0 * 256 + 128;
    SInt32 steps, sx, sy;
    if (std::abs(dx) < std::abs(dy)) {
        steps = std::abs(dy);
        sx = dx * 256 / steps;
        sy = dy > 0 ? 256 : -256;
    } else if (dy == 0) {
        // A horizontal edge stays in one row, so marking its start is enough; the edge that
        // follows marks its other end.
        steps = dx != 0 ? 1 : 0;
        sx = dx > 0 ? 256 : -256;
        sy = 0;
    } else {
        steps = std::abs(dx);
        sx = dx > 0 ? 256 : -256;
        sy = dy * 256 / steps;
    }
    for (SInt32 k = 0; k < steps; ++k, x += sx, y += sy)
        Mark(kernData, x, y);
}

bool HalfKerns(SInt16 letter) {
    return TestChar(kFoundryHalfKerns, letter) != 0;
}

UInt16 Fraction(UInt32 value) {
    return DivideUnsigned(value << 16, pointsizeHeight);
}

} // namespace

UInt16 BuildChartcellSilhouettes(KernData* kernData, SInt16 letter, const Chartcell* cell) {
    vectorXScale = 256;
    vectorYScale = 64;
    if (UInt16 err = BuildQuickCharPolylist(letter)) return err;
    Outline& polylist = ThePolylist();
    if (cell->leftEdge != 0)
        OffsetUncoordinates(polylist.xs, StoredVertices(polylist), UInt16(1 - cell->leftEdge));
    BuildTheWrapTable(&polylist);
    BuildPolylistSilhouettes(kernData);
    return 0;
}

void BuildPolylistSilhouettes(KernData* kernData) {
    std::memset(kernData->rightRight, 0, kSilhouetteRows);
    const Outline& polylist = ThePolylist();
    const UInt16 n = StoredVertices(polylist);
    if (n < 3) {
        // Zero, not kNoInkLeft: with fewer than three vertices every row counts as ink at the left
        // edge, so CalcSpaceval does not skip it.
        std::memset(kernData->rightLeft, 0, kSilhouetteRows);
        return;
    }
    std::memset(kernData->rightLeft, kNoInkLeft, kSilhouetteRows);
    const SInt16* next = vectorWorkspace.wrap.next;
    for (SInt32 k = n - 1; k >= 0; --k) {
        const SInt16 to = next[k];
        if (to < 0 || to >= n) continue;
        const SInt32 x = polylist.xs[k], y = polylist.ys[k];
        WalkEdge(kernData, x, y, SInt32(polylist.xs[to]) - x, SInt32(polylist.ys[to]) - y);
    }
}

UInt16 CalcKernval(const KernData* kernData) {
    const UInt16 w = CellOf(UInt16(kernData->leftIndex)).width;
    UInt16 limit = w;
    if (HalfKerns(kernData->leftIndex) || HalfKerns(kernData->rightIndex))
        limit = UInt16(std::min(w, CellOf(UInt16(kernData->rightIndex)).width) / 2);
    for (SInt32 row = kSilhouetteRows - 1; row >= 0; --row) {
        // With w 120, rightLeft 10 and leftRight 100 the gap is 30. A row without ink on either
        // side gives at least w, since a profile never exceeds 255, and so cannot lower the limit.
        const UInt16 gap = UInt16(w + kernData->rightLeft[row] - kernData->leftRight[row]);
        if (gap < limit) {
            if (gap == 0) return 0;
            limit = gap;
        }
    }
    return limit;
}

SInt16 CalcSpaceval(const KernData* kernData, UInt16 kern) {
    const UInt16 w = CellOf(UInt16(kernData->leftIndex)).width;
    UInt32 sum = 0, count = 0, run = 0;
    for (SInt32 row = kSilhouetteRows - 1; row >= 0; --row) {
        if (kernData->leftRight[row] == 0 || kernData->rightLeft[row] == kNoInkLeft) continue;
        const UInt16 gap = UInt16(kernData->rightLeft[row] + w - kernData->leftRight[row] - kern);
        // The first six rows of a touching run count; from the seventh on they are left out, so a
        // long contact does not swamp the average. Skipped rows do not reset the run.
        run = gap < 2 ? run + 1 : 0;
        if (run < kTouchingRun) {
            ++count;
            sum += gap;
        }
    }
    const UInt16 average = UInt16(count != 0 ? sum / count : 0);
    const UInt16 a = Fraction(average), b = Fraction(kern);
    const SInt32 allowance = spacevalDx;
    // Must come before the next test: a tight pair gets half even when its kern exceeds 0x4400.
    if (a < 0x600 && b > 0x1400) return SInt16(allowance / 2);
    if (b > 0x4400) return SInt16(allowance);
    // Falls from nearly the whole allowance at 0 to about half at 0x1000: for an allowance of 100,
    // a = 0x800 gives 74.
    if (a < 0x1000) return SInt16(allowance * (0xFFFF - 8 * SInt32(a)) / 65536);
    if (a >= 0x8000) return SInt16(allowance * (0xFFFF - SInt32(a)) / 65536);
    return SInt16(allowance / 2);
}
