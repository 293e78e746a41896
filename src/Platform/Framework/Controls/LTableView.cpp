/*
 * Shows a grid of cells in a scrolling view, leaving selection to a selector and contents to a
 * storage, both of which it owns. Cell geometry starts from RowTop, ColLeft, RowAt and ColAt,
 * which work with one shared size or with a size per row and column once GiveOwnSizes has run.
 * Changes to the grid keep the counts, size lists, storage and selector in step, then resize the
 * image and redraw. Clicks go from ClickSelf through ClickCell to the selector, while drawing
 * visits just the cells in the frame and highlights the selected ones.
 */
#include "Platform/Framework/Controls/LTableView.h"

#include "Platform/Framework/Controls/LTableSingleSelector.h"
#include "Platform/Framework/LStream.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>
#include <limits>

namespace {

// Counts of rows and columns are kept to what a 32-bit image can hold.
constexpr UInt32 kMostCells = 0x7FFF;

// Limits a 64-bit sum to the range of QuickDraw's 16-bit coordinates instead of letting it wrap.
SInt16 Clamp16(SInt64 value) {
    return SInt16(std::clamp<SInt64>(value, std::numeric_limits<SInt16>::min(),
                                     std::numeric_limits<SInt16>::max()));
}

} // namespace

LTableView::LTableView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo)
    : LView(paneInfo, viewInfo), mSelector(std::make_unique<LTableSingleSelector>(this)) {}

LTableView::LTableView(LStream* stream)
    : LView(stream), mSelector(std::make_unique<LTableSingleSelector>(this)) {
    SInt32 rows = 0, cols = 0, height = 1, width = 1;
    *stream >> rows >> cols >> height >> width;
    mRows = TableIndexT(std::clamp<SInt32>(rows, 0, kMostCells));
    mCols = TableIndexT(std::clamp<SInt32>(cols, 0, kMostCells));
    // At least 1, because IndexAt divides by this size.
    mRowHeight = std::clamp<SInt32>(height, 1, 0x7FFF);
    mColWidth = std::clamp<SInt32>(width, 1, 0x7FFF);
    AdaptImage();
}

LTableView::~LTableView() = default;

void LTableView::AdaptImage() {
    // The start of the item after the last is the total size: 10 rows of 18 give RowTop(11) = 180.
    // At the limits, 32767 * 32767 still fits in 32 bits.
    ResizeImageTo(ColLeft(mCols + 1), RowTop(mRows + 1), true);
}

namespace {

// The offset of item `index` (from 1) of sizes, or of the one size.
SInt32 OffsetOf(TableIndexT index, SInt32 size, bool own, const std::vector<SInt32>& sizes) {
    if (!own) return SInt32(index - 1) * size;
    SInt32 offset = 0;
    // Adds up the sizes before the item: with sizes 10, 20 and 30, item 3 starts at 30 and item 4,
    // just past the end, at 60.
    for (TableIndexT i = 1; i < index && i <= sizes.size(); ++i)
        offset += sizes[i - 1];
    return offset;
}

// The reverse of OffsetOf, for offsets of 0 or more. With sizes 10, 20 and 30, offset 29 is in
// item 2 and offset 30 in item 3. An offset past the end gives a number above the count, which
// callers must reject or limit.
TableIndexT IndexAt(SInt32 offset, SInt32 size, bool own, const std::vector<SInt32>& sizes) {
    if (!own) return TableIndexT(offset / size + 1);
    TableIndexT index = 1;
    for (SInt32 end = 0; index <= sizes.size(); ++index) {
        end += sizes[index - 1];
        if (offset < end) break;
    }
    return index;
}

} // namespace

SInt32 LTableView::RowTop(TableIndexT row) const {
    return OffsetOf(row, mRowHeight, mOwnSizes, mRowHeights);
}

SInt32 LTableView::ColLeft(TableIndexT col) const {
    return OffsetOf(col, mColWidth, mOwnSizes, mColWidths);
}

TableIndexT LTableView::RowAt(SInt32 v) const {
    return IndexAt(v, mRowHeight, mOwnSizes, mRowHeights);
}

TableIndexT LTableView::ColAt(SInt32 h) const {
    return IndexAt(h, mColWidth, mOwnSizes, mColWidths);
}

void LTableView::GiveOwnSizes() {
    // A second call must not overwrite sizes set since the first.
    if (mOwnSizes) return;
    mOwnSizes = true;
    // Starting from the shared size leaves the layout unchanged. From here on each list must have
    // exactly one entry per row or column.
    mRowHeights.assign(mRows, mRowHeight);
    mColWidths.assign(mCols, mColWidth);
}

SInt32 LTableView::GetRowHeight(TableIndexT row) const {
    if (!mOwnSizes) return mRowHeight;
    // With own sizes a row outside the table has height 0; with a shared size the number is not
    // checked.
    return row >= 1 && row <= mRowHeights.size() ? mRowHeights[row - 1] : 0;
}

