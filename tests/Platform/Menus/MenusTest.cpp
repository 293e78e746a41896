/*
 * Checks the menu calls against the headless backend, so no window or user is needed: choices come
 * from a queue or from made-up key events. The tests build menus from Pascal strings or resource
 * bytes, put them in the menu bar or the list of submenus, then read back items, lists and packed
 * choices. Those lists and queues are shared by the whole process, so the fixture resets them
 * around each test. Within a test order matters, since later checks build on the state left by
 * earlier calls.
 */
#include "Platform/Menus/Menus.h"
#include "MenuTestSupport.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using MenuTestSupport::ItemText;
using MenuTestSupport::P;

// Packs a choice as the menu calls return it, with the menu id in the high 16 bits and the item in
// the low 16. Choice(128, 3) is 0x00800003. The id goes through UInt16 first so a negative one
// keeps its bit pattern without sign extension: -2 becomes 0xFFFE, giving 0xFFFE0001 for item 1.
SInt32 Choice(MenuID id, MenuItemIndex item) {
    return SInt32(UInt32(UInt16(id)) << 16 | item);
}

class MenusTest : public ::testing::Test {
protected:
    void SetUp() override { MenusHeadless::Reset(); }
    // Several tests end with menus still in the bar, or with a choice handler set, and rely on
    // this cleanup. Closing the resource files also drops the fork that the resource test makes.
    void TearDown() override {
        MenusHeadless::Reset();
        MacResources::CloseAll();
    }
};

TEST_F(MenusTest, InsertingPutsItemsAfterTheItemGivenAndCapsNothingElse) {
    MenuRef menu = NewMenu(200, P("Font"));
    AppendMenu(menu, P("A;D"));
    // One call can insert several items, and they keep their written order: A, D becomes A, B, C,
    // D. Position 0 then means before the first item, and a position past the end appends.
    InsertMenuItem(menu, P("B;C"), 1);
    InsertMenuItem(menu, P("Top"), 0);
    InsertMenuItem(menu, P("End"), 999);
    ASSERT_EQ(CountMenuItems(menu), 6);
    const char* expected[] = {"Top", "A", "B", "C", "D", "End"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ItemText(menu, MenuItemIndex(i + 1)), expected[i]);
    DeleteMenuItem(menu, 1);
    // Only the first of these deletes has an effect. Item 0 and numbers above the count are
    // ignored, so six items become five.
    DeleteMenuItem(menu, 0);
    DeleteMenuItem(menu, 99);
    EXPECT_EQ(CountMenuItems(menu), 5);
    EXPECT_EQ(ItemText(menu, 1), "A");
    DisposeMenu(menu);
}

TEST_F(MenusTest, ItemTextIsLiteralAndFieldsReadBack) {
    MenuRef menu = NewMenu(201, P("T"));
    // AppendMenu would read these characters as syntax: a semicolon splits items, a parenthesis
    // disables, a slash sets the command key. This call keeps them as text, so the result is a
    // single enabled item.
    AppendMenuItemText(menu, P("-;(/x"));
    ASSERT_EQ(CountMenuItems(menu), 1);
    EXPECT_EQ(ItemText(menu, 1), "-;(/x");
    EXPECT_TRUE(IsMenuItemEnabled(menu, 1));
    SetMenuItemText(menu, 1, P("a;b"));
    EXPECT_EQ(ItemText(menu, 1), "a;b");
    SetItemCmd(menu, 1, 'K');
    SetItemMark(menu, 1, diamondMark);
    SetItemIcon(menu, 1, 4);
    SetItemStyle(menu, 1, bold | outline);
    SInt16 value = 0;
    Style style = 0;
    GetItemCmd(menu, 1, &value);
    EXPECT_EQ(value, 'K');
    GetItemMark(menu, 1, &value);
    EXPECT_EQ(value, diamondMark);
    GetItemIcon(menu, 1, &value);
    EXPECT_EQ(value, 4);
    GetItemStyle(menu, 1, &style);
    EXPECT_EQ(style, bold | outline);
    // The check shares the one mark field, so checking replaces the diamond set above, and
    // unchecking leaves 0 and does not bring the diamond back.
    CheckMenuItem(menu, 1, true);
    GetItemMark(menu, 1, &value);
    EXPECT_EQ(value, checkMark);
    CheckMenuItem(menu, 1, false);
    GetItemMark(menu, 1, &value);
    EXPECT_EQ(value, 0);
    // Numbers outside the menu read as nothing and change nothing.
    GetItemCmd(menu, 2, &value);
    EXPECT_EQ(value, 0);
    SetItemCmd(menu, 2, 'Q');
    EXPECT_EQ(ItemText(menu, 2), "");
    EXPECT_FALSE(IsMenuItemEnabled(menu, 2));
    DisposeMenu(menu);
}

