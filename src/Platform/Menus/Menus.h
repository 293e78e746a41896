#pragma once
// The Menu Manager over our own menu records (MenuRecord.h): menus made in code or read from
// 'MENU' resources, items appended with the metacharacters of menu texts, the menu bar's list
// of menus and the hierarchical list beside it, and the choices of the user as menu-selection
// results: the menu id in the high 16 bits, the item in the low 16 bits, 0 for no choice.
//
// Menus are shown by a backend (MenuBackend.h): headless until a display backend is installed;
// the GTK backend shows the menu bar as a GtkMenuBar rebuilt from the records when they change
// and pops menus up as GtkMenus.
//
// Metacharacters of AppendMenu and InsertMenuItem: ';' or Return ends an item; '^' and a digit
// give the icon number; '!' and a character the mark; '<' and B, I, U, O, S, C or E add bold,
// italic, underline, outline, shadow, condensed or extended; '/' and a character the command key
// ('/' and 0x1B makes a submenu item, its mark the submenu's id); '(' disables the item. A text
// beginning with '-' is a divider and is disabled. Set and get item text take text literally.

#include "Platform/Core/MacEvents.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Menus/MenuRecord.h"

// Menus made and disposed of.
MenuRef NewMenu(MenuID menuID, ConstStr255Param title);
// The menu of a 'MENU' resource of the resource chain; null when there is none or its bytes do
// not make a menu. While the menu lives, the same resource gives the same
// menu, as the old Menu Manager gave the resource's own handle.
MenuRef GetMenu(SInt16 resourceID);
// Takes the menu out of the menu bar's lists first.
void DisposeMenu(MenuRef menu);

// Whether the menu is one made and not yet disposed of.
Boolean IsValidMenu(MenuRef menu);
MenuID GetMenuID(MenuRef menu);
void SetMenuID(MenuRef menu, MenuID menuID);
StringPtr GetMenuTitle(MenuRef menu, Str255 title);
// paramErr for a null menu.
OSStatus SetMenuTitle(MenuRef menu, ConstStr255Param title);

// Items. Numbers count from 1; a number outside the menu is ignored by the setters and read as
// empty, 0 or disabled by the getters.
SInt16 CountMenuItems(MenuRef menu);
void AppendMenu(MenuRef menu, ConstStr255Param data);
// Inserts the items after item `afterItem` (0: before the first; past the end: at the end).
void InsertMenuItem(MenuRef menu, ConstStr255Param itemString, MenuItemIndex afterItem);
// Appends one item whose text is taken literally.
void AppendMenuItemText(MenuRef menu, ConstStr255Param text);
void DeleteMenuItem(MenuRef menu, MenuItemIndex item);
void GetMenuItemText(MenuRef menu, MenuItemIndex item, Str255 itemString);
void SetMenuItemText(MenuRef menu, MenuItemIndex item, ConstStr255Param itemString);
void CheckMenuItem(MenuRef menu, MenuItemIndex item, Boolean checked);
void GetItemMark(MenuRef menu, MenuItemIndex item, SInt16* markChar);
void SetItemMark(MenuRef menu, MenuItemIndex item, SInt16 markChar);
void GetItemIcon(MenuRef menu, MenuItemIndex item, SInt16* iconIndex);
void SetItemIcon(MenuRef menu, MenuItemIndex item, SInt16 iconIndex);
void GetItemStyle(MenuRef menu, MenuItemIndex item, Style* chStyle);
void SetItemStyle(MenuRef menu, MenuItemIndex item, SInt16 chStyle);
void GetItemCmd(MenuRef menu, MenuItemIndex item, SInt16* cmdChar);
void SetItemCmd(MenuRef menu, MenuItemIndex item, SInt16 cmdChar);
// The modifiers the item's command key takes besides Command (kMenuShiftModifier or none; other
// bits are dropped); paramErr for an item that is not there.
OSErr GetMenuItemModifiers(MenuRef menu, MenuItemIndex item, UInt8* modifiers);
OSErr SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, UInt8 modifiers);
// The submenu of an item: the command key becomes hMenuCmd (0 takes the submenu away).
OSErr SetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID hierID);
OSErr GetMenuItemHierarchicalID(MenuRef menu, MenuItemIndex item, MenuID* hierID);
// The font family an item's text is shown in (0: the menu's own font); paramErr for an item
// that is not there.
OSErr SetMenuItemFontID(MenuRef menu, MenuItemIndex item, SInt16 fontID);
OSErr GetMenuItemFontID(MenuRef menu, MenuItemIndex item, SInt16* fontID);
// A new string of the item's text (Mac Roman); paramErr for an item that is not there or a null
// result.
OSStatus CopyMenuItemTextAsCFString(MenuRef menu, MenuItemIndex item, CFStringRef* outString);
// Item 0 is the whole menu.
Boolean IsMenuItemEnabled(MenuRef menu, MenuItemIndex item);
void EnableMenuItem(MenuRef menu, MenuItemIndex item);
void DisableMenuItem(MenuRef menu, MenuItemIndex item);

