#pragma once
// Popup menus of controls: the menu of a 'MENU' resource held for a control, and the choice
// made in it when it pops up over the control.

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Menus/Menus.h"

namespace PopupMenuChoice {

// The menu of the resource, in the hierarchical list so it can pop up; null when there is
// none.
MenuRef Load(SInt16 menuID);
// Pops the menu up with the current item over the local rectangle of the pane; the item
// chosen, or 0 when none was.
SInt16 Choose(LPane& pane, MenuRef menu, const Rect& localRect, SInt16 currentItem);
// The title left of the button (in the local frame's first titleWidth pixels) and the button
// with the text of the current item.
void Draw(const LPane& pane, ConstStr255Param title, SInt16 textTraitsID, SInt16 titleWidth,
          MenuRef menu, SInt16 currentItem, bool pressed);
// The button's part of the local frame.
Rect ButtonRect(const LPane& pane, SInt16 titleWidth);

} // namespace PopupMenuChoice