TEST_F(MenusTest, OnlyRealChangesMoveTheMenusGeneration) {
    MenuRef menu = NewMenu(204, P("T"));
    AppendMenu(menu, P("a/A"));
    // Taken after the items are added. Each call up to the comparison sets a value the menu
    // already has, such as the 'A' that "a/A" gave, so the counter must stay put.
    UInt32 generation = menu->generation;
    EnableMenuItem(menu, 1);
    EnableMenuItem(menu, 0);
    SetItemCmd(menu, 1, 'A');
    SetMenuItemText(menu, 1, P("a"));
    SetMenuTitle(menu, P("T"));
    SetMenuID(menu, 204);
    EXPECT_EQ(menu->generation, generation);
    DisableMenuItem(menu, 1);
    EXPECT_NE(menu->generation, generation);
    DisposeMenu(menu);
}

TEST_F(MenusTest, ItemsKeepTheirFontAndGiveTheirTextAsAString) {
    MenuRef menu = NewMenu(205, P("T"));
    // 0x8E is é in Mac Roman, so the string read back further down must have been converted, not
    // copied byte for byte.
    AppendMenuItemText(menu, P("caf\x8e"));
    // Starts at -1 so that reading 0 proves the call wrote the default font.
    SInt16 font = -1;
    ASSERT_EQ(GetMenuItemFontID(menu, 1, &font), noErr);
    EXPECT_EQ(font, 0);
    UInt32 generation = menu->generation;
    ASSERT_EQ(SetMenuItemFontID(menu, 1, 21), noErr);
    EXPECT_NE(menu->generation, generation);
    generation = menu->generation;
    ASSERT_EQ(SetMenuItemFontID(menu, 1, 21), noErr);
    EXPECT_EQ(menu->generation, generation);
    ASSERT_EQ(GetMenuItemFontID(menu, 1, &font), noErr);
    EXPECT_EQ(font, 21);
    CFStringRef text = nullptr;
    ASSERT_EQ(CopyMenuItemTextAsCFString(menu, 1, &text), noErr);
    EXPECT_EQ(CFStringToUTF8(text), "caf\u00e9");
    // The string came from a Copy call, so the caller owns it and must release it.
    CFRelease(text);
    // Items that are not there.
    EXPECT_EQ(SetMenuItemFontID(menu, 2, 21), paramErr);
    // Item 0 stands for the whole menu when enabling and disabling, but here it is an error.
    EXPECT_EQ(GetMenuItemFontID(menu, 0, &font), paramErr);
    EXPECT_EQ(CopyMenuItemTextAsCFString(menu, 2, &text), paramErr);
    EXPECT_EQ(CopyMenuItemTextAsCFString(menu, 1, nullptr), paramErr);
    DisposeMenu(menu);
}

TEST_F(MenusTest, EnablingItemZeroIsTheWholeMenu) {
    MenuRef menu = NewMenu(202, P("T"));
    AppendMenu(menu, P("a;(b"));
    EXPECT_TRUE(IsMenuItemEnabled(menu, 0));
    EXPECT_FALSE(IsMenuItemEnabled(menu, 2));
    // The menu's own flag is separate from those of its items. Item 1 still reads as enabled while
    // the menu is off, and item 2 can be enabled without turning the menu back on.
    DisableMenuItem(menu, 0);
    EXPECT_FALSE(IsMenuItemEnabled(menu, 0));
    EXPECT_TRUE(IsMenuItemEnabled(menu, 1));
    EnableMenuItem(menu, 2);
    EXPECT_TRUE(IsMenuItemEnabled(menu, 2));
    DisposeMenu(menu);
}

