#pragma once
// A mix-in for what shows and issues menu-bar commands without being a menu of the menu bar
// (popup and bevel buttons with menus, tab controls, floating palettes, the project document):
// it shows the commands with the same enabled, marked and text state as the menu bar, because
// it asks the same target commander. Every pseudo-menu is in one class-wide list, in the order
// of making; the application refreshes them all (UpdateAll) whenever it updates its menus.
//
// While they are being refreshed no command goes out of one: a control whose value changes
// during the refresh does not send its command.

#include "Platform/Core/MacTypes.h"

#include <vector>

class LMenuController;

class SPseudoMenu {
public:
    SPseudoMenu();
    SPseudoMenu(const SPseudoMenu&) = delete;
    SPseudoMenu& operator=(const SPseudoMenu&) = delete;
    virtual ~SPseudoMenu();

    // Lets the target commander process the command with the parameter, after asking for the
    // commands' status to be brought up to date. Nothing happens during a refresh, for
    // command 0, or when no commander is the target.
    virtual void IssueCommand(long command, void* param);
    // Refreshes the pseudo-menu's own controls from the commands' status.
    virtual void UpdateCommands() = 0;

    // The target commander's status of the command; all four answers cleared (the name to
    // the empty text) first, and left so when no commander is the target.
    static void GetCommandStatus(long command, Boolean& outEnabled, Boolean& outUsesMark,
                                 UInt16& outMark, Str255 outName);
    // UpdateCommands of every pseudo-menu, in list order, with the updating flag set for the
    // duration. A pseudo-menu destroyed by an earlier one's refresh is passed over.
    static void UpdateAll();
    static bool IsUpdating() { return sUpdating; }

    // Gives the controller's menu the items of the menu bar's menu of the id (text, command
    // key, mark, icon and style) and its value range to match. Nothing without such a menu.
    static void InitMenuController(LMenuController* controller, short menuID);
    // Each item of the controller's menu from the status of the command of the same item of
    // the menu bar's menu of the id: enabled or not, marked with the status's mark (the marked
    // item becomes the current one), its text the status's name when there is one. Then the
    // control is enabled or not by the status of its value message.
    static void UpdateMenuController(LMenuController* controller, short menuID);

    static const std::vector<SPseudoMenu*>& GetPseudoMenus() { return sPseudoMenus; }

private:
    static std::vector<SPseudoMenu*> sPseudoMenus;
    static bool sUpdating;
};
