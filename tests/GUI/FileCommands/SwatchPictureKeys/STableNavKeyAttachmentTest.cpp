/*
 * Hands key events straight to the attachment's Execute, with no window or event loop, and then
 * checks the table's selection or scroll position. The result of Execute tells whether the table
 * should still handle the message: false for an arrow key, which the attachment has dealt with,
 * and true for everything else. The attachment is given the table by pointer and works on its
 * selection, so each test selects its starting cell before sending a key.
 */
#include "GUI/FileCommands/SwatchPictureKeys/STableNavKeyAttachment.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LTableMultiSelector.h"
#include "Platform/Framework/Controls/LTableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table of rows and columns of 20 by 50 pixels in a frame of 150 by 100, of no window,
// counting the key presses it handles itself.
class KeyTable : public LTableView {
public:
    // Rows and columns are inserted after index 0, that is at the start of an empty table; cells
    // are numbered from 1.
    KeyTable(TableIndexT rows, TableIndexT cols, bool multi)
        : LTableView(Pane(), SViewInfo{{0, 0}, {0, 0}, {1, 1}, 0}) {
        if (multi) SetTableSelector(new LTableMultiSelector(this));
        InsertRows(rows, 0);
        InsertCols(cols, 0);
        SetRowHeight(20);
        SetColWidth(50);
    }
    // The selected cells in row order, "r,c" each.
    std::string Selection() const {
        // The cells are scanned row by row, so the text doesn't depend on the order in which they
        // were selected, and it is empty when none is.
        TableIndexT rows = 0, cols = 0;
        GetTableSize(rows, cols);
        std::string out;
        for (TableIndexT r = 1; r <= rows; ++r)
            for (TableIndexT c = 1; c <= cols; ++c)
                if (CellIsSelected({r, c}))
                    out += (out.empty() ? "" : " ") + std::to_string(r) + "," + std::to_string(c);
        return out;
    }

private:
    static SPaneInfo Pane() {
        SPaneInfo info{};
        // At 50 by 20 pixels a cell, the frame shows 3 columns and 5 rows at once.
        info.width = 150;
        info.height = 100;
        info.visible = info.enabled = true;
        return info;
    }
};

// The character codes of the arrow keys, as they arrive in the low byte of a key event's message.
enum : UInt8 { kLeft = 28, kRight = 29, kUp = 30, kDown = 31 };

// One key press: the table's size, the cells selected beforehand, the key with its modifiers, and
// the selection expected afterwards in the form Selection gives.
struct NavCase {
    const char* what;
    TableIndexT rows, cols;
    bool multi;
    std::vector<STableCell> selected;
    UInt8 key;
    EventModifiers modifiers;
    const char* expected;
};

TEST(TableNavKeys, ArrowsMoveTheSelectionWithinTheTable) {
    // In a multi-selection table the cell reached joins those already selected: from 2,1 and 4,1,
    // command up adds 1,1 and keeps both.
    const NavCase cases[] = {
        {"down", 5, 1, false, {{3, 1}}, kDown, 0, "4,1"},
        {"up", 5, 1, false, {{3, 1}}, kUp, 0, "2,1"},
        {"left", 3, 3, false, {{2, 2}}, kLeft, 0, "2,1"},
        {"right", 3, 3, false, {{2, 2}}, kRight, 0, "2,3"},
        {"right on the last column keeps it", 3, 3, false, {{2, 3}}, kRight, 0, "2,3"},
        {"up on the first row keeps it", 5, 1, false, {{1, 1}}, kUp, 0, "1,1"},
        {"shift moves as plain", 5, 1, false, {{3, 1}}, kDown, shiftKey, "4,1"},
        {"shift at the edge selects nothing", 5, 1, true, {{5, 1}}, kDown, shiftKey, "5,1"},
        {"command down: the last row", 5, 1, false, {{3, 1}}, kDown, cmdKey, "5,1"},
        {"command left: the first column", 3, 4, false, {{2, 3}}, kLeft, cmdKey, "2,1"},
        {"command right: the last column", 3, 4, false, {{2, 2}}, kRight, cmdKey, "2,4"},
        {"command up: the first row", 5, 2, false, {{4, 2}}, kUp, cmdKey, "1,2"},
        {"command shift up: every row to the edge",
         5,
         1,
         true,
         {{3, 1}},
         kUp,
         cmdKey | shiftKey,
         "1,1 2,1 3,1"},
        {"command shift right: the rest of the row",
         2,
         4,
         true,
         {{1, 2}},
         kRight,
         cmdKey | shiftKey,
         "1,2 1,3 1,4"},
        {"command shift at the edge adds nothing",
         5,
         1,
         true,
         {{5, 1}},
         kDown,
         cmdKey | shiftKey,
         "5,1"},
        {"from the first of several selected",
         5,
         1,
         true,
         {{2, 1}, {4, 1}},
         kUp,
         cmdKey,
         "1,1 2,1 4,1"},
        {"no selection: nothing", 5, 1, false, {}, kDown, 0, ""},
    };
    for (const NavCase& c : cases) {
        // A new table for each case, so no selection carries over; the attachment is declared
        // after it and is therefore destroyed first.
        KeyTable table(c.rows, c.cols, c.multi);
        for (const STableCell& cell : c.selected)
            table.SelectCell(cell);
        STableNavKeyAttachment keys(&table);
        EventRecord event{};
        event.what = keyDown;
        event.message = c.key;
        event.modifiers = c.modifiers;
        // The key counts as handled even when nothing moves, as at an edge or without a selection.
        EXPECT_FALSE(keys.Execute(msg_KeyPress, &event)) << c.what;
        EXPECT_EQ(table.Selection(), c.expected) << c.what;
    }
}

TEST(TableNavKeys, OtherKeysAndMessagesGoToTheTable) {
    KeyTable table(5, 1, false);
    table.SelectCell({3, 1});
    STableNavKeyAttachment keys(&table);
    // 27 and 32 lie just outside the arrow codes 28 to 31, so a range check that is off by one
    // would show here.
    for (UInt8 key : {UInt8('a'), UInt8(27), UInt8(32), UInt8(0x1C + 4)}) {
        EventRecord event{};
        event.what = keyDown;
        event.message = key;
        EXPECT_TRUE(keys.Execute(msg_KeyPress, &event)) << int(key);
    }
    // The character is that of an arrow, so only the kind of message can make the attachment pass
    // it on.
    EventRecord arrow{};
    arrow.message = kDown;
    EXPECT_TRUE(keys.Execute(msg_Click, &arrow));
    EXPECT_EQ(table.Selection(), "3,1");
}

TEST(TableNavKeys, TheCellReachedIsScrolledIntoTheFrame) {
    // 20 rows of 20 pixels in a frame 100 high: the last row lies below the frame.
    KeyTable table(20, 1, false);
    table.SelectCell({2, 1});
    STableNavKeyAttachment keys(&table);
    EventRecord event{};
    event.message = kDown;
    event.modifiers = cmdKey;
    keys.Execute(msg_KeyPress, &event);
    SPoint32 position{};
    table.GetScrollPosition(position);
    // The rows are 400 pixels high in all and the last one spans 380 to 400; it is fully in view
    // once the frame covers 300 to 400.
    EXPECT_EQ(position.v, 20 * 20 - 100);
    // This press starts from the last row, where the first one left the selection and the scroll
    // position, so the return to 0 is a real move. The two presses must stay in this order.
    event.message = kUp;
    event.modifiers = cmdKey | shiftKey;
    keys.Execute(msg_KeyPress, &event);
    table.GetScrollPosition(position);
    EXPECT_EQ(position.v, 0);
}

} // namespace
