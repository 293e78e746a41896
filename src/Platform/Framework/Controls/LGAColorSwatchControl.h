#pragma once
// A colour swatch: a bevel button showing a colour. Pressed while the mouse is held inside it;
// the click ends in DoneTracking, which here only lets the button go (a subclass asks the user
// for a colour there). Setting the colour redraws the swatch and broadcasts the value message
// with a pointer to the new colour (RGBColor*).
//
// From a layout (class 'gcsw'): the control's data (LControl), then the colour (three 16-bit
// components) and the title (a length-byte string).

#include "Platform/Framework/Controls/LControl.h"

class LGAColorSwatchControl : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("gcsw");

    explicit LGAColorSwatchControl(LStream* stream);
    LGAColorSwatchControl(const SPaneInfo& paneInfo, const SControlInfo& controlInfo,
                          const RGBColor& color, ConstStr255Param title);

    virtual void SetSwatchColor(const RGBColor& color);
    void GetSwatchColor(RGBColor& outColor) const { outColor = mSwatchColor; }
    const RGBColor& GetSwatchColor() const { return mSwatchColor; }

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    void SetDescriptor(ConstStr255Param descriptor) override;

    Boolean IsPushed() const { return mPushed; }
    void SetPushedState(Boolean pushed);

    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void DrawSelf() override;

protected:
    // The click tracked: goodTrack when it was let go inside the hot spot.
    virtual void DoneTracking(SInt16 hotSpot, Boolean goodTrack);
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }

    RGBColor mSwatchColor{0, 0, 0};
    Str255 mTitle{};
    Boolean mPushed = false;
};
