/*
 * Holds the title, text traits and pressed flag that the standard controls draw from. Changes of
 * value, title or state ask for a later redraw through Refresh, while a tracked click goes from
 * HotSpotAction to SetPressed, which draws at once. SetPressed calls the virtual DrawSelf, so a
 * subclass's own look also shows during tracking.
 */
#include "Platform/Framework/Controls/LStdControl.h"

#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/LStream.h"

#include <cstring>

LStdControl::LStdControl(LStream* stream) : LControl(stream) {
    *stream >> mKind >> mTextTraitsID;
    stream->ReadPString(mTitle);
    *stream >> mRefCon;
}

LStdControl::LStdControl(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value,
                         SInt32 minValue, SInt32 maxValue, SInt16 kind, SInt16 textTraitsID,
                         ConstStr255Param title, SInt32 refCon)
    : LControl(paneInfo, valueMessage, value, minValue, maxValue), mKind(kind),
      mTextTraitsID(textTraitsID), mRefCon(refCon) {
    // Named with its class because a virtual call made in a constructor does not reach a
    // subclass's override.
    LStdControl::SetDescriptor(title);
}

StringPtr LStdControl::GetDescriptor(Str255 outDescriptor) const {
    // The extra byte is the length byte: a 5-character title copies 6 bytes.
    std::memcpy(outDescriptor, mTitle, size_t(mTitle[0]) + 1);
    return outDescriptor;
}

void LStdControl::SetDescriptor(ConstStr255Param descriptor) {
    // A null descriptor gives an empty title.
    const UInt8 length = descriptor == nullptr ? 0 : descriptor[0];
    mTitle[0] = length;
    if (length > 0) std::memcpy(mTitle + 1, descriptor + 1, length);
    Refresh();
}

void LStdControl::SetValue(SInt32 value) {
    const SInt32 before = mValue;
    LControl::SetValue(value);
    // Compares what is stored, not what was asked for, so a call that leaves mValue as it was
    // causes no redraw.
    if (mValue != before) Refresh();
}

void LStdControl::SetTextTraitsID(SInt16 id) {
    mTextTraitsID = id;
    Refresh();
}

void LStdControl::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    state.pressed = mPressed && state.enabled;
    state.value = mValue;
    ControlTheme::Draw(ControlTheme::Part::PushButton, frame, state);
    ControlText::DrawLine(ControlText::Of(mTitle), frame, mTextTraitsID, teCenter,
                          state.enabled && state.active);
}

void LStdControl::HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) {
    // Acts only when the mouse crosses the edge, not on each call while it stays on one side.
    if (inCurrInside != inPrevInside) SetPressed(inCurrInside);
    LControl::HotSpotAction(inHotSpot, inCurrInside, inPrevInside);
}

void LStdControl::SetPressed(Boolean pressed) {
    if (mPressed == pressed) return;
    mPressed = pressed;
    if (FocusDraw()) DrawSelf();
}
