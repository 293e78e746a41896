#pragma once
// Selects at most one cell of a sparse table, and none that the table refuses: selecting a
// refused cell (a click on it among others) keeps the selection as it was. The null cell
// still deselects.

#include "GUI/Utility/SSparseTableView.h"
#include "Platform/Framework/Controls/LTableSingleSelector.h"

class SSparseTableSingleSelector : public LTableSingleSelector {
public:
    explicit SSparseTableSingleSelector(SSparseTableView* tableView)
        : LTableSingleSelector(tableView), mSparseView(tableView) {}

    void SelectCell(const STableCell& cell) override;

private:
    SSparseTableView* mSparseView;
};
