// The system's Help menu: made once, named after the help book, kept last in the menu bar; its
// own item opens the book's title page without the program hearing of it, while the items the
// program adds reach it as any other choice.

#include "Platform/Menus/HelpMenu.h"
#include "MenuTestSupport.h"

#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/Menus.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using MenuTestSupport::ItemText;
using MenuTestSupport::P;

// The first byte is the length and there is no terminator to rely on, so the string is built from
// text + 1 and that count.
std::string Title(MenuRef menu) {
    Str255 text;
    GetMenuTitle(menu, text);
    return {reinterpret_cast<const char*>(text + 1), text[0]};
}

std::vector<MenuID> BarIDs() {
    std::vector<MenuID> ids;
    for (MenuRef menu : MenuBarMenus())
        ids.push_back(GetMenuID(menu));
    return ids;
}

// The menu id fills the high 16 bits and the item the low ones: menu 128, item 2 is 0x00800002.
// Going through unsigned types keeps the shift well defined for a negative id.
SInt32 Choice(MenuID id, MenuItemIndex item) {
    return SInt32(UInt32(UInt16(id)) << 16 | item);
}

// Sets up one help book on disk, names it in the main bundle and records what the opener is given.
// Menus, bundle value, opener and help folder are process-wide, so TearDown puts each of them
// back.
class HelpMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left, so that each test starts before the Help menu is made.
        MenusHeadless::Reset();
        const std::filesystem::path help = mHome.Root() / "Help";
        std::filesystem::create_directories(help / "Brindlemark Help");
        std::ofstream(help / "Brindlemark Help" / "index.html") << "<html></html>";
        AHRegisterHelpFolder(help.string());
        mBefore = AHSetURIOpener([this](const std::string& uri) {
            opened.push_back(uri);
            return noErr;
        });
        // Set before a test asks for the menu, because the text of the menu's own item comes from
        // this name.
        SetBookName("Brindlemark Help");
    }
    void TearDown() override {
        SetMenuChoiceHandler(nullptr);
        MenusHeadless::Reset();
        SetBookName(nullptr);
        AHSetURIOpener(mBefore);
        AHRegisterHelpFolder("");
    }
    // A null name stands for a program that names no help book.
    static void SetBookName(const char* name) {
        CFStringRef value = name ? CFStringCreateFromUTF8(name) : nullptr;
        CFBundleSetValueForInfoDictionaryKey(CFBundleGetMainBundle(), CFSTR("CFBundleHelpBookName"),
                                             value);
        CFRelease(value);
    }
    std::string TitlePage() const {
        return "file://" + (mHome.Root() / "Help").string() + "/Brindlemark%20Help/index.html";
    }

    TemporaryHome mHome{"bm-helpmenu"};
    AHURIOpener mBefore;
    std::vector<std::string> opened;
};

TEST_F(HelpMenuTest, IsMadeOnceNamedAfterTheBookAndStaysLast) {
    MenuRef file = NewMenu(128, P("File"));
    InsertMenu(file, 0);
    MenuRef help = nullptr;
    MenuItemIndex first = 0;
    ASSERT_EQ(HMGetHelpMenu(&help, &first), noErr);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(GetMenuID(help), kHMHelpMenuID);
    EXPECT_EQ(Title(help), "Help");
    ASSERT_EQ(CountMenuItems(help), 1);
    EXPECT_EQ(ItemText(help, 1), "Brindlemark Help");
    EXPECT_TRUE(IsMenuItemEnabled(help, 1));
    // The place where the program's own items begin, just after the system's single item.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(GetMenuHandle(kHMHelpMenuID), help);

    // Menus installed later go before it, unless they name a menu to go before.
    MenuRef window = NewMenu(145, P("Window"));
    // Zero asks for the end of the bar, yet Window lands before Help. Edit names 145 and goes
    // before it, which gives 128, 129, 145 and then Help.
    InsertMenu(window, 0);
    MenuRef edit = NewMenu(129, P("Edit"));
    InsertMenu(edit, 145);
    EXPECT_EQ(BarIDs(), (std::vector<MenuID>{128, 129, 145, kHMHelpMenuID}));

    // Asked again, it is the same menu with the program's items kept, and it comes back after
    // the bar was cleared.
    AppendMenuItemText(help, P("Tutorial"));
    MenuRef again = nullptr;
    // Either result may be left out by passing null, as here and in the call after the bar is
    // cleared.
    HMGetHelpMenu(&again, nullptr);
    EXPECT_EQ(again, help);
    EXPECT_EQ(BarIDs(), (std::vector<MenuID>{128, 129, 145, kHMHelpMenuID}));
    // Empties the bar but not the Help menu itself: the next request puts the same menu back with
    // its Tutorial item, while the other menus stay out.
    ClearMenuBar();
    HMGetHelpMenu(nullptr, &first);
    EXPECT_EQ(BarIDs(), (std::vector<MenuID>{kHMHelpMenuID}));
    EXPECT_EQ(GetMenuHandle(kHMHelpMenuID), help);
    EXPECT_EQ(CountMenuItems(help), 2);
    // Still 2 although the menu now has two items: it marks where the program's items start, not
    // the next free place.
    EXPECT_EQ(first, 2);
}

