// What the application does while a nested GTK loop (a file or print dialog, a popup) holds its
// event loop, and the command status asked as a menu of the bar opens: both called here as the
// GTK side calls them.

#include "Platform/Framework/Application/LApplication.h"

#include "AppTestSupport.h"
#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/Menus.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace AppTestSupport;
using namespace PanesTest;

std::vector<std::pair<SInt32, std::string>> gFailures;

class Counter : public LPeriodical {
public:
    void SpendTime(const EventRecord& e) override {
        ++count;
        if (fail) throw LException(-50, "repeater failed");
        lastWhat = e.what;
    }
    int count = 0;
    bool fail = false;
    EventKind lastWhat = -1;
};

// Command 500 enabled or not as the test says; asking may fail.
class Target : public LCommander {
public:
    explicit Target(LCommander* super) : LCommander(super) {}
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                           StringPtr name) override {
        if (command == 500) {
            if (fail) throw LException(-108, "status failed");
            enabled = enable500;
            return;
        }
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
    bool enable500 = false;
    bool fail = false;
};

class NestedLoopTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        gFailures.clear();
        gRecord = {};
        LApplication::SetFailureReporter(
            [](SInt32 code, const char* what) { gFailures.emplace_back(code, what); });
    }
    void TearDown() override {
        LApplication::SetFailureReporter(nullptr);
        AppTest::TearDown();
    }
};

size_t Draws() {
    size_t n = 0;
    for (const std::string& e : gRecord.events)
        n += e.rfind("draw ", 0) == 0;
    return n;
}

TEST_F(NestedLoopTest, EachTickDrawsAWaitingUpdateOrGivesIdleTimeThenTheRepeaters) {
    {
        LApplication app;
        ASSERT_NE(EventsGetNestedLoopIdler(), nullptr);
        auto* window = new LWindow(&app, Rect{50, 50, 150, 250},
                                   reinterpret_cast<const UInt8*>("\x01"
                                                                  "W"),
                                   documentProc, windAttr_Regular | windAttr_Enabled);
        auto* pane = new TestPane(PaneInfo(IdOf("pane"), 100, 50, 10, 10));
        pane->PutInside(window);
        window->Show();
        Counter repeater, idler;
        repeater.StartRepeating();
        idler.StartIdling();

        EventsRunNestedLoopIdler();
        EXPECT_EQ(Draws(), 1u);
        EXPECT_EQ(repeater.count, 1);
        EXPECT_EQ(repeater.lastWhat, updateEvt);
        EXPECT_EQ(idler.count, 0);
        // Nothing left to draw: idle time.
        EventsRunNestedLoopIdler();
        EXPECT_EQ(Draws(), 1u);
        EXPECT_EQ(idler.count, 1);
        EXPECT_EQ(repeater.count, 2);
        EXPECT_EQ(repeater.lastWhat, nullEvent);
        pane->Refresh();
        EventsRunNestedLoopIdler();
        EXPECT_EQ(Draws(), 2u);

        // A failure is reported as the loop reports it, and the next tick runs as usual.
        repeater.fail = true;
        EXPECT_NO_THROW(EventsRunNestedLoopIdler());
        ASSERT_EQ(gFailures.size(), 1u);
        EXPECT_EQ(gFailures[0].first, -50);
        repeater.fail = false;
        EventsRunNestedLoopIdler();
        EXPECT_EQ(repeater.count, 5);
        EXPECT_EQ(idler.count, 3);
    }
    // The application takes its idler with it.
    EXPECT_EQ(EventsGetNestedLoopIdler(), nullptr);
}

TEST_F(NestedLoopTest, AMenuOpeningAsksTheTargetForItsCommandsFirst) {
    AddBytes("MENU", 128, MenuBytes(128, "Edit", {{"Find", 'F'}}));
    AddBytes("Mcmd", 128, CommandBytes({500}));
    AddBytes("MBAR", 128, MenuBarBytes({128}));
    LApplication app;
    auto* bar = new LMenuBar(128);
    ASSERT_NE(GetMenuOpeningHook(), nullptr);
    Target target(&app);
    LCommander::SwitchTarget(&target);
    MenuRef edit = GetMenuHandle(128);
    ASSERT_TRUE(IsMenuItemEnabled(edit, 1));

    RunMenuOpeningHook();
    EXPECT_FALSE(IsMenuItemEnabled(edit, 1));
    target.enable500 = true;
    RunMenuOpeningHook();
    EXPECT_TRUE(IsMenuItemEnabled(edit, 1));
    // A failure of the status is reported, not thrown into the toolkit.
    target.fail = true;
    EXPECT_NO_THROW(RunMenuOpeningHook());
    ASSERT_EQ(gFailures.size(), 1u);
    EXPECT_EQ(gFailures[0].first, -108);

    LCommander::SwitchTarget(&app);
    delete bar;
    EXPECT_EQ(GetMenuOpeningHook(), nullptr);
}

} // namespace