SInt32 LTableView::GetColWidth(TableIndexT col) const {
    if (!mOwnSizes) return mColWidth;
    return col >= 1 && col <= mColWidths.size() ? mColWidths[col - 1] : 0;
}

void LTableView::SetRowHeight(SInt32 height, TableIndexT fromRow, TableIndexT toRow) {
    // With one shared size the range is not used and every row gets the height.
    if (!mOwnSizes) return SetRowHeight(height);
    height = std::clamp<SInt32>(height, 1, 0x7FFF);
    // The range is cut to the rows that exist, so no index leaves mRowHeights.
    for (TableIndexT row = std::max<TableIndexT>(fromRow, 1); row <= std::min(toRow, mRows); ++row)
        mRowHeights[row - 1] = height;
    AdaptImage();
    Refresh();
}

void LTableView::SetColWidth(SInt32 width, TableIndexT fromCol, TableIndexT toCol) {
    // As for rows, a shared width applies to all columns.
    if (!mOwnSizes) return SetColWidth(width);
    width = std::clamp<SInt32>(width, 1, 0x7FFF);
    for (TableIndexT col = std::max<TableIndexT>(fromCol, 1); col <= std::min(toCol, mCols); ++col)
        mColWidths[col - 1] = width;
    AdaptImage();
    Refresh();
}

void LTableView::GetTableSize(TableIndexT& outRows, TableIndexT& outCols) const {
    outRows = mRows;
    outCols = mCols;
}

void LTableView::InsertRows(UInt32 count, TableIndexT afterRow) {
    // Limits the total to kMostCells; the unsigned subtraction relies on mRows never exceeding it.
    count = std::min(count, kMostCells - mRows);
    if (count == 0) return;
    afterRow = std::min(afterRow, mRows);
    // The storage gets the count and position already limited, so it grows by exactly as many rows
    // as the table shows.
    if (mStorage) mStorage->InsertRows(count, afterRow);
    InsertShownRows(count, afterRow, true);
}

void LTableView::RemoveRows(UInt32 count, TableIndexT fromRow) {
    if (fromRow == 0 || fromRow > mRows) return;
    // Removes no more than there is: 5 rows from row 8 of 10 becomes 3.
    count = std::min(count, mRows - fromRow + 1);
    if (mStorage) mStorage->RemoveRows(count, fromRow);
    RemoveShownRows(count, fromRow, true);
}

// Changes the rows shown without touching the storage, so a caller other than InsertRows must keep
// the two in step itself. The limits are applied again for such callers.
void LTableView::InsertShownRows(UInt32 count, TableIndexT afterRow, Boolean refresh) {
    count = std::min(count, kMostCells - mRows);
    if (count == 0) return;
    afterRow = std::min(afterRow, mRows);
    mRows += count;
    // New rows get the shared height, not that of a neighbour.
    if (mOwnSizes) mRowHeights.insert(mRowHeights.begin() + afterRow, count, mRowHeight);
    if (mSelector) mSelector->InsertRows(count, afterRow);
    AdaptImage();
    if (refresh) Refresh();
}

void LTableView::RemoveShownRows(UInt32 count, TableIndexT fromRow, Boolean refresh) {
    if (fromRow == 0 || fromRow > mRows) return;
    count = std::min(count, mRows - fromRow + 1);
    // Lowered before the selector is told, because it may call SelectionChanged, whose handlers
    // then see the new count. The image is resized only afterwards.
    mRows -= count;
    if (mOwnSizes)
        mRowHeights.erase(mRowHeights.begin() + (fromRow - 1),
                          mRowHeights.begin() + (fromRow - 1 + count));
    if (mSelector) mSelector->RemoveRows(count, fromRow);
    AdaptImage();
    if (refresh) Refresh();
}

void LTableView::InsertCols(UInt32 count, TableIndexT afterCol) {
    count = std::min(count, kMostCells - mCols);
    if (count == 0) return;
    afterCol = std::min(afterCol, mCols);
    mCols += count;
    if (mOwnSizes) mColWidths.insert(mColWidths.begin() + afterCol, count, mColWidth);
    // afterCol was limited against the old count above, so storage and selector insert at the same
    // place as the width list.
    if (mStorage) mStorage->InsertCols(count, afterCol);
    if (mSelector) mSelector->InsertCols(count, afterCol);
    AdaptImage();
    Refresh();
}

