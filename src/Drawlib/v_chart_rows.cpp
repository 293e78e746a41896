/*
 * Answers questions about the rows of the chart now loaded in theChart and its cells. The cells
 * carry only a row index, so GetRowData finds a row by scanning the letters from the start of the
 * text. The bounds calculation runs it over the rows, shares out the space left around the widest
 * one and keeps the result in chartcellBounds under its alignment. Loading another chart must
 * therefore reset chartcellBoundsAlignment, as GetMessageChart does.
 */
#include "Drawlib/v_chart_rows.h"

#include "Drawlib/v_forge.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include <algorithm>

namespace {

bool IsSpace(UInt16 i) {
    return TestChar(kFoundryIsSpace, SInt16(i)) != 0;
}

// The letter after the row breaks it; false past the text.
bool BreaksAfter(const RowData& rowData) {
    const UInt32 next = UInt32(rowData.first) + rowData.count;
    return next < theTypemessage.textLength && TestChar(kFoundryIsReturn, SInt16(next)) != 0;
}

// How far the free space of a side is taken up by the alignment nibble.
UInt16 HorizontalOffset(UInt8 nibble, UInt16 spare, UInt16* widest, bool justifiable,
                        UInt16 largestCount) {
    switch (nibble) {
    case 0x10:
        return spare / 2;
    case 0x20:
        return spare;
    case 0x40:
        if (!justifiable) return 0;
        [[fallthrough]];
    case 0x30:
        // Spreading letters needs a row of at least two; without one the text is centred.
        // Otherwise the text takes all the free space: 300 wide with 100 spare becomes 400 at
        // offset 0.
        if (largestCount < 2) return spare / 2;
        *widest = UInt16(*widest + spare);
        return 0;
    default:
        return 0;
    }
}

UInt16 VerticalOffset(UInt8 nibble, UInt16 spare, UInt16* rows) {
    switch (nibble) {
    case 1:
        return spare / 2;
    case 2:
        return spare;
    case 3:
        if (theChart.lastRow == 0) return spare / 2;
        *rows = UInt16(*rows + spare);
        return 0;
    default:
        return 0;
    }
}

} // namespace

void GetChartcellBounds(UInt8 alignment) {
    if (alignment == chartcellBoundsAlignment) return;
    chartcellBoundsAlignment = alignment;
    UInt16 widest = 0, largestCount = 0;
    bool justifiable = false;
    const bool betweenWords = (theTypemessage.modifiers & kModifierBreakBetweenWords) != 0;
    for (UInt16 row = 0; row <= theChart.lastRow && row <= 0xFF; ++row) {
        RowData rowData;
        widest = std::max(widest, GetRowData(&rowData, UInt8(row)));
        largestCount = std::max(largestCount, rowData.count);
        // With breaks between words, only a wrapped row counts, because a row ended by a return
        // does not have its words spread.
        if (row < theChart.lastRow && (!betweenWords || !BreaksAfter(rowData))) justifiable = true;
    }
    const UInt16 spareWidth = UInt16(std::max(SInt32(theChart.chartWidth) - widest, 0));
    const UInt16 left =
        HorizontalOffset(UInt8(alignment & 0xF0), spareWidth, &widest, justifiable, largestCount);
    chartcellBounds.left = UInt16(left + theMargins.left);
    chartcellBounds.right = UInt16(chartcellBounds.left + widest);
    UInt16 rows = UInt16(theChart.lastRow * rowDy + rowHeight);
    const UInt16 spareHeight = UInt16(std::max(SInt32(theChart.chartHeight) - rows, 0));
    const UInt16 top = VerticalOffset(UInt8(alignment & 0x0F), spareHeight, &rows);
    chartcellBounds.top = UInt16(top + theMargins.top);
    chartcellBounds.bottom = UInt16(chartcellBounds.top + rows);
}

UInt16 GetRowData(RowData* rowData, UInt8 row) {
    UInt16 count = 0, words = 1, left = 0xFFFF, right = 0;
    UInt16 inkCount = 0, inkRight = 0;
    const UInt16 n = theTypemessage.textLength;
    UInt16 i = 0;
    for (; i < n; ++i) {
        const Chartcell& cell = CellOf(i);
        if (cell.row > row) break;
        if (cell.row < row) continue;
        // The letter that breaks the row has x 0 and stays uncounted, so i rests on it and i -
        // count is still the row's first cell.
        if (cell.x == 0) break;
        ++count;
        left = std::min(left, cell.x);
        right = std::max(right, UInt16(cell.x + cell.width));
        if (!IsSpace(i)) {
            inkCount = count;
            inkRight = right;
            if (i > 0 && IsSpace(UInt16(i - 1))) ++words;
        }
    }
    rowData->first = UInt16(i - count);
    rowData->wordCount = words;
    // A row that ends before a letter other than a return was wrapped, and loses its trailing
    // spaces: two letters and a space count as 2, not 3. The text's last row keeps them, since i
    // equals n there. A wrapped row of spaces alone gets count 0 and right equal to left.
    if (i < n && !(theTypemessage.modifiers & kModifierOneLetterARow) &&
        !TestChar(kFoundryIsReturn, SInt16(i))) {
        count = inkCount;
        right = std::max(inkRight, left);
    }
    rowData->count = count;
    left = UInt16(left - outlineRadius.x);
    right = UInt16(right + outlineRadius.x);
    rowData->left = left;
    rowData->right = right;
    // A row with no cells that a return ends still has left 0xFFFF and right 0; the 16-bit
    // arithmetic then gives a width of 2 when there is no outline.
    return UInt16(right - left + 1);
}

bool RowWordJustifyable(UInt8 row, const RowData* rowData) {
    if (theTypemessage.modifiers & kModifierOneLetterARow) return true;
    if (!(theTypemessage.modifiers & kModifierBreakBetweenWords)) return true;
    return row != theChart.lastRow && !BreaksAfter(*rowData);
}
