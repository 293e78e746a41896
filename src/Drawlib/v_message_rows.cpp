/*
 * Places one row of the chart and draws its cells in the order the pass asks for. DrawMessageRow
 * has the alignment turn the row's spare width into an offset, gaps or a stretch, builds the
 * mapping of each cell, then draws from one end or outwards from a split cell. Alignment has to
 * come first, because stretching changes the source width that the split and turn points are
 * measured in. An error from a cell ends the row at once.
 */
#include "Drawlib/v_message_rows.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/v_chart_rows.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_message_state.h"

#include <algorithm>
#include <vector>

namespace {

constexpr UInt16 kUnitStretch = 1024;
constexpr UInt16 kUnitScale = 256;

bool IsSpace(UInt16 i) {
    return TestChar(kFoundryIsSpace, SInt16(i)) != 0;
}

// Spreads the spare width between the row's letters; the rest is halved.
UInt16 LetterJustify(DrawRowData* rowData, UInt16 spare) {
    // A single letter has no gaps, so its whole spare width is halved and the letter is centred.
    // With 5 letters and 23 spare units, each of the 4 gaps gets 5 and the remaining 3 give an
    // offset of 1.
    if (rowData->count != 1) {
        const UInt16 gaps = UInt16(rowData->count - 1);
        rowData->letterGap = UInt16(spare / gaps);
        spare = UInt16(spare % gaps);
    }
    return spare / 2;
}

UInt16 WordJustify(DrawRowData* rowData, const RowData& row, UInt8 rowIndex, UInt16 spare) {
    // A row that may not be justified stays at the left edge with no added gaps.
    if (!RowWordJustifyable(rowIndex, &row)) return 0;
    if (const UInt16 gaps = UInt16(row.wordCount - 1); gaps != 0) {
        // A word gap is capped at the point size height and the excess goes to the letters. With 3
        // words, 100 spare units and a cap of 40, the words take 80; 11 letters then share 20, 2
        // units for each gap.
        rowData->wordGap = std::min<UInt16>(UInt16(spare / gaps), pointsizeHeight);
        spare = UInt16(spare - rowData->wordGap * gaps);
    }
    return LetterJustify(rowData, spare);
}

// Stretches the row's letters to the chart width; the margins shrink with them.
UInt16 StretchRow(UInt16 width, UInt16* left) {
    // Reset for every row, since an earlier row may have halved it.
    fontStretchY = kUnitStretch;
    const UInt16 stretch =
        theTypemessage.fontStretch != 0 ? theTypemessage.fontStretch : kUnitStretch;
    UInt32 s = ScaleUnsignedRoundedLong(stretch, theChart.chartWidth, width);
    // The stretch must fit 16 bits, so both factors are halved, which keeps their ratio. A stretch
    // of 1024 with a chart 6400 wide and a row 50 wide gives 0x20000; two halvings leave 0x8000
    // against 256.
    while (s >= 0x10000) {
        s >>= 1;
        fontStretchY >>= 1;
        // Zero would mark the message as not open, so the ratio is capped here instead.
        if (fontStretchY == 0) {
            s = 0xFFFF;
            fontStretchY = 1;
            break;
        }
    }
    fontStretchX = UInt16(s);
    vectorSource.width = UInt16(
        ScaleUnsigned(UInt16(theMargins.left + theMargins.right), width, theChart.chartWidth) +
        width);
    *left = ScaleUnsigned(*left, width, theChart.chartWidth);
    // The stretch takes up all the spare width, so no offset remains.
    return 0;
}

// The cells of a row as the pass draws them.
class RowCells {
public:
    // Computes the mappings of all cells at once, so the drawing order does not affect their
    // positions. The row data is kept by reference and must outlive this object; cells are
    // addressed by letter index in the text, not by position in the row.
    RowCells(const DrawRowData& rowData, UInt8 row, UInt16 y) : mRowData(rowData) {
        mCells.resize(rowData.count);
        UInt16 words = 0;
        for (UInt16 k = 0; k < rowData.count; ++k) {
            const UInt16 c = UInt16(rowData.first + k);
            if (c > 0 && !IsSpace(c) && IsSpace(UInt16(c - 1))) ++words;
            const Chartcell& cell = CellOf(c);
            DrawingData& data = mCells[k];
            data.mapping.xStart =
                UInt16(cell.x + rowData.xOffset + k * rowData.letterGap + words * rowData.wordGap);
            data.mapping.yStart = y;
            data.mapping.cellWidth = UInt16(cell.width + 1);
            data.mapping.cellHeight = UInt16(cell.bottom + 1);
            data.mapping.outlineWidth = data.mapping.outlineHeight = kUnitScale;
            data.letter = c;
            data.row = row;
            data.leftEdge = cell.leftEdge;
            data.rowTop = theChart.rowTopOffset;
        }
    }