TEST_F(MenusTest, SubmenuIdsTravelWithTheMarkWhileTheCommandSaysSo) {
    MenuRef menu = NewMenu(203, P("T"));
    AppendMenu(menu, P("Size"));
    SetItemCmd(menu, 1, hMenuCmd);
    // With hMenuCmd as the command, the mark is read as the submenu's id. 300 does not fit in a
    // byte, so this also shows that the mark is stored wider than that.
    SetItemMark(menu, 1, 300);
    MenuID sub = 0;
    EXPECT_EQ(GetMenuItemHierarchicalID(menu, 1, &sub), noErr);
    EXPECT_EQ(sub, 300);
    SInt16 mark = 0;
    GetItemMark(menu, 1, &mark);
    EXPECT_EQ(mark, 300);
    EXPECT_EQ(SetMenuItemHierarchicalID(menu, 1, 0), noErr);
    GetMenuItemHierarchicalID(menu, 1, &sub);
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(SetMenuItemHierarchicalID(menu, 9, 4), paramErr);
    DisposeMenu(menu);
}

TEST_F(MenusTest, TheMenuBarListsKeepOrderAndFindMenusById) {
    MenuRef file = NewMenu(128, P("File"));
    MenuRef edit = NewMenu(129, P("Edit"));
    MenuRef font = NewMenu(130, P("Font"));
    MenuRef sizes = NewMenu(131, P(""));
    InsertMenu(file, 0);
    InsertMenu(font, 0);
    // A nonzero second argument names the menu to insert before, and 0 means at the end. File and
    // Font are in already, so Edit lands between them.
    InsertMenu(edit, 130);
    InsertMenu(sizes, hierMenu);
    InsertMenu(file, 0); // already in: stays where it is
    EXPECT_EQ(MenuBarMenus(), (std::vector<MenuRef>{file, edit, font}));
    EXPECT_EQ(HierarchicalMenus(), std::vector<MenuRef>{sizes});
    EXPECT_EQ(GetMenuHandle(129), edit);
    EXPECT_EQ(GetMenuHandle(131), sizes);
    EXPECT_EQ(GetMenuHandle(132), nullptr);
    DeleteMenu(129);
    EXPECT_EQ(GetMenuHandle(129), nullptr);
    EXPECT_EQ(MenuBarMenus(), (std::vector<MenuRef>{file, font}));
    // Disposing of a listed menu takes it out of the lists; its reference is dead after.
    DisposeMenu(font);
    EXPECT_EQ(GetMenuHandle(130), nullptr);
    EXPECT_EQ(CountMenuItems(font), 0);
    AppendMenu(font, P("ignored"));
    // Clearing empties both lists but does not dispose of the menus, which are still released one
    // by one below.
    ClearMenuBar();
    EXPECT_TRUE(MenuBarMenus().empty());
    EXPECT_TRUE(HierarchicalMenus().empty());
    DisposeMenu(file);
    DisposeMenu(edit);
    DisposeMenu(sizes);
}

