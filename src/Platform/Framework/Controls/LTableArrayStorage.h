#pragma once
// A table's cell data in one array: every cell holds the same number of bytes (cells of a
// gallery hold 2-byte resource ids). Data shorter than a cell fills its first bytes and the
// rest is zero; longer data is cut to the cell's size. New cells are all zero bytes.

#include "Platform/Framework/Controls/LTableStorage.h"

#include <vector>

class LTableArrayStorage : public LTableStorage {
public:
    // Storage for every cell the table has now; a data size of 0 is taken as 1.
    LTableArrayStorage(LTableView* tableView, UInt32 dataSize);

    UInt32 GetDataSize() const { return mDataSize; }

    void SetCellData(const STableCell& cell, const void* data, UInt32 size) override;
    void GetCellData(const STableCell& cell, void* outData, UInt32& ioSize) const override;
    Boolean FindCellData(STableCell& outCell, const void* data, UInt32 size) const override;
    void InsertRows(UInt32 count, TableIndexT afterRow) override;
    void RemoveRows(UInt32 count, TableIndexT fromRow) override;
    void InsertCols(UInt32 count, TableIndexT afterCol) override;
    void RemoveCols(UInt32 count, TableIndexT fromCol) override;
    void GetStorageSize(TableIndexT& outRows, TableIndexT& outCols) const override;

private:
    bool Holds(const STableCell& cell) const;
    size_t OffsetOf(TableIndexT row, TableIndexT col) const;

    UInt32 mDataSize;
    TableIndexT mRows = 0;
    TableIndexT mCols = 0;
    std::vector<UInt8> mData; // row by row
};
