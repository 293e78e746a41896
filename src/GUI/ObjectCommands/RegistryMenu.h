#pragma once
// What the registries of menus (effects, shapes, colours, fonts, windows) share: their menu in
// the current menu bar, and the item that a synthetic command of that menu stands for.

#include "Platform/Framework/Application/LMenu.h"

// The menu of the id in the current menu bar; null without a bar or such a menu.
LMenu* CurrentBarMenu(SInt16 menuID);

// The item of the menu that the command stands for when it is a synthetic command of that menu
// (the negated command's high 16 bits are the menu id); 0 for any other command or when the
// menu is not in the bar.
SInt16 MenuItemOfCommand(SInt16 menuID, CommandT command);
