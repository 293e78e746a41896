/*
 * Drives the spinning cursor through its progress calls and compares the cursor on screen with the
 * frames in the application's resources. The constructor takes the first frame's ID, the number of
 * frames and the least interval in ticks between changes. Indefinite and ranged progress advance
 * one shared frame index, and ending either kind of work, or destroying the callback, brings back
 * the arrow.
 */
#include "GUI/Utility/SSpinCursorCallback.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/ApplicationResources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares the cursor's contents, not its ID, so two frames with the same image would count as
// equal.
bool Shows(const Cursor& cursor) {
    return std::memcmp(&QDCurrentCursor(), &cursor, sizeof cursor) == 0;
}

bool ShowsFrame(SInt16 id) {
    CursHandle frame = GetCursor(id);
    return frame != nullptr && Shows(**frame);
}

bool ShowsArrow() {
    Cursor arrow;
    return Shows(*GetQDGlobalsArrow(&arrow));
}

class SpinCursorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        // Starts each test from the arrow, which the tests rely on to see that nothing changed.
        InitCursor();
    }
    void TearDown() override { MacResources::CloseAll(); }

    // Lets more than an interval of 0 ticks pass.
    static void NextTick() { Delay(1, nullptr); }
};

TEST_F(SpinCursorTest, ReportsWithinTheIntervalKeepTheCursor) {
    // Thirty ticks are about half a second, far longer than five calls in a row take.
    SSpinCursorCallback spin(1030, 8, 30);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(spin.CurrentIndefinite());
    EXPECT_EQ(spin.CurrentIndex(), 0);
    EXPECT_TRUE(ShowsArrow());
}

// The first change shows the second frame; the eighth comes round to the first again.
TEST_F(SpinCursorTest, EachChangeShowsTheNextFrameRoundTheRow) {
    SSpinCursorCallback spin(1030, 8, 0);
    for (int change = 1; change <= 8; ++change) {
        NextTick();
        // Odd changes come from indefinite progress and even ones from ranged, showing that both
        // move the same index. Change 8 gives 1030 + 8 % 8, the first frame again.
        EXPECT_TRUE(change % 2 == 1 ? spin.CurrentIndefinite() : spin.CurrentRange(change));
        EXPECT_TRUE(ShowsFrame(SInt16(1030 + change % 8))) << "change " << change;
    }
    EXPECT_EQ(spin.CurrentIndex(), 0);
}

TEST_F(SpinCursorTest, TheEndOfTheWorkAndTheCallbacksEndBringBackTheArrow) {
    {
        // The inner block ends the callback's life before the last check, while its cursor is
        // still showing.
        SSpinCursorCallback spin(1030, 8, 0);
        NextTick();
        spin.CurrentIndefinite();
        ASSERT_FALSE(ShowsArrow());
        EXPECT_TRUE(spin.EndIndefinite());
        EXPECT_TRUE(ShowsArrow());
        NextTick();
        spin.StartRange(0, 10);
        spin.CurrentRange(5);
        EXPECT_TRUE(spin.EndRange());
        EXPECT_TRUE(ShowsArrow());
        NextTick();
        spin.CurrentIndefinite();
        ASSERT_FALSE(ShowsArrow());
    }
    EXPECT_TRUE(ShowsArrow());
}

// Frames that are missing leave the cursor alone; a row of no frames never turns.
TEST_F(SpinCursorTest, MissingFramesAndAnEmptyRowChangeNothing) {
    SSpinCursorCallback missing(29000, 2, 0);
    NextTick();
    EXPECT_TRUE(missing.CurrentIndefinite());
    // The index advances even when the frame cannot be loaded; only the cursor stays as it was.
    EXPECT_EQ(missing.CurrentIndex(), 1);
    EXPECT_TRUE(ShowsArrow());
    SSpinCursorCallback empty(1030, 0, 0);
    NextTick();
    EXPECT_TRUE(empty.CurrentIndefinite());
    EXPECT_EQ(empty.CurrentIndex(), 0);
    EXPECT_TRUE(ShowsArrow());
}

} // namespace