TEST_F(HelpMenuTest, WithoutABookNameItsItemIsPlainHelp) {
    SetBookName(nullptr);
    MenuRef help = nullptr;
    HMGetHelpMenu(&help, nullptr);
    EXPECT_EQ(ItemText(help, 1), "Help");
}

TEST_F(HelpMenuTest, ItsOwnItemOpensTheTitlePageAndTheProgramsItemsReachTheProgram) {
    MenuRef help = nullptr;
    HMGetHelpMenu(&help, nullptr);
    AppendMenuItemText(help, P("Tutorial"));

    // False means that the system dealt with the choice. The zero from MenuSelect below confirms
    // that nothing was queued for the program.
    EXPECT_FALSE(MenuChosen(kHMHelpMenuID, 1));
    EXPECT_EQ(opened, std::vector<std::string>{TitlePage()});
    EXPECT_EQ(MenuSelect({0, 0}), 0);

    EXPECT_TRUE(MenuChosen(kHMHelpMenuID, 2));
    EXPECT_EQ(MenuSelect({0, 0}), Choice(kHMHelpMenuID, 2));
    EXPECT_EQ(opened.size(), 1u);

    // With a choice handler, the same split.
    static std::vector<SInt32> handled;
    // The handler captures nothing and can reach only static storage, which outlives a run of the
    // test, so it is emptied first.
    handled.clear();
    SetMenuChoiceHandler([](SInt32 choice) { handled.push_back(choice); });
    MenuChosen(kHMHelpMenuID, 1);
    MenuChosen(kHMHelpMenuID, 2);
    EXPECT_EQ(handled, std::vector<SInt32>{Choice(kHMHelpMenuID, 2)});
    // The title page opened a second time, so a choice handler does not take over the system's
    // item.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(HelpMenuTest, AMissingBookOpensNothingAndStaysWithTheSystem) {
    HMGetHelpMenu(nullptr, nullptr);
    // No name, a book that is not there and a book outside the help folder. The cast gives the
    // list one element type, since a bare nullptr would not match the string literals.
    for (const char* book : {static_cast<const char*>(nullptr), "No Such Help", "../Help"}) {
        SetBookName(book);
        // False even though nothing can be opened: the item still belongs to the system, so the
        // program is not asked to handle it.
        EXPECT_FALSE(MenuChosen(kHMHelpMenuID, 1)) << (book ? book : "no name");
        EXPECT_EQ(MenuSelect({0, 0}), 0);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpMenuTest, BeforeTheMenuIsMadeItsIdIsAnOrdinaryChoice) {
    // The id alone is not special; the split between system and program begins once HMGetHelpMenu
    // has made the menu.
    EXPECT_TRUE(MenuChosen(kHMHelpMenuID, 1));
    EXPECT_EQ(MenuSelect({0, 0}), Choice(kHMHelpMenuID, 1));
    EXPECT_TRUE(opened.empty());
}

} // namespace
