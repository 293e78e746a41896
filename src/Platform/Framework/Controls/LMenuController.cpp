/*
 * Ties a menu to a control whose value is the current item. A menu may be shared or owned: edits
 * go through MenuToChange, which swaps a shared menu for an owned copy the first time, so the
 * shared one stays unaltered. Edits that take effect end in MenuChanged, which redraws the
 * control.
 */
#include "Platform/Framework/Controls/LMenuController.h"

#include "Platform/Framework/Controls/LControl.h"

#include <algorithm>

namespace {

void CopyItem(MenuRef from, MenuItemIndex item, MenuRef to) {
    Str255 text{};
    GetMenuItemText(from, item, text);
    AppendMenuItemText(to, text);
    // The appended item is the last one, so its number is the count; the attributes below are set
    // on that number.
    const MenuItemIndex last = MenuItemIndex(CountMenuItems(to));
    SInt16 value = 0;
    GetItemCmd(from, item, &value);
    SetItemCmd(to, last, value);
    MenuID submenu = 0;
    if (value == hMenuCmd && GetMenuItemHierarchicalID(from, item, &submenu) == noErr)
        SetMenuItemHierarchicalID(to, last, submenu);
    GetItemMark(from, item, &value);
    SetItemMark(to, last, value);
    GetItemIcon(from, item, &value);
    SetItemIcon(to, last, value);
    Style style = normal;
    GetItemStyle(from, item, &style);
    SetItemStyle(to, last, style);
    if (!IsMenuItemEnabled(from, item)) DisableMenuItem(to, last);
}

} // namespace

LMenuController::LMenuController(LControl& control) : mControl(control) {}

LMenuController::~LMenuController() {
    if (mOwned) DisposeMenu(mMenu);
}

void LMenuController::SetMacMenuH(MenuRef menu, bool owned) {
    // Giving the same menu again can add ownership but not take it away, and it must not reach the
    // disposal below, which would free the menu still in use.
    if (menu == mMenu) {
        mOwned = mOwned || owned;
        return;
    }
    if (mOwned) DisposeMenu(mMenu);
    mMenu = menu;
    mOwned = owned && menu != nullptr;
    SetMenuMinMax();
    MenuChanged();
}

SInt16 LMenuController::GetCurrentMenuItem() const {
    return SInt16(mControl.GetValue());
}

void LMenuController::SetCurrentMenuItem(SInt16 item) {
    mControl.SetValue(item);
}

void LMenuController::SetMenuMinMax() {
    // Items count from 1, so five items give the range 1 to 5; an empty or absent menu gives 0 to
    // 0.
    const SInt32 count = mMenu == nullptr ? 0 : CountMenuItems(mMenu);
    mControl.SetMinValue(count > 0 ? 1 : 0);
    mControl.SetMaxValue(count);
}

// Callers must work on the menu returned, because mMenu may have been replaced. The copy keeps the
// id, the title and the item order, so item numbers stay valid. A null menu is returned as it is.
MenuRef LMenuController::MenuToChange() {
    if (mOwned || mMenu == nullptr) return mMenu;
    Str255 title{};
    GetMenuTitle(mMenu, title);
    MenuRef copy = NewMenu(GetMenuID(mMenu), title);
    const SInt16 count = CountMenuItems(mMenu);
    for (SInt16 item = 1; item <= count; ++item)
        CopyItem(mMenu, MenuItemIndex(item), copy);
    mMenu = copy;
    mOwned = true;
    return mMenu;
}

void LMenuController::DeleteAllMenuItems() {
    MenuRef menu = MenuToChange();
    if (menu == nullptr || CountMenuItems(menu) == 0) return;
    // Taken from the end, so the count is also the number of the item to delete. The control's
    // range is not touched here or in AppendCopyOfItem; SetMenuMinMax sets it.
    while (CountMenuItems(menu) > 0)
        ::DeleteMenuItem(menu, MenuItemIndex(CountMenuItems(menu)));
    MenuChanged();
}

void LMenuController::AppendCopyOfItem(MenuRef from, MenuItemIndex item) {
    if (from == nullptr || item < 1 || item > CountMenuItems(from)) return;
    // A copy of one of its own items is taken before the menu is copied for the change.
    MenuRef source = from;
    // Worked out before MenuToChange, which changes both mMenu and mOwned. The item is then read
    // from the new copy, where it has the same number.
    const bool fromOwnShared = from == mMenu && !mOwned;
    MenuRef menu = MenuToChange();
    if (menu == nullptr) return;
    if (fromOwnShared) source = menu;
    CopyItem(source, item, menu);
    MenuChanged();
}

void LMenuController::AppendMenuItemText(ConstStr255Param text) {
    MenuRef menu = MenuToChange();
    if (menu == nullptr || text == nullptr) return;
    ::AppendMenuItemText(menu, text);
    SetMenuMinMax();
    MenuChanged();
}

void LMenuController::DeleteMenuItem(MenuItemIndex item) {
    MenuRef menu = MenuToChange();
    if (menu == nullptr || item < 1 || item > CountMenuItems(menu)) return;
    ::DeleteMenuItem(menu, item);
    SetMenuMinMax();
    MenuChanged();
}

void LMenuController::SetMenuItemText(MenuItemIndex item, ConstStr255Param text) {
    MenuRef menu = MenuToChange();
    if (menu == nullptr || item < 1 || item > CountMenuItems(menu)) return;
    ::SetMenuItemText(menu, item, text);
    MenuChanged();
}

void LMenuController::SetMenuItemEnabled(MenuItemIndex item, bool enabled) {
    MenuRef menu = MenuToChange();
    if (menu == nullptr || item < 1 || item > CountMenuItems(menu)) return;
    if (enabled)
        EnableMenuItem(menu, item);
    else
        DisableMenuItem(menu, item);
    MenuChanged();
}

void LMenuController::SetMenuItemMark(MenuItemIndex item, SInt16 mark) {
    MenuRef menu = MenuToChange();
    if (menu == nullptr || item < 1 || item > CountMenuItems(menu)) return;
    SetItemMark(menu, item, mark);
    MenuChanged();
}

void LMenuController::MenuChanged() {
    mControl.Refresh();
}
