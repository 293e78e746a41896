#pragma once
// The base of the program's own controls: a control that draws itself again whenever it is
// activated, deactivated, enabled or disabled, and the colours of the program's buttons.

#include "Platform/Framework/Controls/LControl.h"

class SControl : public LControl {
public:
    explicit SControl(LStream* stream) : LControl(stream) {}
    SControl(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value, SInt32 minValue,
             SInt32 maxValue)
        : LControl(paneInfo, valueMessage, value, minValue, maxValue) {}

    // The inner frame of a button at rest or disabled, the inner frame of a pressed button and
    // the fill of a pressed button.
    static const RGBColor sNormalFrameColor;
    static const RGBColor sPartFrameColor;
    static const RGBColor sPartHiliteColor;

protected:
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
};
