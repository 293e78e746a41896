#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LTableMultiSelector.h"
#include "Platform/Framework/Controls/LTableSingleSelector.h"
#include "Platform/Framework/Controls/LTableView.h"
#include "Platform/Framework/Controls/LTextColumn.h"
#include "Platform/Framework/LHandleStream.h"

#include "ControlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A table of 10 rows and 3 columns of 20 by 50 pixels at (0, 0) of no window, counting the
// selection changes it is told of.
class CountingTable : public LTableView {
public:
    CountingTable() : LTableView(Pane(), SViewInfo{{0, 0}, {0, 0}, {1, 1}, 0}) {
        InsertRows(10, 0);
        InsertCols(3, 0);
        SetRowHeight(20);
        SetColWidth(50);
    }
    void SelectionChanged() override { ++changes; }
    void Click(Point local) {
        SMouseDownEvent event{};
        event.whereLocal = local;
        ClickSelf(event);
    }
    int changes = 0;

private:
    static SPaneInfo Pane() {
        SPaneInfo info{};
        info.width = 150;
        info.height = 100;
        info.visible = info.enabled = true;
        return info;
    }
};

STableCell Selected(const LTableView& table) {
    STableCell cell;
    table.GetSelectedCell(cell);
    return cell;
}

TEST(TableSingleSelector, SelectsOneCellAndTheNullCellSelectsNone) {
    CountingTable table;
    table.SelectCell({2, 3});
    table.SelectCell({4, 1});
    EXPECT_EQ(Selected(table), (STableCell{4, 1}));
    EXPECT_FALSE(table.CellIsSelected({2, 3}));
    // A cell outside the table changes nothing; selecting the selected cell is no change.
    table.SelectCell({11, 1});
    table.SelectCell({4, 1});
    EXPECT_EQ(Selected(table), (STableCell{4, 1}));
    EXPECT_EQ(table.changes, 2);
    table.SelectCell(STableCell());
    EXPECT_FALSE(table.GetSelectedCell(*std::make_unique<STableCell>()));
    EXPECT_EQ(table.changes, 3);
}

TEST(TableSingleSelector, FollowsRowsAndForgetsARemovedCell) {
    CountingTable table;
    table.SelectCell({5, 2});
    table.InsertRows(2, 1);
    EXPECT_EQ(Selected(table), (STableCell{7, 2}));
    table.RemoveRows(3, 1);
    EXPECT_EQ(Selected(table), (STableCell{4, 2}));
    table.RemoveCols(1, 2);
    EXPECT_TRUE(Selected(table).IsNullCell());
    EXPECT_EQ(table.changes, 2);
    // Removing rows past the end takes what there is.
    table.RemoveRows(100, 8);
    TableIndexT rows = 0, cols = 0;
    table.GetTableSize(rows, cols);
    EXPECT_EQ(rows, 7u);
    EXPECT_EQ(cols, 2u);
}

TEST(TableSingleSelector, AClickSelectsTheCellUnderIt) {
    CountingTable table;
    table.Click({45, 60});
    EXPECT_EQ(Selected(table), (STableCell{3, 2}));
    // A view's local coordinates are its image's: scrolled, the same cells lie at the same
    // points, and a click below the last row selects nothing.
    SDimension32 image;
    table.GetImageSize(image);
    EXPECT_EQ(image.height, 200);
    table.ScrollImageTo(0, 100, false);
    table.Click({195, 10});
    EXPECT_EQ(Selected(table), (STableCell{10, 1}));
    table.Click({205, 10});
    EXPECT_TRUE(Selected(table).IsNullCell());
}

} // namespace

namespace {

std::vector<TableIndexT> SelectedRows(const LTableView& table) {
    std::vector<TableIndexT> rows;
    for (TableIndexT row = 1; row <= 10; ++row)
        if (table.CellIsSelected({row, 1})) rows.push_back(row);
    return rows;
}

SMouseDownEvent ClickWith(EventModifiers modifiers) {
    SMouseDownEvent event{};
    event.macEvent.modifiers = modifiers;
    return event;
}

TEST(TableMultiSelector, ClicksWithModifiersMakeTheSelectionAndRowsMoveIt) {
    CountingTable table;
    auto* selector = new LTableMultiSelector(&table);
    table.SetTableSelector(selector);
    struct Step {
        TableIndexT row;
        EventModifiers modifiers;
        std::vector<TableIndexT> selected;
    };
    const Step steps[] = {
        {2, 0, {2}},
        {4, cmdKey, {2, 4}},
        // A plain click on a selected row keeps the selection a drag may carry.
        {4, 0, {2, 4}},
        {2, cmdKey, {4}},
        // Shift: from the row last clicked.
        {7, shiftKey, {2, 3, 4, 5, 6, 7}},
        {9, 0, {9}},
    };
    for (const Step& step : steps) {
        selector->ClickSelect({step.row, 1}, ClickWith(step.modifiers));
        EXPECT_EQ(SelectedRows(table), step.selected) << "row " << step.row;
    }
    table.SelectCell({3, 1});
    EXPECT_EQ(SelectedRows(table), (std::vector<TableIndexT>{3, 9}));
    EXPECT_EQ(selector->GetFirstSelectedCell(), (STableCell{3, 1}));
    table.InsertRows(1, 1);
    EXPECT_EQ(SelectedRows(table), (std::vector<TableIndexT>{4, 10}));
    table.RemoveRows(2, 3);
    EXPECT_EQ(SelectedRows(table), (std::vector<TableIndexT>{8}));
    table.UnselectAllCells();
    EXPECT_TRUE(SelectedRows(table).empty());
    // A cell outside the table is not selected.
    table.SelectCell({40, 1});
    EXPECT_TRUE(SelectedRows(table).empty());
}

} // namespace

