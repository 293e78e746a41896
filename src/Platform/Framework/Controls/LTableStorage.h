#pragma once
// Where a table view keeps what its cells hold. The table view owns its storage and tells it
// when rows or columns come and go, so each cell's data stays with its cell.

#include "Platform/Framework/Controls/TableCell.h"

class LTableView;

class LTableStorage {
public:
    explicit LTableStorage(LTableView* tableView) : mTableView(tableView) {}
    LTableStorage(const LTableStorage&) = delete;
    LTableStorage& operator=(const LTableStorage&) = delete;
    virtual ~LTableStorage() = default;

    // Copies the data into the cell; nothing for a cell that is not the table's.
    virtual void SetCellData(const STableCell& cell, const void* data, UInt32 size) = 0;
    // Copies the cell's data into outData (at most ioSize bytes; none when outData is null) and
    // sets ioSize to the size of the cell's data (0 for a cell that is not the table's).
    virtual void GetCellData(const STableCell& cell, void* outData, UInt32& ioSize) const = 0;
    // The first cell, row by row, whose data equals the bytes given.
    virtual Boolean FindCellData(STableCell& outCell, const void* data, UInt32 size) const = 0;
    // Rows inserted after afterRow (their cells empty), or removed from fromRow on.
    virtual void InsertRows(UInt32 count, TableIndexT afterRow) = 0;
    virtual void RemoveRows(UInt32 count, TableIndexT fromRow) = 0;
    virtual void InsertCols(UInt32 count, TableIndexT afterCol) = 0;
    virtual void RemoveCols(UInt32 count, TableIndexT fromCol) = 0;
    virtual void GetStorageSize(TableIndexT& outRows, TableIndexT& outCols) const = 0;

protected:
    LTableView* mTableView;
};
