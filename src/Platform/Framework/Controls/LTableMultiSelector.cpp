/*
 * Keeps the selected cells as an ordered set, plus an anchor from which a Shift click spans its
 * block. The selecting methods copy the set, edit it and pass the copy to Changed, which redraws
 * only the differences and notifies the table once. Row and column changes renumber the keys
 * instead and leave the redrawing to the table.
 */
#include "Platform/Framework/Controls/LTableMultiSelector.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LTableView.h"

#include <algorithm>

Boolean LTableMultiSelector::CellIsSelected(const STableCell& cell) const {
    return mSelected.count({cell.row, cell.col}) != 0;
}

STableCell LTableMultiSelector::GetFirstSelectedCell() const {
    if (mSelected.empty()) return STableCell();
    // The set orders by row and then column, so its first key is the first cell in row order.
    return {mSelected.begin()->first, mSelected.begin()->second};
}

// Redraws the cells whose state changed and tells the table.
void LTableMultiSelector::Changed(const std::set<Key>& before) {
    // An edit with no net effect neither redraws nor notifies.
    if (before == mSelected) return;
    for (const Key& k : before)
        if (mSelected.count(k) == 0) mTableView->RefreshCell({k.first, k.second});
    for (const Key& k : mSelected)
        if (before.count(k) == 0) mTableView->RefreshCell({k.first, k.second});
    mTableView->SelectionChanged();
}

void LTableMultiSelector::SelectCell(const STableCell& cell) {
    if (!mTableView->IsValidCell(cell)) return;
    const auto before = mSelected;
    mSelected.insert({cell.row, cell.col});
    // The anchor is set even if the cell was selected already.
    mAnchor = cell;
    Changed(before);
}

void LTableMultiSelector::UnselectCell(const STableCell& cell) {
    const auto before = mSelected;
    mSelected.erase({cell.row, cell.col});
    Changed(before);
}

void LTableMultiSelector::UnselectAllCells() {
    const auto before = mSelected;
    mSelected.clear();
    Changed(before);
}

void LTableMultiSelector::ClickSelect(const STableCell& cell, const SMouseDownEvent& mouseDown) {
    if (!mTableView->IsValidCell(cell)) return;
    const auto before = mSelected;
    const EventModifiers modifiers = mouseDown.macEvent.modifiers;
    // Tested before Shift, so Command wins when both are held.
    if (modifiers & cmdKey) {
        // erase returns 0 when the cell was not in the set, and only then is it added.
        if (!mSelected.erase({cell.row, cell.col})) mSelected.insert({cell.row, cell.col});
        // Without a valid anchor a Shift click falls through to the plain case. The anchor is not
        // moved here, so further Shift clicks span from the same cell.
        mAnchor = cell;
    } else if ((modifiers & shiftKey) && mTableView->IsValidCell(mAnchor)) {
        mSelected.clear();
        // Puts the corners in order, as the click may lie above or left of the anchor: anchor
        // (4,3) and click (2,5) select rows 2-4, columns 3-5.
        const auto [firstRow, lastRow] = std::minmax(mAnchor.row, cell.row);
        const auto [firstCol, lastCol] = std::minmax(mAnchor.col, cell.col);
        for (TableIndexT r = firstRow; r <= lastRow; ++r)
            for (TableIndexT c = firstCol; c <= lastCol; ++c)
                mSelected.insert({r, c});
    } else {
        if (!CellIsSelected(cell)) mSelected = {{cell.row, cell.col}};
        mAnchor = cell;
    }
    Changed(before);
}

namespace {

// The keys with one coordinate moved by an insertion or removal; removed cells go.
template <class Move>
std::set<std::pair<TableIndexT, TableIndexT>>
Moved(const std::set<std::pair<TableIndexT, TableIndexT>>& keys, Move move) {
    // Builds a new set because keys inside a std::set cannot be changed in place; `move` edits a
    // copy and returns false to drop it.
    std::set<std::pair<TableIndexT, TableIndexT>> out;
    for (auto k : keys)
        if (move(k)) out.insert(k);
    return out;
}

} // namespace

void LTableMultiSelector::InsertRows(UInt32 count, TableIndexT afterRow) {
    mSelected = Moved(mSelected, [&](Key& k) {
        if (k.first > afterRow) k.first += count;
        return true;
    });
    if (mAnchor.row > afterRow) mAnchor.row += count;
}

void LTableMultiSelector::RemoveRows(UInt32 count, TableIndexT fromRow) {
    const auto before = mSelected.size();
    // Removing 2 rows from row 4 keeps row 2, drops row 5 and turns row 7 into row 5.
    mSelected = Moved(mSelected, [&](Key& k) {
        if (k.first < fromRow) return true;
        if (k.first < fromRow + count) return false;
        k.first -= count;
        return true;
    });
    // An anchor at or past the removed rows is cleared rather than moved, so the next Shift click
    // acts as a plain one.
    if (mAnchor.row >= fromRow) mAnchor = STableCell();
    // Only lost cells are reported; cells that merely changed number are not.
    if (mSelected.size() != before) mTableView->SelectionChanged();
}

void LTableMultiSelector::InsertCols(UInt32 count, TableIndexT afterCol) {
    mSelected = Moved(mSelected, [&](Key& k) {
        if (k.second > afterCol) k.second += count;
        return true;
    });
    if (mAnchor.col > afterCol) mAnchor.col += count;
}

void LTableMultiSelector::RemoveCols(UInt32 count, TableIndexT fromCol) {
    const auto before = mSelected.size();
    mSelected = Moved(mSelected, [&](Key& k) {
        if (k.second < fromCol) return true;
        if (k.second < fromCol + count) return false;
        k.second -= count;
        return true;
    });
    if (mAnchor.col >= fromCol) mAnchor = STableCell();
    // As with rows, the table hears of it only when selected cells went away.
    if (mSelected.size() != before) mTableView->SelectionChanged();
}
