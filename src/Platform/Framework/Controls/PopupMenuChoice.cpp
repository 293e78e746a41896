/*
 * Loads, pops up and draws the menu of a popup button without holding any state: the pane, the
 * menu and the current item come in with each call. Choose returns the item without recording it,
 * so the caller has to keep it and pass it to the next Draw.
 */
#include "Platform/Framework/Controls/PopupMenuChoice.h"

#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <algorithm>

namespace PopupMenuChoice {

MenuRef Load(SInt16 menuID) {
    MenuRef menu = GetMenu(menuID);
    // Looks the id up first, so that a menu already in the list is not inserted again.
    if (menu != nullptr && GetMenuHandle(GetMenuID(menu)) != menu) InsertMenu(menu, hierMenu);
    return menu;
}

SInt16 Choose(LPane& pane, MenuRef menu, const Rect& localRect, SInt16 currentItem) {
    if (menu == nullptr || CountMenuItems(menu) == 0) return 0;
    Point topLeft{localRect.top, localRect.left};
    pane.LocalToPortPoint(topLeft);
    pane.PortToGlobalPoint(topLeft);
    const SInt32 choice = PopUpMenuSelect(menu, topLeft.v, topLeft.h, currentItem);
    // The high word is the menu id and the low word the item: 0x00800003 is item 3 of menu 128. No
    // choice gives 0, and a submenu's item carries another id, so both return 0.
    if (SInt16(choice >> 16) != GetMenuID(menu)) return 0;
    return SInt16(choice & 0xFFFF);
}

Rect ButtonRect(const LPane& pane, SInt16 titleWidth) {
    Rect frame{};
    pane.CalcLocalFrameRect(frame);
    // In a frame from 10 to 110, a title width of 40 starts the button at 50; a title wider than
    // the frame leaves it no width.
    frame.left = SInt16(std::min<SInt32>(frame.left + titleWidth, frame.right));
    return frame;
}

void Draw(const LPane& pane, ConstStr255Param title, SInt16 textTraitsID, SInt16 titleWidth,
          MenuRef menu, SInt16 currentItem, bool pressed) {
    Rect frame;
    if (!pane.CalcLocalFrameRect(frame)) return;
    ControlTheme::State state;
    state.enabled = pane.IsEnabled();
    state.active = pane.IsActive();
    state.pressed = pressed && state.enabled;
    const bool live = state.enabled && state.active;
    Rect titleRect = frame;
    titleRect.right = SInt16(std::min<SInt32>(frame.left + titleWidth, frame.right));
    // The title is drawn afresh each time (the button is drawn again while it is pressed).
    EraseRect(&titleRect);
    ControlText::DrawLine(ControlText::Of(title), titleRect, textTraitsID, teFlushLeft, live);
    Rect button = ButtonRect(pane, titleWidth);
    ControlTheme::Draw(ControlTheme::Part::PopupButton, button, state);
    Str255 item{};
    if (menu != nullptr) GetMenuItemText(menu, MenuItemIndex(currentItem), item);
    button.left = SInt16(button.left + 8);
    // A button from 50 to 110 has its text from 58 to 86. The max keeps a narrow button's right
    // edge from passing its left.
    button.right = SInt16(std::max<SInt32>(button.left, button.right - 24));
    ControlText::DrawLine(ControlText::Of(item), button, textTraitsID, teFlushLeft, live);
}

} // namespace PopupMenuChoice
