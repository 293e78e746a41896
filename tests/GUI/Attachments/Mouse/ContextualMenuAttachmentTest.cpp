/*
 * Checks how a control click is recognised, how a contextual menu is shown as a pop-up and how the
 * chosen item becomes a command. Select puts a help item and a divider above the given menu,
 * translates the answer back to the menu's own numbering and restores the menu; DoClick loads a
 * menu by ID, runs it and sends the command to the target. The pop-up is replaced either by the
 * headless queue of choices or by a recorder that notes the items and returns gAnswer. That
 * backend is global state, so the fixture puts the headless one back after each test.
 */
#include "GUI/Attachments/Mouse/SContextualMenuAttachment.h"

#include "MouseTestSupport.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Keyboard/KeyCodes.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;

enum : MenuID { kBarMenu = 128, kContextMenu = 300 };

EventRecord Event(EventKind what, EventModifiers modifiers) {
    EventRecord e{};
    e.what = what;
    e.modifiers = modifiers;
    return e;
}

// One event and whether it must count as a contextual menu click.
struct ClickCase {
    const char* name;
    EventRecord event;
    bool contextual;
};

class Recognition : public testing::TestWithParam<ClickCase> {};

// It takes both the mouse-down and the control key: control with a mouse up, a key press or a null
// event is not enough.
TEST_P(Recognition, OnlyAControlClickIsAContextualMenuClick) {
    const ClickCase& c = GetParam();
    LApplication app;
    new SContextualMenuAttachment(&app);
    // What the last event left is cleared by the next one.
    SContextualMenuAttachment::sInContextMenuEvent = !c.contextual;
    EventRecord event = c.event;
    // True means that the attachment lets the application go on with the event, for a contextual
    // click as well; it only notes what it saw.
    EXPECT_TRUE(app.ExecuteAttachments(msg_Event, &event));
    // The flag started as the opposite of the expected value, so this passes only if the event
    // really set or cleared it.
    EXPECT_EQ(SContextualMenuAttachment::InMenuEvent(), c.contextual);
    app.RemoveAllAttachments();
}

INSTANTIATE_TEST_SUITE_P(
    Events, Recognition,
    testing::Values(ClickCase{"a control mouse down", Event(mouseDown, controlKey), true},
                    ClickCase{"a control mouse down with other modifiers",
                              Event(mouseDown, controlKey | shiftKey | btnState), true},
                    ClickCase{"a plain mouse down", Event(mouseDown, 0), false},
                    ClickCase{"a control mouse up", Event(mouseUp, controlKey), false},
                    ClickCase{"a command mouse down", Event(mouseDown, cmdKey), false},
                    ClickCase{"a control key press", Event(keyDown, controlKey), false},
                    ClickCase{"a null event", Event(nullEvent, controlKey), false}),
    DescribedCaseName());

TEST(ContextualMenuEnvironment, TheDesktopHasNoServiceSoThePopUpStandsIn) {
    EXPECT_FALSE(SContextualMenuAttachment::CheckEnvironment());
    EXPECT_FALSE(SContextualMenuAttachment::IsCMMInstalled());
}

// Covers both forms of the check: given an event it goes by the modifiers, and without one by the
// keys that are down.
TEST(ContextualMenuCursor, AnyControlKeyShowsTheCursor) {
    for (EventModifiers m : {EventModifiers(controlKey), EventModifiers(0x8000)})
        EXPECT_TRUE(SContextualMenuAttachment::CheckDisplayCursor(Event(nullEvent, m))) << m;
    EXPECT_FALSE(SContextualMenuAttachment::CheckDisplayCursor(Event(nullEvent, cmdKey)));

    // The key states are shared by the whole process, so they are released before the check and
    // again at the end.
    QDReleaseAllKeys();
    EXPECT_FALSE(SContextualMenuAttachment::CheckDisplayCursor());
    for (UInt16 key : {UInt16(kVirtualControlKey), UInt16(kVirtualRightControlKey)}) {
        QDSetKeyDown(key, true);
        EXPECT_TRUE(SContextualMenuAttachment::CheckDisplayCursor()) << key;
        // Released before the next round, so that the right control key is tested alone and not
        // together with the left.
        QDSetKeyDown(key, false);
    }
    QDSetKeyDown(kVirtualShiftKey, true);
    EXPECT_FALSE(SContextualMenuAttachment::CheckDisplayCursor());
    QDReleaseAllKeys();
}

