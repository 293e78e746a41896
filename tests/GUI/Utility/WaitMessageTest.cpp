// The wait message: the watch cursor for its length and the text in the pane, which is emptied
// at the end; without a pane only the cursor changes. The desktop suspender deactivates the
// program's windows, the floating ones too, for its length, nesting.

#include "GUI/Utility/SDesktopSuspender.h"
#include "GUI/Utility/SWaitMessage.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares the bytes of the current cursor with those of the cursor resource. A resource that
// cannot be loaded gives false, so a missing cursor fails the expectation instead of dereferencing
// a null handle.
bool ShowsCursor(SInt16 id) {
    CursHandle cursor = GetCursor(id);
    return cursor != nullptr && std::memcmp(&QDCurrentCursor(), *cursor, sizeof(Cursor)) == 0;
}

bool ShowsArrow() {
    Cursor arrow;
    return std::memcmp(&QDCurrentCursor(), GetQDGlobalsArrow(&arrow), sizeof arrow) == 0;
}

// A pane that keeps its text and counts how often it was drawn.
class TextPane : public LPane {
public:
    explicit TextPane(const SPaneInfo& info) : LPane(info) {}
    void SetDescriptor(ConstStr255Param text) override {
        // Byte 0 of a Pascal string is its length and the characters start at byte 1, so
        // "\x07Listing" becomes the seven letters "Listing".
        this->text.assign(reinterpret_cast<const char*>(text + 1), text[0]);
    }
    void DrawSelf() override { ++draws; }
    std::string text = "before";
    int draws = 0;
};

class WaitMessageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        // Sets the arrow, so the watch cursor seen later can only come from the message.
        InitCursor();
        WindowsReset();
        mWindow = new LWindow(&mApp, {100, 100, 200, 300}, nullptr, documentProc, windAttr_Enabled);
        mWindow->Select();
    }
    void TearDown() override {
        delete mWindow;
        WindowsReset();
        MacResources::CloseAll();
    }
    LCommander mApp{nullptr};
    LWindow* mWindow = nullptr;
};

TEST_F(WaitMessageTest, ThePaneShowsTheTextAtOnceUnderTheWatchAndIsEmptiedAfter) {
    // The pane joins the window through the default view. Clearing it afterwards keeps later panes
    // from landing in this window.
    LPane::SetDefaultView(mWindow);
    auto* pane = new TextPane(PanesTest::PaneInfo(FourCC("wait"), 100, 20, 10, 10));
    LPane::SetDefaultView(nullptr);
    {
        SWaitMessage wait(pane, reinterpret_cast<ConstStr255Param>("\x07Listing"));
        EXPECT_TRUE(ShowsCursor(watchCursor));
        EXPECT_EQ(pane->text, "Listing");
        // No update event is handled here, so a count of one means the message drew the pane
        // itself.
        EXPECT_EQ(pane->draws, 1);
        wait.SetMessage(reinterpret_cast<ConstStr255Param>("\x04More"));
        EXPECT_EQ(pane->text, "More");
        EXPECT_EQ(pane->draws, 2);
    }
    // The inner scope has ended the message, which must undo both the text and the cursor.
    EXPECT_EQ(pane->text, "");
    EXPECT_TRUE(ShowsArrow());
}

TEST_F(WaitMessageTest, WithoutAPaneOnlyTheCursorChanges) {
    {
        SWaitMessage wait(nullptr, reinterpret_cast<ConstStr255Param>("\x07Listing"));
        EXPECT_TRUE(ShowsCursor(watchCursor));
    }
    EXPECT_TRUE(ShowsArrow());
}

TEST_F(WaitMessageTest, TheSuspenderDeactivatesEveryWindowUntilTheLastOneEnds) {
    // A second, floating window, because ordinary activation leaves floaters active beside the
    // document window.
    auto* floater = new LWindow(&mApp, {50, 400, 150, 500}, nullptr, noGrowDocProc,
                                windAttr_Enabled | windAttr_Floating);
    floater->Select();
    ASSERT_TRUE(mWindow->IsActive());
    ASSERT_TRUE(floater->IsActive());
    {
        SDesktopSuspender outer;
        EXPECT_FALSE(mWindow->IsActive());
        EXPECT_FALSE(floater->IsActive());
        { SDesktopSuspender inner; }
        EXPECT_FALSE(mWindow->IsActive());
    }
    EXPECT_TRUE(mWindow->IsActive());
    EXPECT_TRUE(floater->IsActive());
    // TearDown deletes only mWindow, so the floater has to go here, before the windows are reset.
    delete floater;
}

} // namespace