void LTableView::RemoveCols(UInt32 count, TableIndexT fromCol) {
    if (fromCol == 0 || fromCol > mCols) return;
    count = std::min(count, mCols - fromCol + 1);
    // As with rows, the count drops before the selector can report a lost selection.
    mCols -= count;
    if (mOwnSizes)
        mColWidths.erase(mColWidths.begin() + (fromCol - 1),
                         mColWidths.begin() + (fromCol - 1 + count));
    if (mStorage) mStorage->RemoveCols(count, fromCol);
    if (mSelector) mSelector->RemoveCols(count, fromCol);
    AdaptImage();
    Refresh();
}

void LTableView::SetRowHeight(SInt32 height) {
    mRowHeight = std::clamp<SInt32>(height, 1, 0x7FFF);
    // Overwrites the heights given to single rows; the new height also serves rows inserted later.
    if (mOwnSizes) mRowHeights.assign(mRows, mRowHeight);
    AdaptImage();
    Refresh();
}

void LTableView::SetColWidth(SInt32 width) {
    mColWidth = std::clamp<SInt32>(width, 1, 0x7FFF);
    if (mOwnSizes) mColWidths.assign(mCols, mColWidth);
    AdaptImage();
    Refresh();
}

Boolean LTableView::IsValidCell(const STableCell& cell) const {
    return cell.row >= 1 && cell.row <= mRows && cell.col >= 1 && cell.col <= mCols;
}

Boolean LTableView::CellToIndex(const STableCell& cell, TableIndexT& outIndex) const {
    // Numbers cells row by row from 1, with 0 for an invalid cell. With 4 columns, row 3, column 2
    // is 2 * 4 + 2 = 10.
    outIndex = IsValidCell(cell) ? (cell.row - 1) * mCols + cell.col : 0;
    return outIndex != 0;
}

Boolean LTableView::IndexToCell(TableIndexT index, STableCell& outCell) const {
    outCell = STableCell();
    // Also rejects every index in a table without columns, before the division by mCols below.
    if (index < 1 || index > mRows * mCols) return false;
    // Undoes CellToIndex: with 4 columns, index 10 gives 9 / 4 + 1 = row 3 and 9 % 4 + 1 = column
    // 2.
    outCell = {(index - 1) / mCols + 1, (index - 1) % mCols + 1};
    return true;
}

Boolean LTableView::GetCellHitBy(const SPoint32& imagePoint, STableCell& outCell) const {
    outCell = STableCell();
    // Must come before the lookup, since division rounds toward zero and would put a point just
    // above or left of the table in its first cell.
    if (imagePoint.h < 0 || imagePoint.v < 0) return false;
    const STableCell cell{RowAt(imagePoint.v), ColAt(imagePoint.h)};
    if (!IsValidCell(cell)) return false;
    outCell = cell;
    return true;
}

Boolean LTableView::GetLocalCellRect(const STableCell& cell, Rect& outRect) const {
    // outRect is left unset for a cell outside the table, so callers must check the result.
    if (!IsValidCell(cell)) return false;
    const SPoint32 topLeft{ColLeft(cell.col), RowTop(cell.row)};
    Point local;
    ImageToLocalPoint(topLeft, local);
    const SInt64 left = local.h, top = local.v;
    // The far edges are summed in 64 bits and then limited: a top of 32760 with height 20 gives a
    // bottom of 32767.
    outRect = {Clamp16(top), Clamp16(left), Clamp16(top + GetRowHeight(cell.row)),
               Clamp16(left + GetColWidth(cell.col))};
    return outRect.right > outRect.left && outRect.bottom > outRect.top;
}

void LTableView::SetTableSelector(LTableSelector* selector) {
    // Takes ownership and deletes the previous selector, whose selection is not carried over. Null
    // is allowed and leaves a table where nothing can be selected.
    mSelector.reset(selector);
    Refresh();
}

void LTableView::SelectCell(const STableCell& cell) {
    if (mSelector) mSelector->SelectCell(cell);
}

void LTableView::UnselectAllCells() {
    if (mSelector) mSelector->UnselectAllCells();
}

Boolean LTableView::CellIsSelected(const STableCell& cell) const {
    return mSelector && mSelector->CellIsSelected(cell);
}

Boolean LTableView::GetSelectedCell(STableCell& outCell) const {
    outCell = GetFirstSelectedCell();
    return !outCell.IsNullCell();
}

STableCell LTableView::GetFirstSelectedCell() const {
    return mSelector ? mSelector->GetFirstSelectedCell() : STableCell();
}

void LTableView::RefreshCell(const STableCell& cell) {
    Rect local;
    // Lets callers pass the null cell, as a selector does when there was no earlier selection.
    if (!GetLocalCellRect(cell, local)) return;
    Point topLeft{local.top, local.left}, botRight{local.bottom, local.right};
    LocalToPortPoint(topLeft);
    LocalToPortPoint(botRight);
    RefreshRect({topLeft.v, topLeft.h, botRight.v, botRight.h});
}

