/*
 * Builds menu bars from resource bytes and checks how a bar turns menu choices and key events into
 * commands, and commands back into items. The fixture adds two menus, their command lists and the
 * bar that names them, so a test need only construct LMenuBar(128). One test sends the bar through
 * the dispatcher's menu update with a target that records what it is asked. The parameterized test
 * at the end gives the constructor malformed resources and checks that nothing stays installed
 * after it throws.
 */
#include "Platform/Framework/Application/LMenuBar.h"

#include "AppTestSupport.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Menus/HelpMenu.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace AppTestSupport;

class MenuBarTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        AddBytes("MENU", 128, MenuBytes(128, "File", {{"New", 'N'}, {"Open", 'O'}, {"-"}}));
        // Two entries for three items: item 1 gets command 2, item 2 asks for its synthetic
        // command through cmd_UseMenuItem, and item 3, the "-", lies past the end of the list and
        // gets a synthetic command too.
        AddBytes("Mcmd", 128, CommandBytes({2, cmd_UseMenuItem}));
        // Both items share the key Z, so the key alone can't choose between them until a test
        // gives one of them another modifier.
        AddBytes("MENU", 129, MenuBytes(129, "Edit", {{"Undo", 'Z'}, {"Redo", 'Z'}}));
        AddBytes("Mcmd", 129, CommandBytes({11, 28}));
        AddBytes("MBAR", 128, MenuBarBytes({128, 129}));
    }
};

TEST_F(MenuBarTest, CommandsComeFromTheCommandListOrTheItem) {
    LMenuBar bar(128);
    EXPECT_EQ(LMenuBar::GetCurrentMenuBar(), &bar);
    ASSERT_EQ(MenuBarMenus().size(), 2u);
    LMenu* file = bar.FetchMenu(128);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->CommandFromIndex(1), 2);
    EXPECT_EQ(file->CommandFromIndex(2), LCommander::SyntheticCommandForMenuItem(128, 2));
    EXPECT_EQ(file->CommandFromIndex(3), LCommander::SyntheticCommandForMenuItem(128, 3));
    // Items count from 1, so 0 and 4 fall just outside the three items and give no command.
    EXPECT_EQ(file->CommandFromIndex(0), cmd_Nothing);
    EXPECT_EQ(file->CommandFromIndex(4), cmd_Nothing);
    // A menu choice packs the menu ID in the high 16 bits and the item in the low 16: menu 128,
    // item 1 is 8388609.
    EXPECT_EQ(bar.FindCommand((128 << 16) | 1), 2);
    EXPECT_EQ(bar.FindCommand(0), cmd_Nothing);
    // A menu that is not ours still gives its item's synthetic command.
    EXPECT_EQ(bar.FindCommand((300 << 16) | 4), LCommander::SyntheticCommandForMenuItem(300, 4));

    ResIDT menuID = 0;
    MenuRef menu = nullptr;
    SInt16 item = 0;
    ASSERT_TRUE(bar.FindMenuItem(2, menuID, menu, item));
    EXPECT_EQ(menuID, 128);
    EXPECT_EQ(item, 1);
    EXPECT_FALSE(bar.FindMenuItem(77, menuID, menu, item));

    // Inserted items keep their commands in step with the items after them.
    const UInt8 text[] = {5, 'S', 'a', 'v', 'e', ';'};
    // The text is a Pascal string whose first byte is its length. The new item goes after item 1,
    // so New stays at 1, "Save;" becomes 2 and Open moves to 3. The semicolon must stay part of
    // the text here, whereas AppendMenu takes one as a separator between items.
    file->InsertCommand(text, 5, 1);
    EXPECT_EQ(file->CountItems(), 4);
    EXPECT_EQ(file->CommandFromIndex(2), 5);
    EXPECT_EQ(file->IndexFromCommand(5), 2);
    Str255 shown;
    GetMenuItemText(file->GetMacMenuH(), 2, shown);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(shown + 1), shown[0]), "Save;");
    // The argument is a command number, not an index: command 2 belongs to item 1, so command 5
    // moves up from index 2 to 1. Looking up the removed command then gives 0, which is no item's
    // index.
    file->RemoveCommand(2);
    EXPECT_EQ(file->CommandFromIndex(1), 5);
    EXPECT_EQ(file->IndexFromCommand(2), 0);
}

// Enables the synthetic command of the Help menu's item 3 only, and names item 2 anew.
class HelpTarget : public LCommander {
public:
    HelpTarget() : LCommander(nullptr) {}
    void FindCommandStatus(CommandT command, Boolean& enabled, Boolean&, UInt16&,
                           StringPtr name) override {
        // Kept so that the test can also prove which commands were not asked about.
        asked.push_back(command);
        enabled = command == LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, 3);
        if (command == LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, 2)) {
            static const UInt8 kName[] = {5, 'G', 'u', 'i', 'd', 'e'};
            // Six bytes are the length byte and the five characters of the name.
            std::copy(kName, kName + 6, name);
        }
    }
    std::vector<CommandT> asked;
};

