/*
 * Fills the chart cells with each letter's width, left edge and bottom, then derives the chart's
 * ink range and row height from them. MeasureChartcells goes letter by letter through
 * MeasureChartcell, which takes the font's metrics and turns to MeasureFromPath when there are
 * none or a modifier calls for the path. Bottoms end up relative to the row's top. MeasureRawYs
 * stands apart: it leaves the cells alone and does not divide the metrics by 256. A foundry error
 * or an abort ends either walk at once.
 */
#include "Drawlib/v_measure.h"

#include "Drawlib/d_abort.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include <algorithm>

namespace {

constexpr UInt16 kNoInkTop = 255;

bool HasCharMetrics() {
    return theGlobalMetrics.hasCharMetrics != 0;
}

UInt16 Modifiers() {
    return theTypemessage.modifiers;
}

// The polylist's range along one axis, one unit wider on each side within 0..255.
void WidenedRange(const UInt16* values, UInt16 n, UInt16* low, UInt16* high) {
    *high = BoundUncoordinates(low, values, n);
    // 10 to 40 becomes 9 to 41, a width of 32; ends at 0 and 255 stay put.
    if (*low != 0) --*low;
    if (*high < 255) ++*high;
}

// The letter's extent from its path as the modifiers leave it.
UInt16 MeasureFromPath(UInt16* top, Chartcell* cell, SInt16 letter, bool metrics) {
    if (MessageAbortRequested()) return kMessageAborted;
    vectorXScale = vectorYScale = 256;
    if (UInt16 err = BuildQuickCharPolylist(letter)) return err;
    const Outline& polylist = ThePolylist();
    const UInt16 n = StoredVertices(polylist);
    if (n == 0) {
        *cell = {};
        *top = kNoInkTop;
        return 0;
    }
    const bool rotate = ModifiersRotate();
    // Italic counts on this axis only and staggering on the vertical one only; an axis that needs
    // no path keeps the font's metrics, taken at three quarters.
    if (!metrics || (Modifiers() & (kModifierItalic | kModifierCutout)) || rotate) {
        UInt16 low, high;
        WidenedRange(polylist.xs, n, &low, &high);
        cell->leftEdge = low;
        cell->width = UInt16(high - low);
    } else {
        cell->width = UInt16(cell->width - cell->width / 4);
    }
    if (!metrics || (Modifiers() & (kModifierStaggered | kModifierCutout)) || rotate) {
        UInt16 low, high;
        WidenedRange(polylist.ys, n, &low, &high);
        cell->bottom = high;
        *top = low;
    } else {
        // Rounds outwards: a bottom of 101 becomes 76 and a top of 50 becomes 37, so rounding
        // never trims the extent.
        cell->bottom = UInt16(cell->bottom - cell->bottom / 4);
        *top = UInt16(*top - (*top + 3) / 4);
    }
    return 0;
}

// The font's top and bottom lines that the rows make room for.
void FontLines(UInt16* topLine, UInt16* bottomLine) {
    const SInt16 top = SInt16(theGlobalMetrics.ascentLine);
    const SInt16 bottom = SInt16(theGlobalMetrics.descentLine);
    if (theTypemessage.pointSize != 0) {
        // Lines at 32 and 224 are 192 apart, so a margin of 12 moves them to 20 and 236.
        const SInt16 d = SInt16((bottom - top) / 16);
        *bottomLine = UInt16(std::min(bottom + d, 255));
        *topLine = UInt16(std::max(top - d, 0));
    } else {
        *bottomLine = theGlobalMetrics.baseLine;
        *topLine = theGlobalMetrics.ascentLine;
    }
}

} // namespace

