#pragma once
// Selects any set of cells of a table. A plain click on a cell that is not selected selects it
// alone (on a selected one it keeps the selection, which a drag may then carry); a Shift click
// selects the cells from the last clicked one to it; a Command click adds or takes away the cell.
// A change of the selection is told to the table (SelectionChanged).

#include "Platform/Framework/Controls/LTableSelector.h"

#include <set>
#include <utility>

class LTableMultiSelector : public LTableSelector {
public:
    explicit LTableMultiSelector(LTableView* tableView) : LTableSelector(tableView) {}

    Boolean CellIsSelected(const STableCell& cell) const override;
    STableCell GetFirstSelectedCell() const override;
    void SelectCell(const STableCell& cell) override;
    void UnselectCell(const STableCell& cell) override;
    void UnselectAllCells() override;
    void ClickSelect(const STableCell& cell, const SMouseDownEvent& mouseDown) override;
    void InsertRows(UInt32 count, TableIndexT afterRow) override;
    void RemoveRows(UInt32 count, TableIndexT fromRow) override;
    void InsertCols(UInt32 count, TableIndexT afterCol) override;
    void RemoveCols(UInt32 count, TableIndexT fromCol) override;

private:
    // Cells as (row, column), so the set runs in row order.
    using Key = std::pair<TableIndexT, TableIndexT>;
    void Changed(const std::set<Key>& before);

    std::set<Key> mSelected;
    STableCell mAnchor;
};