// The program's items of the system's Help menu are found by their synthetic commands and get
// their status with the other menus; the system's own item is left alone.
TEST_F(MenuBarTest, TheHelpMenusProgramItemsAnswerTheirSyntheticCommands) {
    LMenuBar bar(128);
    MenuRef help = nullptr;
    MenuItemIndex first = 0;
    ASSERT_EQ(HMGetHelpMenu(&help, &first), noErr);
    // Item 1 is the system's own, so the program's items start at 2.
    ASSERT_EQ(first, 2);
    const UInt8 items[] = {14,  'T', 'u', 't', 'o', 'r', 'i', 'a',
                           'l', ';', 'T', 'i', 'p', 's', 's'};
    AppendMenu(help, items);
    // The semicolon splits the appended text into two items, which become 2 and 3 after the
    // system's item.
    ASSERT_EQ(CountMenuItems(help), 3);
    EXPECT_EQ(GetMenuID(MenuBarMenus().back()), kHMHelpMenuID);

    const CommandT tips = LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, 3);
    // The ID is widened without its sign and shifted as unsigned, so the high half holds just its
    // 16 bits even for a negative ID, and the item fills the low half.
    EXPECT_EQ(bar.FindCommand(SInt32(UInt32(UInt16(kHMHelpMenuID)) << 16 | 3)), tips);
    ResIDT menuID = 0;
    MenuRef menu = nullptr;
    SInt16 item = 0;
    ASSERT_TRUE(bar.FindMenuItem(tips, menuID, menu, item));
    EXPECT_EQ(menuID, kHMHelpMenuID);
    EXPECT_EQ(menu, help);
    EXPECT_EQ(item, 3);
    // The system's item has no command of the program.
    EXPECT_FALSE(bar.FindMenuItem(LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, 1), menuID,
                                  menu, item));

    HelpTarget target;
    // The target must be in place before UpdateMenus, since its answers decide the state of items
    // 2 and 3.
    LCommander::SwitchTarget(&target);
    LEventDispatcher dispatcher;
    dispatcher.UpdateMenus();
    // HelpTarget would have disabled this item had it been asked, so its staying enabled shows
    // that the update passed it by. The count at the end checks the same from the target's side.
    EXPECT_TRUE(IsMenuItemEnabled(help, 1));
    EXPECT_FALSE(IsMenuItemEnabled(help, 2));
    EXPECT_TRUE(IsMenuItemEnabled(help, 3));
    Str255 text;
    GetMenuItemText(help, 2, text);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "Guide");
    EXPECT_EQ(std::count(target.asked.begin(), target.asked.end(),
                         LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, 1)),
              0);
}

TEST_F(MenuBarTest, KeyCommandsNeedTheCommandKeyAndAnEnabledItem) {
    LMenuBar bar(128);
    SInt32 choice = 0;
    // The event carries a lowercase n while the menu's key is N: the match ignores case.
    EXPECT_EQ(bar.FindKeyCommand(KeyEvent('n', cmdKey), choice), 2);
    EXPECT_EQ(choice, (128 << 16) | 1);
    EXPECT_EQ(bar.FindKeyCommand(KeyEvent('n'), choice), cmd_Nothing);
    EXPECT_EQ(bar.FindKeyCommand(KeyEvent('q', cmdKey), choice), cmd_Nothing);
    // The same key that gave command 2 above must now give nothing, because its item is disabled.
    DisableMenuItem(bar.FetchMenu(128)->GetMacMenuH(), 1);
    EXPECT_EQ(bar.FindKeyCommand(KeyEvent('n', cmdKey), choice), cmd_Nothing);
    // Shift tells a key's two items apart.
    SetMenuItemModifiers(bar.FetchMenu(129)->GetMacMenuH(), 2, kMenuShiftModifier);
    EXPECT_EQ(bar.FindKeyCommand(KeyEvent('z', cmdKey), choice), 11);
    EXPECT_EQ(bar.FindKeyCommand(KeyEvent('Z', cmdKey | shiftKey), choice), 28);
    EXPECT_EQ(choice, (129 << 16) | 2);
}

struct BadResource {
    const char* name;
    std::vector<UInt8> menuBar;
    // Empty: no command list.
    std::vector<UInt8> commands;
    ExceptionCode code;
};

class MenuBarBadResourceTest : public AppTest, public ::testing::WithParamInterface<BadResource> {};

// Menu bars and command lists are read from files that can be replaced: bad ones fail whole.
TEST_P(MenuBarBadResourceTest, FailsAndInstallsNothing) {
    const BadResource& c = GetParam();
    // A good menu with one item, so that a failure can only come from the bar or the command list
    // of the case.
    AddBytes("MENU", 130, MenuBytes(130, "View", {{"Zoom"}}));
    AddBytes("MBAR", 200, c.menuBar);
    if (!c.commands.empty()) AddBytes("Mcmd", 130, c.commands);
    // No destructor runs for an object whose constructor throws, so the constructor itself has to
    // take back any menu it inserted and the current menu bar pointer.
    EXPECT_THROWS_CODE(LMenuBar bar(200), c.code);
    EXPECT_TRUE(MenuBarMenus().empty());
    EXPECT_EQ(LMenuBar::GetCurrentMenuBar(), nullptr);
}

// A big-endian 16-bit count of 1, then the one menu ID, 130.
const std::vector<UInt8> kViewBar = {0, 1, 0, 130};

// Each count disagrees with what follows it. The first list promises three commands but has four
// bytes after its count, enough for one; 0xFF, 0xFF is -1 as a signed count; a single byte can't
// even hold a count. The bar that promises nine menus has one ID, and the one naming 130 and 131
// finds only 130.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBarBadResourceTest,
    ::testing::Values(
        BadResource{"command list longer than its bytes", kViewBar, {0, 3, 0, 0, 0, 1}, mapReadErr},
        BadResource{"command list with a negative count", kViewBar, {0xFF, 0xFF}, mapReadErr},
        BadResource{"command list of one byte", kViewBar, {1}, mapReadErr},
        BadResource{"menu bar naming a missing menu", {0, 2, 0, 130, 0, 131}, {}, resNotFound},
        BadResource{"menu bar longer than its bytes", {0, 9, 0, 130}, {}, mapReadErr},
        BadResource{"empty menu bar resource", {}, {}, mapReadErr}),
    DescribedCaseName());

} // namespace
