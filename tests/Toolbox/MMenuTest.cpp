/*
 * Checks the menu wrapper against menus compiled from resource text at run time and menus built in
 * code. The fixture clears the menu state and opens the compiled fork before each test, so a menu
 * is fetched by its id and comes back with texts, keys, marks, styles and icons to compare. Other
 * tests go through appending, copying, installing and removing menus, and through choices made by
 * key or pop-up. The choices are queued beforehand, as there is no user to make them. Menus made
 * with NewMenu stay the test's own to dispose of.
 */
#include "Toolbox/MMenu.h"

#include "Platform/Controls/Controls.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MNewMenu.h"
#include "rescompile/ResourceCompiler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr SInt8 kReadOnly = 1;

// Menus as the application's resources write them.
constexpr const char* kMenus = R"menus(
'MENU' 128 {
    title "Edit"
    item "Undo" key "Z"
    item "-" disabled
    item "Cut/Paste; and (so on)" key "X" mark "\x12"
    item "Bold" style bold italic icon 3
    item "Size" submenu 131
}
'MENU' 129 { title "Empty" }
'MENU' 131 { title "" item "Small" }
'MBAR' 128 { 128 131 }
)menus";

// Takes the length from byte 0 of a Pascal string.
std::string Text(const unsigned char* s) {
    return {reinterpret_cast<const char*>(s + 1), s[0]};
}

// Holds a text as a Pascal string, with its length in byte 0. The text may have at most 255 bytes,
// which is what that byte can count and the array can hold. The converted pointer is good only
// while the object lives; a temporary lasts until the end of the full expression it is written in.
struct P {
    explicit P(const std::string& text) {
        bytes[0] = UInt8(text.size());
        text.copy(reinterpret_cast<char*>(bytes + 1), text.size());
    }
    operator const unsigned char*() const { return bytes; }
    unsigned char bytes[256] = {};
};

class MMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        MenusHeadless::Reset();
        std::vector<UInt8> fork =
            ResourceCompiler::CompileFork(ResourceCompiler::ParseSource(kMenus, "menus.r"));
        OSErr err = noErr;
        // The fork is opened from memory and read-only. A result of -1 means that it could not be
        // opened, and the code in err says why.
        ASSERT_NE(MacResources::OpenFork(fork, kReadOnly, nullptr, &err), -1) << err;
    }
    void TearDown() override {
        // The menus are cleared before the resources they were read from are closed.
        MenusHeadless::Reset();
        MacResources::CloseAll();
    }

    static std::string ItemText(const MMenu& menu, UInt16 item) {
        Str255 text;
        menu.GetItemText(item, text);
        return Text(text);
    }
};

TEST_F(MMenuTest, ItemsComeFromTheMenuResource) {
    MMenu edit(128);
    EXPECT_EQ(edit.GetMenuID(), 128);
    ASSERT_EQ(edit.CountItems(), 5);
    Str255 title;
    EXPECT_EQ(Text(edit.GetTitle(title)), "Edit");
    SInt16 value = 0;
    edit.GetItemCmdChar(1, value);
    EXPECT_EQ(value, 'Z');
    EXPECT_FALSE(edit.IsItemEnabled(2));
    EXPECT_EQ(ItemText(edit, 3), "Cut/Paste; and (so on)");
    edit.GetItemMark(3, value);
    EXPECT_EQ(value, checkMark);
    unsigned char style = 0;
    edit.GetItemStyle(4, style);
    EXPECT_EQ(style, bold | italic);
    edit.GetItemIcon(4, value);
    EXPECT_EQ(value, 3);
    // An item with a submenu has hMenuCmd in place of a key, and its mark is the submenu's id, not
    // a character to draw.
    edit.GetItemCmdChar(5, value);
    EXPECT_EQ(value, hMenuCmd);
    edit.GetItemMark(5, value);
    EXPECT_EQ(value, 131);
    // The same resource gives the same menu.
    MMenu again(128);
    // Both wrappers name one menu, so a change made through either is seen through the other.
    EXPECT_EQ(again.GetMenuRef(), edit.GetMenuRef());
}

