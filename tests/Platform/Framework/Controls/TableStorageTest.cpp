/*
 * Checks how a table keeps its cells' data in an array storage, and how the table view scrolls,
 * numbers and hilites its cells. The tests speak mostly to the table, which hands reads, writes
 * and changes of rows and columns on to its storage; with no storage it has no data. Rows and
 * columns count from 1. Inserting takes a count and the position to insert after, 0 for the front,
 * while removing takes a count and the first position to go.
 */
#include "Platform/Framework/Controls/LTableArrayStorage.h"
#include "Platform/Framework/Controls/LTableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table of `rows` by `cols` cells of 20 by 50 pixels in a frame of 150 by 100 at (0, 0) of
// no window, noting which custom hilite hook draws a selected cell.
class Table : public LTableView {
public:
    Table(TableIndexT rows, TableIndexT cols)
        : LTableView(Pane(), SViewInfo{{0, 0}, {0, 0}, {1, 1}, 0}) {
        InsertRows(rows, 0);
        InsertCols(cols, 0);
        SetRowHeight(20);
        SetColWidth(50);
    }
    // Clears the note first, so the result tells of this call alone; an empty result means that
    // neither hook ran. The rectangle can be empty because only the choice of hook matters.
    std::string HiliteOf(const STableCell& cell) {
        hooks.clear();
        HiliteCell(cell, Rect{0, 0, 0, 0});
        return hooks;
    }
    std::string hooks;

protected:
    void HiliteCellActively(const STableCell&, Boolean hilite) override {
        // Appended rather than assigned, so a hook called twice shows up as "activeactive".
        hooks += hilite ? "active" : "active-off";
    }
    void HiliteCellInactively(const STableCell&, Boolean hilite) override {
        hooks += hilite ? "inactive" : "inactive-off";
    }

private:
    static SPaneInfo Pane() {
        SPaneInfo info{};
        info.width = 150;
        info.height = 100;
        info.visible = info.enabled = true;
        return info;
    }
};

// The size goes in as the room available and comes back as the cell's size. Anything but two bytes
// is reported as -1, so ids stored by the tests must not be -1.
SInt16 IdAt(const LTableView& table, const STableCell& cell) {
    SInt16 id = -1;
    UInt32 size = sizeof id;
    table.GetCellData(cell, &id, size);
    return size == sizeof id ? id : SInt16(-1);
}

// Every cell's id, row by row; -1 for a cell without data.
std::vector<std::vector<SInt16>> Ids(const LTableView& table) {
    TableIndexT rows = 0, cols = 0;
    table.GetTableSize(rows, cols);
    // One entry for each row even when there are no columns, so a table of two rows and no columns
    // gives {{}, {}}.
    std::vector<std::vector<SInt16>> ids(rows);
    for (TableIndexT row = 1; row <= rows; ++row)
        for (TableIndexT col = 1; col <= cols; ++col)
            ids[row - 1].push_back(IdAt(table, {row, col}));
    return ids;
}

