/*
 * Builds a three-item menu bar from in-memory resources and checks how pseudo-menus and menu
 * controllers follow a target's answers about command status. The fixture adds the menu, command
 * and bar resources, then makes the bar and sets a table-driven commander as the current target.
 * Commands travel from a pseudo-menu to that target, which logs them. Status travels back from its
 * table into the flags, marks and texts the tests read. The target is a process-wide setting, so
 * it is set before each test and cleared after it.
 */
#include "GUI/Application/Menus/SPseudoMenu.h"
#include "GUI/Application/Menus/StatusTableCommander.h"

#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Menus/MenuRecord.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;

constexpr short kAlignMenu = 300;
// The Mcmd resource lists these by position, so item 1 carries command 10, item 2 carries 11 and
// item 3 carries 12. The value message 20 is also a key in the status table, where it decides
// whether the control as a whole is enabled.
constexpr CommandT kLeft = 10, kCenter = 11, kRight = 12;
constexpr MessageT kAlignValueMessage = 20;

using StatusTable::Status;
using TableCommander = StatusTable::StatusTableCommander;

// A control with a menu, as a popup button is.
class MenuControl : public LControl, public LMenuController {
public:
    // LControl is the first base and so is already built when the menu controller receives a
    // reference to it. The control starts with value, minimum and maximum 0, so a later range of 1
    // to 3 comes from InitMenuController.
    MenuControl()
        : LControl(SPaneInfo{}, kAlignValueMessage, 0, 0, 0),
          LMenuController(static_cast<LControl&>(*this)) {
        // The literal is split because a hex escape takes all hex digits that follow, and the A of
        // Align would be read as part of the length byte 5. The menu starts without items.
        SetMacMenuH(NewMenu(1, reinterpret_cast<const UInt8*>("\x05"
                                                              "Align")),
                    true);
    }
};

// A pseudo-menu that writes down its refreshes and can do harm while refreshing.
class JournalMenu : public SPseudoMenu {
public:
    // The journal is held by reference and must outlive the menu; the tests pass the fixture's
    // own.
    JournalMenu(std::string name, std::vector<std::string>& journal)
        : mName(std::move(name)), mJournal(journal) {}
    void UpdateCommands() override {
        // The line is written before the harmful steps, so a refresh is on record even when the
        // steps below change the list of menus.
        mJournal.push_back(mName + (IsUpdating() ? " updating" : " not updating"));
        if (mIssueWhileUpdating) IssueCommand(kLeft, nullptr);
        // Destroys another pseudo-menu in the middle of UpdateAll's walk. With no victim set, this
        // does nothing.
        mVictim.reset();
    }
    bool mIssueWhileUpdating = false;
    std::unique_ptr<SPseudoMenu> mVictim;

private:
    std::string mName;
    std::vector<std::string>& mJournal;
};

