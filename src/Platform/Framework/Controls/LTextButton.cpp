/*
 * Keeps a title and an on/off value, and draws the title in a style picked by that value. A click
 * reaches HotSpotResult, which goes through SetValue, where redrawing and broadcasting are
 * decided.
 */
#include "Platform/Framework/Controls/LTextButton.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDText.h"

#include <algorithm>
#include <cstring>

LTextButton::LTextButton(LStream* stream) : LControl(stream) {
    stream->ReadPString(mTitle);
    *stream >> mTextTraitsID >> mSelectedStyle;
    // The range is 0 to 1 whatever the layout gave.
    mMinValue = 0;
    mMaxValue = 1;
    mValue = std::clamp(mValue, 0, 1);
}

StringPtr LTextButton::GetDescriptor(Str255 outDescriptor) const {
    // One byte more than the length, for the length byte itself.
    std::memcpy(outDescriptor, mTitle, size_t(mTitle[0]) + 1);
    return outDescriptor;
}

void LTextButton::SetDescriptor(ConstStr255Param descriptor) {
    // A null descriptor gives an empty title.
    mTitle[0] = descriptor == nullptr ? 0 : descriptor[0];
    if (mTitle[0] > 0) std::memcpy(mTitle + 1, descriptor + 1, mTitle[0]);
    Refresh();
}

void LTextButton::SetValue(SInt32 value) {
    const SInt32 before = mValue;
    LControl::SetValue(value);
    if (mValue == before) return;
    Refresh();
    // Sent only on the change from 0 to 1; turning off sends no msg_ControlClicked here.
    if (mValue == 1) BroadcastMessage(msg_ControlClicked, this);
}

void LTextButton::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    EraseRect(&frame);
    TextTraitsRecord traits = UTextTraits::LoadTextTraits(mTextTraitsID);
    if (mValue == 1) traits.style = mSelectedStyle;
    if (!IsEnabled()) traits.color = {0x8000, 0x8000, 0x8000};
    const SInt16 justification = UTextTraits::SetPortTextTraits(traits);
    // Measured after the traits are set, because StringWidth uses the port's current font and
    // style.
    const SInt16 width = StringWidth(mTitle);
    FontInfo info;
    GetFontInfo(&info);
    SInt16 h = frame.left;
    // With left 10, right 110 and a width of 40, the text starts at 10 + 60 / 2 = 40.
    if (justification == teCenter) h = SInt16(frame.left + (frame.right - frame.left - width) / 2);
    if (justification == teFlushRight) h = SInt16(frame.right - width);
    MoveTo(h, SInt16(frame.top + info.ascent));
    DrawString(mTitle);
}

void LTextButton::HotSpotResult(SInt16) {
    // A click on a button already on changes nothing, as SetValue returns early.
    SetValue(1);
}
