#include "GUI/Utility/SEditIntegerField.h"

#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Text/TextUtils.h"

#include <algorithm>

namespace {

constexpr UInt8 kMostDigits = 15;

} // namespace

SEditIntegerField::SEditIntegerField(SInt32 start, LEditText* field, LControl* spinner)
    : mStart(start), mEdit(start), mField(field), mSpinner(spinner) {
    OnRevert();
}

void SEditIntegerField::GetEditDimension() {
    mValid = false;
    if (mField == nullptr) return;
    Str255 text;
    mField->GetDescriptor(text);
    text[0] = std::min(text[0], kMostDigits);
    StringToNum(text, &mEdit);
    mValid = true;
}

void SEditIntegerField::SetEditDimension(SInt32 value) {
    if (mValid && value == mEdit) return;
    mValid = true;
    mEdit = value;
    if (mField == nullptr) return;
    Str255 text;
    NumToString(value, text);
    mField->SetDescriptor(text);
    mField->Draw(nullptr);
    mField->DontRefresh();
}

void SEditIntegerField::OnFieldEdited() {
    GetEditDimension();
    if (!mValid || mSpinner == nullptr) return;
    if (mEdit < mSpinner->GetMinValue() || mEdit > mSpinner->GetMaxValue())
        mValid = false;
    else
        SetSpinnerQuietly(mEdit);
}

void SEditIntegerField::OnFieldChanged() {
    if (mSpinner != nullptr) SetEditDimension(mSpinner->GetValue());
}

void SEditIntegerField::OnRevert() {
    SetEditDimension(mStart);
    if (mSpinner != nullptr) SetSpinnerQuietly(mStart);
}

void SEditIntegerField::OnClampValue() {
    GetEditDimension();
    if (mSpinner == nullptr || !mValid) return;
    if (mEdit < mSpinner->GetMinValue())
        SetEditDimension(mSpinner->GetMinValue());
    else if (mEdit > mSpinner->GetMaxValue())
        SetEditDimension(mSpinner->GetMaxValue());
}

void SEditIntegerField::SetSpinnerQuietly(SInt32 value) {
    LControl* spinner = mSpinner;
    mSpinner = nullptr;
    spinner->SetValue(value);
    mSpinner = spinner;
}