// Turns the item's Pascal string into a std::string: text[0] is the length and the characters
// start at text[1]. The buffer starts zeroed, so an unfilled one reads as empty.
std::string ItemText(MenuRef menu, SInt16 item) {
    Str255 text{};
    GetMenuItemText(menu, MenuItemIndex(item), text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

SInt16 ItemMark(MenuRef menu, SInt16 item) {
    SInt16 mark = 0;
    GetItemMark(menu, MenuItemIndex(item), &mark);
    return mark;
}

class PseudoMenu : public AppTest {
protected:
    // The resources have to exist before the bar is made, since LMenuBar(128) is built from MBAR
    // 128, which names menu 300. No member keeps the bar; a test reaches it through
    // LMenuBar::GetCurrentMenuBar().
    void SetUp() override {
        AppTest::SetUp();
        AddBytes("MENU", kAlignMenu,
                 MenuBytes(kAlignMenu, "Align", {{"Left", 'L'}, {"Center"}, {"Right", 'R'}}));
        AddBytes("Mcmd", kAlignMenu, CommandBytes({kLeft, kCenter, kRight}));
        AddBytes("MBAR", 128, MenuBarBytes({kAlignMenu}));
        new LMenuBar(128);
        LCommander::SwitchTarget(&mTarget);
        // Cleared last, so that a flag found set later was raised by the test's own calls and not
        // by this preparation.
        LCommander::SetUpdateCommandStatus(false);
    }
    void TearDown() override {
        // mTarget is destroyed after TearDown, so the current target must stop pointing at it
        // here.
        LCommander::SwitchTarget(nullptr);
        AppTest::TearDown();
    }

    TableCommander mTarget;
    std::vector<std::string> mJournal;
};

// The parameter is compared by address, which shows that the pointer itself is handed on. The
// first command is the one entry expected; each later attempt must leave the count at 1.
TEST_F(PseudoMenu, IssuesACommandToTheTargetOnlyWhenThereIsOneAndNotWhileRefreshing) {
    JournalMenu menu("tabs", mJournal);
    int param = 0;
    menu.IssueCommand(kCenter, &param);
    ASSERT_EQ(mTarget.mObeyed.size(), 1u);
    EXPECT_EQ(mTarget.mObeyed[0].first, kCenter);
    EXPECT_EQ(mTarget.mObeyed[0].second, &param);
    EXPECT_TRUE(LCommander::GetUpdateCommandStatus());

    // Command 0 stands for no command and must not reach the target. The refresh after it issues
    // kLeft from inside UpdateCommands, which must be dropped too; one count checks both.
    menu.IssueCommand(0, nullptr);
    menu.mIssueWhileUpdating = true;
    SPseudoMenu::UpdateAll();
    EXPECT_EQ(mTarget.mObeyed.size(), 1u);

    LCommander::SwitchTarget(nullptr);
    menu.IssueCommand(kRight, nullptr);
    EXPECT_EQ(mTarget.mObeyed.size(), 1u);
}

TEST_F(PseudoMenu, CommandStatusIsClearedFirstAndTheTargetsAnswerOtherwise) {
    mTarget.mStatus[kRight] = {true, true, checkMark, "Flush Right"};
    // The outputs start with stale values on purpose. The table has no entry for kCenter, so
    // FindCommandStatus returns without touching them, and the cleared values can come from
    // GetCommandStatus alone.
    Boolean enabled = true, usesMark = true;
    UInt16 mark = 99;
    Str255 name = {3, 'o', 'l', 'd'};
    SPseudoMenu::GetCommandStatus(kCenter, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(usesMark);
    EXPECT_EQ(mark, 0);
    EXPECT_EQ(name[0], 0);

    SPseudoMenu::GetCommandStatus(kRight, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(usesMark);
    EXPECT_EQ(mark, checkMark);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Flush Right");

    // The outputs still hold kRight's answer from the call above, so a disabled state and an empty
    // name show that they are cleared even without a target.
    LCommander::SwitchTarget(nullptr);
    SPseudoMenu::GetCommandStatus(kRight, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(name[0], 0);
}

TEST_F(PseudoMenu, UpdateAllRefreshesEveryLiveOneInOrderWithTheFlagSet) {
    JournalMenu first("first", mJournal);
    auto gone = std::make_unique<JournalMenu>("gone", mJournal);
    JournalMenu last("last", mJournal);
    gone.reset();
    // The victim is made after the other two, so first's refresh destroys it before its turn.
    // UpdateAll must cope with its list shrinking during the walk: the journal gets lines from
    // first and last, and two menus remain.
    first.mVictim = std::make_unique<JournalMenu>("victim", mJournal);
    EXPECT_FALSE(SPseudoMenu::IsUpdating());
    SPseudoMenu::UpdateAll();
    EXPECT_FALSE(SPseudoMenu::IsUpdating());
    EXPECT_EQ(mJournal, (std::vector<std::string>{"first updating", "last updating"}));
    EXPECT_EQ(SPseudoMenu::GetPseudoMenus().size(), 2u);
}

TEST_F(PseudoMenu, AControllerTakesTheItemsOfTheMenuBarsMenu) {
    MenuControl control;
    SPseudoMenu::InitMenuController(&control, kAlignMenu);
    MenuRef menu = control.GetMacMenuH();
    ASSERT_EQ(CountMenuItems(menu), 3);
    EXPECT_EQ(ItemText(menu, 1), "Left");
    EXPECT_EQ(ItemText(menu, 3), "Right");
    // The control's range follows the item numbers, 1 to 3, in place of the 0 to 0 it was made
    // with.
    EXPECT_EQ(control.GetMinValue(), 1);
    EXPECT_EQ(control.GetMaxValue(), 3);
    // The menu bar's own menu is left as it was.
    EXPECT_EQ(CountMenuItems(LMenuBar::GetCurrentMenuBar()->FetchMenu(kAlignMenu)->GetMacMenuH()),
              3);

    // No such menu in the bar: the controller keeps what it has.
    SPseudoMenu::InitMenuController(&control, 301);
    EXPECT_EQ(CountMenuItems(control.GetMacMenuH()), 3);
}

// One status table and what it should produce. The three vectors are indexed from 0 while menu
// items count from 1, so item 2 is checked against element 1.
struct ControllerCase {
    const char* name;
    std::map<CommandT, Status> status;
    std::vector<bool> enabled;
    std::vector<SInt16> marks;
    std::vector<std::string> texts;
    SInt32 currentItem; // the control's value after the update
    bool controlEnabled;
};

class UpdateMenuControllerCases : public PseudoMenu,
                                  public testing::WithParamInterface<ControllerCase> {};

TEST_P(UpdateMenuControllerCases, ItemsAndControlFollowTheCommandStatus) {
    const ControllerCase& c = GetParam();
    mTarget.mStatus = c.status;
    MenuControl control;
    SPseudoMenu::InitMenuController(&control, kAlignMenu);
    // Starts from item 1, so a final value of 1 means the update left it alone and 2 means that a
    // mark moved it.
    control.SetValue(1);
    SPseudoMenu::UpdateMenuController(&control, kAlignMenu);
    MenuRef menu = control.GetMacMenuH();
    for (SInt16 item = 1; item <= 3; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(bool(IsMenuItemEnabled(menu, MenuItemIndex(item))), c.enabled[item - 1]);
        EXPECT_EQ(ItemMark(menu, item), c.marks[item - 1]);
        EXPECT_EQ(ItemText(menu, item), c.texts[item - 1]);
    }
    EXPECT_EQ(control.GetValue(), c.currentItem);
    EXPECT_EQ(bool(control.IsEnabled()), c.controlEnabled);
}

// In the first case nothing has an entry, so items and control are disabled. In the second, an
// empty name keeps the menu's text, Center is disabled for want of an entry, and the entry for
// message 20 enables the control. In the third, Center's mark makes the value 2, while Right's
// check mark is ignored because usesMark is false; the control is disabled without an entry for
// 20, although its items are enabled.
INSTANTIATE_TEST_SUITE_P(SPseudoMenu, UpdateMenuControllerCases,
                         testing::Values(ControllerCase{"all commands disabled",
                                                        {},
                                                        {false, false, false},
                                                        {0, 0, 0},
                                                        {"Left", "Center", "Right"},
                                                        1,
                                                        false},
                                         ControllerCase{
                                             "enabled ones and a name",
                                             {{kLeft, {true, false, 0, ""}},
                                              {kRight, {true, false, 0, "Flush Right"}},
                                              {kAlignValueMessage, {true, false, 0, ""}}},
                                             {true, false, true},
                                             {0, 0, 0},
                                             {"Left", "Center", "Flush Right"},
                                             1,
                                             true},
                                         ControllerCase{"the marked item becomes current",
                                                        {{kLeft, {true, true, 0, ""}},
                                                         {kCenter, {true, true, checkMark, ""}},
                                                         {kRight, {true, false, checkMark, ""}}},
                                                        {true, true, true},
                                                        {0, checkMark, 0},
                                                        {"Left", "Center", "Right"},
                                                        2,
                                                        false}),
                         DescribedCaseName());

} // namespace
