#pragma once
// A popup button whose menu is a copy of a menu of the menu bar: its items are enabled, marked
// and titled like the menu bar's, and the item chosen sends its command to the target
// commander as the menu bar would.
//
// From a layout: the popup button's data (LPopupButton), then the id of the menu bar's menu
// (16-bit).

#include "GUI/Application/Menus/SPseudoMenu.h"
#include "Platform/Framework/Controls/LPopupButton.h"

class SShadowMenuPane : public LPopupButton, public SPseudoMenu {
public:
    static constexpr ClassIDT class_ID = FourCC("Sshm");

    explicit SShadowMenuPane(LStream* stream);

    SInt16 GetMenuID() const { return mMenuID; }

    void BroadcastValueMessage() override;
    void UpdateCommands() override;

protected:
    void FinishCreateSelf() override;

private:
    SInt16 mMenuID = 0;
};