TEST(TableArrayStorage, TwoByteCellsFollowInsertedAndRemovedRowsAndColumns) {
    Table table(3, 2);
    table.SetTableStorage(new LTableArrayStorage(&table, sizeof(SInt16)));
    for (TableIndexT row = 1; row <= 3; ++row)
        for (TableIndexT col = 1; col <= 2; ++col) {
            // The id names the place a cell started at, 32 for row 3 and column 2, so a moved cell
            // can be recognised; a 0 marks a cell made by an insertion.
            const SInt16 id = SInt16(row * 10 + col);
            table.SetCellData({row, col}, &id, sizeof id);
        }
    using Grid = std::vector<std::vector<SInt16>>;
    // The steps work on one table in turn, and each expected grid is the result of all steps so
    // far, so they can't be reordered.
    struct Step {
        const char* what;
        void (*change)(LTableView&);
        Grid ids;
    };
    // Removing 9 columns from the second on takes just the four that are there. Once the last
    // column has gone the two rows remain, and a column added after that holds zeros, not the old
    // 31.
    const Step steps[] = {
        {"a column after the first",
         [](LTableView& t) { t.InsertCols(1, 1); },
         {{11, 0, 12}, {21, 0, 22}, {31, 0, 32}}},
        {"two columns at the end",
         [](LTableView& t) { t.InsertCols(2, 3); },
         {{11, 0, 12, 0, 0}, {21, 0, 22, 0, 0}, {31, 0, 32, 0, 0}}},
        {"a row first",
         [](LTableView& t) { t.InsertRows(1, 0); },
         {{0, 0, 0, 0, 0}, {11, 0, 12, 0, 0}, {21, 0, 22, 0, 0}, {31, 0, 32, 0, 0}}},
        {"rows 2 and 3",
         [](LTableView& t) { t.RemoveRows(2, 2); },
         {{0, 0, 0, 0, 0}, {31, 0, 32, 0, 0}}},
        {"columns from the second on, more than there are",
         [](LTableView& t) { t.RemoveCols(9, 2); },
         {{0}, {31}}},
        {"the last column", [](LTableView& t) { t.RemoveCols(1, 1); }, {{}, {}}},
        {"a column again", [](LTableView& t) { t.InsertCols(1, 0); }, {{0}, {0}}},
    };
    for (const Step& step : steps) {
        step.change(table);
        EXPECT_EQ(Ids(table), step.ids) << step.what;
        // The storage's own size is compared too: with no columns left there is no cell to read,
        // and only this shows that it still counts two rows.
        TableIndexT rows = 0, cols = 0, storedRows = 0, storedCols = 0;
        table.GetTableSize(rows, cols);
        table.GetTableStorage()->GetStorageSize(storedRows, storedCols);
        EXPECT_EQ(storedRows, rows) << step.what;
        EXPECT_EQ(storedCols, cols) << step.what;
    }
}

TEST(TableArrayStorage, CellsOfOtherSizesAreFilledCutAndFound) {
    Table table(2, 2);
    auto* storage = new LTableArrayStorage(&table, 3);
    table.SetTableStorage(storage);
    struct Case {
        const char* what;
        std::string data;
        std::string stored;
    };
    // Strings with zero bytes are given their length, since a plain literal would end at the first
    // zero.
    const Case cases[] = {
        {"as long as a cell", "abc", "abc"},
        {"shorter: zeros after it", "a", std::string("a\0\0", 3)},
        {"longer: cut", "abcdef", "abc"},
        {"none: all zeros", "", std::string(3, '\0')},
    };
    // All cases write to the same cell, so "a" after "abc" also shows that the old b and c are
    // cleared. The last case leaves the cell all zeros, which the searches below depend on.
    for (const Case& c : cases) {
        table.SetCellData({2, 1}, c.data.empty() ? nullptr : c.data.data(), UInt32(c.data.size()));
        // Filled with x beforehand, so that a fourth byte written past the cell's three would
        // show.
        char out[8] = "xxxxxxx";
        UInt32 size = sizeof out;
        table.GetCellData({2, 1}, out, size);
        EXPECT_EQ(size, 3u) << c.what;
        EXPECT_EQ(std::string(out, 3), c.stored) << c.what;
        EXPECT_EQ(out[3], 'x') << c.what;
    }
    table.SetCellData({2, 2}, "xyz", 3);
    // Fewer bytes asked for than a cell holds: as many are copied, the size is the cell's.
    char two[2] = {};
    UInt32 size = 2;
    table.GetCellData({2, 2}, two, size);
    EXPECT_EQ(std::string(two, 2), "xy");
    EXPECT_EQ(size, 3u);
    // No cell, no data; a cell outside the table takes nothing.
    size = 3;
    table.GetCellData({3, 1}, two, size);
    EXPECT_EQ(size, 0u);
    table.SetCellData({0, 0}, "abc", 3);
    // Column 3 is one past the end of row 1; the search for "abc" below would find the data had it
    // landed in another cell.
    table.SetCellData({1, 3}, "abc", 3);
    STableCell found;
    EXPECT_TRUE(table.FindCellData(found, "xyz", 3));
    EXPECT_EQ(found, (STableCell{2, 2}));
    EXPECT_FALSE(table.FindCellData(found, "abc", 3));
    // A failed search resets the cell, which still held {2, 2} from the search before.
    EXPECT_TRUE(found.IsNullCell());
    // The length has to match as well: "xy" begins the data of cell {2, 2} but is not the whole of
    // it.
    EXPECT_FALSE(table.FindCellData(found, "xy", 2));
    // The first of equal cells, row by row.
    EXPECT_TRUE(table.FindCellData(found, std::string(3, '\0').data(), 3));
    EXPECT_EQ(found, (STableCell{1, 1}));
    EXPECT_EQ(storage->GetDataSize(), 3u);
}

