#pragma once
// The Menu Manager on GTK. Each window given a menu bar carries a GtkMenuBar in its top box,
// rebuilt from the menu bar's records when they change (at the next idle moment) and at once by
// DrawMenuBar. Choices in it reach the Menu Manager as menu-selection results (MenuChosen).
// Popups are GtkMenus shown at their point, in a nested loop that keeps the event pump running
// until the menu is gone.
//
// Items show their text in their style (bold, italic and underline; the other styles as plain
// text), their mark before it, their command key as Ctrl and the key, a divider for a text
// beginning with '-', and disabled items and menus greyed.

#include "Platform/Windows/Windows.h"

#include <gtk/gtk.h>

// Installs the GTK backend when windows are on a display (WindowsOnDisplay); false otherwise,
// and the backend stays as it was.
bool MenusUseGtk();

// Gives the window a menu bar showing the menu bar's lists (nothing without a GTK window), and
// takes it away again. A window's menu bar goes with the window.
void MenusAttachMenuBar(WindowRef window);
void MenusDetachMenuBar(WindowRef window);
GtkMenuBar* GetWindowGtkMenuBar(WindowRef window);

// The GtkMenu of the popup being shown, null when none is; tests drive it through its widgets.
GtkMenu* MenusGtkOpenPopUp();
