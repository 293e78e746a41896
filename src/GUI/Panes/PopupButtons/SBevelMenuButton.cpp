/*
 * Passes the button's menu id and chosen item to the MirroredMenu functions once the base class
 * has done its own work.
 */
#include "GUI/Panes/PopupButtons/SBevelMenuButton.h"

#include "GUI/Panes/PopupButtons/MirroredMenu.h"

SBevelMenuButton::SBevelMenuButton(LStream* stream)
    : LBevelButton(stream, imp_class_ID), mMenuID(SInt16(mUserCon)) {}

void SBevelMenuButton::FinishCreateSelf() {
    LBevelButton::FinishCreateSelf();
    MirroredMenu::Init(*this, mMenuID);
}

void SBevelMenuButton::HotSpotResult(SInt16 inHotSpot) {
    LBevelButton::HotSpotResult(inHotSpot);
    // A button without a menu has no item to send.
    if (!IsMenuButton()) return;
    MirroredMenu::IssueItemCommand(*this, mMenuID, GetCurrentMenuItem());
}

void SBevelMenuButton::UpdateCommands() {
    UpdateMenuController(this, mMenuID);
}