UInt16 MeasureChartcell(UInt16* top, Chartcell* cell, SInt16 letter) {
    // An x of 0 marks the cell as unplaced for KernMessage, and a width of 0 as one without ink.
    cell->x = cell->width = cell->bottom = cell->leftEdge = 0;
    if (!TestChar(kFoundryVisible, letter)) {
        *top = kNoInkTop;
        return 0;
    }
    const bool metrics = HasCharMetrics();
    // The metrics go into the cell even when the path is measured next, since MeasureFromPath
    // scales them on an axis it does not measure.
    if (metrics) {
        FoundryCharMetrics m;
        if (UInt16 err = GetCharMetrics(&m, letter)) return err;
        cell->width = UInt16(m.width / 256);
        *top = UInt16(m.top / 256);
        cell->bottom = UInt16(m.bottom / 256);
    }
    if (!metrics || (Modifiers() & (kModifierItalic | kModifierStaggered | kModifierCutout)) ||
        ModifiersRotate())
        return MeasureFromPath(top, cell, letter, metrics);
    return 0;
}

UInt16 MeasureChartcells() {
    UInt16 inkTop = kNoInkTop, inkBottom = 0, widest = 0;
    const UInt16 n = theTypemessage.textLength;
    for (UInt16 i = 0; i < n; ++i) {
        UInt16 top = kNoInkTop;
        Chartcell& cell = CellOf(i);
        if (UInt16 err = MeasureChartcell(&top, &cell, SInt16(i))) return err;
        inkTop = std::min(inkTop, top);
        inkBottom = std::max(inkBottom, cell.bottom);
        widest = std::max(widest, cell.width);
    }
    // With no ink at all the two are 255 and 0; this makes both 0, so the differences below cannot
    // go negative.
    inkTop = std::min(inkTop, inkBottom);
    theChart.widestLetter = widest;
    UInt16 rowTop = inkTop, rowBottom = inkBottom;
    if (!IgnoreScenders()) {
        UInt16 topLine, bottomLine;
        FontLines(&topLine, &bottomLine);
        rowTop = std::min(rowTop, topLine);
        rowBottom = std::max(rowBottom, bottomLine);
    }
    // Heights are kept from the row's top; a letter without ink stays at 0.
    theChart.inkTop = UInt16(inkTop - rowTop);
    // Ink from 40 to 200 with lines at 20 and 236 gives a row top of 20, ink at 20 to 180 and a
    // row bottom of 216.
    theChart.inkBottom = UInt16(inkBottom - rowTop);
    theChart.rowTopOffset = rowTop;
    theChart.rowBottom = UInt16(rowBottom - rowTop);
    if (rowTop != 0)
        for (UInt16 i = 0; i < n; ++i)
            CellOf(i).bottom = DecrementUnsigned(CellOf(i).bottom, rowTop);
    return 0;
}

UInt16 MeasureRawYs() {
    // Without a letter to measure these come out as they are, with the top greater than the
    // bottom.
    UInt16 top = 0xFFFF, bottom = 0;
    const bool metrics = HasCharMetrics();
    for (UInt16 i = 0, n = theTypemessage.textLength; i < n; ++i) {
        const SInt16 letter = SInt16(i);
        if (!TestChar(kFoundryVisible, letter)) continue;
        if (metrics) {
            FoundryCharMetrics m;
            if (UInt16 err = GetCharMetrics(&m, letter)) return err;
            top = std::min(top, m.top);
            bottom = std::max(bottom, m.bottom);
            continue;
        }
        if (MessageAbortRequested()) return kMessageAborted;
        Outline& path = ThePathOutline();
        if (UInt16 err = Forge(kFoundryBuildPolylist, &path, letter, letter)) return err;
        if (StoredVertices(path) <= 2) continue;
        if (BuildThePolylistFullScale() < 0) continue;
        const Outline& polylist = ThePolylist();
        UInt16 low;
        const UInt16 high = BoundUncoordinates(&low, polylist.ys, StoredVertices(polylist));
        top = std::min(top, low);
        bottom = std::max(bottom, high);
    }
    theRawYs = {top, bottom};
    return 0;
}
