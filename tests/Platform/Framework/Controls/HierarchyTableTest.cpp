/*
 * Checks LHierarchyTable, a table whose rows nest and can be opened and closed. A row has two
 * numbers: its wide-open index counts all rows, hidden ones too, and its exposed index counts only
 * the shown ones, with 0 for a hidden row. Cell data and the hierarchy calls use the first,
 * selection and cell rectangles the second. Outline, a small table with named rows, translates
 * between them so that the cases can be written as names. Most tests fill it with the same six
 * rows, change it and compare what is shown, selected and stored.
 */
#include "Platform/Framework/Controls/LHierarchyTable.h"
#include "Platform/Framework/Controls/LTableArrayStorage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// One column of 100 by 20 pixels; each row holds a name of up to 4 characters.
class Outline : public LHierarchyTable {
public:
    Outline() : LHierarchyTable(Pane(), SViewInfo{{0, 0}, {0, 0}, {1, 1}, 0}) {
        InsertCols(1, 0);
        SetRowHeight(20);
        SetColWidth(100);
        // The storage holds 4 bytes a cell, which sets the longest name.
        SetTableStorage(new LTableArrayStorage(this, 4));
    }
    // A (A1 (A1a), A2), B (can be opened, no children), C; all closed.
    static void Fill(Outline& t) {
        // AddLastChildRow answers the new row's wide-open index, used here as the parent of later
        // rows; parent 0 means the top level. The rows end up as A 1, A1 2, A1a 3, A2 4, B 5, C 6.
        // Later rows are added below a and a1, so both numbers stay right.
        const TableIndexT a = t.AddLastChildRow(0, "A", 1, true, false);
        const TableIndexT a1 = t.AddLastChildRow(a, "A1", 2, true, false);
        t.AddLastChildRow(a1, "A1a", 3, false, false);
        t.AddLastChildRow(a, "A2", 2, false, false);
        t.AddLastChildRow(0, "B", 1, true, false);
        t.AddLastChildRow(0, "C", 1, false, false);
    }
    std::string NameAt(TableIndexT wideOpenRow) const {
        // One byte more than a cell holds, all zero, so a full name is still terminated. For row 0
        // the tests expect an empty name.
        char name[5] = {};
        UInt32 size = 4;
        GetCellData({wideOpenRow, 1}, name, size);
        return name;
    }
    // Searches hidden rows too and answers the first match, or 0 if no row has the name. Changes
    // renumber rows, so the cases look names up again instead of keeping numbers.
    TableIndexT Row(const std::string& name) const {
        TableIndexT rows = 0, cols = 0;
        GetWideOpenTableSize(rows, cols);
        for (TableIndexT row = 1; row <= rows; ++row)
            if (NameAt(row) == name) return row;
        return 0;
    }
    // The shown rows' names, each after a dot per nesting level.
    std::string Shown() const {
        TableIndexT rows = 0, cols = 0;
        GetTableSize(rows, cols);
        std::string out;
        for (TableIndexT row = 1; row <= rows; ++row) {
            // The loop counts shown rows, while nesting and names go by wide-open index.
            const TableIndexT wideOpen = GetWideOpenIndex(row);
            if (!out.empty()) out += ' ';
            out += std::string(GetNestingLevel(wideOpen), '.') + NameAt(wideOpen);
        }
        return out;
    }
    std::string Selected() const {
        STableCell cell;
        // A selected cell carries the shown row, so it is translated before its name is read.
        return GetSelectedCell(cell) ? NameAt(GetWideOpenIndex(cell.row)) : "";
    }
    // The row must be showing: a hidden one has exposed index 0, which is no cell. Cases that
    // select a child open its parents first.
    void Select(const std::string& name) { SelectCell({GetExposedIndex(Row(name)), 1}); }

private:
    static SPaneInfo Pane() {
        SPaneInfo info{};
        info.width = 100;
        info.height = 200;
        info.visible = info.enabled = true;
        return info;
    }
};

