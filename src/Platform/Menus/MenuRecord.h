#pragma once
// A menu as the Menu Manager keeps it: our own record of the menu's id, title, enable state and
// items. Every item keeps its text (Mac Roman), enable state, mark character, command key and
// the modifiers its key takes besides Command, text style, icon number and the id of its
// submenu, and the font family it is shown in. A change bumps the record's generation, so the GTK
// menus built from it know when to be rebuilt.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDText.h"

#include <string>
#include <vector>

// Command keys with a meaning of their own: an item whose command key is hMenuCmd has a submenu.
enum : UInt8 {
    noMark = 0,
    commandMark = 0x11,
    checkMark = 0x12,
    diamondMark = 0x13,
    appleMark = 0x14,
    hMenuCmd = 0x1B,
};

// The modifiers of an item's command key besides Command: none, or Shift as well.
enum : UInt8 {
    kMenuNoModifiers = 0,
    kMenuShiftModifier = 1,
};

struct MenuItemRecord {
    std::string text; // Mac Roman, at most 255 bytes
    bool enabled = true;
    UInt8 mark = noMark;
    UInt8 command = 0; // the command key's character, 0 for none
    UInt8 modifiers = kMenuNoModifiers;
    Style style = normal;
    UInt8 icon = 0;       // the icon number, 0 for none
    SInt16 submenuID = 0; // with command hMenuCmd: the id of the submenu
    SInt16 fontID = 0;    // the font family the item is shown in, 0 for the menu's own
};

struct OpaqueMenuRef {
    SInt16 menuID = 0;
    std::string title; // Mac Roman, at most 255 bytes
    bool enabled = true;
    std::vector<MenuItemRecord> items;
    SInt16 resourceID = 0; // the 'MENU' it was read from, when fromResource
    bool fromResource = false;
    UInt32 generation = 0;
};

using MenuRef = OpaqueMenuRef*;
using MenuHandle = MenuRef;
using MenuID = SInt16;
using MenuItemIndex = UInt16;

// The most items a menu holds: item numbers are 16-bit and counted as signed.
constexpr size_t kMaxMenuItems = 32767;