void LTableView::ScrollCellIntoFrame(const STableCell& cell) {
    if (!IsValidCell(cell)) return;
    SPoint32 position;
    GetScrollPosition(position);
    // How far an edge of the cell lies outside the frame's span from `at`.
    auto delta = [](SInt32 first, SInt32 size, SInt32 at, SInt32 frame) -> SInt32 {
        // A cell larger than the frame lines up by its first edge. With the frame showing 100 to
        // 150, a cell at 80 gives -20 and one from 140 to 160 gives 10.
        if (first < at || size > frame) return first - at;
        if (first + size > at + frame) return first + size - (at + frame);
        return 0;
    };
    const SInt32 h = delta(ColLeft(cell.col), GetColWidth(cell.col), position.h, mFrameSize.width);
    const SInt32 v = delta(RowTop(cell.row), GetRowHeight(cell.row), position.v, mFrameSize.height);
    if (h != 0 || v != 0) ScrollPinnedImageBy(h, v, true);
}

void LTableView::SetTableStorage(LTableStorage* storage) {
    // Takes ownership and deletes the previous storage. The table does not resize the new one, so
    // its rows and columns must already match.
    mStorage.reset(storage);
    Refresh();
}

void LTableView::SetCellData(const STableCell& cell, const void* data, UInt32 size) {
    if (!mStorage || !IsValidCell(cell)) return;
    mStorage->SetCellData(cell, data, size);
    RefreshCell(cell);
}

void LTableView::GetCellData(const STableCell& cell, void* outData, UInt32& ioSize) const {
    if (mStorage)
        mStorage->GetCellData(cell, outData, ioSize);
    else
        ioSize = 0;
}

Boolean LTableView::FindCellData(STableCell& outCell, const void* data, UInt32 size) const {
    // Leaves the null cell in outCell even when there is no storage to search.
    outCell = STableCell();
    return mStorage && mStorage->FindCellData(outCell, data, size);
}

void LTableView::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    // Clears the whole frame, including any part beyond the last row or column that no cell will
    // cover.
    EraseRect(&frame);
    // Only the cells the frame shows.
    SPoint32 first, last;
    LocalToImagePoint({frame.top, frame.left}, first);
    // A Rect's bottom and right edges lie just outside it, so the last visible pixel is one less.
    LocalToImagePoint({SInt16(frame.bottom - 1), SInt16(frame.right - 1)}, last);
    const TableIndexT firstRow = RowAt(std::max(first.v, 0));
    const TableIndexT firstCol = ColAt(std::max(first.h, 0));
    // Limited to the table, as RowAt can go past the end; if firstRow does too, the loop does not
    // run.
    const TableIndexT lastRow = std::min<TableIndexT>(RowAt(std::max(last.v, 0)), mRows);
    const TableIndexT lastCol = std::min<TableIndexT>(ColAt(std::max(last.h, 0)), mCols);
    for (TableIndexT row = firstRow; row <= lastRow; ++row)
        for (TableIndexT col = firstCol; col <= lastCol; ++col) {
            const STableCell cell{row, col};
            Rect r;
            if (!GetLocalCellRect(cell, r)) continue;
            DrawCell(cell, r);
            // Comes after DrawCell because the standard highlight inverts what has already been
            // drawn.
            if (CellIsSelected(cell)) HiliteCell(cell, r);
        }
}

void LTableView::ClickSelf(const SMouseDownEvent& inMouseDown) {
    SPoint32 image;
    LocalToImagePoint(inMouseDown.whereLocal, image);
    STableCell cell;
    if (GetCellHitBy(image, cell))
        ClickCell(cell, inMouseDown);
    else
        UnselectAllCells();
}

void LTableView::ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) {
    if (mSelector) mSelector->ClickSelect(cell, mouseDown);
}

// Draws nothing by itself; a subclass overrides it to show its cells.
void LTableView::DrawCell(const STableCell&, const Rect&) {}

void LTableView::HiliteCell(const STableCell& cell, const Rect& localRect) {
    // The plain highlight looks the same in active and inactive windows; only the custom one asks
    // IsActive.
    if (!mCustomHilite)
        InvertRect(&localRect);
    else if (IsActive())
        HiliteCellActively(cell, true);
    else
        HiliteCellInactively(cell, true);
}

void LTableView::HiliteCellActively(const STableCell& cell, Boolean) {
    Rect r;
    if (GetLocalCellRect(cell, r)) InvertRect(&r);
}

void LTableView::HiliteCellInactively(const STableCell& cell, Boolean) {
    Rect r;
    if (GetLocalCellRect(cell, r)) InvertRect(&r);
}

void LTableView::ActivateSelf() {
    // Only the custom highlight depends on the active state, so otherwise no redraw is needed.
    if (mCustomHilite) Refresh();
}

void LTableView::DeactivateSelf() {
    if (mCustomHilite) Refresh();
}
