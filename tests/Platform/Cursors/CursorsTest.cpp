/*
 * Checks that SetCursor records the cursor before any display is open, that a window already made
 * then shows it, and that InitCursor puts the arrow in place of both the recorded and the shown
 * cursor.
 */
#include "Platform/Cursors/Cursors.h"

#include "Platform/Cursors/CursorsGdk.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Cursors, TheCursorSetIsRecordedAndShownInOurWindows) {
    Cursor cross = {};
    for (int row = 0; row < 16; ++row) {
        // Row 7 is solid and every other row sets only 0x0100, column 7 counted from the high bit,
        // so the two strokes cross at the hot spot {7, 7}.
        cross.data[row] = row == 7 ? 0xFFFF : 0x0100;
        cross.mask[row] = 0xFFFF;
    }
    cross.hotSpot = {7, 7};
    // Before any window: recorded only.
    SetCursor(&cross);
    EXPECT_EQ(std::memcmp(&QDCurrentCursor(), &cross, sizeof cross), 0);
    ASSERT_TRUE(gdk_init_check(nullptr, nullptr)) << "needs a display";
    GdkWindowAttr attributes = {};
    attributes.width = 50;
    attributes.height = 40;
    attributes.wclass = GDK_INPUT_OUTPUT;
    attributes.window_type = GDK_WINDOW_TOPLEVEL;
    GdkWindow* window = gdk_window_new(nullptr, &attributes, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gdk_window_get_cursor(window), nullptr);
    SetCursor(&cross);
    GdkCursor* shown = gdk_window_get_cursor(window);
    EXPECT_NE(shown, nullptr);
    EXPECT_GE(CursorsGdk::WindowsShowingLast(), 1);
    InitCursor();
    Cursor arrow;
    GetQDGlobalsArrow(&arrow);
    EXPECT_EQ(std::memcmp(&QDCurrentCursor(), &arrow, sizeof arrow), 0);
    EXPECT_NE(gdk_window_get_cursor(window), nullptr);
    EXPECT_NE(gdk_window_get_cursor(window), shown);
    gdk_window_destroy(window);
}

} // namespace
