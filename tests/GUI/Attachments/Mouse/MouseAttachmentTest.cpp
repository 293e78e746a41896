/*
 * Drives null events through an application, window and panes to check which pane is told that the
 * mouse entered, moved within or left it. Dispatch hands an event to the application's
 * attachments, the SMouseAttachment there finds the pane, and the panes, their watchers and a
 * listener note in order what reaches them. Both gHeard and the last moused pane are shared state
 * that outlives a test, so SetUp clears the first and TearDown resets the second before the panes
 * are deleted.
 */
#include "GUI/Attachments/Mouse/SMouseAttachment.h"
#include "GUI/Attachments/Mouse/SMouseMoveBroadcaster.h"

#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Application/MousePaneTestSupport.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;
using PanesTest::IdText;

using MousePaneTest::gHeard;
using MousePaneTest::MousePane;

// An attachment of a pane that notes the mouse messages it sees (with or without an event)
// and may keep the pane from its own handling.
class Watcher : public LAttachment {
public:
    // Listens for any message, so ExecuteSelf must do the filtering. With executeHost false the
    // pane's own enter, within and leave calls are held back.
    Watcher(LPane* pane, bool executeHost) : LAttachment(msg_AnyMessage, executeHost) {
        mName = IdText(pane->GetPaneID());
        // The pane owns the watcher from here on, so tests create one with new and keep no
        // pointer.
        pane->AddAttachment(this, nullptr, true);
    }

protected:
    void ExecuteSelf(MessageT message, void* param) override {
        // The three mouse messages are consecutive, 1001 enter, 1002 within and 1003 leave, so a
        // range check is enough.
        if (message < msg_MouseEnter || message > msg_MouseLeave) return;
        gHeard.push_back(std::to_string(message) + " " + mName + (param ? " event" : " none"));
    }

private:
    std::string mName;
};

EventRecord NullEventAt(SInt16 h, SInt16 v) {
    EventRecord e{};
    e.what = nullEvent;
    // A Point holds v before h, the reverse of this function's parameters.
    e.where = {v, h};
    return e;
}

class MouseAttachmentTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        gHeard.clear();
        // The content starts at global (100, 50): the canvas and the ruler side by side.
        const Rect bounds = {50, 100, 250, 500};
        window =
            new LWindow(&app, bounds, nullptr, documentProc, windAttr_Regular | windAttr_Enabled);
        // The canvas covers global h 100 to 299 and the ruler 300 to 499, so an event at (310, 60)
        // falls 10 pixels into the ruler.
        canvas = new MousePane('Canv', 200, 200, 0, 0);
        ruler = new MousePane('Rulr', 200, 200, 200, 0);
        canvas->PutInside(window);
        ruler->PutInside(window);
        window->Show();
        // The window has to be active, since panes of an inactive one are not found under the
        // mouse.
        window->Select();
        new SMouseAttachment(&app);
    }
    void TearDown() override {
        // Resetting comes first so that the leave calls reach panes that still exist.
        SMouseAttachment::ResetMousePane();
        delete window;
        app.RemoveAllAttachments();
        EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);
        AppTest::TearDown();
    }
    // The event as the application's loop shows it to its attachments.
    bool Dispatch(const EventRecord& e) {
        EventRecord copy = e;
        return app.ExecuteAttachments(msg_Event, &copy);
    }

    LApplication app;
    LWindow* window = nullptr;
    MousePane* canvas = nullptr;
    MousePane* ruler = nullptr;
};

TEST_F(MouseAttachmentTest, MovingOntoTheRulerLeavesTheCanvasBeforeEnteringTheRuler) {
    new Watcher(canvas, true);
    new Watcher(ruler, true);
    EXPECT_TRUE(Dispatch(NullEventAt(110, 60)));
    EXPECT_TRUE(Dispatch(NullEventAt(120, 60)));
    EXPECT_TRUE(Dispatch(NullEventAt(310, 60)));
    // Crossing from h 120 to h 310 gives both a leave and an enter from one event; the leave
    // message carries no event record.
    const std::vector<std::string> expected = {
        "1001 Canv event", "enter Canv 110,60", "1002 Canv event", "within Canv 120,60",
        "1003 Canv none",  "leave Canv",        "1001 Rulr event", "enter Rulr 310,60"};
    EXPECT_EQ(gHeard, expected);
    EXPECT_EQ(LPane::GetLastPaneMoused(), ruler);
}

