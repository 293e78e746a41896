/*
 * Reads and edits the titles and items of menu records. Item numbers start at 1 and are resolved
 * by Item, which gives null for a dead menu or a number out of range; callers then do nothing,
 * hand back a neutral value or return paramErr. Edits to an item's fields run through Modify and
 * additions through Insert, and both end in MenuState::Changed, which lets a display know that its
 * copy is stale. In the enable calls, item 0 stands for the menu itself.
 */
#include "Platform/Menus/Menus.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Menus/MenuState.h"
#include "Platform/Menus/MenuText.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The view points into the caller's string and copies nothing, so it must become a std::string
// before it is kept. Null reads as empty text.
std::string_view PString(ConstStr255Param s) {
    if (s == nullptr) return {};
    return {reinterpret_cast<const char*>(s + 1), s[0]};
}

// The buffer must have room for 256 bytes, the count and up to 255 of text; longer text is cut.
void CopyOut(const std::string& text, unsigned char* out) {
    if (out == nullptr) return;
    size_t length = std::min<size_t>(text.size(), 255);
    out[0] = UInt8(length);
    std::memcpy(out + 1, text.data(), length);
}

// The item of the number, null when the menu or the number is not right.
MenuItemRecord* Item(MenuRef menu, MenuItemIndex item) {
    // Item 0 has to be refused before the subtraction below, which turns item 1 into index 0. The
    // pointer returned goes into the vector, so it holds only until items are added or removed.
    if (!MenuState::Live(menu) || item == 0 || item > menu->items.size()) return nullptr;
    return &menu->items[item - 1];
}

// Here at is the number of items that stay ahead of the new ones: 0 puts them first, and a number
// past the end appends them.
void Insert(MenuRef menu, std::vector<MenuItemRecord> items, size_t at) {
    if (!MenuState::Live(menu)) return;
    at = std::min(at, menu->items.size());
    // The inner min keeps the unsigned subtraction from wrapping. With 32765 items in the menu and
    // 5 to add, room is 2 and the last three are dropped.
    size_t room = kMaxMenuItems - std::min(kMaxMenuItems, menu->items.size());
    if (items.size() > room) items.resize(room);
    if (items.empty()) return;
    menu->items.insert(menu->items.begin() + std::ptrdiff_t(at), items.begin(), items.end());
    MenuState::Changed(menu);
}

// A field added to MenuItemRecord must be compared here as well, or an edit to that field alone
// would send no notice.
bool Same(const MenuItemRecord& a, const MenuItemRecord& b) {
    return a.text == b.text && a.enabled == b.enabled && a.mark == b.mark &&
           a.command == b.command && a.modifiers == b.modifiers && a.style == b.style &&
           a.icon == b.icon && a.submenuID == b.submenuID && a.fontID == b.fontID;
}

// Runs the change on the item and tells of it when it changed anything: the program sets its
// menus' states over and over, and a shown menu is rebuilt only for a real change.
template <class Change> void Modify(MenuRef menu, MenuItemIndex number, Change change) {
    if (MenuItemRecord* item = Item(menu, number)) {
        // The change edits the record in place, so the old values have to be copied first.
        MenuItemRecord before = *item;
        change(*item);
        if (!Same(before, *item)) MenuState::Changed(menu);
    }
}

} // namespace

Boolean IsValidMenu(MenuRef menu) {
    return MenuState::Live(menu);
}

MenuID GetMenuID(MenuRef menu) {
    return MenuState::Live(menu) ? menu->menuID : 0;
}

// Searches of the lists compare the id in the record, so a listed menu is found under its new id
// at once, without being inserted again.
void SetMenuID(MenuRef menu, MenuID menuID) {
    if (!MenuState::Live(menu) || menu->menuID == menuID) return;
    menu->menuID = menuID;
    MenuState::Changed(menu);
}

StringPtr GetMenuTitle(MenuRef menu, Str255 title) {
    CopyOut(MenuState::Live(menu) ? menu->title : std::string(), title);
    return title;
}

OSStatus SetMenuTitle(MenuRef menu, ConstStr255Param title) {
    if (!MenuState::Live(menu)) return paramErr;
    std::string text(PString(title));
    if (text == menu->title) return noErr;
    menu->title = std::move(text);
    MenuState::Changed(menu);
    return noErr;
}

