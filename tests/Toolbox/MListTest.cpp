/*
 * Drives a list through its wrapper and reads the results back through the List Manager's own
 * calls, so that the wrapper is not checked against itself. The fixture makes a window and a small
 * list in it, and the tests fill cells, add and delete rows and columns, and turn points into
 * cells and back. Cell comparison, the guard that hides drawing and the control wrapper are
 * covered as well. Rectangles are written top, left, bottom, right and points vertical first, so a
 * cell is given as row, then column.
 */
#include "Toolbox/MList.h"
#include "Toolbox/MCell.h"
#include "Toolbox/MControl.h"
#include "Toolbox/StListHideDrawing.h"

#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A list of 3 rows and 2 columns of 20 by 50 pixels in a view of 100 by 100 at (10, 20) of a
// window in memory: rows 0 to 4 and columns 0 to 1 are in view.
class MListTest : public testing::Test {
protected:
    void SetUp() override {
        const Rect bounds{100, 100, 300, 300};
        mWindow =
            NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, false, 0);
        ASSERT_NE(mWindow, nullptr);
        const Rect view{10, 20, 110, 120};
        // The bottom and right edges are not included, so this is rows 0 to 2 and columns 0 to 1.
        const Rect data{0, 0, 3, 2};
        mHandle = LNew(&view, &data, Point{20, 50}, 0, mWindow, true, false, false, true);
        ASSERT_NE(mHandle, nullptr);
    }
    void TearDown() override {
        // The list goes first, as it draws in the window.
        LDispose(mHandle);
        DisposeWindow(mWindow);
    }

    std::string Cell(SInt16 row, SInt16 col) {
        char data[64];
        // Goes in as the room in the buffer and comes back as the number of bytes copied, which is
        // 0 for an empty cell or one outside the bounds.
        SInt16 length = sizeof data;
        LGetCell(data, &length, Point{row, col}, mHandle);
        return std::string(data, size_t(length));
    }
    void Set(MList& list, const std::string& text, SInt16 row, SInt16 col) {
        list.SetCellData(text.data(), SInt16(text.size()), Point{row, col});
    }

    WindowRef mWindow = nullptr;
    ListHandle mHandle = nullptr;
};

TEST_F(MListTest, BoundsRowsAndColumnsInCellUnits) {
    MList list(mHandle);
    EXPECT_EQ(list.Rows(), 3);
    EXPECT_EQ(list.Cols(), 2);
    const Rect visible = list.GetVisible();
    EXPECT_EQ(visible.top, 0);
    EXPECT_EQ(visible.left, 0);
    // The view decides, not the data: 100 / 20 is 5 rows, though the list has only 3.
    EXPECT_EQ(visible.bottom, 5);
    EXPECT_EQ(visible.right, 2);
    EXPECT_THROWS_CODE(MList(nullptr), err_NilPointer);
}

TEST_F(MListTest, RowsAndColumnsAreAddedAndDeletedKeepingTheirCells) {
    MList list(mHandle);
    Set(list, "a", 0, 0);
    Set(list, "b", 1, 0);
    Set(list, "c", 2, 1);
    // Inserted before row 1; beyond the data bounds rows go at the end.
    EXPECT_EQ(list.AddRow(1, 2), 1);
    EXPECT_EQ(list.Rows(), 5);
    EXPECT_EQ(Cell(0, 0), "a");
    EXPECT_EQ(Cell(1, 0), "");
    EXPECT_EQ(Cell(3, 0), "b");
    EXPECT_EQ(Cell(4, 1), "c");
    // Row 99 is beyond the 5 rows there are, so the new one becomes row 5, and that is the number
    // returned.
    EXPECT_EQ(list.AddRow(99, 1), 5);
    EXPECT_EQ(list.Rows(), 6);
    EXPECT_EQ(list.AddColumn(0, 1), 0);
    EXPECT_EQ(list.Cols(), 3);
    // The new column 0 moves the old ones right by one, so "a" is now in column 1 and "c" in
    // column 2.
    EXPECT_EQ(Cell(0, 1), "a");
    EXPECT_EQ(Cell(4, 2), "c");

    list.DelColumn(0, 1);
    EXPECT_EQ(Cell(0, 0), "a");
    // Takes out the two empty rows added above: "b" goes from row 3 back to 1 and "c" from 4 to 2.
    list.DelRow(1, 2);
    EXPECT_EQ(list.Rows(), 4);
    EXPECT_EQ(Cell(1, 0), "b");
    EXPECT_EQ(Cell(2, 1), "c");
    // More rows than there are: as many as there are; a count of 0: all of them.
    list.DelRow(2, 100);
    EXPECT_EQ(list.Rows(), 2);
    list.DelRow(0, 0);
    EXPECT_EQ(list.Rows(), 0);
    // Deleting all the rows leaves the columns in place.
    EXPECT_EQ(list.Cols(), 2);
}

