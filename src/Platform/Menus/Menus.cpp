/*
 * Owns the live menus and keeps the bar, the submenu list, the queued choices and the hilited
 * title in one shared Lists object. The live map owns the records while both lists hold bare
 * pointers, so a menu has to leave the lists before it is freed. Changes to the lists, or to a
 * menu in them, reach the backend through ListsChanged. A choice enters by MenuChosen and goes to
 * the Help menu, the handler or the queue that MenuSelect empties one by one; keys are matched
 * straight against the bar and its submenus.
 */
#include "Platform/Menus/Menus.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Events/Events.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/HelpMenu.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/MenuResource.h"
#include "Platform/Menus/MenuState.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory>
#include <unordered_map>

namespace {

struct Lists {
    // Keyed by address, so Live can test a stale reference without reading through it.
    std::unordered_map<MenuRef, std::unique_ptr<OpaqueMenuRef>> live;
    std::vector<MenuRef> bar;
    std::vector<MenuRef> hierarchical;
    std::deque<SInt32> choices;
    MenuChoiceHandler handler = nullptr;
    MenuID hilited = 0;
    // A suite's position plus 1 is its key, so entries are neither removed nor reordered. ResetAll
    // leaves them too, and titles made earlier still find their suites.
    std::vector<Handle> iconSuites;
};

// Built at the first call, so code that runs during static initialization can use it already.
Lists& State() {
    static Lists lists;
    return lists;
}

bool Listed(MenuRef menu) {
    Lists& s = State();
    return std::find(s.bar.begin(), s.bar.end(), menu) != s.bar.end() ||
           std::find(s.hierarchical.begin(), s.hierarchical.end(), menu) != s.hierarchical.end();
}

void ListsChanged() {
    CurrentMenuBackend().menusChanged();
}

// When several menus share an id, the first in the list is the one found.
MenuRef Find(const std::vector<MenuRef>& list, MenuID menuID) {
    for (MenuRef menu : list)
        if (menu->menuID == menuID) return menu;
    return nullptr;
}

// Menu 129, item 2 gives 0x00810002. A negative id makes the whole result negative, as with the
// Help menu, so a choice is told by being nonzero, not by being positive.
SInt32 Result(MenuID menuID, MenuItemIndex item) {
    return SInt32(UInt32(UInt16(menuID)) << 16 | item);
}

char Folded(char c) {
    // toupper is undefined for negative values, which a plain char can hold for Mac Roman bytes
    // above 127.
    return char(std::toupper(static_cast<unsigned char>(c)));
}

// A folded key, and whether Shift is held with it.
struct Key {
    char folded;
    bool shift;
};

// Whether the item's command key is the key. A key that is not a letter carries Shift in its
// own character, so an item of such a key that does not ask for Shift takes it either way.
bool KeyMatches(const MenuItemRecord& item, Key key) {
    // The first test leaves out items without a key, and control codes such as hMenuCmd.
    if (item.command <= ' ' || Folded(char(item.command)) != key.folded) return false;
    if ((item.modifiers & kMenuShiftModifier) != 0) return key.shift;
    // A plain 'S' item refuses Shift-S, which leaves it to an item that asks for Shift; a plain
    // '+' item accepts '+' with Shift held.
    return !key.shift || std::isalpha(static_cast<unsigned char>(key.folded)) == 0;
}

// The choice of the key in the menu or its submenus; 0 for none. Each menu is searched once,
// so submenus that name each other (or themselves) cost no more than the menus there are.
SInt32 KeyIn(MenuRef menu, Key key, std::vector<MenuRef>& searched) {
    // The menu is null when a submenu id matches no listed menu. A disabled menu also hides the
    // keys of its submenus.
    if (menu == nullptr || !menu->enabled) return 0;
    if (std::find(searched.begin(), searched.end(), menu) != searched.end()) return 0;
    searched.push_back(menu);
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItemRecord& item = menu->items[i];
        if (!item.enabled) continue;
        if (item.command == hMenuCmd) {
            // A submenu is searched at its item's place, before the items below it, and the first
            // match wins.
            if (SInt32 found = KeyIn(GetMenuHandle(item.submenuID), key, searched)) return found;
        } else if (KeyMatches(item, key)) {
            return Result(menu->menuID, MenuItemIndex(i + 1));
        }
    }
    return 0;
}

