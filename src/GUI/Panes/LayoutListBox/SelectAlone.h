#pragma once
// Makes a cell a table's only selected one. A single selector replaces its cell itself, so the
// table is told of one change; any other selector is cleared first.

#include "Platform/Framework/Controls/LTableSingleSelector.h"
#include "Platform/Framework/Controls/LTableView.h"

inline void SelectAlone(LTableView& table, const STableCell& cell) {
    if (dynamic_cast<LTableSingleSelector*>(table.GetTableSelector()) == nullptr)
        table.UnselectAllCells();
    table.SelectCell(cell);
}