TEST_F(MenusTest, MenuKeyFindsEnabledItemsOfEnabledMenusAndTheirSubmenus) {
    MenuRef file = NewMenu(128, P("File"));
    // Command 0x1B marks an item as having a submenu, and the mark after the exclamation point is
    // its id: 0x83 is 131. The submenu's own Loop item carries the same id, so the search meets a
    // cycle.
    AppendMenu(file, P("New/N;(Open/O;Sub/\x1B!\x83"));
    MenuRef edit = NewMenu(129, P("Edit"));
    AppendMenu(edit, P("Copy/C"));
    MenuRef sub = NewMenu(131, P(""));
    AppendMenu(sub, P("Deep/D;Loop/\x1B!\x83"));
    InsertMenu(file, 0);
    InsertMenu(edit, 0);
    InsertMenu(sub, hierMenu);
    EXPECT_EQ(MenuKey('N'), Choice(128, 1));
    EXPECT_EQ(MenuKey('n'), Choice(128, 1));
    EXPECT_EQ(HilitedMenu(), 128);
    EXPECT_EQ(MenuKey('O'), 0);
    EXPECT_EQ(MenuKey('c'), Choice(129, 1));
    EXPECT_EQ(MenuKey('D'), Choice(131, 1)); // through a submenu that names itself
    EXPECT_EQ(MenuKey('Z'), 0);
    EXPECT_EQ(MenuKey(' '), 0);
    // Copy itself stays enabled; turning off its menu is enough to silence the key.
    DisableMenuItem(edit, 0);
    EXPECT_EQ(MenuKey('C'), 0);
    // A menu taken out of the bar answers no key.
    DeleteMenu(128);
    EXPECT_EQ(MenuKey('N'), 0);
}

// Ctrl+Z and Shift+Ctrl+Z name two items; a key that is not a letter carries Shift in its
// character.
TEST_F(MenusTest, MenuEventTellsKeysWithShiftFromKeysWithout) {
    MenuRef edit = NewMenu(130, P("Edit"));
    AppendMenu(edit, P("Undo/Z;Redo/Z;Zoom In/+;Bigger/B"));
    // The extra 0x80 bit is not kept: the read below gives back the Shift modifier alone.
    EXPECT_EQ(SetMenuItemModifiers(edit, 2, kMenuShiftModifier | 0x80), noErr);
    EXPECT_EQ(SetMenuItemModifiers(edit, 4, kMenuShiftModifier), noErr);
    UInt8 modifiers = 0xFF;
    EXPECT_EQ(GetMenuItemModifiers(edit, 2, &modifiers), noErr);
    EXPECT_EQ(modifiers, kMenuShiftModifier);
    EXPECT_EQ(GetMenuItemModifiers(edit, 9, &modifiers), paramErr);
    InsertMenu(edit, 0);
    auto key = [](char ch, EventModifiers modifiers) {
        EventRecord e{};
        e.what = keyDown;
        // The character sits in the low byte of the message. Going through UInt8 stops a char
        // above 0x7F from sign-extending into the higher bits.
        e.message = EventMessage(UInt8(ch));
        e.modifiers = modifiers;
        return MenuEvent(&e);
    };
    struct Row {
        char ch;
        EventModifiers modifiers;
        SInt32 choice;
    } rows[] = {
        {'z', cmdKey, Choice(130, 1)},
        {'Z', cmdKey | shiftKey, Choice(130, 2)},
        {'z', 0, 0},
        {'+', cmdKey, Choice(130, 3)},
        {'+', cmdKey | shiftKey, Choice(130, 3)},
        {'b', cmdKey, 0},
        {'B', cmdKey | shiftKey, Choice(130, 4)},
    };
    // Letters must match Shift exactly: plain B finds nothing because Bigger asks for Shift. Plus
    // ignores Shift, so both of its rows give item 3, and without the command key nothing matches.
    for (const Row& row : rows)
        EXPECT_EQ(key(row.ch, row.modifiers), row.choice) << row.ch << " " << row.modifiers;
    // MenuKey gets no modifiers, so a capital Z does not count as Shift and still gives Undo.
    EXPECT_EQ(MenuKey('Z'), Choice(130, 1));
    EXPECT_EQ(MenuEvent(nullptr), 0);
    // Shift+Ctrl+Z finds nothing while Redo is disabled: it never falls back on Undo.
    DisableMenuItem(edit, 2);
    EXPECT_EQ(key('Z', cmdKey | shiftKey), 0);
}