TEST_F(MouseAttachmentTest, AnAttachmentThatStopsTheHostKeepsThePaneFromItsOwnCalls) {
    new Watcher(canvas, false);
    new Watcher(ruler, false);
    Dispatch(NullEventAt(110, 60));
    Dispatch(NullEventAt(115, 60));
    Dispatch(NullEventAt(310, 60));
    const std::vector<std::string> expected = {"1001 Canv event", "1002 Canv event",
                                               "1003 Canv none", "1001 Rulr event"};
    EXPECT_EQ(gHeard, expected);
    // The record moves all the same.
    EXPECT_EQ(LPane::GetLastPaneMoused(), ruler);
}

TEST_F(MouseAttachmentTest, NoPaneIsUnderTheMouseOverAnInactiveWindowOrOutsideEveryWindow) {
    Dispatch(NullEventAt(110, 60));
    window->Deactivate();
    // The point is still over the canvas, yet with the window inactive this counts as leaving it.
    Dispatch(NullEventAt(120, 60));
    EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);
    window->Activate();
    Dispatch(NullEventAt(310, 60));
    // The window ends at h 500 and v 250, so this point is outside it.
    Dispatch(NullEventAt(900, 600));
    const std::vector<std::string> expected = {"enter Canv 110,60", "leave Canv",
                                               "enter Rulr 310,60", "leave Rulr"};
    EXPECT_EQ(gHeard, expected);
    EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);
}

TEST_F(MouseAttachmentTest, ResettingTheMousePaneLeavesItAndNoneEnters) {
    new Watcher(ruler, true);
    Dispatch(NullEventAt(310, 60));
    gHeard.clear();
    SMouseAttachment::ResetMousePane();
    EXPECT_EQ(gHeard, (std::vector<std::string>{"1003 Rulr none", "leave Rulr"}));
    EXPECT_EQ(LPane::GetLastPaneMoused(), nullptr);
    gHeard.clear();
    SMouseAttachment::ResetMousePane();
    EXPECT_TRUE(gHeard.empty());
}

TEST_F(MouseAttachmentTest, TheDeepestPaneHitIsTheOneUnderTheMouse) {
    auto* inner = new MousePane('Innr', 50, 50, 20, 20);
    inner->PutInside(canvas);
    auto* off = new MousePane('Off ', 50, 50, 120, 20);
    off->PutInside(canvas);
    off->Disable();
    SMouseAttachment probe(nullptr);
    // Points here are v, h in the window's port: (30, 30) lies in the inner pane, which covers 20
    // to 69 both ways.
    EXPECT_EQ(probe.FindMousePane(window, Point{30, 30}), inner);
    // A disabled pane is not hit: its view is the answer.
    EXPECT_EQ(probe.FindMousePane(window, Point{30, 130}), canvas);
    EXPECT_EQ(probe.FindMousePane(window, Point{5, 5}), canvas);
    // The view passed in is the fallback even for a point outside its 200 by 200 pixels.
    EXPECT_EQ(probe.FindMousePane(canvas, Point{300, 300}), canvas);
}

// What a listener of the broadcaster hears.
class Listener : public LListener {
public:
    void ListenToMessage(MessageT message, void* param) override {
        heard.push_back(std::to_string(message) + (param ? " event" : " none"));
    }
    std::vector<std::string> heard;
};

TEST_F(MouseAttachmentTest, TheBroadcasterTellsItsListenersAndThePaneAlwaysGoesOn) {
    auto* broadcaster = new SMouseMoveBroadcaster;
    canvas->AddAttachment(broadcaster, nullptr, true);
    Listener listener;
    broadcaster->AddListener(&listener);
    Dispatch(NullEventAt(110, 60));
    Dispatch(NullEventAt(111, 60));
    Dispatch(NullEventAt(310, 60));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"1001 event", "1002 event", "1003 none"}));
    EXPECT_EQ(gHeard, (std::vector<std::string>{"enter Canv 110,60", "within Canv 111,60",
                                                "leave Canv", "enter Rulr 310,60"}));
    // Other messages are passed over and the host goes on.
    EXPECT_TRUE(canvas->ExecuteAttachments(msg_Click, nullptr));
    // Still the three messages from the moves; the click added none.
    EXPECT_EQ(listener.heard.size(), 3u);
}

} // namespace
