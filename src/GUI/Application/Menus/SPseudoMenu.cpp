/*
 * Keeps controls outside the menu bar in step with it by putting the same questions to the current
 * target commander. Construction and destruction maintain the shared list that UpdateAll walks,
 * and the shared updating flag makes IssueCommand drop whatever a control sends while it is being
 * set. A controller's menu is first filled by InitMenuController; UpdateMenuController then pairs
 * its items with the menu bar's by position.
 */
#include "GUI/Application/Menus/SPseudoMenu.h"

#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Menus/Menus.h"

#include <algorithm>

std::vector<SPseudoMenu*> SPseudoMenu::sPseudoMenus;
bool SPseudoMenu::sUpdating = false;

namespace {

// Sets a flag for its lifetime and gives it back its earlier value after, so that a refresh
// inside a refresh does not clear it early and a failure does not leave it set.
class StFlag {
public:
    explicit StFlag(bool& flag) : mFlag(flag), mWas(flag) { mFlag = true; }
    // Nested use shows why the old value is kept: InitMenuController called within UpdateAll finds
    // the flag true and leaves it true, and only the outer object puts it back to false.
    ~StFlag() { mFlag = mWas; }
    StFlag(const StFlag&) = delete;
    StFlag& operator=(const StFlag&) = delete;

private:
    bool& mFlag;
    bool mWas;
};

LMenu* MenuBarMenu(short menuID) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    return bar ? bar->FetchMenu(menuID) : nullptr;
}

} // namespace

SPseudoMenu::SPseudoMenu() {
    sPseudoMenus.push_back(this);
}

SPseudoMenu::~SPseudoMenu() {
    sPseudoMenus.erase(std::remove(sPseudoMenus.begin(), sPseudoMenus.end(), this),
                       sPseudoMenus.end());
}

void SPseudoMenu::IssueCommand(long command, void* param) {
    if (sUpdating || command == 0) return;
    LCommander* target = LCommander::GetTarget();
    if (target == nullptr) return;
    LCommander::SetUpdateCommandStatus(true);
    target->ProcessCommand(CommandT(command), param);
}

void SPseudoMenu::GetCommandStatus(long command, Boolean& outEnabled, Boolean& outUsesMark,
                                   UInt16& outMark, Str255 outName) {
    outEnabled = false;
    outUsesMark = false;
    outMark = 0;
    outName[0] = 0;
    if (LCommander* target = LCommander::GetTarget())
        target->ProcessCommandStatus(CommandT(command), outEnabled, outUsesMark, outMark, outName);
}

void SPseudoMenu::UpdateAll() {
    StFlag updating(sUpdating);
    // The walk uses a copy because a refresh may create or destroy pseudo-menus, which would
    // invalidate iterators into the live list. One created during the round waits for the next.
    const std::vector<SPseudoMenu*> round = sPseudoMenus;
    for (SPseudoMenu* menu : round)
        if (std::find(sPseudoMenus.begin(), sPseudoMenus.end(), menu) != sPseudoMenus.end())
            menu->UpdateCommands();
}

void SPseudoMenu::InitMenuController(LMenuController* controller, short menuID) {
    LMenu* menu = MenuBarMenu(menuID);
    if (controller == nullptr || menu == nullptr) return;
    StFlag updating(sUpdating);
    controller->DeleteAllMenuItems();
    MenuRef source = menu->GetMacMenuH();
    const SInt16 count = CountMenuItems(source);
    for (SInt16 item = 1; item <= count; ++item)
        controller->AppendCopyOfItem(source, MenuItemIndex(item));
    controller->SetMenuMinMax();
}

void SPseudoMenu::UpdateMenuController(LMenuController* controller, short menuID) {
    LMenu* menu = MenuBarMenu(menuID);
    if (controller == nullptr || menu == nullptr) return;
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    const SInt16 count =
        controller->GetMacMenuH() ? CountMenuItems(controller->GetMacMenuH()) : SInt16(0);
    // Item numbers are the only link between the two menus, so both must keep the same order; item
    // 3 here takes the status of the command at item 3 there.
    for (SInt16 item = 1; item <= count; ++item) {
        GetCommandStatus(menu->CommandFromIndex(item), enabled, usesMark, mark, name);
        controller->SetMenuItemEnabled(MenuItemIndex(item), enabled);
        controller->SetMenuItemMark(MenuItemIndex(item), usesMark ? SInt16(mark) : SInt16(noMark));
        if (usesMark && mark != noMark) controller->SetCurrentMenuItem(item);
        // GetCommandStatus empties the name on every pass, so text from an earlier item cannot
        // carry over to this one.
        if (name[0] != 0) controller->SetMenuItemText(MenuItemIndex(item), name);
    }
    LControl& control = controller->GetMenuControl();
    GetCommandStatus(control.GetValueMessage(), enabled, usesMark, mark, name);
    if (enabled)
        control.Enable();
    else
        control.Disable();
}
