#include "Platform/Framework/Controls/LPopupButton.h"

#include "Platform/Framework/Controls/UTextTraits.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include "Platform/Framework/Controls/PopupMenuChoice.h"
#include "Platform/Framework/LStream.h"

#include <algorithm>
#include <cstring>

LPopupButton::LPopupButton(LStream* stream) : LControl(stream) {
    stream->ReadPString(mTitle);
    SInt16 menuID = 0;
    SInt16 titleWidth = 0;
    *stream >> mTextTraitsID >> menuID >> titleWidth;
    mTitleWidth = SInt16(std::clamp<SInt32>(titleWidth, 0, mFrameSize.width));
    mMenu = PopupMenuChoice::Load(menuID);
    mMinValue = 1;
    mMaxValue = GetMaxValue();
    mValue = std::clamp(mValue, 1, std::max<SInt32>(1, mMaxValue));
}

void LPopupButton::SetMacMenuH(MenuRef menu) {
    mMenu = menu;
    mValue = std::clamp(mValue, 1, std::max<SInt32>(1, GetMaxValue()));
    Refresh();
}

SInt32 LPopupButton::GetMaxValue() const {
    return mMenu == nullptr ? 0 : CountMenuItems(mMenu);
}

StringPtr LPopupButton::GetDescriptor(Str255 outDescriptor) const {
    std::memcpy(outDescriptor, mTitle, size_t(mTitle[0]) + 1);
    return outDescriptor;
}

void LPopupButton::SetDescriptor(ConstStr255Param descriptor) {
    mTitle[0] = descriptor == nullptr ? 0 : descriptor[0];
    if (mTitle[0] > 0) std::memcpy(mTitle + 1, descriptor + 1, mTitle[0]);
    Refresh();
}

void LPopupButton::SetValue(SInt32 value) {
    const SInt32 before = mValue;
    LControl::SetValue(value);
    if (mValue != before) Refresh();
}

SInt16 LPopupButton::FindHotSpot(Point inPoint) const {
    const Rect button = PopupMenuChoice::ButtonRect(*this, mTitleWidth);
    return PtInRect(inPoint, &button) ? 1 : 0;
}

Boolean LPopupButton::TrackHotSpot(SInt16, Point, SInt16) {
    mPressed = true;
    if (FocusDraw()) DrawSelf();
    const SInt16 item = PopupMenuChoice::Choose(
        *this, mMenu, PopupMenuChoice::ButtonRect(*this, mTitleWidth), SInt16(mValue));
    mPressed = false;
    if (FocusDraw()) DrawSelf();
    if (item <= 0) return false;
    SetValue(item);
    return true;
}

void LPopupButton::DrawSelf() {
    PopupMenuChoice::Draw(*this, mTitle, mTextTraitsID, mTitleWidth, mMenu, SInt16(mValue),
                          mPressed);
}
