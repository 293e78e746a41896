#pragma once
// The system's Help menu: the last menu of the menu bar, whose first item is the program's
// help. Choosing that item opens the title page of the help book that the main bundle's
// information dictionary names ("CFBundleHelpBookName"); the program never hears of it. The
// program may add items of its own after the system's, which answer the synthetic commands of
// the menu's id as other items without a command do.

#include "Platform/Menus/MenuRecord.h"

enum : MenuID { kHMHelpMenuID = -16490 };

// The Help menu, made at the first call (titled "Help", with one item named after the help
// book, "Help" when the bundle names none) and installed at the end of the menu bar when it is
// not there; menus installed later go before it. outFirstCustomItemIndex receives the first
// item the program may add (the system's item count + 1). Either output may be null.
OSStatus HMGetHelpMenu(MenuRef* outHelpMenu, MenuItemIndex* outFirstCustomItemIndex);

// Run by the Menu Manager for each choice: true (and the choice handled) when it was the
// system's item of the Help menu. A help book that cannot be opened answers with a beep.
bool HelpMenuTakesChoice(MenuID menuID, MenuItemIndex item);
