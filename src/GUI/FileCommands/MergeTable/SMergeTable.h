#pragma once
// A two-column table of a project's merge fields: each row's field name and its value in the
// current record, from the merge information it is given (none at first, and then every cell is
// empty). The second column is highlighted; the first takes a third of the width, the second the
// rest.

#include "GUI/FileCommands/AppearanceTable/SAppearanceTable.h"

class SMergeInfo;

class SMergeTable : public SAppearanceTable {
public:
    static constexpr ClassIDT class_ID = FourCC("mmtb");

    explicit SMergeTable(LStream* stream);

    // The merge information to show (not owned), or null.
    void SetMergeInfo(SMergeInfo* info) { mMergeInfo = info; }
    // Row r: column 1 the name of field r, column 2 its current value; at most ioSize bytes
    // copied, ioSize set to the number copied.
    void GetCellData(const STableCell& cell, void* outData, UInt32& ioSize) const override;

private:
    SMergeInfo* mMergeInfo = nullptr;
};
