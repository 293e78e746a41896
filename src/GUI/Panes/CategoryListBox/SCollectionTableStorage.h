#pragma once
// A table's storage of catalogue nodes: each cell holds one node pointer, and every node held
// in a cell carries one lock for as long as it is there, so the catalogue keeps it loaded
// while its row shows. The locks go with the rows and columns, and all of them with the
// storage.

#include "Platform/Framework/Controls/LTableArrayStorage.h"

class SCollectionNode;

class SCollectionTableStorage : public LTableArrayStorage {
public:
    explicit SCollectionTableStorage(LTableView* tableView);
    ~SCollectionTableStorage() override;

    // The node of a cell, null for none.
    SCollectionNode* GetNode(const STableCell& cell) const;

    void SetCellData(const STableCell& cell, const void* data, UInt32 size) override;
    void InsertRows(UInt32 count, TableIndexT afterRow) override;
    void InsertCols(UInt32 count, TableIndexT afterCol) override;
    void RemoveRows(UInt32 count, TableIndexT fromRow) override;
    void RemoveCols(UInt32 count, TableIndexT fromCol) override;

private:
    // Adds or removes one lock on the node of every cell of the rows and columns given.
    void LockCells(TableIndexT fromRow, TableIndexT toRow, TableIndexT fromCol, TableIndexT toCol,
                   bool lock);
};
