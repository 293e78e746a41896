#pragma once
// What shows the menus: the headless backend (nothing is shown; popups answer the choices
// queued for them, so the logic above is tested without a display) until a display backend,
// such as the GTK one, installs its own.

#include "Platform/Menus/MenuRecord.h"

struct MenuBackend {
    // A menu of the bar's lists changed, or the lists did: show them again (when convenient).
    void (*menusChanged)();
    // DrawMenuBar: show the lists as they are now.
    void (*drawMenuBar)();
    // Shows the menu with its top-left at the global point, the item under the mouse, and
    // returns the menu-selection result of the choice (0 for none).
    SInt32 (*popUp)(MenuRef menu, Point topLeft, SInt16 item);
};

void InstallMenuBackend(const MenuBackend& backend);
const MenuBackend& CurrentMenuBackend();
// Back to the headless backend.
void InstallHeadlessMenuBackend();

// Run by a display backend just before one of the menu bar's menus opens, so that the program
// sets the state of its items first (null: nothing runs). The backend shows the menu as the
// records are after it. What it throws is caught and dropped, since it runs from a toolkit
// callback: the hook reports its own failures.
using MenuOpeningHook = void (*)();
void SetMenuOpeningHook(MenuOpeningHook hook);
MenuOpeningHook GetMenuOpeningHook();
void RunMenuOpeningHook();

namespace MenusHeadless {
// The next headless popup answers this item of the menu it shows (0: no choice); each queued
// answer serves one popup, and a popup with none queued answers 0.
void QueuePopUpChoice(MenuItemIndex item);
// Forgets queued popup answers and choices, empties both menu lists and disposes of every menu.
void Reset();
// What the last headless popup was asked.
struct PopUpCall {
    MenuID menuID = 0;
    Point topLeft = {0, 0};
    SInt16 item = 0;
};
PopUpCall LastPopUp();
} // namespace MenusHeadless
