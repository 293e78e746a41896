/*
 * Makes the Help menu on request, holds it in one static reference and puts it back in the bar
 * when it is not found there. Choices arrive from MenuChosen, which asks here first and goes on to
 * the program's handler or queue only with what is refused. The static reference can outlast its
 * menu, so both entry points test it before they rely on it.
 */
#include "Platform/Menus/HelpMenu.h"

#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Events/Events.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/Menus/MenuState.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <string>

namespace {

// The items the system puts in the menu before the program's.
constexpr MenuItemIndex kSystemItems = 1;

MenuRef sHelpMenu = nullptr;

CFStringRef BookName() {
    CFTypeRef value = CFBundleGetValueForInfoDictionaryKey(CFBundleGetMainBundle(),
                                                           CFSTR("CFBundleHelpBookName"));
    return static_cast<CFStringRef>(value);
}

// DisposeMenu and ResetAll free the record without clearing sHelpMenu. Live only looks the address
// up, so the id is compared too, in case a later menu was allocated at the same address.
bool HelpMenuLives() {
    return MenuState::Live(sHelpMenu) && sHelpMenu->menuID == kHMHelpMenuID;
}

MenuRef MakeHelpMenu() {
    static const UInt8 kTitle[] = {4, 'H', 'e', 'l', 'p'};
    MenuRef menu = NewMenu(kHMHelpMenuID, kTitle);
    std::string text = "Help";
    if (CFStringRef book = BookName()) {
        const std::string name = UTF8ToMacRoman(CFStringToUTF8(book));
        // The cut to 255 bytes lets the length fit the count byte of the Str255 below.
        if (!name.empty()) text = name.substr(0, 255);
    }
    Str255 item;
    item[0] = UInt8(text.size());
    std::copy(text.begin(), text.end(), item + 1);
    AppendMenuItemText(menu, item);
    return menu;
}

} // namespace

OSStatus HMGetHelpMenu(MenuRef* outHelpMenu, MenuItemIndex* outFirstCustomItemIndex) {
    if (!HelpMenuLives()) sHelpMenu = MakeHelpMenu();
    if (GetMenuHandle(kHMHelpMenuID) != sHelpMenu) InsertMenu(sHelpMenu, 0);
    if (outHelpMenu != nullptr) *outHelpMenu = sHelpMenu;
    if (outFirstCustomItemIndex != nullptr) *outFirstCustomItemIndex = kSystemItems + 1;
    return noErr;
}

bool HelpMenuTakesChoice(MenuID menuID, MenuItemIndex item) {
    if (menuID != kHMHelpMenuID || item < 1 || item > kSystemItems || !HelpMenuLives())
        return false;
    if (AHGotoPage(BookName(), nullptr, nullptr) != noErr) SysBeep(1);
    return true;
}