    // The lowest cell whose right edge lies beyond x; the last when none does.
    UInt16 Beyond(UInt16 x) const {
        UInt16 found = mRowData.last;
        // Scans from the last cell down and keeps overwriting the result, so the lowest match
        // wins. With right edges 10, 20 and 30, x = 20 finds the third cell, as the edge must lie
        // strictly beyond x.
        for (UInt16 c = mRowData.last + 1; c-- > mRowData.first;) {
            const MappingData& m = mCells[c - mRowData.first].mapping;
            if (UInt32(m.xStart) + m.cellWidth > x) found = c;
        }
        return found;
    }

    // Draws the cell unless it has no width; the drawn cells are counted.
    UInt16 Draw(UInt16 c) {
        if (CellOf(c).width == 0) return 0;
        const UInt16 err = DrawMessageCell(&mCells[c - mRowData.first]);
        ++drawnCellCount;
        return err;
    }

private:
    const DrawRowData& mRowData;
    std::vector<DrawingData> mCells;
};

// The cells from the split cell outwards: first towards the progression's end, then from the
// split's other neighbour the other way. Reaching the turn cell, the rest is drawn from the far
// end back towards it.
UInt16 DrawFromPoint(RowCells& cells, const DrawRowData& rowData, UInt16 split, UInt16 turn) {
    bool splitPending = true, turnPending = true;
    if (split == rowData.first && turn == rowData.first) splitPending = turnPending = false;
    // Starts away from the turn cell. For cells 0 to 5 with split 1 and turn 4 the order is 1, 0,
    // 2, 3, 5, 4.
    SInt16 direction = split >= turn ? 1 : -1;
    drawingXProgression = direction;
    SInt32 c = split;
    for (UInt16 drawn = 0; drawn < rowData.count; ++drawn) {
        if (c < rowData.first || c > rowData.last) break;
        if (UInt16 err = cells.Draw(UInt16(c))) return err;
        SInt32 next = c + direction;
        // The first side is finished, so drawing resumes at the split's other neighbour; this
        // happens once.
        if (splitPending && (next < rowData.first || next > rowData.last)) {
            direction = SInt16(-direction);
            next = split + direction;
            splitPending = false;
        }
        // Tested after the split's jump, because that jump may itself land on the turn cell.
        if (turnPending && next == turn) {
            direction = SInt16(-direction);
            next = direction < 0 ? rowData.last : rowData.first;
            turnPending = false;
        }
        c = next;
    }
    return 0;
}

} // namespace

UInt16 ApplyHorizontalAlignment(DrawRowData* rowData, UInt8 row) {
    RowData data;
    const UInt16 width = GetRowData(&data, row);
    // A row wider than the chart gets 0 spare units instead of a wrapped value.
    UInt16 spare = UInt16(std::max<SInt32>(SInt32(theChart.chartWidth) - width, 0));
    *rowData = {};
    UInt16 left = theMargins.left;
    if (data.count == 0) return 0;
    // First and count must be set before the switch, because the justifying cases divide by the
    // number of gaps.
    rowData->first = data.first;
    rowData->count = data.count;
    switch (theTypemessage.alignment & 0xF0) {
    case 0x00:
        spare = 0;
        break;
    case 0x10:
        spare /= 2;
        break;
    case 0x20:
        break;
    case 0x30:
        spare = LetterJustify(rowData, spare);
        break;
    case 0x40:
        spare = WordJustify(rowData, data, row, spare);
        break;
    case 0x50:
        spare = StretchRow(width, &left);
        break;
    default: // as right
        break;
    }
    rowData->last = UInt16(data.first + data.count - 1);
    // The row's own left is taken off so that its ink starts at the margin plus the offset: 50
    // spare, margin 10 and left 4 give 56.
    rowData->xOffset = SInt16(spare + left - data.left);
    return data.count;
}

UInt16 DrawMessageRow(UInt8 row) {
    const UInt16 y = UInt16(alignmentDy + theMargins.top + row * rowDy + outlineRadius.y);
    DrawRowData rowData;
    if (ApplyHorizontalAlignment(&rowData, row) == 0) return 0;
    RowCells cells(rowData, row, y);
    const UInt16 xs = UInt16((UInt32(drawingXstart16) * vectorSource.width) >> 16);
    const UInt16 xr = UInt16((UInt32(drawingXreverse16) * vectorSource.width) >> 16);
    // Tested after scaling, so fractions too small to reach one unit also draw the row from an
    // end.
    if (xs == 0 && xr == 0) {
        const bool backwards = drawingXProgression < 0;
        for (UInt16 k = 0; k < rowData.count; ++k) {
            const UInt16 c = backwards ? UInt16(rowData.last - k) : UInt16(rowData.first + k);
            if (UInt16 err = cells.Draw(c)) return err;
        }
        return 0;
    }
    return DrawFromPoint(cells, rowData, cells.Beyond(xs), cells.Beyond(xr));
}
