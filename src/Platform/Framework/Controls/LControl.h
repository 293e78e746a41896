#pragma once
// A control pane: a value between a minimum and a maximum, numbered hot spots that a click
// tracks, and a value message that it broadcasts to its listeners whenever its value changes
// (the message's parameter points to the new 32-bit value). A value message of msg_Nothing is
// not broadcast.
//
// A click finds the hot spot under the mouse and tracks it while the button is down; while
// the mouse is inside, DoTrackAction runs on every pass (what repeats while held, as arrows of
// a scroll bar do); released inside, HotSpotResult says what the click did.
//
// From a layout: the pane record, then the value message, value, minimum and maximum (32-bit
// each).

#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/Panes/LPane.h"

struct SControlInfo {
    MessageT valueMessage;
    SInt32 value;
    SInt32 minValue;
    SInt32 maxValue;
};

void ReadControlInfo(LStream& stream, SControlInfo& info);

class LControl : public LPane, public LBroadcaster {
public:
    LControl();
    LControl(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value, SInt32 minValue,
             SInt32 maxValue);
    explicit LControl(LStream* stream);

    MessageT GetValueMessage() const { return mValueMessage; }
    void SetValueMessage(MessageT message) { mValueMessage = message; }

    SInt32 GetValue() const override { return mValue; }
    // Pins the value to the range; when it changes, broadcasts the value message.
    void SetValue(SInt32 value) override;
    void IncrementValue(SInt32 delta) { SetValue(mValue + delta); }
    virtual SInt32 GetMinValue() const { return mMinValue; }
    virtual SInt32 GetMaxValue() const { return mMaxValue; }
    // A new end of the range; the value is pinned into it (and broadcast when that moves it).
    virtual void SetMinValue(SInt32 minValue);
    virtual void SetMaxValue(SInt32 maxValue);

    virtual void BroadcastValueMessage();

    // The part the point (local) is in: 1 inside the frame here, 0 outside.
    SInt16 FindHotSpot(Point inPoint) const override;
    void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) override;
    // What repeats while the mouse is held inside a hot spot; nothing here.
    virtual void DoTrackAction(SInt16 inHotSpot, SInt32 inValue);

protected:
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;

    MessageT mValueMessage = msg_Nothing;
    SInt32 mValue = 0;
    SInt32 mMinValue = 0;
    SInt32 mMaxValue = 0;
};
