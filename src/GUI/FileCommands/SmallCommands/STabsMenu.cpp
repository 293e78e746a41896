/*
 * Keeps a row of tabs in step with a menu and issues the menu's commands from it. The menu is
 * looked up by its id at each use and no pointer to it is kept, so it may come and go.
 */
#include "GUI/FileCommands/SmallCommands/STabsMenu.h"

#include "Platform/Framework/Application/LMenu.h"
#include "Platform/Framework/Application/LMenuBar.h"

namespace {

LMenu* MenuOf(ResIDT menuID) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    return bar != nullptr ? bar->FetchMenu(menuID) : nullptr;
}

} // namespace

STabsMenu::STabsMenu(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 textTraitsID,
                     const std::vector<std::string>& titles, ResIDT menuID)
    : LTabsControl(paneInfo, valueMessage, textTraitsID, titles), mMenuID(menuID) {}

void STabsMenu::UpdateCommands() {
    LMenu* menu = MenuOf(mMenuID);
    if (menu == nullptr) return;
    // Menu items and tabs both count from 1, so one number serves for both.
    for (SInt16 item = 1; item <= menu->CountItems(); ++item) {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        GetCommandStatus(menu->CommandFromIndex(item), enabled, usesMark, mark, name);
        SetTabEnabled(item, enabled);
        // With several marked items the last one wins; with none the chosen tab stays as it was.
        if (usesMark && mark != 0) SetValue(item);
    }
}

void STabsMenu::HotSpotResult(SInt16 inHotSpot) {
    // The base class has to choose the tab first, because the command below is taken from the new
    // value.
    LTabsControl::HotSpotResult(inHotSpot);
    LMenu* menu = MenuOf(mMenuID);
    if (menu != nullptr) IssueCommand(menu->CommandFromIndex(SInt16(GetValue())), nullptr);
}