// What the pop-up showed: each item's text, "(off)" for a disabled one, and the answer it
// gives (a menu-selection result).
std::vector<std::string> gShown;
// The menu ID is in the high 16 bits and the item in the low 16; 0 means that nothing was chosen.
SInt32 gAnswer = 0;

// Stands in for the pop-up: it notes the items as they are while the menu is up and returns at
// once with the prepared answer.
SInt32 RecordingPopUp(MenuRef menu, Point, SInt16) {
    // Cleared on each call, so gShown describes the latest pop-up only.
    gShown.clear();
    // Menu items count from 1, so the last one, n, is included.
    for (SInt16 i = 1, n = CountMenuItems(menu); i <= n; ++i) {
        Str255 text;
        GetMenuItemText(menu, MenuItemIndex(i), text);
        gShown.push_back(std::string(reinterpret_cast<const char*>(text + 1), text[0]) +
                         (IsMenuItemEnabled(menu, MenuItemIndex(i)) ? "" : " (off)"));
    }
    return gAnswer;
}

// Fills the two backend entries that these tests have no use for.
void Nothing() {}

// A menu bar with one menu, and contextual menu 300 whose items send Cut, Copy and Paste.
class ContextualMenuTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The resources must be in place before the menu bar is made below, since it is built from
        // MBAR 128 and the menu that it lists.
        AddBytes("MENU", kBarMenu, MenuBytes(kBarMenu, "File", {{"Close", 'W'}}));
        AddBytes("MBAR", 128, MenuBarBytes({kBarMenu}));
        AddBytes("MENU", kContextMenu,
                 MenuBytes(kContextMenu, "Edit", {{"Cut"}, {"Copy"}, {"Paste"}}));
        // The command table has the same ID as its menu and lists the commands in item order, so
        // item 2 sends Copy.
        AddBytes("Mcmd", kContextMenu, CommandBytes({cmd_Cut, cmd_Copy, cmd_Paste}));
        new LMenuBar(128);
        // Only Copy is enabled, so a pop-up that asks for the commands' status shows Cut and Paste
        // as off.
        target.enabledCommands = {cmd_Copy};
        gShown.clear();
        gAnswer = 0;
    }
    void TearDown() override {
        // Undoes RecordPopUps, whose backend would otherwise stay installed for later tests.
        InstallHeadlessMenuBackend();
        AppTest::TearDown();
    }
    void RecordPopUps() { InstallMenuBackend(MenuBackend{Nothing, Nothing, RecordingPopUp}); }
    // Packs an answer as the pop-up returns it: menu 300 and item 4 give 300 * 65536 + 4 =
    // 19660804.
    static SInt32 Choice(MenuID menu, MenuItemIndex item) { return SInt32((menu << 16) | item); }
    // Reads a menu's items through the recorder without showing it. This overwrites gShown, so
    // check what a pop-up recorded before calling it.
    static std::vector<std::string> Items(MenuRef menu) {
        gShown.clear();
        RecordingPopUp(menu, Point{}, 0);
        return gShown;
    }

    LApplication app;
    MouseTest::Target target;
};

// The item chosen in the pop-up and what Select must make of it. popUpItem counts the help item
// and the divider; item counts the menu's own items only.
struct SelectCase {
    const char* name;
    MenuItemIndex popUpItem; // what the user chooses in the pop-up (0: nothing)
    UInt32 kind;
    MenuID menu;
    MenuItemIndex item;
    OSStatus result;
};

class SelectFromMenu : public ContextualMenuTest, public testing::WithParamInterface<SelectCase> {};

// The two rows on top are subtracted from the choice: 3 becomes item 1 and 5 becomes item 3. The
// help item gives kind 3 with menu and item 0, and no choice gives userCanceledErr with all three
// values 0.
TEST_P(SelectFromMenu, AnswersTheItemOfTheGivenMenu) {
    const SelectCase& c = GetParam();
    LMenu menu(kContextMenu);
    MenusHeadless::QueuePopUpChoice(c.popUpItem);
    // 99 is none of the expected results, so an output that Select leaves unset is noticed, even
    // where 0 is expected.
    UInt32 kind = 99;
    MenuID chosenMenu = 99;
    MenuItemIndex chosenItem = 99;
    EXPECT_EQ(SContextualMenuAttachment::Select(kind, chosenMenu, chosenItem, Point{40, 70},
                                                menu.GetMacMenuH(), nullptr, 0, nullptr),
              c.result);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(chosenMenu, c.menu);
    EXPECT_EQ(chosenItem, c.item);
    // One pixel below the click, the help item under the mouse.
    const MenusHeadless::PopUpCall call = MenusHeadless::LastPopUp();
    EXPECT_EQ(call.menuID, kContextMenu);
    EXPECT_EQ(call.topLeft.v, 41);
    EXPECT_EQ(call.topLeft.h, 70);
    EXPECT_EQ(call.item, 1);
    // The menu is as it was.
    EXPECT_EQ(Items(menu.GetMacMenuH()), (std::vector<std::string>{"Cut", "Copy", "Paste"}));
}

