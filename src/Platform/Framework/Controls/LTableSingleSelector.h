#pragma once
// Selects at most one cell of a table. Selecting the null cell selects none; a cell outside
// the table is ignored. A change of the selection is told to the table (SelectionChanged).

#include "Platform/Framework/Controls/LTableSelector.h"

class LTableSingleSelector : public LTableSelector {
public:
    explicit LTableSingleSelector(LTableView* tableView) : LTableSelector(tableView) {}

    Boolean CellIsSelected(const STableCell& cell) const override;
    STableCell GetFirstSelectedCell() const override { return mSelectedCell; }
    void SelectCell(const STableCell& cell) override;
    void UnselectCell(const STableCell& cell) override;
    void UnselectAllCells() override;
    void ClickSelect(const STableCell& cell, const SMouseDownEvent& mouseDown) override;
    void InsertRows(UInt32 count, TableIndexT afterRow) override;
    void RemoveRows(UInt32 count, TableIndexT fromRow) override;
    void InsertCols(UInt32 count, TableIndexT afterCol) override;
    void RemoveCols(UInt32 count, TableIndexT fromCol) override;

private:
    void Change(const STableCell& cell);

    STableCell mSelectedCell;
};
