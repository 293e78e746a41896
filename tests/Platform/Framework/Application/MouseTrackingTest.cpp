/*
 * Sends mouse-moved events through the application and compares the enter, within and leave calls
 * that panes note in the shared gHeard list. The fixture lays out two panes side by side in one
 * window and clears the list before each test. The tests also follow LPane's record of the last
 * pane moused, which must not outlive the pane it points to.
 */
#include "AppTestSupport.h"
#include "MousePaneTestSupport.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Application/StDialogHandler.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;
using namespace PanesTest;

using MousePaneTest::gHeard;
using MousePaneTest::MousePane;

// The kind of an osEvt sits in the top byte of its message, hence the shift by 24. A Point holds v
// before h, so the arguments swap places.
EventRecord MovedTo(SInt16 h, SInt16 v) {
    EventRecord e{};
    e.what = osEvt;
    e.message = EventMessage(mouseMovedMessage) << 24;
    e.where = {v, h};
    return e;
}

class MouseTrackingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        gHeard.clear();
        // The window's content starts at global (100, 50): Left and Right side by side, a
        // disabled pane inside Right.
        const Rect bounds = {50, 100, 250, 500};
        // A Rect lists top, left, bottom, right, so the content is 400 wide and 200 high, just
        // filled by the two panes of 200 by 200.
        window =
            new LWindow(&app, bounds, nullptr, documentProc, windAttr_Regular | windAttr_Enabled);
        left = new MousePane('Left', 200, 200, 0, 0);
        right = new MousePane('Rght', 200, 200, 200, 0);
        left->PutInside(window);
        right->PutInside(window);
        // The position counts from the window's content: global 360,70 is 260,20 there, which
        // falls on this pane.
        auto* off = new MousePane('Off ', 50, 50, 250, 10);
        off->PutInside(right);
        off->Disable();
        window->Show();
        window->Select();
    }
    void TearDown() override {
        // Deleted here, while the application that is its supercommander is still alive. The panes
        // go with it, and the last pane moused must be forgotten or the next test would start with
        // a dangling pointer.
        delete window;
        EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);
        AppTest::TearDown();
    }

    LApplication app;
    LWindow* window = nullptr;
    MousePane* left = nullptr;
    MousePane* right = nullptr;
};

TEST_F(MouseTrackingTest, PanesHearTheMouseComeMoveAndGo) {
    app.DispatchEvent(MovedTo(110, 60));
    app.DispatchEvent(MovedTo(120, 70));
    app.DispatchEvent(MovedTo(310, 60));
    // Over the disabled pane the mouse is over its view.
    app.DispatchEvent(MovedTo(360, 70));
    // Past the window's right edge at 500, so Rght is left and no pane is entered.
    app.DispatchEvent(MovedTo(700, 70));
    const std::vector<std::string> expected = {"enter Left 110,60",  "within Left 120,70",
                                               "leave Left",         "enter Rght 310,60",
                                               "within Rght 360,70", "leave Rght"};
    EXPECT_EQ(gHeard, expected);
    EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);

    // Leaving with no event tells the pane it was left, and no one enters.
    app.DispatchEvent(MovedTo(110, 60));
    gHeard.clear();
    LPane::SetMousePane(right, nullptr);
    EXPECT_EQ(gHeard, std::vector<std::string>{"leave Left"});
    EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);
}

TEST_F(MouseTrackingTest, ADeadPaneIsNeverToldAndPanesBehindAModalDialogHearNothing) {
    app.DispatchEvent(MovedTo(310, 60));
    // Rght is the last pane moused at this point. No "leave Rght" may appear in the list below,
    // since the pane is already gone.
    delete right;
    right = nullptr;
    EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);
    app.DispatchEvent(MovedTo(110, 60));
    EXPECT_EQ(gHeard, (std::vector<std::string>{"enter Rght 310,60", "enter Left 110,60"}));

    gHeard.clear();
    const Rect bounds = {300, 100, 360, 200};
    auto* dialog = new LDialogBox(nullptr, bounds, nullptr, movableDBoxProc, windAttr_Modal);
    {
        StDialogHandler handler(dialog, &app);
        dialog->Show();
        // This point lies over Left, which still counts as moused from the event at 110,60. It is
        // told once that the mouse left, and hears no "within", because the modal dialog is in
        // front.
        app.DispatchEvent(MovedTo(120, 70));
        EXPECT_EQ(gHeard, std::vector<std::string>{"leave Left"});
    }
}

} // namespace
