/*
 * Keeps a value inside its range and turns mouse clicks into hot spot calls. Changes of value
 * funnel through SetValue, which broadcasts only when the pinned value differs from the old one;
 * the constructors pin it silently. ClickSelf finds a hot spot, tracks it and calls HotSpotResult
 * only if tracking succeeds.
 */
#include "Platform/Framework/Controls/LControl.h"

#include "Platform/Framework/LStream.h"

#include <algorithm>

void ReadControlInfo(LStream& stream, SControlInfo& info) {
    stream >> info.valueMessage >> info.value >> info.minValue >> info.maxValue;
}

LControl::LControl() = default;

LControl::LControl(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value, SInt32 minValue,
                   SInt32 maxValue)
    : LPane(paneInfo), mValueMessage(valueMessage), mMinValue(minValue),
      mMaxValue(std::max(minValue, maxValue)) {
    mValue = std::clamp(value, mMinValue, mMaxValue);
}

LControl::LControl(LStream* stream) : LPane(stream) {
    SControlInfo info{};
    ReadControlInfo(*stream, info);
    mValueMessage = info.valueMessage;
    // A layout whose maximum lies below its minimum has an empty range at the minimum.
    mMinValue = info.minValue;
    mMaxValue = std::max(info.minValue, info.maxValue);
    mValue = std::clamp(info.value, mMinValue, mMaxValue);
}

void LControl::SetValue(SInt32 value) {
    // The getters are virtual, so the upper bound is raised to the lower one here: std::clamp
    // needs an ordered range.
    value = std::clamp(value, GetMinValue(), std::max(GetMinValue(), GetMaxValue()));
    if (value == mValue) return;
    mValue = value;
    BroadcastValueMessage();
}

void LControl::SetMinValue(SInt32 minValue) {
    // The range moves before the value, since SetValue pins against it. With range 0 to 10 and
    // value 5, a minimum of 20 first makes the range 20 to 20, then SetValue(20) stores and
    // broadcasts 20.
    mMinValue = minValue;
    if (mMaxValue < minValue) mMaxValue = minValue;
    if (mValue < minValue) SetValue(minValue);
}

void LControl::SetMaxValue(SInt32 maxValue) {
    mMaxValue = maxValue;
    if (mMinValue > maxValue) mMinValue = maxValue;
    if (mValue > maxValue) SetValue(maxValue);
}

void LControl::BroadcastValueMessage() {
    if (mValueMessage == msg_Nothing) return;
    // Listeners get the address of this local copy, so it is valid only during the broadcast and
    // writing to it leaves mValue alone.
    SInt32 value = mValue;
    BroadcastMessage(mValueMessage, &value);
}

SInt16 LControl::FindHotSpot(Point inPoint) const {
    return LPane::PointInHotSpot(inPoint, 1) ? 1 : 0;
}

void LControl::HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean) {
    if (inCurrInside) DoTrackAction(inHotSpot, mValue);
}

void LControl::DoTrackAction(SInt16, SInt32) {}

void LControl::ClickSelf(const SMouseDownEvent& inMouseDown) {
    const SInt16 hotSpot = FindHotSpot(inMouseDown.whereLocal);
    if (hotSpot <= 0) return;
    FocusDraw();
    if (TrackHotSpot(hotSpot, inMouseDown.whereLocal, SInt16(inMouseDown.macEvent.modifiers)))
        HotSpotResult(hotSpot);
}