TEST(TableArrayStorage, WithoutStorageATableHasNoData) {
    Table table(2, 2);
    const SInt16 id = 5;
    // Without a storage the write is dropped quietly, and reading the cell gives no two-byte
    // value.
    table.SetCellData({1, 1}, &id, sizeof id);
    EXPECT_EQ(IdAt(table, {1, 1}), -1);
    STableCell found;
    EXPECT_FALSE(table.FindCellData(found, &id, sizeof id));
}

TEST(TableView, ScrollCellIntoFrameMovesAsLittleAsItCan) {
    // Ten rows of 20 in a frame 100 high; three columns of 50 fill its 150 width.
    Table table(10, 3);
    struct Case {
        STableCell cell;
        SInt32 top;
    };
    // The scroll position carries over from case to case, so their order matters. Row 7 spans 120
    // to 140, and 140 less the frame's 100 gives 40; from 100 on, row 8 at 140 to 160 is in view
    // already.
    const Case cases[] = {
        {{3, 2}, 0},    // shown already
        {{7, 1}, 40},   // its bottom at the frame's bottom
        {{10, 3}, 100}, // the last row
        {{8, 1}, 100},  // shown already
        {{2, 1}, 20},   // its top at the frame's top
        {{11, 1}, 20},  // no cell: nothing
        {{1, 4}, 20},   // no cell: nothing
        {{1, 1}, 0},
    };
    for (const Case& c : cases) {
        table.ScrollCellIntoFrame(c.cell);
        SPoint32 position;
        table.GetScrollPosition(position);
        EXPECT_EQ(position.v, c.top) << c.cell.row << "," << c.cell.col;
        EXPECT_EQ(position.h, 0);
    }
    // A cell taller than the frame shows its top.
    table.SetRowHeight(150);
    // Row 2 now spans 150 to 300. Lining up its bottom would scroll to 200 and hide its top, so
    // the position is 150.
    table.ScrollCellIntoFrame({2, 1});
    SPoint32 position;
    table.GetScrollPosition(position);
    EXPECT_EQ(position.v, 150);
}

TEST(TableView, CellsAreNumberedRowByRowFromOne) {
    Table table(2, 3);
    struct Case {
        STableCell cell;
        TableIndexT index;
    };
    // The index is the full rows before the cell times the columns, plus its column: {2, 1} gives
    // 1 * 3 + 1 = 4.
    const Case cases[] = {{{1, 1}, 1}, {{1, 3}, 3}, {{2, 1}, 4}, {{2, 3}, 6}};
    for (const Case& c : cases) {
        TableIndexT index = 0;
        EXPECT_TRUE(table.CellToIndex(c.cell, index));
        EXPECT_EQ(index, c.index);
        STableCell cell;
        EXPECT_TRUE(table.IndexToCell(c.index, cell));
        EXPECT_EQ(cell, c.cell);
    }
    // Starts at 9 so that the 0 below proves a failed call writes the index; the cell below starts
    // at {1, 1} for the same reason.
    TableIndexT index = 9;
    EXPECT_FALSE(table.CellToIndex({3, 1}, index));
    EXPECT_EQ(index, 0u);
    STableCell cell{1, 1};
    EXPECT_FALSE(table.IndexToCell(7, cell));
    EXPECT_TRUE(cell.IsNullCell());
    // Valid indexes run from 1 to 6 here, so 0 is refused just as 7 is.
    EXPECT_FALSE(table.IndexToCell(0, cell));
}

TEST(TableView, CustomHilitingGoesToTheHookOfTheTablesState) {
    Table table(2, 2);
    EXPECT_EQ(table.HiliteOf({1, 1}), ""); // inverted, no hook
    table.SetCustomHilite(true);
    // A new table counts as active, with no call of Activate needed first.
    EXPECT_EQ(table.HiliteOf({1, 1}), "active");
    table.Deactivate();
    EXPECT_EQ(table.HiliteOf({1, 1}), "inactive");
    table.Activate();
    EXPECT_EQ(table.HiliteOf({1, 1}), "active");
}

} // namespace