namespace {

// A text column from its layout data: 150 by 100, 4 rows of 3 columns asked for, rows of 16
// pixels, text traits 0 and double-click message 77.
std::unique_ptr<LTextColumn> MakeTextColumn() {
    LHandleStream stream;
    stream << SInt32(FourCC("txcl")) << SInt16(150) << SInt16(100) << UInt8(1) << UInt8(1)
           << UInt32(0) << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(0);
    stream << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(1) << SInt32(1)
           << SInt16(0);
    stream << SInt32(4) << SInt32(3) << SInt32(16) << SInt32(40) << SInt16(0) << SInt32(77);
    stream.SetMarker(0, streamFrom_Start);
    return std::make_unique<LTextColumn>(&stream);
}

TEST(TextColumn, OneColumnOfTextsThatFollowTheirRows) {
    auto column = MakeTextColumn();
    TableIndexT rows = 0, cols = 0;
    column->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 4u);
    EXPECT_EQ(cols, 1u);
    EXPECT_EQ(column->GetColWidth(), 150);
    EXPECT_EQ(column->GetRowHeight(), 16);
    EXPECT_EQ(column->GetDoubleClickMessage(), MessageT(77));
    for (TableIndexT row = 1; row <= 4; ++row)
        column->SetCellData({row, 1}, std::string(1, char('a' + row - 1)));
    column->SetCellData({9, 1}, "nowhere");
    column->InsertRows(1, 1);
    column->SetCellData({2, 1}, "new");
    column->RemoveRows(2, 3);
    std::vector<std::string> texts;
    column->GetTableSize(rows, cols);
    for (TableIndexT row = 1; row <= rows; ++row)
        texts.push_back(column->GetCellData({row, 1}));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "new", "d"}));
    // Any number of rows may be selected.
    column->SelectCell({1, 1});
    column->SelectCell({3, 1});
    EXPECT_TRUE(column->CellIsSelected({1, 1}) && column->CellIsSelected({3, 1}));
    // As a drop area it takes nothing.
    DragRef drag = DragNew();
    DragAddFlavor(drag, DragAddItem(drag), FourCC("TEXT"), "x", 1);
    EXPECT_FALSE(column->DragIsAcceptable(drag));
    DragDispose(drag);
}

} // namespace

namespace {

TEST(TableView, RowsAndColumnsOfTheirOwnSizesPlaceAndHitTheirCells) {
    CountingTable table;
    table.GiveOwnSizes();
    table.SetRowHeight(40, 2, 2);
    table.SetColWidth(10, 1, 1);
    table.InsertRows(1, 0); // a new first row of the size for all, 20
    table.RemoveCols(1, 2); // the second column goes: 10 then 50
    struct Case {
        STableCell cell;
        Rect rect;
    };
    const Case cases[] = {
        {{1, 1}, {0, 0, 20, 10}},
        {{3, 1}, {40, 0, 80, 10}}, // the 40-pixel row, now third
        {{4, 2}, {80, 10, 100, 60}},
    };
    for (const Case& c : cases) {
        Rect r;
        ASSERT_TRUE(table.GetLocalCellRect(c.cell, r)) << c.cell.row;
        EXPECT_EQ(r.top, c.rect.top) << c.cell.row;
        EXPECT_EQ(r.left, c.rect.left) << c.cell.row;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.cell.row;
        EXPECT_EQ(r.right, c.rect.right) << c.cell.row;
        STableCell hit;
        EXPECT_TRUE(table.GetCellHitBy({c.rect.right - 1, c.rect.bottom - 1}, hit));
        EXPECT_EQ(hit, c.cell);
    }
    STableCell none;
    EXPECT_FALSE(table.GetCellHitBy({60, 10}, none)); // right of the last column
    EXPECT_EQ(table.GetRowHeight(3), 40);
    EXPECT_EQ(table.GetColWidth(3), 0); // no such column
    SDimension32 image;
    table.GetImageSize(image);
    EXPECT_EQ(image.width, 60);
    EXPECT_EQ(image.height, 20 * 10 + 40);
    // A size for all rows reaches every one.
    table.SetRowHeight(15);
    EXPECT_EQ(table.GetRowHeight(3), 15);
}

} // namespace
