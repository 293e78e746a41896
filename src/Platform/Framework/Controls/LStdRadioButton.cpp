/*
 * Keeps the value at 0 or 1 and announces only the step to on; a click sets 1 and cannot turn the
 * button off.
 */
#include "Platform/Framework/Controls/LStdRadioButton.h"

#include "Platform/Framework/Controls/ControlMark.h"
#include "Platform/Framework/Controls/ControlMessages.h"

LStdRadioButton::LStdRadioButton(LStream* stream) : LStdControl(stream) {
    mMinValue = 0;
    mMaxValue = 1;
    mValue = std::clamp(mValue, mMinValue, mMaxValue);
}

void LStdRadioButton::SetValue(SInt32 value) {
    const SInt32 before = mValue;
    LStdControl::SetValue(value);
    // Setting 1 on a button already on stays silent, so a listener doing so starts no loop.
    if (mValue == 1 && before != 1) BroadcastMessage(msg_ControlClicked, this);
}

void LStdRadioButton::DrawSelf() {
    ControlMark::Draw(*this, ControlTheme::Part::RadioButton, mTitle, mTextTraitsID, mPressed);
}

void LStdRadioButton::HotSpotResult(SInt16) {
    SetValue(1);
}
