#pragma once
// A standard popup menu: a title at the left and a button showing the current item of its
// menu; a click pops the menu up over the button and makes the item chosen the value.
// The value is the current item (1 to the number of items).
//
// From a layout: the data of a standard control, where the minimum is the id of the menu
// ('MENU') and the maximum is the width given to the title. A menu id without a menu leaves an
// empty popup (a layout names what it likes).

#include "Platform/Framework/Controls/LStdControl.h"
#include "Platform/Menus/Menus.h"

class LStdPopupMenu : public LStdControl {
public:
    static constexpr ClassIDT class_ID = FourCC("popm");

    explicit LStdPopupMenu(LStream* stream);

    MenuRef GetMacMenuH() const { return mMenu; }
    SInt16 GetMenuID() const { return mMenuID; }
    // The range follows the menu's items as they are now.
    SInt32 GetMinValue() const override { return 1; }
    SInt32 GetMaxValue() const override;

    SInt16 FindHotSpot(Point inPoint) const override;
    Boolean TrackHotSpot(SInt16 inHotSpot, Point inPoint, SInt16 inModifiers) override;
    void DrawSelf() override;

private:
    SInt16 mMenuID = 0;
    SInt16 mTitleWidth = 0;
    MenuRef mMenu = nullptr;
};