TEST_F(MenusTest, SubmenusThatNameEachOtherAreSearchedOnceEach) {
    MenuRef a = NewMenu(140, P("A"));
    MenuRef b = NewMenu(141, P("B"));
    // 0x8D is 141 and 0x8C is 140, so the menus point at each other and the first also at itself,
    // 60 and 30 times over. A search that followed each reference afresh would multiply its work
    // at every level.
    for (int i = 0; i < 30; ++i) {
        AppendMenu(a, P("to b/\x1B!\x8D;self/\x1B!\x8C"));
        AppendMenu(b, P("to a/\x1B!\x8C"));
    }
    AppendMenu(b, P("Quit/Q"));
    InsertMenu(a, 0);
    InsertMenu(b, hierMenu);
    // The choice names the menu that holds the item, not the one in the bar. Quit follows 30
    // references, so it is item 31.
    EXPECT_EQ(MenuKey('q'), Choice(141, 31));
    // No item has this key, so the search can't stop early and has to exhaust both menus.
    EXPECT_EQ(MenuKey('w'), 0);
}

TEST_F(MenusTest, ChoicesReachMenuSelectOrTheHandler) {
    EXPECT_EQ(MenuSelect({0, 0}), 0);
    // With no handler set, choices wait in order and each MenuSelect takes one; an empty queue
    // gives 0.
    MenuChosen(128, 3);
    MenuChosen(-2, 1);
    EXPECT_EQ(MenuSelect({0, 0}), Choice(128, 3));
    EXPECT_EQ(HilitedMenu(), 128);
    EXPECT_EQ(MenuSelect({0, 0}), Choice(-2, 1));
    EXPECT_EQ(UInt16(UInt32(Choice(-2, 1)) >> 16), 0xFFFE);
    EXPECT_EQ(MenuSelect({0, 0}), 0);
    // Static, so the lambda can write to it without a capture.
    static SInt32 handled = 0;
    SetMenuChoiceHandler([](SInt32 choice) { handled = choice; });
    MenuChosen(129, 2);
    EXPECT_EQ(handled, Choice(129, 2));
    // A choice given to the handler is not queued as well.
    EXPECT_EQ(MenuSelect({0, 0}), 0);
}

TEST_F(MenusTest, HeadlessPopupsAnswerTheQueuedChoice) {
    MenuRef menu = NewMenu(300, P("Pop"));
    AppendMenu(menu, P("a;b;c"));
    MenusHeadless::QueuePopUpChoice(2);
    // A queued 0 means nothing was picked. The next two popups both return 0, the first from this
    // entry and the second because the queue is empty.
    MenusHeadless::QueuePopUpChoice(0);
    EXPECT_EQ(PopUpMenuSelect(menu, 40, 60, 3), Choice(300, 2));
    EXPECT_EQ(MenusHeadless::LastPopUp().topLeft.v, 40);
    EXPECT_EQ(MenusHeadless::LastPopUp().topLeft.h, 60);
    EXPECT_EQ(MenusHeadless::LastPopUp().item, 3);
    EXPECT_EQ(PopUpMenuSelect(menu, 0, 0, 1), 0);
    EXPECT_EQ(PopUpMenuSelect(menu, 0, 0, 1), 0);
    EXPECT_EQ(PopUpMenuSelect(nullptr, 0, 0, 1), 0);
    DisposeMenu(menu);
}

TEST_F(MenusTest, IconTitlesCarryAKeyIntoOurTableNotTheHandle) {
    Handle suite = NewHandle(4);
    UInt32 key = MenuIconTitleKey(suite);
    EXPECT_NE(key, 0u);
    EXPECT_EQ(MenuIconTitleKey(suite), key);
    EXPECT_EQ(MenuIconTitleKey(nullptr), 0u);
    // An icon title is a length byte of 5, the byte 0x01, then a four-byte big-endian key. The key
    // is looked up in a table, so an unknown one gives null and is never used as an address.
    unsigned char title[6] = {5, 0x01};
    WriteBE32(title + 2, key);
    EXPECT_EQ(MenuTitleIconSuite(title), suite);
    WriteBE32(title + 2, key + 100);
    EXPECT_EQ(MenuTitleIconSuite(title), nullptr);
    EXPECT_EQ(MenuTitleIconSuite(P("File")), nullptr);
    DisposeHandle(suite);
}

