// The single selector of a sparse table: a cell the table refuses is never selected, whether
// asked for or clicked, and leaves the selection as it was; the null cell deselects.

#include "GUI/Utility/SSparseTableSingleSelector.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A grid of 3 rows and 2 columns with only 5 entries: the cell of row 3, column 2 is empty.
class FiveCells : public SSparseTableView {
public:
    FiveCells() : SSparseTableView(PanesTest::PaneInfo(FourCC("tabl"), 40, 30, 0, 0), SViewInfo{}) {
        InsertCols(2, 0);
        InsertRows(3, 0);
        SetTableSelector(new SSparseTableSingleSelector(this));
    }
    Boolean IsSelectableCell(const STableCell& cell) const override {
        return IsValidCell(cell) && !(cell.row == 3 && cell.col == 2);
    }
    void SelectionChanged() override { ++changes; }
    void Click(const STableCell& cell) { GetTableSelector()->ClickSelect(cell, SMouseDownEvent{}); }
    int changes = 0;
};

STableCell Cell(TableIndexT row, TableIndexT col) {
    STableCell cell;
    cell.SetCell(row, col);
    return cell;
}

STableCell Selected(const FiveCells& table) {
    STableCell cell;
    table.GetSelectedCell(cell);
    return cell;
}

TEST(SparseTableSelectorTest, RefusedCellsKeepTheSelectionAndTheNullCellDeselects) {
    FiveCells table;
    table.SelectCell(Cell(3, 1));
    EXPECT_EQ(Selected(table), Cell(3, 1));
    EXPECT_EQ(table.changes, 1);

    table.SelectCell(Cell(3, 2));
    table.Click(Cell(3, 2));
    table.SelectCell(Cell(4, 1)); // outside the table
    EXPECT_EQ(Selected(table), Cell(3, 1));
    EXPECT_EQ(table.changes, 1);

    table.Click(Cell(1, 2));
    EXPECT_EQ(Selected(table), Cell(1, 2));
    table.SelectCell(STableCell{});
    EXPECT_TRUE(Selected(table).IsNullCell());
    EXPECT_EQ(table.changes, 3);
}

} // namespace
