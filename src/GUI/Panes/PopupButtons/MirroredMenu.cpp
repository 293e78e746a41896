/*
 * Ties a control's own menu to one of the menu bar's by menu id and item position. Init makes the
 * copy; IssueItemCommand looks up the menu bar's menu afresh at each choice, so the command comes
 * from the menu bar's item and not from the copy.
 */
#include "GUI/Panes/PopupButtons/MirroredMenu.h"

#include "GUI/Application/Menus/SPseudoMenu.h"
#include "Platform/Framework/Application/LMenu.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Menus/Menus.h"

namespace MirroredMenu {

void Init(LMenuController& controller, short menuID) {
    // A menu of its own to copy into: the layout may have given none.
    if (controller.GetMacMenuH() == nullptr)
        controller.SetMacMenuH(NewMenu(MenuID(menuID), reinterpret_cast<const UInt8*>("")), true);
    SPseudoMenu::InitMenuController(&controller, menuID);
}

void IssueItemCommand(SPseudoMenu& pseudoMenu, short menuID, short item) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    LMenu* menu = bar == nullptr ? nullptr : bar->FetchMenu(menuID);
    if (menu == nullptr) return;
    pseudoMenu.IssueCommand(menu->CommandFromIndex(item), nullptr);
}

} // namespace MirroredMenu
