#pragma once
// A table view some of whose cells may not be selected (a grid with fewer entries than cells,
// or an entry that is off for the moment). Used with SSparseTableSingleSelector, which leaves
// the selection alone when a cell is refused.

#include "Platform/Framework/Controls/LTableView.h"

class SSparseTableView : public LTableView {
public:
    SSparseTableView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo)
        : LTableView(paneInfo, viewInfo) {}
    // From a layout: the table view's data only.
    explicit SSparseTableView(LStream* stream) : LTableView(stream) {}

    // Whether the cell may be selected.
    virtual Boolean IsSelectableCell(const STableCell& cell) const = 0;
};
