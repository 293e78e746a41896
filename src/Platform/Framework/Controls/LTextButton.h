#pragma once
// A text that works as a button of a radio group: a click that ends inside turns it on, and
// while on it shows its text in its selected style. Turning on broadcasts msg_ControlClicked
// with the button (so its radio group turns the others off) as a radio button does.
//
// From a layout: the control's data, then the title (a length-byte string), the text traits
// id and the selected style (16-bit each).

#include "Platform/Framework/Controls/LControl.h"

class LTextButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("txbt");

    explicit LTextButton(LStream* stream);

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    void SetDescriptor(ConstStr255Param descriptor) override;
    void SetValue(SInt32 value) override;

    void DrawSelf() override;
    void HotSpotResult(SInt16 inHotSpot) override;

protected:
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }

    Str255 mTitle{};
    SInt16 mTextTraitsID = 0;
    SInt16 mSelectedStyle = 0;
};
