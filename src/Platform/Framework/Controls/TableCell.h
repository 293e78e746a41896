#pragma once
// A cell of a table: its row and column, from 1; the null cell (0, 0) is no cell.

#include "Platform/Core/MacTypes.h"

using TableIndexT = UInt32;

struct STableCell {
    TableIndexT row = 0;
    TableIndexT col = 0;

    bool IsNullCell() const { return row == 0 && col == 0; }
    void SetCell(TableIndexT inRow, TableIndexT inCol) {
        row = inRow;
        col = inCol;
    }
    friend bool operator==(const STableCell&, const STableCell&) = default;
};
