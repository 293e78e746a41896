#include "GUI/Utility/SEditDimensionField.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Toolbox/MNumFormatString.h"
#include "Toolbox/MNumberParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr UInt8 kPeriod = 0x2E;

// The factor cut to a whole number, as the spinner conversions divide by it; a factor below 1
// counts as 1 so that the division stays defined.
SInt64 WholeFactor(double factor) {
    const double whole = std::trunc(factor);
    return whole >= 1 && whole <= 65536 ? SInt64(whole) : 1;
}

SInt32 ToSInt32(SInt64 value) {
    return SInt32(std::clamp<SInt64>(value, INT32_MIN, INT32_MAX));
}

} // namespace

EKeyStatus FloatField(const EventRecord& keyEvent) {
    const EKeyStatus status = UKeyFilters::IntegerField(keyEvent);
    if (status == keyStatus_Reject && UInt8(keyEvent.message & charCodeMask) == kPeriod)
        return keyStatus_Input;
    return status;
}

SEditDimensionField::SEditDimensionField(UInt16 start, double factor, const MNumberParts& parts,
                                         const MNumFormatString& format, LEditText* field,
                                         LControl* spinner)
    : mStart(start), mEdit(start), mParts(parts), mFormat(format), mFactor(factor), mField(field),
      mSpinner(spinner) {
    if (mField != nullptr) mField->SetKeyFilter(FloatField);
    if (mSpinner != nullptr) {
        mSpinner->SetUserCon(10);
        mSpinner->SetMaxValue(DimensionToSpin(kMaxDimension));
    }
    OnRevert();
}

bool SEditDimensionField::DoubleToDimension(UInt16& dimension, double x) {
    const double y = x * mFactor + 0.5;
    // Tested before converting: negative, too large and not-a-number values have no dimension.
    if (!(y >= 0 && y < 65536)) return false;
    dimension = UInt16(y);
    return true;
}

double SEditDimensionField::DimensionToDouble(UInt16 dimension) {
    return dimension / mFactor;
}

bool SEditDimensionField::StringToDimension(UInt16& dimension, const unsigned char* text) {
    Float80 x80;
    const FormatResultType result = mFormat.StringToExtended(text, mParts, x80);
    if (result != fFormatOK && result != fBestGuess) return false;
    double x = 0;
    MNumFormatString::ExtendedToDouble(x80, x);
    return DoubleToDimension(dimension, x);
}

void SEditDimensionField::DimensionToString(Str255 text, UInt16 dimension) {
    Float80 x80;
    MNumFormatString::DoubleToExtended(DimensionToDouble(dimension), x80);
    text[0] = 0;
    if (mFormat.ExtendedToString(x80, mParts, text) != fFormatOK) text[0] = 0;
}

SInt32 SEditDimensionField::DimensionToSpin(UInt16 dimension) {
    const SInt32 steps = mSpinner != nullptr ? mSpinner->GetUserCon() : 0;
    if (steps == 0) return dimension;
    const SInt64 whole = WholeFactor(mFactor);
    return ToSInt32((SInt64(dimension) * steps + whole / 2) / whole);
}

UInt16 SEditDimensionField::SpinToDimension(SInt32 spin) {
    const SInt32 steps = mSpinner != nullptr ? mSpinner->GetUserCon() : 0;
    if (steps == 0) return UInt16(spin);
    return UInt16((SInt64(spin) * WholeFactor(mFactor) + steps / 2) / steps);
}

UInt16 SEditDimensionField::GetDimension() {
    return mValid ? mEdit : mStart;
}

void SEditDimensionField::SetDimension(UInt16 dimension) {
    SetEditDimension(dimension);
    if (mSpinner != nullptr) SetSpinnerQuietly(DimensionToSpin(dimension));
}

UInt16 SEditDimensionField::GetMinDimension() {
    return mSpinner != nullptr ? SpinToDimension(mSpinner->GetMinValue()) : 1;
}

UInt16 SEditDimensionField::GetMaxDimension() {
    return mSpinner != nullptr ? SpinToDimension(mSpinner->GetMaxValue()) : kMaxDimension;
}

void SEditDimensionField::OnFieldEdited() {
    GetEditDimension();
    if (!mValid || mSpinner == nullptr) return;
    const SInt32 spin = DimensionToSpin(mEdit);
    if (spin < mSpinner->GetMinValue() || spin > mSpinner->GetMaxValue())
        mValid = false;
    else
        SetSpinnerQuietly(spin);
}

void SEditDimensionField::OnFieldChanged() {
    if (mSpinner != nullptr) SetEditDimension(SpinToDimension(mSpinner->GetValue()));
}

void SEditDimensionField::OnRevert() {
    SetDimension(mStart);
}

void SEditDimensionField::GetText(char* buffer, SInt32 bufferSize, SInt32& length) {
    length = 0;
    if (buffer == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        return;
    }
    if (mField == nullptr) return;
    const std::string& text = mField->GetText();
    length = SInt32(text.size());
    std::memcpy(buffer, text.data(), size_t(std::clamp<SInt32>(length, 0, bufferSize)));
}

bool SEditDimensionField::FieldHasChanged() {
    return !(mValid && GetDimension() == mStart);
}

void SEditDimensionField::TargetField() {
    if (mField == nullptr) return;
    mField->SetSelection(0, 32767);
    LCommander::SwitchTarget(mField);
}

void SEditDimensionField::GetEditDimension() {
    mValid = false;
    if (mField == nullptr) return;
    Str255 text;
    mField->GetDescriptor(text);
    mValid = StringToDimension(mEdit, text);
}

void SEditDimensionField::SetEditDimension(UInt16 dimension) {
    if (mValid && dimension == mEdit) return;
    mValid = true;
    mEdit = dimension;
    if (mField == nullptr) return;
    Str255 text;
    DimensionToString(text, dimension);
    mField->SetDescriptor(text);
    mField->Draw(nullptr);
    mField->DontRefresh();
}

void SEditDimensionField::SetSpinnerQuietly(SInt32 value) {
    LControl* spinner = mSpinner;
    mSpinner = nullptr;
    spinner->SetValue(value);
    mSpinner = spinner;
}