// The bytes of a 'MENU' with the id, a title and items given as text (no metacharacters).
std::vector<UInt8> MenuBytes(MenuID id, const std::string& title,
                             const std::vector<std::string>& items) {
    // Layout: id, four zero words, 32 enable bits all set, the title with its length byte, then
    // each item as length, text and four zero attribute bytes. "File" with "New" and "Open" takes
    // 14 + 5 + 8 + 9 + 1 = 37 bytes. Text must be 1 to 255 bytes for items, since a zero length
    // ends the list.
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(id));
    for (int i = 0; i < 4; ++i)
        AppendBE16(out, 0);
    AppendBE32(out, 0xFFFFFFFF);
    out.push_back(UInt8(title.size()));
    out.insert(out.end(), title.begin(), title.end());
    for (const std::string& item : items) {
        out.push_back(UInt8(item.size()));
        out.insert(out.end(), item.begin(), item.end());
        out.insert(out.end(), {0, 0, 0, 0});
    }
    out.push_back(0);
    return out;
}

// Adds a copy of the bytes to the current resource file, so UseResFile must come first. After
// AddResource the handle belongs to that file and must not be disposed of here. A failed assertion
// leaves only this helper, not the calling test.
void AddBytes(ResType type, SInt16 id, const std::vector<UInt8>& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    AddResource(h, type, id, nullptr);
    ASSERT_EQ(ResError(), noErr);
}

TEST_F(MenusTest, MenusAndMenuBarsComeFromResources) {
    OSErr err = noErr;
    SInt16 fork = MacResources::NewFork(
        3, [](const std::vector<UInt8>&) { return noErr; }, &err);
    ASSERT_NE(fork, -1);
    UseResFile(fork);
    AddBytes(FourCC("MENU"), 128, MenuBytes(128, "File", {"New", "Open"}));
    AddBytes(FourCC("MENU"), 129, MenuBytes(129, "Edit", {"Undo"}));
    // Three bytes can't hold even the 14-byte fixed part of a menu.
    AddBytes(FourCC("MENU"), 140, {0, 1, 2});
    std::vector<UInt8> bar;
    AppendBE16(bar, 2);
    AppendBE16(bar, 128);
    AppendBE16(bar, 129);
    AddBytes(FourCC("MBAR"), 128, bar);
    // The bar is a count followed by menu ids. Adding a third id means rewriting the count at the
    // front; the resource stored just before has its own copy and still lists two.
    AppendBE16(bar, 140);
    WriteBE16(bar.data(), 3);
    AddBytes(FourCC("MBAR"), 129, bar);

    MenuRef file = GetMenu(128);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetMenuID(file), 128);
    EXPECT_EQ(CountMenuItems(file), 2);
    EXPECT_EQ(ItemText(file, 2), "Open");
    // Asking again returns the same menu, not a second copy. The bar relies on this too: its first
    // entry below is this very reference.
    EXPECT_EQ(GetMenu(128), file);
    EXPECT_EQ(GetMenu(140), nullptr); // bytes that do not make a menu
    EXPECT_EQ(GetMenu(141), nullptr); // no resource
    // A menu bar with a bad menu installs nothing.
    EXPECT_FALSE(GetNewMBar(129));
    EXPECT_TRUE(MenuBarMenus().empty());
    EXPECT_FALSE(GetNewMBar(130));
    ASSERT_TRUE(GetNewMBar(128));
    ASSERT_EQ(MenuBarMenus().size(), 2u);
    EXPECT_EQ(MenuBarMenus()[0], file);
    EXPECT_EQ(GetMenuHandle(129), MenuBarMenus()[1]);
    // Once disposed of, the resource gives a fresh menu.
    DisposeMenu(file);
    MenuRef again = GetMenu(128);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CountMenuItems(again), 2);
}

} // namespace