TEST_F(MListTest, CellsOutsideTheBoundsAreNeitherWrittenNorRead) {
    MList list(mHandle);
    // Row 3 is the first one past the end, and column -1 the last one before the start.
    Set(list, "x", 3, 0);
    Set(list, "y", 0, -1);
    // Null data and a negative length are ignored too, even for a cell that exists.
    list.SetCellData(nullptr, 5, Point{0, 0});
    list.SetCellData("z", -1, Point{0, 0});
    EXPECT_EQ(Cell(3, 0), "");
    EXPECT_EQ(Cell(0, 0), "");
    // No more is copied than the buffer holds.
    Set(list, "abcdef", 0, 0);
    char small[3];
    SInt16 length = sizeof small;
    LGetCell(small, &length, Point{0, 0}, mHandle);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(std::string(small, 3), "abc");
}

TEST_F(MListTest, CellBoundsAndPointCells) {
    MList list(mHandle);
    Rect r;
    // Top is 10 + 1 * 20 = 30 and left is 20 + 1 * 50 = 70. The size of a cell is then added for
    // the other two edges.
    list.GetCellBounds(r, Point{1, 1});
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.left, 70);
    EXPECT_EQ(r.bottom, 50);
    EXPECT_EQ(r.right, 120);
    list.GetCellBounds(r, Point{3, 0});
    EXPECT_EQ(r.bottom, 0) << "a cell outside the data bounds has no rectangle";

    Point cell{};
    // (35 - 10) / 20 and (75 - 20) / 50 both give 1 when rounded down.
    ASSERT_TRUE(list.GetPointCell(cell, Point{35, 75}));
    EXPECT_EQ(cell.v, 1);
    EXPECT_EQ(cell.h, 1);
    // Row 3 is in view but holds no cell.
    EXPECT_FALSE(list.GetPointCell(cell, Point{75, 25}));
    EXPECT_FALSE(list.GetPointCell(cell, Point{5, 5}));
}

TEST_F(MListTest, NoVisibleCellsFindNoCell) {
    // The view has no height or width, so even its own corner is not inside it.
    const Rect view{10, 10, 10, 10};
    const Rect data{0, 0, 3, 1};
    ListHandle empty = LNew(&view, &data, Point{16, 16}, 0, mWindow, true, false, false, false);
    MList list(empty);
    Point cell{};
    EXPECT_FALSE(list.GetPointCell(cell, Point{10, 10}));
    LDispose(empty);
}

TEST_F(MListTest, CellsCompareInRowMajorOrder) {
    MList list(mHandle);
    MCell first(list);
    EXPECT_EQ(first.Row(), 0);
    EXPECT_EQ(first.Col(), 0);
    MCell a(list), b(list);
    a.Row() = 2;
    a.Col() = 5;
    b.Row() = 3;
    // The operator gives an order, not a truth value: -1, 0 or 1. Row 2 against row 3 settles it,
    // though the column of the first cell is the larger.
    EXPECT_EQ(a != b, -1);
    EXPECT_EQ(b != a, 1);
    EXPECT_EQ(a != a, 0);
    MCell c(list);
    c.Row() = 2;
    // 5 - (-32768) is 32773, which does not fit in 16 bits and would turn negative there,
    // reversing the order.
    c.Col() = -32768;
    EXPECT_EQ(a != c, 1) << "columns compare in 32 bits";
}

TEST_F(MListTest, DrawingIsOffInsideTheGuardAndOnAfter) {
    MList list(mHandle);
    list.SetDrawingMode(false);
    {
        StListHideDrawing hide(list);
        EXPECT_FALSE(Lists::DrawingIsOn(mHandle));
        // The count must stand still through a cell change, a new row and an update.
        const UInt32 before = Lists::DrawCount(mHandle);
        Set(list, "hidden", 0, 0);
        list.AddRow(0, 1);
        list.Update();
        EXPECT_EQ(Lists::DrawCount(mHandle), before) << "nothing drawn while drawing is off";
    }
    EXPECT_TRUE(Lists::DrawingIsOn(mHandle)) << "on after the guard, though off before it";
    // Read again after the guard, so that drawing done as it ends is not taken for the update's.
    const UInt32 after = Lists::DrawCount(mHandle);
    EXPECT_GT(after, 0u);
    // The port's visible region covers the view, so an update draws.
    list.Update();
    EXPECT_EQ(Lists::DrawCount(mHandle), after + 1);
}

TEST(MControlTest, ReadsAndWritesTheValueWithinTheRange) {
    const Rect bounds{0, 0, 20, 100};
    ControlRef control = NewControl(nullptr, &bounds, nullptr, true, 5, 0, 10, scrollBarProc, 0);
    MControl wrapped(control);
    EXPECT_EQ(wrapped.GetValue(), 5);
    // The control runs from 0 to 10, so -3 is pinned to 0 and 12 to 10.
    wrapped.SetValue(-3);
    EXPECT_EQ(wrapped.GetValue(), 0);
    wrapped.SetValue(12);
    EXPECT_EQ(wrapped.GetValue(), 10);
    DisposeControl(control);
    EXPECT_THROWS_CODE(MControl(nullptr), err_NilPointer);
}

} // namespace