TEST_F(MMenuTest, AMissingMenuOrANullOneThrowsNilPointer) {
    // The resources above have no menu 130.
    EXPECT_THROWS_CODE(MMenu(130), err_NilPointer);
    EXPECT_THROWS_CODE(MMenu(nullptr, 5), err_NilPointer);
}

TEST_F(MMenuTest, APopupControlGivesItsMenuAndId) {
    WindowsReset();
    Rect bounds = {50, 50, 250, 350};
    WindowRef window =
        NewCWindow(nullptr, &bounds, P("W"), false, documentProc, kWindowInFront, false, 0);
    ASSERT_NE(window, nullptr);
    Rect place = {10, 10, 30, 150};
    // For a pop-up control the minimum, here 128, is the id of its menu and not a lower limit.
    ControlRef popup = NewControl(window, &place, P("Edit:"), true, 1, 128, 0, popupMenuProc, 0);
    ASSERT_NE(popup, nullptr);
    MMenu menu(popup);
    EXPECT_EQ(menu.GetMenuID(), 128);
    EXPECT_EQ(menu.GetMenuRef(), GetMenu(128));
    EXPECT_EQ(menu.CountItems(), 5);
    ControlRef button = NewControl(window, &place, P("OK"), true, 0, 0, 1, pushButProc, 0);
    // The braces matter: as a statement of its own, MMenu(button) would declare a new variable
    // called button.
    EXPECT_THROWS_CODE(MMenu{button}, err_NilPointer);
    // The cast picks the constructor that takes a control.
    EXPECT_THROWS_CODE(MMenu{static_cast<OpaqueControlRef*>(nullptr)}, err_NilPointer);
    // The controls go before their window, because disposing of a window disposes of the controls
    // still in it.
    DisposeControl(button);
    DisposeControl(popup);
    DisposeWindow(window);
}

TEST_F(MMenuTest, AppendedDataFollowsTheMetacharacters) {
    MMenu menu(NewMenu(500, P("Made")), 500);
    // A semicolon separates items, a slash gives the key, an opening parenthesis disables, an
    // exclamation mark sets the mark, a less-than sign the style and a caret the icon. That makes
    // Open, Print, a divider, Grid and Pic.
    menu.AppendData(P("Open/O;(Print/P;-;Grid!\x12<U;Pic^2"));
    ASSERT_EQ(menu.CountItems(), 5);
    EXPECT_EQ(ItemText(menu, 1), "Open");
    SInt16 value = 0;
    menu.GetItemCmdChar(1, value);
    EXPECT_EQ(value, 'O');
    EXPECT_FALSE(menu.IsItemEnabled(2));
    // The divider has no parenthesis before it: a lone hyphen is disabled by itself.
    EXPECT_FALSE(menu.IsItemEnabled(3));
    menu.GetItemMark(4, value);
    EXPECT_EQ(value, checkMark);
    unsigned char style = 0;
    menu.GetItemStyle(4, style);
    EXPECT_EQ(style, underline);
    menu.GetItemIcon(5, value);
    EXPECT_EQ(value, 2);
    // Items are inserted after the given one, so 0 means at the front. Deleting item 1 then makes
    // "Open" the first again.
    menu.InsertItem(P("First"), 0);
    EXPECT_EQ(ItemText(menu, 1), "First");
    menu.DeleteItem(1);
    menu.DisableItem(1);
    EXPECT_FALSE(menu.IsItemEnabled(1));
    menu.EnableItem(1);
    menu.CheckItem(1, true);
    menu.GetItemMark(1, value);
    EXPECT_EQ(value, checkMark);
    DisposeMenu(menu.GetMenuRef());
}

