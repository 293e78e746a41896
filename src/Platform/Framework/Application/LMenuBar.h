#pragma once
// The menu bar: the menus of an 'MBAR' resource (and those installed later), each an LMenu with
// its commands. There is one current menu bar, the last one made; the Menu Manager's bar shows
// its menus, and every window given to it carries that bar on the display. When one of the
// bar's menus opens on the display, the commands' status is asked first (UpdateMenus of the
// current event dispatcher), so the menu shows it.

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/Application/LMenu.h"
#include "Platform/Windows/Windows.h"

#include <memory>
#include <vector>

class LMenuBar {
public:
    // The menus of the 'MBAR' resource, installed in its order. Throws LException(resNotFound)
    // when the resource is missing, mapReadErr when its count does not match its size, and
    // what LMenu throws for a menu of it; nothing is installed then.
    explicit LMenuBar(ResIDT mbarID);
    LMenuBar(const LMenuBar&) = delete;
    LMenuBar& operator=(const LMenuBar&) = delete;
    // Deletes its menus; the bar is empty afterwards and there is no current menu bar.
    virtual ~LMenuBar();

    static LMenuBar* GetCurrentMenuBar() { return sMenuBar; }

    // Takes the menu (owned from now on) into the bar before the menu with beforeID (0: at the
    // end; hierMenu: into the hierarchical list). A menu already installed stays where it is.
    void InstallMenu(LMenu* menu, ResIDT beforeID);
    // Takes the menu out of the bar and hands it back to the caller, who owns it again.
    void RemoveMenu(LMenu* menu);
    // The installed menu of the id, or null.
    LMenu* FetchMenu(ResIDT menuID) const;
    // The menus in bar order, the hierarchical ones last.
    std::vector<LMenu*> Menus() const;

    // The command of a menu-selection result (menu id high, item low): the item's command in
    // one of our menus, else its synthetic command; cmd_Nothing for no choice.
    CommandT FindCommand(SInt32 menuChoice) const;
    // The command of the choice the user made in the shown bar (MenuSelect).
    CommandT MenuCommandSelection(const EventRecord& mouseEvent, SInt32& outMenuChoice) const;
    // The command of a Command-key event through MenuEvent (Shift held or not tells the items
    // apart); cmd_Nothing when no enabled item has the key.
    CommandT FindKeyCommand(const EventRecord& keyEvent, SInt32& outMenuChoice) const;
    // Where the command is: true with the menu's id and record and the item.
    bool FindMenuItem(CommandT command, ResIDT& outMenuID, MenuRef& outMenu, SInt16& outItem) const;

    // Windows that carry the bar on the display (document windows, the start window).
    void AttachToWindow(WindowRef window);
    void DetachFromWindow(WindowRef window);

private:
    std::vector<std::unique_ptr<LMenu>> mMenus;
    static LMenuBar* sMenuBar;
};
