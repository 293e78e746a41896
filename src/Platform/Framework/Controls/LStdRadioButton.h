#pragma once
// A standard radio button: its round mark and title; a click that ends inside turns it on.
// Turning on broadcasts msg_ControlClicked with the button, so that the radio group it
// belongs to turns the others off.

#include "Platform/Framework/Controls/LStdControl.h"

class LStdRadioButton : public LStdControl {
public:
    static constexpr ClassIDT class_ID = FourCC("rdbt");

    explicit LStdRadioButton(LStream* stream);

    void SetValue(SInt32 value) override;
    void DrawSelf() override;
    void HotSpotResult(SInt16 inHotSpot) override;
};