// The menu bar. InsertMenu puts the menu before the menu with id beforeID (at the end when
// there is none, but before the Help menu of HelpMenu.h, which stays last; hierMenu puts it in
// the hierarchical list, for submenus and popups); a menu already in a list stays where it is.
enum : MenuID { hierMenu = -1 };
void InsertMenu(MenuRef menu, MenuID beforeID);
void DeleteMenu(MenuID menuID);
// The installed menu of the id (menu bar or hierarchical list); null when there is none.
MenuRef GetMenuHandle(MenuID menuID);
void ClearMenuBar();
// Shows the menu bar as the lists are now.
void DrawMenuBar();
void InvalMenuBar();
// The menus of the bar in order, then the hierarchical ones.
const std::vector<MenuRef>& MenuBarMenus();
const std::vector<MenuRef>& HierarchicalMenus();
// An 'MBAR' resource's menus, each read with GetMenu, appended to the menu bar; false when the
// resource is missing or its bytes or one of its menus are not right (nothing is installed then).
bool GetNewMBar(SInt16 menuBarID);
// The menu id whose title is highlighted (0 for none).
void HiliteMenu(MenuID menuID);
MenuID HilitedMenu();

// Choices. MenuKey finds the enabled item of the bar's enabled menus (and their submenus) with
// the command key (letters in either case) and no Shift modifier. MenuEvent does the same for a
// key event with Command held, and with Shift held finds the items whose key takes Shift; a key
// that is not a letter shows Shift in its own character, so an item of such a key without the
// Shift modifier is found with Shift held or not. MenuSelect answers the choice the user made in
// the shown menu bar since the last call (the backend queues each choice), else 0. PopUpMenuSelect
// shows the menu with its top-left at (top, left) in global coordinates, popUpItem under the
// mouse, and waits for the choice.
SInt32 MenuKey(SInt16 ch);
SInt32 MenuEvent(const EventRecord* event);
SInt32 MenuSelect(Point startPt);
SInt32 PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, SInt16 popUpItem);

// Called by a backend when the user chose an item of a shown menu: the choice goes to the choice
// handler when one is installed (the framework's commands), else it is queued for MenuSelect and
// the answer is true (the GTK backend then queues a click in the menu bar, so that the program's
// event loop finds the menu bar and asks MenuSelect). The system's item of the Help menu is
// handled here instead (HelpMenu.h), and the answer is false.
using MenuChoiceHandler = void (*)(SInt32 choice);
void SetMenuChoiceHandler(MenuChoiceHandler handler);
bool MenuChosen(MenuID menuID, MenuItemIndex item);

// Icon titles. The title of a menu may show an icon suite: the title is 5 bytes, 0x01 and a key of
// four bytes, most significant first; the key is an index into a table of the layer (a handle
// never fits in four bytes on a 64-bit build). The key of a suite (the same for the same suite,
// 0 for none) and the suite of a title (null when the title is not an icon title or names no
// suite).
UInt32 MenuIconTitleKey(Handle iconSuite);
Handle MenuTitleIconSuite(ConstStr255Param title);
