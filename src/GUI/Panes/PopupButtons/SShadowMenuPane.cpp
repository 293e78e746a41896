/*
 * Hands the popup's value, taken as an item number, to the MirroredMenu functions after the base
 * class has broadcast it.
 */
#include "GUI/Panes/PopupButtons/SShadowMenuPane.h"

#include "GUI/Panes/PopupButtons/MirroredMenu.h"
#include "Platform/Framework/LStream.h"

// The base class reads its data first, which leaves the stream at the menu id.
SShadowMenuPane::SShadowMenuPane(LStream* stream) : LPopupButton(stream) {
    *stream >> mMenuID;
}

void SShadowMenuPane::FinishCreateSelf() {
    LPopupButton::FinishCreateSelf();
    MirroredMenu::Init(*this, mMenuID);
}

void SShadowMenuPane::BroadcastValueMessage() {
    LPopupButton::BroadcastValueMessage();
    MirroredMenu::IssueItemCommand(*this, mMenuID, SInt16(GetValue()));
}

void SShadowMenuPane::UpdateCommands() {
    UpdateMenuController(this, mMenuID);
}
