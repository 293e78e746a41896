#pragma once
// The menu of a control that shows one (a popup button, a bevel button with a menu): the menu,
// the control it belongs to, and the current item, which is the control's value.
//
// A menu read from a resource is shared by everything that loaded it, the menu bar among them.
// The controller shows such a menu as it is, but the first change it makes through its own
// operations goes to a private copy that it then owns, so editing a control's items never
// changes the menu bar or another control.

#include "Platform/Menus/Menus.h"

class LControl;

class LMenuController {
public:
    explicit LMenuController(LControl& control);
    LMenuController(const LMenuController&) = delete;
    LMenuController& operator=(const LMenuController&) = delete;
    virtual ~LMenuController();

    LControl& GetMenuControl() const { return mControl; }
    MenuRef GetMacMenuH() const { return mMenu; }
    // Shows another menu; with owned set the controller disposes it when done with it. The
    // current item is pinned to the new menu's items.
    virtual void SetMacMenuH(MenuRef menu, bool owned = false);

    SInt16 GetCurrentMenuItem() const;
    // Makes the item the control's value (so the value message goes out when it changes).
    virtual void SetCurrentMenuItem(SInt16 item);
    // The control's range becomes 1 to the menu's item count (0 to 0 for an empty menu).
    virtual void SetMenuMinMax();

    void DeleteAllMenuItems();
    // Appends a copy of the item of another menu: text, enable state, mark, command key,
    // style, icon and submenu.
    void AppendCopyOfItem(MenuRef from, MenuItemIndex item);
    void SetMenuItemText(MenuItemIndex item, ConstStr255Param text);
    // Appends an item with the text as it is (no metacharacters); the range follows.
    void AppendMenuItemText(ConstStr255Param text);
    // Removes the item; the range and the current item follow.
    void DeleteMenuItem(MenuItemIndex item);
    void SetMenuItemEnabled(MenuItemIndex item, bool enabled);
    void SetMenuItemMark(MenuItemIndex item, SInt16 mark);

protected:
    // What follows a change of the items: the control is drawn again.
    virtual void MenuChanged();

private:
    MenuRef MenuToChange();

    LControl& mControl;
    MenuRef mMenu = nullptr;
    bool mOwned = false;
};