SInt16 CountMenuItems(MenuRef menu) {
    // The count fits a signed 16-bit number because Insert and the resource reader both stop at
    // kMaxMenuItems.
    return MenuState::Live(menu) ? SInt16(menu->items.size()) : 0;
}

void AppendMenu(MenuRef menu, ConstStr255Param data) {
    // The live test must come first, since the arguments already read menu->items.
    if (MenuState::Live(menu)) Insert(menu, MenuItemsFromText(PString(data)), menu->items.size());
}

void InsertMenuItem(MenuRef menu, ConstStr255Param itemString, MenuItemIndex afterItem) {
    // With afterItem 2, items 1 and 2 stay in front and the new one becomes item 3. A string that
    // describes several items adds them all, in their written order.
    Insert(menu, MenuItemsFromText(PString(itemString)), afterItem);
}

// The text is taken as it stands: a ';' or '/' is kept as a character, and an empty string still
// adds an item, unlike in AppendMenu.
void AppendMenuItemText(MenuRef menu, ConstStr255Param text) {
    if (!MenuState::Live(menu)) return;
    MenuItemRecord item;
    item.text = std::string(PString(text));
    Insert(menu, {item}, menu->items.size());
}

void DeleteMenuItem(MenuRef menu, MenuItemIndex item) {
    if (Item(menu, item) == nullptr) return;
    // Items after this one move down by one number, so numbers a caller has kept for them no
    // longer fit.
    menu->items.erase(menu->items.begin() + (item - 1));
    MenuState::Changed(menu);
}

void GetMenuItemText(MenuRef menu, MenuItemIndex item, Str255 itemString) {
    const MenuItemRecord* record = Item(menu, item);
    CopyOut(record != nullptr ? record->text : std::string(), itemString);
}

void SetMenuItemText(MenuRef menu, MenuItemIndex item, ConstStr255Param itemString) {
    Modify(menu, item, [&](MenuItemRecord& r) { r.text = std::string(PString(itemString)); });
}

void CheckMenuItem(MenuRef menu, MenuItemIndex item, Boolean checked) {
    SetItemMark(menu, item, checked ? checkMark : noMark);
}

void GetItemMark(MenuRef menu, MenuItemIndex item, SInt16* markChar) {
    const MenuItemRecord* record = Item(menu, item);
    if (markChar == nullptr) return;
    if (record == nullptr)
        *markChar = 0;
    else
        *markChar = record->command == hMenuCmd ? record->submenuID : record->mark;
}

// For an item with a submenu the value is the submenu's id and keeps its 16 bits; for others it is
// a character, cut to the low byte. GetItemMark makes the same distinction.
void SetItemMark(MenuRef menu, MenuItemIndex item, SInt16 markChar) {
    Modify(menu, item, [&](MenuItemRecord& r) {
        if (r.command == hMenuCmd)
            r.submenuID = markChar;
        else
            r.mark = UInt8(markChar);
    });
}

void GetItemIcon(MenuRef menu, MenuItemIndex item, SInt16* iconIndex) {
    const MenuItemRecord* record = Item(menu, item);
    if (iconIndex != nullptr) *iconIndex = record != nullptr ? record->icon : 0;
}

void SetItemIcon(MenuRef menu, MenuItemIndex item, SInt16 iconIndex) {
    Modify(menu, item, [&](MenuItemRecord& r) { r.icon = UInt8(iconIndex); });
}

void GetItemStyle(MenuRef menu, MenuItemIndex item, Style* chStyle) {
    const MenuItemRecord* record = Item(menu, item);
    if (chStyle != nullptr) *chStyle = record != nullptr ? record->style : Style(normal);
}

void SetItemStyle(MenuRef menu, MenuItemIndex item, SInt16 chStyle) {
    Modify(menu, item, [&](MenuItemRecord& r) { r.style = Style(chStyle); });
}

void GetItemCmd(MenuRef menu, MenuItemIndex item, SInt16* cmdChar) {
    const MenuItemRecord* record = Item(menu, item);
    if (cmdChar != nullptr) *cmdChar = record != nullptr ? record->command : 0;
}

