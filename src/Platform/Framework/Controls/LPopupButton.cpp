#include "Platform/Framework/Controls/LPopupButton.h"

#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include "Platform/Framework/Controls/PopupMenuChoice.h"
#include "Platform/Framework/LStream.h"

#include <algorithm>
#include <cstring>

LPopupButton::LPopupButton(LStream* stream)
    : LControl(stream), LMenuController(static_cast<LControl&>(*this)) {
    stream->ReadPString(mTitle);
    SInt16 menuID = 0;
    SInt16 titleWidth = 0;
    *stream >> mTextTraitsID >> menuID >> titleWidth;
    mTitleWidth = SInt16(std::clamp<SInt32>(titleWidth, 0, mFrameSize.width));
    // Built from the layout, the popup has no listeners yet: the value is pinned quietly.
    const SInt32 value = mValue;
    LMenuController::SetMacMenuH(PopupMenuChoice::Load(menuID));
    mValue = std::clamp(value, 1, std::max<SInt32>(1, GetMaxValue()));
}

SInt32 LPopupButton::GetMaxValue() const {
    return GetMacMenuH() == nullptr ? 0 : CountMenuItems(GetMacMenuH());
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
        *this, GetMacMenuH(), PopupMenuChoice::ButtonRect(*this, mTitleWidth), SInt16(mValue));
    mPressed = false;
    if (FocusDraw()) DrawSelf();
    if (item <= 0) return false;
    SetValue(item);
    return true;
}

void LPopupButton::DrawSelf() {
    PopupMenuChoice::Draw(*this, mTitle, mTextTraitsID, mTitleWidth, GetMacMenuH(), SInt16(mValue),
                          mPressed);
}
