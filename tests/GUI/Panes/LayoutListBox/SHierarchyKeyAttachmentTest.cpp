// The keyboard's ways through an outline: Home, End and the arrows moving the selection,
// Command with the side arrows opening and closing the selected row, Option for its whole
// subtree, keys of no meaning to the outline going on to the host, and a cell brought into view
// vertically only.

#include "GUI/Panes/LayoutListBox/SHierarchyKeyAttachment.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LHierarchyTable.h"
#include "Platform/Framework/Controls/LTableArrayStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char kHome = 0x01, kEnd = 0x04, kLeft = 0x1C, kRight = 0x1D, kUp = 0x1E, kDown = 0x1F;

// One column of rows 20 high in a frame of 100 by 40; each row holds a name of up to 4
// characters:
//   A (A1 (A1a, A1b), A2), B (B1 (B1a)), C, all closed.
class Outline : public LHierarchyTable {
public:
    explicit Outline(SInt32 columnWidth)
        : LHierarchyTable(Pane(), SViewInfo{{0, 0}, {0, 0}, {1, 1}, 0}) {
        InsertCols(1, 0);
        SetRowHeight(20);
        SetColWidth(columnWidth);
        SetTableStorage(new LTableArrayStorage(this, 4));
        const TableIndexT a = AddLastChildRow(0, "A", 1, true, false);
        const TableIndexT a1 = AddLastChildRow(a, "A1", 2, true, false);
        AddLastChildRow(a1, "A1a", 3, false, false);
        AddLastChildRow(a1, "A1b", 3, false, false);
        AddLastChildRow(a, "A2", 2, false, false);
        const TableIndexT b = AddLastChildRow(0, "B", 1, true, false);
        const TableIndexT b1 = AddLastChildRow(b, "B1", 2, true, false);
        AddLastChildRow(b1, "B1a", 3, false, false);
        AddLastChildRow(0, "C", 1, false, false);
    }
    std::string NameAt(TableIndexT wideOpenRow) const {
        char name[5] = {};
        UInt32 size = 4;
        GetCellData({wideOpenRow, 1}, name, size);
        return name;
    }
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
            const TableIndexT wideOpen = GetWideOpenIndex(row);
            if (!out.empty()) out += ' ';
            out += std::string(GetNestingLevel(wideOpen), '.') + NameAt(wideOpen);
        }
        return out;
    }
    std::string Selected() const {
        STableCell cell;
        return GetSelectedCell(cell) ? NameAt(GetWideOpenIndex(cell.row)) : "";
    }
    SPoint32 Scroll() const {
        SPoint32 at;
        GetScrollPosition(at);
        return at;
    }

private:
    static SPaneInfo Pane() {
        SPaneInfo info{};
        info.width = 100;
        info.height = 40;
        info.visible = info.enabled = true;
        return info;
    }
};

struct Key {
    char code;
    EventModifiers modifiers;
};

// The key given to the attachment: whether the host goes on with it.
Boolean Press(SHierarchyKeyAttachment& keys, Key key) {
    EventRecord event{};
    event.what = keyDown;
    event.message = UInt32(UInt8(key.code));
    event.modifiers = key.modifiers;
    return keys.Execute(msg_KeyPress, &event);
}

TEST(HierarchyKeyAttachment, KeysMoveTheSelectionAndOpenAndCloseRows) {
    constexpr EventModifiers cmd = cmdKey, cmdOpt = cmdKey | optionKey;
    struct Case {
        const char* what;
        std::vector<const char*> open; // rows opened first, in order
        const char* select;            // "" for none
        std::vector<Key> keys;
        const char* shown;
        const char* selected;
        bool host; // whether the host went on with the last key
    };
    const Case cases[] = {
        {"Home", {}, "C", {{kHome, 0}}, "A B C", "A", false},
        {"End", {"A"}, "A1", {{kEnd, 0}}, "A .A1 .A2 B C", "C", false},
        {"up on the first row", {}, "A", {{kUp, 0}}, "A B C", "A", false},
        {"down on the last row", {}, "C", {{kDown, 0}}, "A B C", "C", false},
        {"up with nothing selected", {}, "", {{kUp, 0}}, "A B C", "C", false},
        {"down with nothing selected", {}, "", {{kDown, 0}}, "A B C", "A", false},
        {"up into an open row's last child", {"A"}, "B", {{kUp, 0}}, "A .A1 .A2 B C", "A2", false},
        {"down into an open row's first child",
         {"A"},
         "A",
         {{kDown, 0}},
         "A .A1 .A2 B C",
         "A1",
         false},
        {"Command-right opens", {}, "A", {{kRight, cmd}}, "A .A1 .A2 B C", "A", false},
        {"Command-Option-right opens the subtree",
         {},
         "B",
         {{kRight, cmdOpt}},
         "A B .B1 ..B1a C",
         "B",
         false},
        {"Command-left closes, the open row below stays open",
         {"A", "A1"},
         "A",
         {{kLeft, cmd}, {kRight, cmd}},
         "A .A1 ..A1a ..A1b .A2 B C",
         "A",
         false},
        {"Command-Option-left closes the subtree",
         {"A", "A1"},
         "A",
         {{kLeft, cmdOpt}, {kRight, cmd}},
         "A .A1 .A2 B C",
         "A",
         false},
        {"Command-right on a leaf", {}, "C", {{kRight, cmd}}, "A B C", "C", false},
        {"Command-left on a closed row", {}, "A", {{kLeft, cmd}}, "A B C", "A", false},
        {"Command-right with nothing selected", {}, "", {{kRight, cmd}}, "A B C", "", false},
        {"a plain right arrow goes to the host", {}, "A", {{kRight, 0}}, "A B C", "A", true},
        {"a plain left arrow goes to the host",
         {"A"},
         "A",
         {{kLeft, 0}},
         "A .A1 .A2 B C",
         "A",
         true},
        {"a letter goes to the host", {}, "A", {{'b', 0}}, "A B C", "A", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outline table(100);
        SHierarchyKeyAttachment keys(&table);
        for (const char* row : c.open)
            table.ExpandRow(table.Row(row));
        if (*c.select != 0) table.SelectCell({table.GetExposedIndex(table.Row(c.select)), 1});
        Boolean host = false;
        for (const Key& key : c.keys)
            host = Press(keys, key);
        EXPECT_EQ(table.Shown(), c.shown);
        EXPECT_EQ(table.Selected(), c.selected);
        EXPECT_EQ(host, c.host);
    }
}

// A column wider than the frame scrolled to the right stays so while the keys move the
// selection up and down the rows out of view.
TEST(HierarchyKeyAttachment, ACellScrolledIntoViewKeepsTheHorizontalPosition) {
    Outline table(300);
    SHierarchyKeyAttachment keys(&table);
    table.ExpandRow(table.Row("A")); // A A1 A2 B C: two of five rows show
    table.ScrollImageTo(50, 0, false);
    table.SelectCell({1, 1});
    struct Step {
        Key key;
        const char* selected;
        SInt32 top;
    };
    const Step steps[] = {
        {{kDown, 0}, "A1", 0}, {{kDown, 0}, "A2", 20}, {{kEnd, 0}, "C", 60},
        {{kUp, 0}, "B", 60},   {{kHome, 0}, "A", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.selected);
        EXPECT_FALSE(Press(keys, step.key));
        EXPECT_EQ(table.Selected(), step.selected);
        EXPECT_EQ(table.Scroll().v, step.top);
        EXPECT_EQ(table.Scroll().h, 50);
    }
}

} // namespace