void SetItemCmd(MenuRef menu, MenuItemIndex item, SInt16 cmdChar) {
    Modify(menu, item, [&](MenuItemRecord& r) {
        // Read before the command is overwritten: the value moves between the two fields only when
        // the item gains or loses hMenuCmd. Mark 5 becomes submenu 5, while a change from 'K' to
        // 'L' leaves both fields alone.
        bool wasSubmenu = r.command == hMenuCmd;
        r.command = UInt8(cmdChar);
        // The mark field holds the submenu id while the item has a submenu.
        if (!wasSubmenu && r.command == hMenuCmd) {
            r.submenuID = r.mark;
            r.mark = noMark;
        } else if (wasSubmenu && r.command != hMenuCmd) {
            // A mark has only 8 bits, so submenu id 300 comes back as mark 44.
            r.mark = UInt8(r.submenuID);
            r.submenuID = 0;
        }
    });
}

OSErr GetMenuItemModifiers(MenuRef menu, MenuItemIndex item, UInt8* modifiers) {
    const MenuItemRecord* record = Item(menu, item);
    if (record == nullptr || modifiers == nullptr) return paramErr;
    *modifiers = record->modifiers;
    return noErr;
}

OSErr SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, UInt8 modifiers) {
    // Modify passes over a bad item without a word, so the error result needs its own test.
    if (Item(menu, item) == nullptr) return paramErr;
    // Bits other than Shift are dropped: 3 is stored as 1.
    Modify(menu, item, [&](MenuItemRecord& r) { r.modifiers = modifiers & kMenuShiftModifier; });
    return noErr;
}

OSErr SetMenuItemFontID(MenuRef menu, MenuItemIndex item, SInt16 fontID) {
    if (Item(menu, item) == nullptr) return paramErr;
    Modify(menu, item, [&](MenuItemRecord& r) { r.fontID = fontID; });
    return noErr;
}

OSErr GetMenuItemFontID(MenuRef menu, MenuItemIndex item, SInt16* fontID) {
    const MenuItemRecord* record = Item(menu, item);
    if (record == nullptr || fontID == nullptr) return paramErr;
    *fontID = record->fontID;
    return noErr;
}

// On success the caller owns the new string and must release it. The text is read as a C string,
// so it ends at the first zero byte.
OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex item, CFStringRef* outString) {
    const MenuItemRecord* record = Item(menu, item);
    if (record == nullptr || outString == nullptr) return paramErr;
    *outString =
        CFStringCreateWithCString(nullptr, record->text.c_str(), kCFStringEncodingMacRoman);
    return *outString != nullptr ? OSStatus(noErr) : OSStatus(memFullErr);
}

// Unlike SetItemCmd, this discards the old mark instead of carrying it over. An id of 0 removes
// the submenu and also clears an ordinary command key.
OSErr SetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID hierID) {
    if (Item(menu, item) == nullptr) return paramErr;
    Modify(menu, item, [&](MenuItemRecord& r) {
        r.command = hierID != 0 ? UInt8(hMenuCmd) : UInt8(0);
        r.submenuID = hierID;
        r.mark = noMark;
    });
    return noErr;
}

OSErr GetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID* hierID) {
    const MenuItemRecord* record = Item(menu, item);
    if (record == nullptr || hierID == nullptr) return paramErr;
    *hierID = record->command == hMenuCmd ? record->submenuID : 0;
    return noErr;
}

Boolean IsMenuItemEnabled(MenuRef menu, MenuItemIndex item) {
    // Reports the item's own flag only: an enabled item in a disabled menu still counts as
    // enabled.
    if (item == 0) return MenuState::Live(menu) && menu->enabled;
    const MenuItemRecord* record = Item(menu, item);
    return record != nullptr && record->enabled;
}

namespace {

void SetEnabled(MenuRef menu, MenuItemIndex item, bool enabled) {
    // Item has no record for number 0, so the menu's flag is handled here, with the same rule that
    // setting an equal value sends no notice.
    if (item == 0) {
        if (!MenuState::Live(menu) || menu->enabled == enabled) return;
        menu->enabled = enabled;
        MenuState::Changed(menu);
        return;
    }
    Modify(menu, item, [&](MenuItemRecord& r) { r.enabled = enabled; });
}

} // namespace

void EnableMenuItem(MenuRef menu, MenuItemIndex item) {
    SetEnabled(menu, item, true);
}

void DisableMenuItem(MenuRef menu, MenuItemIndex item) {
    SetEnabled(menu, item, false);
}
