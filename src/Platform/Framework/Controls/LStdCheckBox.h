#pragma once
// A standard check box: its mark and title; a click that ends inside turns it off when it is
// on or mixed and on when it is off.

#include "Platform/Framework/Controls/LStdControl.h"

class LStdCheckBox : public LStdControl {
public:
    static constexpr ClassIDT class_ID = FourCC("cbox");

    explicit LStdCheckBox(LStream* stream);

    void DrawSelf() override;
    void HotSpotResult(SInt16 inHotSpot) override;
};
