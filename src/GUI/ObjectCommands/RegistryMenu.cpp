/*
 * Looks the menu up in the current menu bar on each call, and accepts a synthetic command just
 * when it names that menu.
 */
#include "GUI/ObjectCommands/RegistryMenu.h"

#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"

LMenu* CurrentBarMenu(SInt16 menuID) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    return bar == nullptr ? nullptr : bar->FetchMenu(menuID);
}

SInt16 MenuItemOfCommand(SInt16 menuID, CommandT command) {
    ResIDT commandMenu = 0;
    SInt16 item = 0;
    if (!LCommander::IsSyntheticCommand(command, commandMenu, item) || commandMenu != menuID)
        return 0;
    const LMenu* menu = CurrentBarMenu(menuID);
    // The menu's own index is returned, not the decoded item.
    return menu == nullptr ? 0 : menu->IndexFromCommand(command);
}
