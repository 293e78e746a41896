#pragma once
// A bevel button whose menu is a copy of a menu of the menu bar: its items are enabled, marked
// and titled like the menu bar's, and the item chosen sends its command to the target
// commander as the menu bar would. The menu's id is the pane's user constant.

#include "GUI/Application/Menus/SPseudoMenu.h"
#include "Platform/Framework/Controls/LBevelButton.h"

class SBevelMenuButton : public LBevelButton, public SPseudoMenu {
public:
    static constexpr ClassIDT class_ID = FourCC("Sbvm");

    explicit SBevelMenuButton(LStream* stream);

    SInt16 GetMenuID() const { return mMenuID; }

    void HotSpotResult(SInt16 inHotSpot) override;
    void UpdateCommands() override;

protected:
    void FinishCreateSelf() override;

private:
    SInt16 mMenuID = 0;
};
