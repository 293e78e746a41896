#pragma once
// What a table view selects with: which of its cells are selected, and how a click selects.
// The table view owns its selector and tells it when rows or columns come and go.

#include "Platform/Framework/Controls/TableCell.h"
#include "Platform/Framework/Panes/LPane.h"

class LTableView;

class LTableSelector {
public:
    explicit LTableSelector(LTableView* tableView) : mTableView(tableView) {}
    LTableSelector(const LTableSelector&) = delete;
    LTableSelector& operator=(const LTableSelector&) = delete;
    virtual ~LTableSelector() = default;

    virtual Boolean CellIsSelected(const STableCell& cell) const = 0;
    // The first selected cell in row order, or the null cell.
    virtual STableCell GetFirstSelectedCell() const = 0;
    virtual void SelectCell(const STableCell& cell) = 0;
    virtual void UnselectCell(const STableCell& cell) = 0;
    virtual void UnselectAllCells() = 0;
    virtual void ClickSelect(const STableCell& cell, const SMouseDownEvent& mouseDown) = 0;
    // Rows inserted after afterRow, or removed from fromRow on.
    virtual void InsertRows(UInt32 count, TableIndexT afterRow) = 0;
    virtual void RemoveRows(UInt32 count, TableIndexT fromRow) = 0;
    virtual void InsertCols(UInt32 count, TableIndexT afterCol) = 0;
    virtual void RemoveCols(UInt32 count, TableIndexT fromCol) = 0;

protected:
    LTableView* mTableView;
};
