/*
 * Keeps one cell as the selection, the null cell standing for none. Selecting and unselecting end
 * in Change, which redraws the old and new cells and notifies the table. Row and column changes
 * bypass it and renumber the cell directly, since the table redraws itself then.
 */
#include "Platform/Framework/Controls/LTableSingleSelector.h"

#include "Platform/Framework/Controls/LTableView.h"

Boolean LTableSingleSelector::CellIsSelected(const STableCell& cell) const {
    // The null test comes first, as the null cell would otherwise equal an empty selection.
    return !cell.IsNullCell() && cell == mSelectedCell;
}

void LTableSingleSelector::Change(const STableCell& cell) {
    if (cell == mSelectedCell) return;
    const STableCell before = mSelectedCell;
    // Stored before the refreshes and the notice, so whoever they reach sees the new selection.
    mSelectedCell = cell;
    // Either cell may be null; RefreshCell does nothing for a cell outside the table.
    mTableView->RefreshCell(before);
    mTableView->RefreshCell(cell);
    mTableView->SelectionChanged();
}

void LTableSingleSelector::SelectCell(const STableCell& cell) {
    if (cell.IsNullCell())
        Change(cell);
    else if (mTableView->IsValidCell(cell))
        Change(cell);
}

void LTableSingleSelector::UnselectCell(const STableCell& cell) {
    if (CellIsSelected(cell)) Change(STableCell());
}

void LTableSingleSelector::UnselectAllCells() {
    Change(STableCell());
}

void LTableSingleSelector::ClickSelect(const STableCell& cell, const SMouseDownEvent&) {
    // Goes through the table, whose SelectCell hands the cell back to its selector.
    mTableView->SelectCell(cell);
}

// Inserted and removed rows and columns move the selection with its cell; when the selected
// cell is removed, nothing is selected and the table is told (it has its new size by then).
void LTableSingleSelector::InsertRows(UInt32 count, TableIndexT afterRow) {
    if (!mSelectedCell.IsNullCell() && mSelectedCell.row > afterRow) mSelectedCell.row += count;
}

void LTableSingleSelector::RemoveRows(UInt32 count, TableIndexT fromRow) {
    if (mSelectedCell.IsNullCell() || mSelectedCell.row < fromRow) return;
    // Removing 2 rows from row 2 clears a selection in row 3 and moves one in row 5 to row 3.
    if (mSelectedCell.row < fromRow + count) {
        mSelectedCell = STableCell();
        mTableView->SelectionChanged();
    } else
        mSelectedCell.row -= count;
}

void LTableSingleSelector::InsertCols(UInt32 count, TableIndexT afterCol) {
    if (!mSelectedCell.IsNullCell() && mSelectedCell.col > afterCol) mSelectedCell.col += count;
}

void LTableSingleSelector::RemoveCols(UInt32 count, TableIndexT fromCol) {
    if (mSelectedCell.IsNullCell() || mSelectedCell.col < fromCol) return;
    // The same split as for rows: a column inside the removed span clears the selection, one after
    // it moves left by count.
    if (mSelectedCell.col < fromCol + count) {
        mSelectedCell = STableCell();
        mTableView->SelectionChanged();
    } else
        mSelectedCell.col -= count;
}
