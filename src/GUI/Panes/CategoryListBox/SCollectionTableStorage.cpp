/*
 * Pairs each change to the cell array with the matching change to the locks of the nodes its
 * pointers name. Insertions go to the base class first and are locked afterwards, once the new
 * cells can be read; removals are unlocked first, while their cells still hold the pointers. The
 * overrides take the table's size from GetStorageSize and leave the storing itself to
 * LTableArrayStorage.
 */
#include "GUI/Panes/CategoryListBox/SCollectionTableStorage.h"

#include "GUI/GraphicsTable/SCollectionNode.h"

#include <algorithm>

SCollectionTableStorage::SCollectionTableStorage(LTableView* tableView)
    : LTableArrayStorage(tableView, sizeof(SCollectionNode*)) {}

// The rows go here because a virtual call made from the base destructor would no longer reach this
// class, and the locks would stay. In an empty table row 1 lies past the last row, so RemoveRows
// returns at once.
SCollectionTableStorage::~SCollectionTableStorage() {
    TableIndexT rows = 0, cols = 0;
    GetStorageSize(rows, cols);
    RemoveRows(rows, 1);
}

SCollectionNode* SCollectionTableStorage::GetNode(const STableCell& cell) const {
    SCollectionNode* node = nullptr;
    UInt32 size = sizeof node;
    GetCellData(cell, &node, size);
    return size == sizeof node ? node : nullptr;
}

// Both ends are inclusive, so a range that ends before it starts, such as 6 to 5, touches nothing;
// InsertRows passes one when no row was added.
void SCollectionTableStorage::LockCells(TableIndexT fromRow, TableIndexT toRow, TableIndexT fromCol,
                                        TableIndexT toCol, bool lock) {
    for (TableIndexT row = fromRow; row <= toRow; ++row)
        for (TableIndexT col = fromCol; col <= toCol; ++col) {
            SCollectionNode* node = GetNode({row, col});
            if (node == nullptr) continue;
            if (lock)
                node->AddLock();
            else
                node->RemoveLock();
        }
}

void SCollectionTableStorage::SetCellData(const STableCell& cell, const void* data, UInt32 size) {
    TableIndexT rows = 0, cols = 0;
    GetStorageSize(rows, cols);
    if (cell.row < 1 || cell.row > rows || cell.col < 1 || cell.col > cols) return;
    SCollectionNode* old = GetNode(cell);
    LTableArrayStorage::SetCellData(cell, data, size);
    // The new node is locked before the old one is let go: it may lie below the old one.
    if (SCollectionNode* node = GetNode(cell)) node->AddLock();
    if (old != nullptr) old->RemoveLock();
}

void SCollectionTableStorage::InsertRows(UInt32 count, TableIndexT afterRow) {
    TableIndexT before = 0, cols = 0;
    GetStorageSize(before, cols);
    LTableArrayStorage::InsertRows(count, afterRow);
    TableIndexT after = 0;
    GetStorageSize(after, cols);
    // The range follows the growth measured, not the count asked for. With 5 rows and 2 more
    // inserted after row 9, the start is cut to 6 and rows 6 and 7 are locked.
    const TableIndexT first = std::min(afterRow, before) + 1;
    LockCells(first, first + (after - before) - 1, 1, cols, true);
}

void SCollectionTableStorage::InsertCols(UInt32 count, TableIndexT afterCol) {
    TableIndexT rows = 0, before = 0;
    GetStorageSize(rows, before);
    LTableArrayStorage::InsertCols(count, afterCol);
    TableIndexT after = 0;
    GetStorageSize(rows, after);
    const TableIndexT first = std::min(afterCol, before) + 1;
    LockCells(1, rows, first, first + (after - before) - 1, true);
}

void SCollectionTableStorage::RemoveRows(UInt32 count, TableIndexT fromRow) {
    TableIndexT rows = 0, cols = 0;
    GetStorageSize(rows, cols);
    if (count == 0 || fromRow < 1 || fromRow > rows) return;
    // Removing 10 rows from row 4 of 5 unlocks rows 4 and 5 only.
    LockCells(fromRow, std::min<TableIndexT>(rows, fromRow + count - 1), 1, cols, false);
    LTableArrayStorage::RemoveRows(count, fromRow);
}

void SCollectionTableStorage::RemoveCols(UInt32 count, TableIndexT fromCol) {
    TableIndexT rows = 0, cols = 0;
    GetStorageSize(rows, cols);
    if (count == 0 || fromCol < 1 || fromCol > cols) return;
    LockCells(1, rows, fromCol, std::min<TableIndexT>(cols, fromCol + count - 1), false);
    LTableArrayStorage::RemoveCols(count, fromCol);
}
