/*
 * Checks tabs that mirror a menu: UpdateAll asks the current target for the status of each item's
 * command and carries it over to the tabs, and a click on a tab sends the command back to the
 * target. The fixture builds the menu, its command table and the menu bar as resources in memory,
 * then makes a table-driven commander the target. Tests fill target.mStatus, call UpdateAll and
 * compare the tabs or the commands obeyed.
 */
#include "GUI/FileCommands/SmallCommands/STabsMenu.h"

#include "GUI/Application/Menus/StatusTableCommander.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace AppTestSupport;

constexpr ResIDT kViewMenu = 300;
constexpr CommandT kCards = 10, kLabels = 11, kSigns = 12;

// Three tabs of 100 pixels (24 high) for the items of the menu bar's menu 300, whose commands
// a target answers from its table.
class TabsMenu : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The menu, its commands and the bar's list must all be added before LMenuBar is made from
        // number 128. Commands pair with items by position, so Cards issues 10.
        AddBytes("MENU", kViewMenu,
                 MenuBytes(kViewMenu, "View", {{"Cards"}, {"Labels"}, {"Signs"}}));
        AddBytes("Mcmd", kViewMenu, CommandBytes({kCards, kLabels, kSigns}));
        AddBytes("MBAR", 128, MenuBarBytes({kViewMenu}));
        new LMenuBar(128);
        LCommander::SwitchTarget(&target);
        LCommander::SetUpdateCommandStatus(false);
    }
    void TearDown() override {
        // The target is a member of the fixture, so it must stop being the current target before
        // it is destroyed.
        LCommander::SwitchTarget(nullptr);
        AppTest::TearDown();
    }
    static SPaneInfo Pane() {
        SPaneInfo info{};
        info.width = 300;
        info.height = 100;
        info.visible = info.enabled = true;
        return info;
    }
    // Clicks the middle of the tab (as the tab is now: a disabled one takes no click).
    static void ClickTab(STabsMenu& tabs, SInt16 tab) {
        // A Point is vertical first: tab 2 is clicked at 12 down and (2 - 1) * 100 + 50 = 150
        // across.
        const SInt16 hotSpot = tabs.FindHotSpot({12, SInt16((tab - 1) * 100 + 50)});
        if (hotSpot != 0) tabs.SimulateHotSpotClick(hotSpot);
    }

    StatusTable::StatusTableCommander target;
};

TEST_F(TabsMenu, TheTabsFollowTheCommandsStatus) {
    STabsMenu tabs(Pane(), 0, 0, {"Cards", "Labels", "Signs"}, kViewMenu);
    target.mStatus[kCards] = {true, true, 0, ""};
    target.mStatus[kLabels] = {true, true, checkMark, ""};
    target.mStatus[kSigns] = {false, false, 0, ""};
    // The marked command sets the bar's value, here Labels and so tab 2; following the status must
    // issue no command.
    SPseudoMenu::UpdateAll();
    EXPECT_EQ(tabs.GetValue(), 2);
    EXPECT_TRUE(tabs.IsTabEnabled(1));
    EXPECT_TRUE(tabs.IsTabEnabled(2));
    EXPECT_FALSE(tabs.IsTabEnabled(3));
    // A disabled tab takes no click.
    EXPECT_EQ(tabs.FindHotSpot({12, 250}), 0);

    // The status changes: the mark moves, the command comes back.
    target.mStatus[kLabels] = {true, true, 0, ""};
    target.mStatus[kSigns] = {true, true, checkMark, ""};
    SPseudoMenu::UpdateAll();
    EXPECT_EQ(tabs.GetValue(), 3);
    EXPECT_TRUE(tabs.IsTabEnabled(3));
    EXPECT_TRUE(target.mObeyed.empty());
}

TEST_F(TabsMenu, ATabClickedIssuesItsItemsCommand) {
    STabsMenu tabs(Pane(), 0, 0, {"Cards", "Labels", "Signs"}, kViewMenu);
    for (CommandT command : {kCards, kLabels, kSigns})
        target.mStatus[command] = {true, false, 0, ""};
    // No command uses a mark here, so only the clicks move the value. Signs is disabled, and its
    // click must leave no trace between Labels and Cards.
    target.mStatus[kSigns].enabled = false;
    SPseudoMenu::UpdateAll();
    ClickTab(tabs, 2);
    EXPECT_EQ(tabs.GetValue(), 2);
    ClickTab(tabs, 3);
    ClickTab(tabs, 1);
    EXPECT_EQ(tabs.GetValue(), 1);
    EXPECT_EQ(target.Commands(), (std::vector<CommandT>{kLabels, kCards}));
}

TEST_F(TabsMenu, WithoutItsMenuTheTabsStayAsTheyAreAndIssueNothing) {
    // There is no menu 999, so the disabled status of Cards never reaches tab 1. A click still
    // moves the value but has no command to issue.
    STabsMenu tabs(Pane(), 0, 0, {"Cards", "Labels"}, 999);
    target.mStatus[kCards] = {false, false, 0, ""};
    SPseudoMenu::UpdateAll();
    EXPECT_TRUE(tabs.IsTabEnabled(1));
    EXPECT_EQ(tabs.GetValue(), 1);
    ClickTab(tabs, 2);
    EXPECT_EQ(tabs.GetValue(), 2);
    EXPECT_TRUE(target.mObeyed.empty());
}

} // namespace