SInt32 FindMenuKey(Key key) {
    if (UInt8(key.folded) <= ' ') return 0;
    // Shared by the whole search, so a submenu reached from two menus of the bar is searched once.
    std::vector<MenuRef> searched;
    for (MenuRef menu : State().bar) {
        if (SInt32 found = KeyIn(menu, key, searched)) {
            // The high half names the menu that holds the item, which may be a submenu rather than
            // a menu of the bar.
            HiliteMenu(MenuID(found >> 16));
            return found;
        }
    }
    return 0;
}

} // namespace

namespace MenuState {

bool Live(MenuRef menu) {
    return menu != nullptr && State().live.count(menu) != 0;
}

// Takes ownership of a record made with new. Call it once per record, since a second owner would
// delete it again.
void Add(MenuRef menu) {
    State().live.emplace(menu, std::unique_ptr<OpaqueMenuRef>(menu));
}

// Erasing the entry deletes the record; the caller must already have taken it out of both lists.
void Remove(MenuRef menu) {
    State().live.erase(menu);
}

void Changed(MenuRef menu) {
    // Reads through the pointer unchecked, so callers make sure the menu is live first.
    ++menu->generation;
    if (Listed(menu)) ListsChanged();
}

} // namespace MenuState

MenuRef NewMenu(MenuID menuID, ConstStr255Param title) {
    auto* menu = new OpaqueMenuRef;
    menu->menuID = menuID;
    if (title != nullptr) menu->title.assign(reinterpret_cast<const char*>(title + 1), title[0]);
    MenuState::Add(menu);
    return menu;
}

MenuRef GetMenu(SInt16 resourceID) {
    // A resource already loaded gives back the same menu, with the edits made to it since; only
    // after DisposeMenu is it read afresh. fromResource is tested because menus from NewMenu also
    // have a resourceID, 0.
    for (const auto& entry : State().live)
        if (entry.first->fromResource && entry.first->resourceID == resourceID) return entry.first;
    Handle h = GetResource(FourCC("MENU"), resourceID);
    if (h == nullptr || *h == nullptr) return nullptr;
    auto menu = std::make_unique<OpaqueMenuRef>();
    if (!ReadMenuResource(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)), *menu))
        return nullptr;
    menu->fromResource = true;
    menu->resourceID = resourceID;
    MenuRef ref = menu.release();
    MenuState::Add(ref);
    return ref;
}

void DisposeMenu(MenuRef menu) {
    if (!MenuState::Live(menu)) return;
    Lists& s = State();
    // Noted before the menu leaves the lists, because the notice goes out last, when the backend
    // can no longer find the freed menu in them.
    bool listed = Listed(menu);
    std::erase(s.bar, menu);
    std::erase(s.hierarchical, menu);
    MenuState::Remove(menu);
    if (listed) ListsChanged();
}

void InsertMenu(MenuRef menu, MenuID beforeID) {
    // A listed menu stays where it is, so moving one takes a DeleteMenu first.
    if (!MenuState::Live(menu) || Listed(menu)) return;
    Lists& s = State();
    if (beforeID == hierMenu) {
        s.hierarchical.push_back(menu);
    } else {
        // An id that matches nothing, such as the usual 0, means the end of the bar: 'File, Help'
        // plus Edit becomes 'File, Edit, Help'.
        auto before = std::find_if(s.bar.begin(), s.bar.end(),
                                   [&](MenuRef m) { return m->menuID == beforeID; });
        // The Help menu stays the last menu of the bar.
        if (before == s.bar.end() && menu->menuID != kHMHelpMenuID)
            before = std::find_if(s.bar.begin(), s.bar.end(),
                                  [](MenuRef m) { return m->menuID == kHMHelpMenuID; });
        s.bar.insert(before, menu);
    }
    ListsChanged();
}

// Takes the menu off its list but keeps it alive, so it can be inserted again. The bar is searched
// first here, whereas GetMenuHandle starts with the submenus.
void DeleteMenu(MenuID menuID) {
    Lists& s = State();
    MenuRef menu = Find(s.bar, menuID);
    if (menu != nullptr)
        std::erase(s.bar, menu);
    else if ((menu = Find(s.hierarchical, menuID)) != nullptr)
        std::erase(s.hierarchical, menu);
    else
        return;
    if (s.hilited == menuID) s.hilited = 0;
    ListsChanged();
}

MenuRef GetMenuHandle(MenuID menuID) {
    if (MenuRef menu = Find(State().hierarchical, menuID)) return menu;
    return Find(State().bar, menuID);
}