TEST(HierarchyTable, NumbersRowsWideOpenAndExposed) {
    Outline t;
    Outline::Fill(t);
    TableIndexT rows = 0, cols = 0;
    t.GetWideOpenTableSize(rows, cols);
    EXPECT_EQ(rows, 6u);
    EXPECT_EQ(t.Shown(), "A B C");
    // Descendants count all depths, so A has 3: A1, A1a and A2. An empty parent means the top
    // level, and exposed 0 a hidden row. B is collapsable without having children, as that is a
    // setting of its own.
    struct Case {
        const char* name;
        UInt32 level;
        const char* parent;
        TableIndexT descendants;
        bool collapsable;
        TableIndexT exposed;
    };
    const Case cases[] = {
        {"A", 0, "", 3, true, 1},    {"A1", 1, "A", 1, true, 0}, {"A1a", 2, "A1", 0, false, 0},
        {"A2", 1, "A", 0, false, 0}, {"B", 0, "", 0, true, 2},   {"C", 0, "", 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableIndexT row = t.Row(c.name);
        EXPECT_EQ(t.GetNestingLevel(row), c.level);
        EXPECT_EQ(t.NameAt(t.GetParentIndex(row)), c.parent);
        EXPECT_EQ(t.CountAllDescendents(row), c.descendants);
        EXPECT_EQ(t.IsCollapsable(row), c.collapsable);
        EXPECT_EQ(t.GetExposedIndex(row), c.exposed);
        if (c.exposed != 0) {
            EXPECT_EQ(t.GetWideOpenIndex(c.exposed), row);
        }
    }
    // Only three rows show and only six exist, so 4 and 7 are one past each end.
    EXPECT_EQ(t.GetWideOpenIndex(4), 0u);
    EXPECT_EQ(t.GetExposedIndex(7), 0u);
    EXPECT_EQ(t.GetNestingLevel(0), 0u);
}

TEST(HierarchyTable, OpensClosesInsertsAndRemovesKeepingTheSelection) {
    using Change = void (*)(Outline&);
    // The changes are lambdas without captures, which convert to plain function pointers; all they
    // work on is the table passed in.
    struct Case {
        const char* what;
        const char* selectFirst; // "" for none
        Change change;
        const char* shown;
        const char* selected;
    };
    const Case cases[] = {
        {"expand", "B", [](Outline& t) { t.ExpandRow(t.Row("A")); }, "A .A1 .A2 B C", "B"},
        {"expand twice", "",
         [](Outline& t) {
             t.ExpandRow(t.Row("A"));
             t.ExpandRow(t.Row("A"));
         },
         "A .A1 .A2 B C", ""},
        {"expand a hidden row, then its parent", "",
         [](Outline& t) {
             // A1 is hidden and opening it shows nothing yet, but it stays open, so A1a appears as
             // soon as A is opened.
             t.ExpandRow(t.Row("A1"));
             t.ExpandRow(t.Row("A"));
         },
         "A .A1 ..A1a .A2 B C", ""},
        {"expand a leaf", "C", [](Outline& t) { t.ExpandRow(t.Row("C")); }, "A B C", "C"},
        {"expand a row without children", "C", [](Outline& t) { t.ExpandRow(t.Row("B")); }, "A B C",
         "C"},
        {"deep expand", "C", [](Outline& t) { t.DeepExpandRow(t.Row("A")); }, "A .A1 ..A1a .A2 B C",
         "C"},
        {"collapse keeps the rows below open", "",
         [](Outline& t) {
             t.DeepExpandRow(t.Row("A"));
             // Closing A hides A1 without closing it, so reopening A shows A1a again.
             t.CollapseRow(t.Row("A"));
             t.ExpandRow(t.Row("A"));
         },
         "A .A1 ..A1a .A2 B C", ""},
        {"deep collapse closes them", "",
         [](Outline& t) {
             t.DeepExpandRow(t.Row("A"));
             // Here A1 is closed as well, so reopening A shows only its direct children.
             t.DeepCollapseRow(t.Row("A"));
             t.ExpandRow(t.Row("A"));
         },
         "A .A1 .A2 B C", ""},
        {"collapsing hides a selected child", "",
         [](Outline& t) {
             t.DeepExpandRow(t.Row("A"));
             t.Select("A1a");
             // The selection is dropped with the hidden row and does not pass to A.
             t.CollapseRow(t.Row("A"));
         },
         "A B C", ""},
        {"a selected row below moves up on collapsing", "",
         [](Outline& t) {
             t.DeepExpandRow(t.Row("A"));
             t.Select("C");
             // C goes from shown row 6 to 5, and the selection must follow the row, not the
             // number.
             t.CollapseRow(t.Row("A1"));
         },
         "A .A1 .A2 B C", "C"},
        {"reveal", "", [](Outline& t) { t.RevealRow(t.Row("A1a")); }, "A .A1 ..A1a .A2 B C", ""},
        {"siblings after a closed row's children", "C",
         [](Outline& t) { t.InsertSiblingRows(2, t.Row("A"), "N", 1, false, true); }, "A N N B C",
         "C"},
        {"siblings at the top", "A",
         [](Outline& t) { t.InsertSiblingRows(1, 0, "N", 1, false, true); }, "N A B C", "A"},
        {"a hidden sibling", "",
         [](Outline& t) {
             // The new row comes after A1a, A1's hidden child, and shows only once A is opened.
             t.InsertSiblingRows(1, t.Row("A1"), "N", 1, false, true);
             t.ExpandRow(t.Row("A"));
         },
         "A .A1 .N .A2 B C", ""},
        {"a child of an open row", "C",
         [](Outline& t) {
             t.ExpandRow(t.Row("B"));
             t.AddLastChildRow(t.Row("B"), "N", 1, false, true);
         },
         "A B .N C", "C"},
        {"a child of a leaf makes it a row to open", "",
         [](Outline& t) {
             // C was added as a row that cannot be opened; gaining a child changes that, or N
             // could never be shown.
             t.AddLastChildRow(t.Row("C"), "N", 1, false, true);
             t.ExpandRow(t.Row("C"));
         },
         "A B C .N", ""},
        {"a last child after the grandchildren", "",
         [](Outline& t) {
             // N goes in below A2, the end of everything under A, and not straight after A's first
             // children.
             t.AddLastChildRow(t.Row("A"), "N", 1, false, true);
             t.DeepExpandRow(t.Row("A"));
         },
         "A .A1 ..A1a .A2 .N B C", ""},
        {"removing a closed row removes its children", "C",
         [](Outline& t) { t.RemoveRows(1, t.Row("A")); }, "B C", "C"},
        {"removing an open row", "",
         [](Outline& t) {
             t.DeepExpandRow(t.Row("A"));
             t.Select("A2");
             // A1a goes with its parent although only one row is asked for. A2 moves up and stays
             // selected.
             t.RemoveRows(1, t.Row("A1"));
         },
         "A .A2 B C", "A2"},
        {"removing rows up to a shallower one", "",
         [](Outline& t) {
             t.DeepExpandRow(t.Row("A"));
             // Takes A1a, A2 and B, wide-open rows 3 to 5, crossing from level 2 to level 0.
             t.RemoveRows(3, t.Row("A1a"));
         },
         "A .A1 C", ""},
        {"removing the selected row", "B", [](Outline& t) { t.RemoveRows(1, t.Row("B")); }, "A C",
         ""},
        {"removing all", "",
         [](Outline& t) {
             t.DeepExpandRow(t.Row("A"));
             t.RemoveAllRows(true);
         },
         "", ""},
        {"removing nothing", "",
         [](Outline& t) {
             // Row 0, a row past the sixth and a count of 0 are each ignored.
             t.RemoveRows(1, 0);
             t.RemoveRows(1, 7);
             t.RemoveRows(0, 1);
         },
         "A B C", ""},
        {"removing past the end", "",
         [](Outline& t) {
             t.DeepExpandRow(t.Row("A"));
             // Only B and C lie from row 5 on, so the count of 9 is cut to 2.
             t.RemoveRows(9, t.Row("B"));
         },
         "A .A1 ..A1a .A2", ""},
        {"a row made plain closes", "",
         [](Outline& t) {
             t.ExpandRow(t.Row("A"));
             // A row that cannot be opened may not stay open, or its children could not be hidden
             // again.
             t.MakeCollapsable(t.Row("A"), false);
         },
         "A B C", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outline t;
        Outline::Fill(t);
        if (*c.selectFirst) t.Select(c.selectFirst);
        c.change(t);
        EXPECT_EQ(t.Shown(), c.shown);
        EXPECT_EQ(t.Selected(), c.selected);
        // The storage holds a cell for every wide-open row, the table one for every shown row.
        TableIndexT rows = 0, cols = 0, stored = 0, storedCols = 0;
        // Checked after each change, as a storage out of step with the rows would give cells the
        // wrong names.
        t.GetWideOpenTableSize(rows, cols);
        t.GetTableStorage()->GetStorageSize(stored, storedCols);
        EXPECT_EQ(stored, rows);
    }
}

TEST(HierarchyTable, SiblingAndChildRowsAnswerTheirWideOpenRows) {
    Outline t;
    Outline::Fill(t);
    // A is row 1 with three descendants, so its next sibling is row 5. M then follows A1a, the
    // only child of A1 at row 2, and becomes row 4.
    EXPECT_EQ(t.InsertSiblingRows(1, t.Row("A"), "N", 1, false, false), 5u);
    EXPECT_EQ(t.AddLastChildRow(t.Row("A1"), "M", 1, false, false), 4u);
    // Row 99 does not exist: the answer is 0 and nothing is added, unlike parent 0, which means
    // the top level.
    EXPECT_EQ(t.AddLastChildRow(99, "X", 1, false, false), 0u);
    EXPECT_EQ(t.InsertSiblingRows(1, 99, "X", 1, false, false), 0u);
    EXPECT_EQ(t.Row("X"), 0u);
}

TEST(HierarchyTable, AStorageGivenLaterHoldsEveryWideOpenRow) {
    Outline t;
    Outline::Fill(t);
    t.SetTableStorage(new LTableArrayStorage(&t, 4)); // made while 3 of 6 rows show
    TableIndexT rows = 0, cols = 0;
    t.GetTableStorage()->GetStorageSize(rows, cols);
    EXPECT_EQ(rows, 6u);
    // Cell data goes by wide-open row. C is row 6 here although it is the third row shown.
    t.SetCellData({6, 1}, "Z", 1); // the last row, hidden behind none
    t.SetCellData({3, 1}, "Y", 1); // a hidden row
    EXPECT_EQ(t.NameAt(6), "Z");
    EXPECT_EQ(t.NameAt(3), "Y");
}

TEST(HierarchyTable, FlagRectsStepInByNestingLevel) {
    Outline t;
    Outline::Fill(t);
    t.DeepExpandRow(t.Row("A"));
    struct Case {
        SInt16 width, perLevel;
        const char* row;
        Rect flag;
    };
    // The left edge is level times indent and the top follows the shown row, 20 pixels high. A1a
    // at level 2 with indent 10 starts at 20 and ends at 32, 12 wide. With a width of 0 the flag
    // is 20 wide, as much as the row is high.
    const Case cases[] = {
        {0, 16, "A", {0, 0, 20, 20}},
        {12, 16, "A1", {20, 16, 40, 28}},
        {12, 10, "A1a", {40, 20, 60, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        t.SetFlagIndents(c.width, c.perLevel);
        Rect flag;
        t.CalcCellFlagRect({t.GetExposedIndex(t.Row(c.row)), 1}, flag);
        EXPECT_EQ(flag.top, c.flag.top);
        EXPECT_EQ(flag.left, c.flag.left);
        EXPECT_EQ(flag.bottom, c.flag.bottom);
        EXPECT_EQ(flag.right, c.flag.right);
    }
    // Six rows show, so row 9 has no cell and its flag has no width.
    Rect none;
    t.CalcCellFlagRect({9, 1}, none);
    EXPECT_TRUE(none.right == none.left);
}

} // namespace
