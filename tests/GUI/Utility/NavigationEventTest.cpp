// The events a file dialog passes on while it is up: the dispatcher's attachments see each,
// a null event gives the idlers time, an update event redraws the program's window behind the
// dialog, other events go nowhere, and the repeaters get time after each. The broadcast
// repeater passes on what it hears.

#include "GUI/Utility/SBroadcastRepeater.h"
#include "GUI/Utility/SNavigationEventHandler.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

using namespace PanesTest;

namespace {

// One log shared by the watcher, the tasks and the pane, so a single comparison checks both what
// ran and in which order.
std::vector<std::string> gLog;

class EventWatcher : public LAttachment {
public:
    EventWatcher() : LAttachment(msg_Event) {}

protected:
    // The attachment is made for msg_Event, whose parameter is an EventRecord; the cast relies on
    // that.
    void ExecuteSelf(MessageT, void* ioParam) override {
        gLog.push_back("saw " + std::to_string(static_cast<EventRecord*>(ioParam)->what));
    }
};

class Task : public LPeriodical {
public:
    explicit Task(const char* name) : mName(name) {}
    void SpendTime(const EventRecord&) override { gLog.push_back(mName); }

private:
    std::string mName;
};

class DrawnPane : public LPane {
public:
    using LPane::LPane;
    void DrawSelf() override { gLog.push_back("drawn"); }
};

struct EventCase {
    const char* name;
    EventKind what;
    // The whole expected log in call order; an entry too many fails as much as a missing one.
    std::vector<std::string> log;
};

std::ostream& operator<<(std::ostream& os, const EventCase& c) {
    return os << c.name;
}

class NavigationEventTest : public testing::TestWithParam<EventCase> {
protected:
    void SetUp() override {
        WindowsReset();
        gLog.clear();
        mWindow = new LWindow(&mApp, {100, 100, 200, 300}, nullptr, documentProc,
                              windAttr_Enabled | windAttr_EraseOnUpdate);
        // The pane is given no superview, so it goes into the default view. Resetting that to null
        // afterwards keeps later panes out of this window.
        LPane::SetDefaultView(mWindow);
        new DrawnPane(PaneInfo(FourCC("pane"), 50, 50, 0, 0));
        LPane::SetDefaultView(nullptr);
        mWindow->Select();
        // Draws what showing the window left pending. The log is cleared after it, so a "drawn" in
        // a test comes from the event under test.
        mWindow->UpdatePort();
        gLog.clear();
        mDispatcher.AddAttachment(new EventWatcher);
        mIdler.StartIdling();
        mRepeater.StartRepeating();
    }
    void TearDown() override {
        delete mWindow;
        WindowsReset();
    }
    LCommander mApp{nullptr};
    LWindow* mWindow = nullptr;
    LEventDispatcher mDispatcher;
    Task mIdler{"idle"};
    Task mRepeater{"repeat"};
};

TEST_P(NavigationEventTest, TheProgramKeepsGoingBehindTheDialog) {
    const EventCase& c = GetParam();
    EventRecord event{};
    event.what = c.what;
    if (c.what == updateEvt) {
        // An update event names its window in the message field. Refresh marks the window's area
        // as needing a redraw, without which the update would find nothing to draw.
        event.message = reinterpret_cast<EventMessage>(mWindow->GetMacWindow());
        mWindow->Refresh();
    }
    NavCBRec record{};
    record.eventData.eventDataParms.event = &event;
    SNavigationEventHandler().OnEvent(&record);
    EXPECT_EQ(gLog, c.log);
}

// The digits are the event codes: nullEvent is 0, keyDown 3, updateEvt 6. "idle" stands in the
// null event's log alone, while "repeat" closes all three.
const EventCase kEventCases[] = {
    {"a null event gives idle time", nullEvent, {"saw 0", "idle", "repeat"}},
    {"an update event redraws the window behind", updateEvt, {"saw 6", "drawn", "repeat"}},
    {"a key goes nowhere", keyDown, {"saw 3", "repeat"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, NavigationEventTest, testing::ValuesIn(kEventCases),
                         DescribedCaseName());

// The repeater is there to be missed: had the handler gone on to give time without an event,
// "repeat" would be in the log.
TEST(NavigationEventNoEventTest, ARecordWithoutAnEventDoesNothing) {
    gLog.clear();
    Task repeater("repeat");
    repeater.StartRepeating();
    NavCBRec record{};
    SNavigationEventHandler().OnEvent(&record);
    SNavigationEventHandler().OnEvent(nullptr);
    EXPECT_TRUE(gLog.empty());
}

class Hearer : public LListener {
public:
    void ListenToMessage(MessageT message, void* ioParam) override {
        heard.emplace_back(message, ioParam);
    }
    std::vector<std::pair<MessageT, void*>> heard;
};

// The owner listens to the repeater and not to the part, so what it hears has passed through both.
// The second message is sent without a parameter and must arrive with a null one.
TEST(BroadcastRepeaterTest, WhatItHearsReachesItsOwnListeners) {
    LBroadcaster part;
    SBroadcastRepeater repeater;
    Hearer owner;
    part.AddListener(&repeater);
    repeater.AddListener(&owner);
    int parameter = 0;
    part.BroadcastMessage(4711, &parameter);
    part.BroadcastMessage(-3);
    using Heard = std::vector<std::pair<MessageT, void*>>;
    EXPECT_EQ(owner.heard, (Heard{{4711, &parameter}, {-3, nullptr}}));
}

} // namespace
