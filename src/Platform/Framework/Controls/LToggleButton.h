#pragma once
// A picture button with two states: a click that ends inside turns it from off (its minimum)
// to on (its maximum) and back, showing its on or off graphic, and the click graphic of the
// state it is in while the mouse is held inside.
//
// From a layout: the control's data, then the graphics type (as for LButton) and the on,
// on-click, off and off-click graphic ids (16-bit each).

#include "Platform/Framework/Controls/LControl.h"

class LToggleButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("tggb");

    explicit LToggleButton(LStream* stream);

    void SetValue(SInt32 value) override;
    void DrawSelf() override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    void HotSpotResult(SInt16 inHotSpot) override;

protected:
    Boolean IsOn() const { return mValue != mMinValue; }

    ResType mGraphicsType = FourCharCode('PICT');
    SInt16 mOnID = 0;
    SInt16 mOnClickID = 0;
    SInt16 mOffID = 0;
    SInt16 mOffClickID = 0;
    Boolean mPushed = false;
};
