#pragma once
// A popup button: a button showing the current item of its menu; a click pops the menu up
// over the button and makes the item chosen the value (and so broadcasts the value message).
// The value is the current item; the range is 1 to the menu's items as they are now, so items
// appended to the menu can be chosen at once.
//
// From a layout: the control's data (its minimum and maximum are not used), then the title
// (a length-byte string, drawn left of the button in the title width), the text traits id,
// the id of the menu ('MENU') and the title width (16-bit each). A menu id without a menu
// leaves an empty popup. The menu is the popup's menu controller's.

#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LMenuController.h"
#include "Platform/Menus/Menus.h"

class LPopupButton : public LControl, public LMenuController {
public:
    static constexpr ClassIDT class_ID = FourCC("popb");

    explicit LPopupButton(LStream* stream);

    // 1, or 0 for a popup that may show no item.
    SInt32 GetMinValue() const override { return mMayShowNoItem ? 0 : 1; }
    // Lets the value be 0: the popup shows no item (a value that none of its items stands for).
    void SetMayShowNoItem(bool may) { mMayShowNoItem = may; }
    SInt32 GetMaxValue() const override;

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    void SetDescriptor(ConstStr255Param descriptor) override;
    void SetValue(SInt32 value) override;

    SInt16 FindHotSpot(Point inPoint) const override;
    Boolean TrackHotSpot(SInt16 inHotSpot, Point inPoint, SInt16 inModifiers) override;
    void DrawSelf() override;

protected:
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }

private:
    Str255 mTitle{};
    SInt16 mTextTraitsID = 0;
    SInt16 mTitleWidth = 0;
    Boolean mPressed = false;
    bool mMayShowNoItem = false;
};