INSTANTIATE_TEST_SUITE_P(Choices, SelectFromMenu,
                         testing::Values(SelectCase{"the first real item is item 1", 3, 1,
                                                    kContextMenu, 1, noErr},
                                         SelectCase{"the last item", 5, 1, kContextMenu, 3, noErr},
                                         SelectCase{"the help item", 1, 3, 0, 0, noErr},
                                         SelectCase{"nothing chosen", 0, 0, 0, 0, userCanceledErr}),
                         DescribedCaseName());

// The help type and text passed to Select and the first item that they must produce. The texts are
// Pascal strings, so "\x03Why" is a length of 3 and its characters.
struct HelpCase {
    const char* name;
    UInt32 helpType;
    const unsigned char* helpText;
    std::string shown;
};

class HelpItem : public ContextualMenuTest, public testing::WithParamInterface<HelpCase> {};

// The type decides before the text does: types 0 and 1 show the default item whatever the text,
// and type 2 shows the text unless it is empty. In a text such as "(A;/B!" the Menu Manager's
// metacharacters must not disable, split or mark the item.
TEST_P(HelpItem, ShowsTheHelpItemAboveADivider) {
    const HelpCase& c = GetParam();
    RecordPopUps();
    LMenu menu(kContextMenu);
    UInt32 kind = 0;
    MenuID chosenMenu = 0;
    MenuItemIndex chosenItem = 0;
    // The result is of no interest: gAnswer is 0, so nothing is chosen and only the recorded items
    // count.
    SContextualMenuAttachment::Select(kind, chosenMenu, chosenItem, Point{}, menu.GetMacMenuH(),
                                      c.helpText, c.helpType, nullptr);
    const std::vector<std::string> expected = {c.shown, "- (off)", "Cut", "Copy", "Paste"};
    EXPECT_EQ(gShown, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpItem,
    testing::Values(HelpCase{"no help is a disabled default item", 0, nullptr, "Help (off)"},
                    HelpCase{"no help ignores the text", 0,
                             reinterpret_cast<const unsigned char*>("\x03Why"), "Help (off)"},
                    HelpCase{"the default help item", 1,
                             reinterpret_cast<const unsigned char*>("\x03Why"), "Help"},
                    HelpCase{"other help shows its text", 2,
                             reinterpret_cast<const unsigned char*>("\x03Why"), "Why"},
                    HelpCase{"other help without text shows the default", 2,
                             reinterpret_cast<const unsigned char*>("\x00"), "Help"},
                    HelpCase{"metacharacters of the text are shown as they stand", 2,
                             reinterpret_cast<const unsigned char*>("\x06(A;/B!"), "(A;/B!"}),
    DescribedCaseName());

TEST_F(ContextualMenuTest, WithoutAMenuAnEmptyOneIsMadeUnderAnUnusedIdAndDisposedOf) {
    RecordPopUps();
    // The answer names the ID that the temporary menu is expected to get, 129, and its first item,
    // which is the help item.
    gAnswer = Choice(kBarMenu + 1, 1);
    UInt32 kind = 0;
    // Set to 7 so that the zeros expected below must come from Select.
    MenuID chosenMenu = 7;
    MenuItemIndex chosenItem = 7;
    EXPECT_EQ(SContextualMenuAttachment::Select(kind, chosenMenu, chosenItem, Point{}, nullptr,
                                                nullptr, 0, nullptr),
              noErr);
    // 128 is the menu bar's: the menu took 129 and has nothing but its help item.
    EXPECT_EQ(gShown, std::vector<std::string>{"Help (off)"});
    EXPECT_EQ(kind, SContextualMenuAttachment::kCMShowHelpSelected);
    EXPECT_EQ(chosenMenu, 0);
    EXPECT_EQ(chosenItem, 0);
    // The ID is free again, so the temporary menu did not outlive the call.
    EXPECT_EQ(GetMenuHandle(kBarMenu + 1), nullptr);
}

TEST_F(ContextualMenuTest, AnItemOfASubmenuKeepsItsOwnNumber) {
    RecordPopUps();
    // Menu 400 is not the menu that was passed in. The two added rows are only in menu 300, so
    // item 2 must stay 2 and not be shifted to 0.
    gAnswer = Choice(400, 2);
    LMenu menu(kContextMenu);
    UInt32 kind = 0;
    MenuID chosenMenu = 0;
    MenuItemIndex chosenItem = 0;
    SContextualMenuAttachment::Select(kind, chosenMenu, chosenItem, Point{}, menu.GetMacMenuH(),
                                      nullptr, 0, nullptr);
    EXPECT_EQ(kind, SContextualMenuAttachment::kCMMenuItemSelected);
    EXPECT_EQ(chosenMenu, 400);
    EXPECT_EQ(chosenItem, 2);
}

// Follows a click to its end: the menu is loaded, its items take their status from the target,
// item 4 less the two added rows is item 2, and Copy is sent.
TEST_F(ContextualMenuTest, ClickSendsTheChosenCommandAndTakesTheMenuAwayAgain) {
    RecordPopUps();
    gAnswer = Choice(kContextMenu, 4); // Copy, after the help item and the divider
    SContextualMenuAttachment::DoClick(Point{10, 10}, kContextMenu, 0);
    // The items showed their commands' status.
    EXPECT_EQ(gShown, (std::vector<std::string>{"Help (off)", "- (off)", "Cut (off)", "Copy",
                                                "Paste (off)"}));
    EXPECT_EQ(target.obeyed, std::vector<CommandT>{cmd_Copy});
    EXPECT_EQ(target.params, std::vector<void*>{nullptr});
    // Checked in both places, since the menu has to leave the menu bar object as well as the Menu
    // Manager's list.
    EXPECT_EQ(LMenuBar::GetCurrentMenuBar()->FetchMenu(kContextMenu), nullptr);
    EXPECT_EQ(GetMenuHandle(kContextMenu), nullptr);
}

TEST_F(ContextualMenuTest, NothingOrHelpChosenSendsNothing) {
    // 0 is a pop-up closed without a choice, 1 the help item; neither stands for a command.
    for (MenuItemIndex choice : {0, 1}) {
        MenusHeadless::QueuePopUpChoice(choice);
        SContextualMenuAttachment::DoClick(Point{}, kContextMenu, 0);
    }
    EXPECT_TRUE(target.obeyed.empty());
    EXPECT_EQ(GetMenuHandle(kContextMenu), nullptr);
}

TEST_F(ContextualMenuTest, AHelpTopicMakesTheHelpItemWork) {
    RecordPopUps();
    // The last argument is the only difference from the click that showed "Help (off)": a topic
    // other than 0 enables the item. gAnswer is 0, so nothing is sent.
    SContextualMenuAttachment::DoClick(Point{}, kContextMenu, 42);
    ASSERT_FALSE(gShown.empty());
    EXPECT_EQ(gShown[0], "Help");
}

TEST_F(ContextualMenuTest, WorksWithoutAMenuBar) {
    // Deletes the bar that SetUp made, so that the menu has no bar to be installed in.
    delete LMenuBar::GetCurrentMenuBar();
    MenusHeadless::QueuePopUpChoice(5);
    // Paste must be sent although the target enables nothing. Choice 5 less the two added rows is
    // item 3, Paste.
    target.enabledCommands = {};
    SContextualMenuAttachment::DoClick(Point{}, kContextMenu, 0);
    EXPECT_EQ(target.obeyed, std::vector<CommandT>{cmd_Paste});
    EXPECT_EQ(GetMenuHandle(kContextMenu), nullptr);
}

TEST_F(ContextualMenuTest, AMissingMenuFailsTheClickAndLeavesNothingInstalled) {
    // Counted before the click, to show that the failure adds no menu to the bar.
    const size_t menus = LMenuBar::GetCurrentMenuBar()->Menus().size();
    // There is no menu 301, so loading it throws before a pop-up is shown or a command sent.
    EXPECT_THROWS_CODE(SContextualMenuAttachment::DoClick(Point{}, 301, 0), resNotFound);
    EXPECT_EQ(LMenuBar::GetCurrentMenuBar()->Menus().size(), menus);
    EXPECT_TRUE(target.obeyed.empty());
}

} // namespace
