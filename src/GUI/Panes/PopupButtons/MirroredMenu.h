#pragma once
// What the two popup buttons that mirror a menu of the menu bar share: the copy of the menu
// made when the layout is finished, and the command of an item chosen.

class LMenuController;
class SPseudoMenu;

namespace MirroredMenu {

// Gives the control a menu of its own (empty when the menu bar has no menu of the id) and
// copies the menu bar's items into it.
void Init(LMenuController& controller, short menuID);
// Issues the command of the item of the menu bar's menu of the id; nothing without such a
// menu, for an item without a command, or while the pseudo-menus are refreshed.
void IssueItemCommand(SPseudoMenu& pseudoMenu, short menuID, short item);

} // namespace MirroredMenu
