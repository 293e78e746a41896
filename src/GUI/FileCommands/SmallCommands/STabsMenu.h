#pragma once
// Tabs that show and issue the commands of a menu of the menu bar: tab n stands for item n. The
// tabs follow the commands' status as the menu bar's items do (a disabled command disables its
// tab; the item whose command is marked is the chosen tab), and a tab clicked has the target
// process the command of its item.

#include "GUI/Application/Menus/SPseudoMenu.h"
#include "Platform/Framework/Controls/LTabsControl.h"

class STabsMenu : public LTabsControl, public SPseudoMenu {
public:
    STabsMenu(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 textTraitsID,
              const std::vector<std::string>& titles, ResIDT menuID);

    ResIDT GetMenuID() const { return mMenuID; }

    // Nothing while the menu bar has no menu of the id.
    void UpdateCommands() override;
    // Chooses the tab clicked, then issues the command of the chosen tab's item.
    void HotSpotResult(SInt16 inHotSpot) override;

private:
    ResIDT mMenuID;
};
