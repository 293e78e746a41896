// Menus ('MENU'), menu bars ('MBAR') and menu texts with metacharacters from outside bytes. The
// first byte chooses the reader. A menu that reads is installed through the Resource Manager
// and the Menu Manager, and its items copied one field at a time onto another menu must come
// out the same; command keys found by MenuKey must name an enabled item with that key and
// without Shift.

#include "FuzzSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/MenuResource.h"
#include "Platform/Menus/MenuText.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <cctype>

namespace {

// Covers the fields that CopyItems has to carry over. The enabled flag is left out because
// CopyItems has no call for it. The submenu ID is compared although CopyItems has no call of its
// own for it either, so it has to arrive with the fields that are set there.
bool SameItem(const MenuItemRecord& a, const MenuItemRecord& b) {
    return a.text == b.text && a.mark == b.mark && a.command == b.command &&
           a.modifiers == b.modifiers && a.style == b.style && a.icon == b.icon &&
           a.submenuID == b.submenuID;
}

// Copies the items one field at a time, as the foundation classes copy a menu.
void CopyItems(MenuRef from, MenuRef to) {
    const unsigned char space[2] = {1, ' '};
    for (MenuItemIndex i = 1; i <= MenuItemIndex(CountMenuItems(from)); ++i) {
        // AppendMenu interprets metacharacters in its string, so a plain space makes the item and
        // SetMenuItemText then puts in the real text, which is taken literally.
        AppendMenu(to, space);
        // The new item is the last one, and items count from 1, so the count is its number.
        MenuItemIndex n = MenuItemIndex(CountMenuItems(to));
        Str255 text;
        GetMenuItemText(from, i, text);
        SetMenuItemText(to, n, text);
        SInt16 value = 0;
        GetItemCmd(from, i, &value);
        SetItemCmd(to, n, value);
        GetItemMark(from, i, &value);
        SetItemMark(to, n, value);
        GetItemIcon(from, i, &value);
        SetItemIcon(to, n, value);
        Style style = 0;
        GetItemStyle(from, i, &style);
        SetItemStyle(to, n, style);
        UInt8 modifiers = 0;
        GetMenuItemModifiers(from, i, &modifiers);
        SetMenuItemModifiers(to, n, modifiers);
    }
}

// Parses the bytes directly first, and that result is the measure for the same bytes loaded
// through GetMenu. Bytes the reader refuses end the run before any menu or resource exists.
void Menu(std::span<const uint8_t> bytes) {
    OpaqueMenuRef read;
    if (!ReadMenuResource(bytes.data(), bytes.size(), read)) return;
    FUZZ_CHECK(read.items.size() <= kMaxMenuItems, "more items than a menu holds");
    for (const MenuItemRecord& item : read.items) {
        FUZZ_CHECK(!item.text.empty() && item.text.size() <= 255, "an item text out of bounds");
        FUZZ_CHECK(item.command != hMenuCmd || item.mark == noMark, "a submenu item with a mark");
    }

    OSErr err = noErr;
    // The fork's written bytes are dropped and reported as a success, so nothing is stored outside
    // memory.
    auto discard = [](const std::vector<UInt8>&) { return noErr; };
    if (MacResources::NewFork(3, discard, &err) == -1) return;
    Handle h = NewHandle(Size(bytes.size()));
    if (h == nullptr) return;
    std::memcpy(*h, bytes.data(), bytes.size());
    // From here the resource file owns the handle, so it is not disposed of here.
    AddResource(h, FourCC("MENU"), 128, nullptr);
    FUZZ_CHECK(ResError() == noErr, "the menu resource cannot be added");
    MenuRef menu = GetMenu(128);
    FUZZ_CHECK(menu != nullptr, "a menu that reads does not load");
    FUZZ_CHECK(size_t(CountMenuItems(menu)) == read.items.size(), "items lost on loading");
    // MenuKey searches installed menus only, so this has to come before the key loop.
    InsertMenu(menu, 0);
    for (size_t i = 0; i < bytes.size() && i < 8; ++i) {
        SInt32 found = MenuKey(bytes[i]);
        if (found == 0) continue;
        // The high word is the menu ID and the low word the item number from 1: 0x00800002 means
        // menu 128, items.at(1). The signed shift keeps negative IDs, so 0xFF380001 gives menu
        // -200.
        FUZZ_CHECK(MenuID(found >> 16) == menu->menuID, "a key found in a menu not installed");
        const MenuItemRecord& item = menu->items.at(size_t(found & 0xFFFF) - 1);
        // Both sides are put in upper case because a command key matches either case.
        FUZZ_CHECK(item.enabled && std::toupper(item.command) == std::toupper(bytes[i]),
                   "a key found on the wrong item");
        FUZZ_CHECK(item.modifiers == kMenuNoModifiers, "a key without Shift found a Shift item");
    }
    MenuRef copy = NewMenu(1, nullptr);
    CopyItems(menu, copy);
    FUZZ_CHECK(copy->items.size() == menu->items.size(), "items lost on copying");
    for (size_t i = 0; i < copy->items.size(); ++i)
        FUZZ_CHECK(SameItem(copy->items[i], menu->items[i]), "an item changed on copying");
    // The menu bar and the open resource files outlive this call, and the fuzzer runs many inputs
    // in one process, so both are emptied for the next one.
    MenusHeadless::Reset();
    MacResources::CloseAll();
}

void MenuBar(std::span<const uint8_t> bytes) {
    std::vector<MenuID> ids;
    if (!ReadMenuBarResource(bytes.data(), bytes.size(), ids)) return;
    // A two-byte count comes before two bytes for each ID, so three IDs need at least 8 bytes.
    FUZZ_CHECK(2 + 2 * ids.size() <= bytes.size(), "more menu ids than bytes");
}

void Text(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t letters = 0;
    for (const MenuItemRecord& item : MenuItemsFromText(text)) {
        FUZZ_CHECK(item.text.find_first_of(";\r") == std::string::npos,
                   "a separator inside an item");
        letters += item.text.size();
    }
    // Separators and metacharacters can only take characters away: "A;B" has three bytes, but its
    // two items hold two letters.
    FUZZ_CHECK(letters <= text.size(), "items longer than their text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Input input(data, size);
    const uint8_t reader = input.Take<uint8_t>();
    std::span<const uint8_t> rest = input.Rest();
    // The remainder lets every byte value choose a reader: 3 goes to Menu, 4 to MenuBar and 5 to
    // Text.
    switch (reader % 3) {
    case 0:
        Menu(rest);
        break;
    case 1:
        MenuBar(rest);
        break;
    default:
        Text(rest);
        break;
    }
    return 0;
}