TEST_F(MMenuTest, CopyingItemsKeepsTextsLiterallyWithKeysMarksIconsAndStyles) {
    MMenu edit(128);
    // Disabled in the source only, so that the check on enabling below has a difference to find.
    edit.DisableItem(1);
    MMenu target(NewMenu(501, P("Copy")), 501);
    target.AppendData(P("Kept"));
    target += edit;
    // One kept item and five copied ones. Had the semicolon in "Cut/Paste; and (so on)" been taken
    // as a separator, there would be more.
    ASSERT_EQ(target.CountItems(), 6);
    EXPECT_EQ(ItemText(target, 1), "Kept");
    for (UInt16 i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // The kept item comes first, so item i of the source is item i + 1 here.
        EXPECT_EQ(ItemText(target, i + 1), ItemText(edit, i));
        SInt16 a = 0, b = 0;
        edit.GetItemCmdChar(i, a);
        target.GetItemCmdChar(i + 1, b);
        EXPECT_EQ(a, b);
        edit.GetItemMark(i, a);
        target.GetItemMark(i + 1, b);
        EXPECT_EQ(a, b);
        edit.GetItemIcon(i, a);
        target.GetItemIcon(i + 1, b);
        EXPECT_EQ(a, b);
        unsigned char s = 0, t = 0;
        edit.GetItemStyle(i, s);
        target.GetItemStyle(i + 1, t);
        EXPECT_EQ(s, t);
        // The enable state is not copied.
        EXPECT_TRUE(target.IsItemEnabled(i + 1));
    }
    EXPECT_EQ(ItemText(target, 3), "-");
    MMenu empty(129);
    target += empty;
    EXPECT_EQ(target.CountItems(), 6);
    DisposeMenu(target.GetMenuRef());
}

TEST_F(MMenuTest, UnusedIdSkipsInstalledMenus) {
    EXPECT_EQ(MNewMenu::UnusedID(200), 200);
    MMenu a(NewMenu(200, P("A")), 200);
    MMenu b(NewMenu(201, P("B")), 201);
    a.Insert(0);
    // A menu installed as a submenu takes its id just as one in the menu bar does.
    b.Insert(hierMenu);
    // The search goes upward from the id given: 200 and 201 are taken, so 202 is the first one
    // free.
    EXPECT_EQ(MNewMenu::UnusedID(200), 202);
    EXPECT_EQ(MNewMenu::UnusedID(201), 202);
    // A menu made but not installed does not take its id.
    MenuRef loose = NewMenu(202, P("C"));
    EXPECT_EQ(MNewMenu::UnusedID(200), 202);
    b.Remove();
    // The menu still exists, but once removed from the list it no longer holds its id.
    EXPECT_EQ(MNewMenu::UnusedID(201), 201);
    DisposeMenu(loose);
}

TEST_F(MMenuTest, TitlesAndIconTitles) {
    MMenu menu(NewMenu(502, P("Old")), 502);
    menu.SetTitle(P("New"));
    Str255 title;
    EXPECT_EQ(Text(menu.GetTitle(title)), "New");
    Handle suite = NewHandle(8);
    menu.SetTitle(suite);
    menu.GetTitle(title);
    // A title of 5 bytes that starts with 0x01 stands for an icon suite instead of text, and the
    // handle can be got back from it.
    EXPECT_EQ(title[0], 5);
    EXPECT_EQ(title[1], 0x01);
    EXPECT_EQ(MenuTitleIconSuite(title), suite);
    DisposeMenu(menu.GetMenuRef());
    // Disposing of the menu does not free the suite, so the test does it here.
    DisposeHandle(suite);
}

TEST_F(MMenuTest, ChoicesComeBackAsMenuIdAndItem) {
    // Installs menus 128 and 131, so that the key search has menus to look in.
    ASSERT_TRUE(GetNewMBar(128));
    MMenu edit(128);
    // The menu id is in the upper 16 bits and the item in the lower ones: 128 * 65536 + 1 =
    // 8388609. The small z finds the key "Z".
    EXPECT_EQ(MenuKey('z'), 128 << 16 | 1);
    edit.DisableItem(1);
    // The key of a disabled item chooses nothing, which is 0.
    EXPECT_EQ(MenuKey('z'), 0);
    // Must come before DoPopup, which takes the queued item as the user's choice. The result is
    // item 4, not the 3 passed in.
    MenusHeadless::QueuePopUpChoice(4);
    EXPECT_EQ(edit.DoPopup(Point{100, 30}, 3), 128 << 16 | 4);
    EXPECT_EQ(MenusHeadless::LastPopUp().topLeft.v, 100);
    EXPECT_EQ(MenusHeadless::LastPopUp().topLeft.h, 30);
    EXPECT_TRUE(MMenu::EnableCallsPresent());
    edit.Remove();
    EXPECT_EQ(GetMenuHandle(128), nullptr);
}

} // namespace
