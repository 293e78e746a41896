#pragma once
// A standard control: a control with a kind, a title in text traits and a reference value,
// drawn by itself with the desktop theme (LStdButton, LStdCheckBox, LStdRadioButton and
// LStdPopupMenu are its kinds). It redraws when its value, title or state changes.
//
// From a layout: the control's data (LControl), then the kind (16-bit), the text traits id
// (16-bit), the title (a length-byte string) and the reference value (32-bit).

#include "Platform/Framework/Controls/LControl.h"

class LStdControl : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("sctl");

    explicit LStdControl(LStream* stream);
    LStdControl(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value, SInt32 minValue,
                SInt32 maxValue, SInt16 kind, SInt16 textTraitsID, ConstStr255Param title,
                SInt32 refCon = 0);

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    void SetDescriptor(ConstStr255Param descriptor) override;
    void SetValue(SInt32 value) override;

    SInt16 GetKind() const { return mKind; }
    SInt16 GetTextTraitsID() const { return mTextTraitsID; }
    void SetTextTraitsID(SInt16 id);
    SInt32 GetRefCon() const { return mRefCon; }

    // Whether the control shows pressed (while a click is inside it).
    Boolean IsPressed() const { return mPressed; }

    void DrawSelf() override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;

protected:
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
    // Draws the pressed look at once (tracking shows it without waiting for an update).
    void SetPressed(Boolean pressed);

    SInt16 mKind = 0;
    SInt16 mTextTraitsID = 0;
    Str255 mTitle{};
    SInt32 mRefCon = 0;
    Boolean mPressed = false;
};
