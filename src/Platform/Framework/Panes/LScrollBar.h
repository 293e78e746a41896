#pragma once
// A scroll bar pane: a value between a minimum and a maximum, shown by where its thumb sits in
// the track between two arrows. Horizontal when its frame is wider than tall.
//
// A click tracks the part hit: the arrows and the page areas repeat while the button stays
// down over them, the thumb follows the mouse. Each step of the tracking is DoTrackAction
// (the part and the value), which broadcasts msg_ScrollAction with an SScrollMessage; a
// scroller listens to it and scrolls. A change of the value broadcasts the bar's value message
// with the new value (SInt32*).
//
// The bar draws itself in plain QuickDraw unless a drawing procedure is installed (the control
// panes install the desktop theme's); the procedure gets the parts and states to draw.
//
// From a layout (class 'sbar'): the pane record, then the value message (32-bit) and the
// value, minimum and maximum (32-bit each).

#include "Platform/Controls/Controls.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/HIView/CarbonEvents.h"

#include <algorithm>

// The arrows' parts (20 and 21) are the little arrows' of the Carbon events.
enum : SInt16 {
    kControlPageUpPart = 22,
    kControlPageDownPart = 23,
};

class LScrollBar;

struct SScrollMessage {
    LScrollBar* scrollBar;
    SInt16 hotSpot;
    SInt32 value;
};

constexpr MessageT msg_ScrollAction = FourCC("sact");

// A scroll bar's parts (local coordinates) and state as they are to be drawn.
struct SScrollBarLook {
    Rect less;  // the arrow to the minimum (top or left)
    Rect track; // between the arrows
    Rect more;  // the arrow to the maximum
    Rect thumb; // empty when there is no range or the bar is disabled
    bool horizontal = false;
    bool enabled = true; // enabled and with a range to scroll
    bool active = true;
    SInt16 pressedPart = 0; // the hot spot held down under the mouse, 0 for none
};

// Draws the bar into the port the bar focused; false leaves it to the plain look.
using ScrollBarDrawProc = bool (*)(const SScrollBarLook& look);

class LScrollBar : public LPane, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("sbar");

    LScrollBar(const SPaneInfo& info, MessageT valueMessage, SInt32 value, SInt32 minValue,
               SInt32 maxValue);
    explicit LScrollBar(LStream* stream);

    SInt32 GetValue() const override { return mValue; }
    // Kept between the minimum and the maximum; broadcasts the value message when it changes.
    void SetValue(SInt32 value) override;
    void IncrementValue(SInt32 delta) {
        SetValue(SInt32(std::clamp<SInt64>(SInt64(mValue) + delta, mMinValue, mMaxValue)));
    }
    SInt32 GetMinValue() const { return mMinValue; }
    SInt32 GetMaxValue() const { return mMaxValue; }
    // The maximum is at least the minimum; the value moves inside the new range.
    void SetMinValue(SInt32 minValue);
    void SetMaxValue(SInt32 maxValue);
    MessageT GetValueMessage() const { return mValueMessage; }
    Boolean IsHorizontal() const { return mFrameSize.width > mFrameSize.height; }

    virtual void DoTrackAction(SInt16 hotSpot, SInt32 value);

    SInt16 FindHotSpot(Point inPoint) const override;
    Boolean PointInHotSpot(Point inPoint, SInt16 inHotSpot) const override;
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    void DrawSelf() override;

    // The parts in local coordinates (for drawing and tests).
    void CalcPartRects(Rect& outLess, Rect& outTrack, Rect& outMore, Rect& outThumb) const;
    // What DrawSelf draws.
    SScrollBarLook GetLook() const;
    SInt16 GetPressedPart() const { return mPressedPart; }

    // The drawing procedure of every scroll bar (null: the plain look).
    static void SetDrawProc(ScrollBarDrawProc proc) { sDrawProc = proc; }
    static ScrollBarDrawProc GetDrawProc() { return sDrawProc; }

protected:
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }

    // The value the thumb stands for when its leading edge is at the offset along the track.
    SInt32 ValueForThumbOffset(SInt32 offset) const;

    MessageT mValueMessage = 0;
    SInt32 mValue = 0;
    SInt32 mMinValue = 0;
    SInt32 mMaxValue = 0;

private:
    // Shows the part pressed (0: none) at once, as tracking leaves no time for updates.
    void SetPressedPart(SInt16 part);
    void DrawPlain(const SScrollBarLook& look);

    SInt16 mPressedPart = 0;
    static ScrollBarDrawProc sDrawProc;
};
