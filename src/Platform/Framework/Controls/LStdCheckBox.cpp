#include "Platform/Framework/Controls/LStdCheckBox.h"

#include "Platform/Framework/Controls/ControlMark.h"

LStdCheckBox::LStdCheckBox(LStream* stream) : LStdControl(stream) {
    // A check box is off, on or mixed whatever range its layout gives.
    mMinValue = 0;
    mMaxValue = 2;
    mValue = std::clamp(mValue, mMinValue, mMaxValue);
}

void LStdCheckBox::DrawSelf() {
    ControlMark::Draw(*this, ControlTheme::Part::CheckBox, mTitle, mTextTraitsID, mPressed);
}

void LStdCheckBox::HotSpotResult(SInt16) {
    SetValue(mValue == 0 ? 1 : 0);
}