void ClearMenuBar() {
    Lists& s = State();
    s.bar.clear();
    s.hierarchical.clear();
    s.hilited = 0;
    ListsChanged();
}

void DrawMenuBar() {
    CurrentMenuBackend().drawMenuBar();
}

void InvalMenuBar() {
    ListsChanged();
}

const std::vector<MenuRef>& MenuBarMenus() {
    return State().bar;
}

const std::vector<MenuRef>& HierarchicalMenus() {
    return State().hierarchical;
}

bool GetNewMBar(SInt16 menuBarID) {
    Handle h = GetResource(FourCC("MBAR"), menuBarID);
    if (h == nullptr || *h == nullptr) return false;
    std::vector<MenuID> ids;
    if (!ReadMenuBarResource(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)), ids))
        return false;
    std::vector<MenuRef> menus;
    for (MenuID id : ids) {
        // Every menu is fetched before the first is inserted, so one that cannot be read leaves
        // the bar as it was. Those already fetched stay live.
        MenuRef menu = GetMenu(id);
        if (menu == nullptr) return false;
        menus.push_back(menu);
    }
    // The menus join what the bar holds already, and an id named twice is inserted once.
    for (MenuRef menu : menus)
        InsertMenu(menu, 0);
    return true;
}

void HiliteMenu(MenuID menuID) {
    State().hilited = menuID;
}

MenuID HilitedMenu() {
    return State().hilited;
}

SInt32 MenuKey(SInt16 ch) {
    // No Shift state comes with a bare character, so items that ask for Shift are found only
    // through MenuEvent.
    return FindMenuKey({Folded(char(ch)), false});
}

SInt32 MenuEvent(const EventRecord* event) {
    if (event == nullptr || (event->modifiers & cmdKey) == 0) return 0;
    return FindMenuKey(
        {Folded(char(event->message & charCodeMask)), (event->modifiers & shiftKey) != 0});
}

// Does no tracking of its own and ignores the point: it hands out the oldest choice that
// MenuChosen queued.
SInt32 MenuSelect(Point) {
    Lists& s = State();
    if (s.choices.empty()) return 0;
    SInt32 choice = s.choices.front();
    s.choices.pop_front();
    HiliteMenu(MenuID(choice >> 16));
    return choice;
}

SInt32 PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem) {
    if (!MenuState::Live(menu)) return 0;
    return CurrentMenuBackend().popUp(menu, Point{top, left}, popUpItem);
}

void SetMenuChoiceHandler(MenuChoiceHandler handler) {
    State().handler = handler;
}

// True means that the choice waits in the queue for MenuSelect; false means that it has been dealt
// with.
bool MenuChosen(MenuID menuID, MenuItemIndex item) {
    // The system's own item of the Help menu is handled here, not by the program.
    if (HelpMenuTakesChoice(menuID, item)) return false;
    Lists& s = State();
    if (s.handler != nullptr) {
        s.handler(Result(menuID, item));
        return false;
    }
    s.choices.push_back(Result(menuID, item));
    return true;
}

UInt32 MenuIconTitleKey(Handle iconSuite) {
    if (iconSuite == nullptr) return 0;
    std::vector<Handle>& suites = State().iconSuites;
    auto found = std::find(suites.begin(), suites.end(), iconSuite);
    if (found == suites.end()) found = suites.insert(suites.end(), iconSuite);
    // Counting from 1 leaves 0 for a null suite. A suite seen before keeps its first key.
    return UInt32(found - suites.begin()) + 1;
}

Handle MenuTitleIconSuite(ConstStr255Param title) {
    // An icon title is five bytes long: 0x01, then the key as 32 big-endian bits. The bytes 05 01
    // 00 00 00 02 name the second suite.
    if (title == nullptr || title[0] != 5 || title[1] != 0x01) return nullptr;
    UInt32 key = ReadBE32(title + 2);
    const std::vector<Handle>& suites = State().iconSuites;
    return key >= 1 && key <= suites.size() ? suites[key - 1] : nullptr;
}

namespace MenuState {

void ResetAll() {
    Lists& s = State();
    s.bar.clear();
    s.hierarchical.clear();
    s.choices.clear();
    s.handler = nullptr;
    s.hilited = 0;
    // Cleared after both lists, so they never hold pointers to freed menus.
    s.live.clear();
}

} // namespace MenuState
