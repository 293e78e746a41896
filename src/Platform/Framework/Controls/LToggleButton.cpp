/*
 * Switches a value between its two ends on a click and draws the graphic that fits the value and
 * mPushed. HotSpotAction follows the mouse, and HotSpotResult changes the value through SetValue.
 */
#include "Platform/Framework/Controls/LToggleButton.h"

#include "Platform/Framework/Controls/ControlGraphic.h"
#include "Platform/Framework/LStream.h"

LToggleButton::LToggleButton(LStream* stream) : LControl(stream) {
    *stream >> mGraphicsType >> mOnID >> mOnClickID >> mOffID >> mOffClickID;
}

void LToggleButton::SetValue(SInt32 value) {
    const SInt32 before = mValue;
    LControl::SetValue(value);
    // Compares the stored value, not the argument, so a call that leaves mValue alone redraws
    // nothing.
    if (mValue != before) Refresh();
}

void LToggleButton::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    const SInt16 id = IsOn() ? (mPushed ? mOnClickID : mOnID) : (mPushed ? mOffClickID : mOffID);
    ControlGraphic::Draw(mGraphicsType, id, frame);
}

void LToggleButton::HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) {
    if (inCurrInside != inPrevInside) {
        mPushed = inCurrInside;
        if (FocusDraw()) DrawSelf();
    }
    LControl::HotSpotAction(inHotSpot, inCurrInside, inPrevInside);
}

void LToggleButton::HotSpotResult(SInt16) {
    // A value between the two ends counts as on, so it goes to the minimum.
    SetValue(IsOn() ? mMinValue : mMaxValue);
}
