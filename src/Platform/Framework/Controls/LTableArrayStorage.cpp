/*
 * Keeps fixed-size cells packed row after row in one byte vector, with OffsetOf turning a cell
 * into a byte position. Its size must always match mRows * mCols * mDataSize, so each insertion or
 * removal changes the bytes and the count together. Row changes move one block, while column
 * changes rebuild the whole vector because every row changes length.
 */
#include "Platform/Framework/Controls/LTableArrayStorage.h"

#include "Platform/Framework/Controls/LTableView.h"

#include <algorithm>
#include <cstring>

namespace {

// memcpy, which takes no null pointer even for no bytes.
void CopyBytes(UInt8* to, const UInt8* from, size_t count) {
    if (count > 0) std::memcpy(to, from, count);
}

} // namespace

LTableArrayStorage::LTableArrayStorage(LTableView* tableView, UInt32 dataSize)
    : LTableStorage(tableView), mDataSize(std::max<UInt32>(dataSize, 1)) {
    // The size is taken once here; later changes arrive only through the insert and remove
    // methods.
    if (tableView != nullptr) tableView->GetTableSize(mRows, mCols);
    mData.assign(size_t(mRows) * mCols * mDataSize, 0);
}

bool LTableArrayStorage::Holds(const STableCell& cell) const {
    return cell.row >= 1 && cell.row <= mRows && cell.col >= 1 && cell.col <= mCols;
}

size_t LTableArrayStorage::OffsetOf(TableIndexT row, TableIndexT col) const {
    // Cells count from 1. With 3 columns of 2-byte cells, row 2, column 3 is at (1 * 3 + 2) * 2 =
    // 10. Widening to size_t first keeps the product from overflowing 32 bits.
    return (size_t(row - 1) * mCols + (col - 1)) * mDataSize;
}

void LTableArrayStorage::SetCellData(const STableCell& cell, const void* data, UInt32 size) {
    if (!Holds(cell)) return;
    UInt8* at = mData.data() + OffsetOf(cell.row, cell.col);
    // Null data copies nothing, so the memset below clears the whole cell.
    const UInt32 copied = data != nullptr ? std::min(size, mDataSize) : 0;
    if (copied > 0) std::memcpy(at, data, copied);
    std::memset(at + copied, 0, mDataSize - copied);
}

void LTableArrayStorage::GetCellData(const STableCell& cell, void* outData, UInt32& ioSize) const {
    if (!Holds(cell)) {
        ioSize = 0;
        return;
    }
    if (outData != nullptr)
        std::memcpy(outData, mData.data() + OffsetOf(cell.row, cell.col),
                    std::min(ioSize, mDataSize));
    // Reports the full cell size even when fewer bytes were copied, so a caller can ask with a
    // null outData and then allocate.
    ioSize = mDataSize;
}

Boolean LTableArrayStorage::FindCellData(STableCell& outCell, const void* data, UInt32 size) const {
    outCell = STableCell();
    // Only a whole cell can match; shorter data is not padded with zeros as SetCellData does.
    if (data == nullptr || size != mDataSize) return false;
    for (TableIndexT row = 1; row <= mRows; ++row)
        for (TableIndexT col = 1; col <= mCols; ++col)
            if (std::memcmp(mData.data() + OffsetOf(row, col), data, mDataSize) == 0) {
                outCell = {row, col};
                return true;
            }
    return false;
}

void LTableArrayStorage::InsertRows(UInt32 count, TableIndexT afterRow) {
    // An afterRow past the end appends.
    afterRow = std::min(afterRow, mRows);
    mData.insert(mData.begin() + ptrdiff_t(size_t(afterRow) * mCols * mDataSize),
                 size_t(count) * mCols * mDataSize, 0);
    mRows += count;
}

void LTableArrayStorage::RemoveRows(UInt32 count, TableIndexT fromRow) {
    if (fromRow < 1 || fromRow > mRows) return;
    count = std::min(count, mRows - fromRow + 1);
    const auto first = mData.begin() + ptrdiff_t(size_t(fromRow - 1) * mCols * mDataSize);
    mData.erase(first, first + ptrdiff_t(size_t(count) * mCols * mDataSize));
    mRows -= count;
}

void LTableArrayStorage::InsertCols(UInt32 count, TableIndexT afterCol) {
    afterCol = std::min(afterCol, mCols);
    const TableIndexT cols = mCols + count;
    std::vector<UInt8> data(size_t(mRows) * cols * mDataSize, 0);
    // Each row is copied in two parts around the gap. With two 2-byte columns and one inserted
    // after column 1, bytes 0-1 stay and bytes 2-3 go to 4-5, leaving 2-3 zero.
    const size_t before = size_t(afterCol) * mDataSize, rowBytes = size_t(mCols) * mDataSize;
    for (TableIndexT row = 0; row < mRows; ++row) {
        const UInt8* from = mData.data() + row * rowBytes;
        UInt8* to = data.data() + size_t(row) * cols * mDataSize;
        CopyBytes(to, from, before);
        CopyBytes(to + before + size_t(count) * mDataSize, from + before, rowBytes - before);
    }
    mData.swap(data);
    mCols = cols;
}

void LTableArrayStorage::RemoveCols(UInt32 count, TableIndexT fromCol) {
    if (fromCol < 1 || fromCol > mCols) return;
    count = std::min(count, mCols - fromCol + 1);
    const TableIndexT cols = mCols - count;
    std::vector<UInt8> data(size_t(mRows) * cols * mDataSize);
    // Each row keeps the bytes on both sides of the cut. Removing 2 of four 2-byte columns from
    // column 2 keeps bytes 0-1 and moves 6-7 to 2-3.
    const size_t before = size_t(fromCol - 1) * mDataSize, rowBytes = size_t(mCols) * mDataSize;
    const size_t gone = size_t(count) * mDataSize;
    for (TableIndexT row = 0; row < mRows; ++row) {
        const UInt8* from = mData.data() + row * rowBytes;
        UInt8* to = data.data() + size_t(row) * cols * mDataSize;
        CopyBytes(to, from, before);
        CopyBytes(to + before, from + before + gone, rowBytes - before - gone);
    }
    mData.swap(data);
    mCols = cols;
}

void LTableArrayStorage::GetStorageSize(TableIndexT& outRows, TableIndexT& outCols) const {
    outRows = mRows;
    outCols = mCols;
}
