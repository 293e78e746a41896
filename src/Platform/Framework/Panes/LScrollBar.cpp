/*
 * Turns a range and a value into arrow, track and thumb rectangles, and turns mouse positions back
 * into parts and values. CalcPartRects is the shared source of that geometry, so hit testing,
 * dragging and drawing agree. A click doesn't set the value itself: ClickSelf broadcasts
 * msg_ScrollAction, and the thumb moves once a listener calls SetValue, which in turn broadcasts
 * mValueMessage. The methods here keep the value between the minimum and the maximum.
 */
#include "Platform/Framework/Panes/LScrollBar.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/LStream.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

namespace {

// Ticks between the steps of an arrow or page area held down.
constexpr UInt32 kRepeatTicks = 3;

constexpr RGBColor kTrackColor{0xE000, 0xE000, 0xE000};
constexpr RGBColor kArrowColor{0xC800, 0xC800, 0xC800};
constexpr RGBColor kThumbColor{0x8000, 0x8000, 0x8000};
constexpr RGBColor kEdgeColor{0x6000, 0x6000, 0x6000};

void Fill(const Rect& r, const RGBColor& color) {
    if (EmptyRect(&r)) return;
    RGBForeColor(&color);
    PaintRect(&r);
}

} // namespace

ScrollBarDrawProc LScrollBar::sDrawProc = nullptr;

LScrollBar::LScrollBar(const SPaneInfo& info, MessageT valueMessage, SInt32 value, SInt32 minValue,
                       SInt32 maxValue)
    : LPane(info), mValueMessage(valueMessage), mMinValue(minValue),
      mMaxValue(std::max(minValue, maxValue)) {
    // The maximum was raised to at least the minimum first, because std::clamp needs ordered
    // bounds.
    mValue = std::clamp(value, mMinValue, mMaxValue);
}

LScrollBar::LScrollBar(LStream* stream) : LPane(stream) {
    SInt32 value = 0, minValue = 0, maxValue = 0;
    *stream >> mValueMessage >> value >> minValue >> maxValue;
    mMinValue = minValue;
    mMaxValue = std::max(minValue, maxValue);
    mValue = std::clamp(value, mMinValue, mMaxValue);
}

void LScrollBar::SetValue(SInt32 value) {
    value = std::clamp(value, mMinValue, mMaxValue);
    // Compared after clamping, so pushing past an end already reached neither redraws nor
    // broadcasts.
    if (value == mValue) return;
    mValue = value;
    Refresh();
    BroadcastMessage(mValueMessage, &value);
}

void LScrollBar::SetMinValue(SInt32 minValue) {
    mMinValue = minValue;
    mMaxValue = std::max(mMaxValue, minValue);
    // Brings the value into the new range, telling listeners if it moves: value 20 becomes 30
    // under a minimum of 30. The Refresh that follows covers the other case, where the value stays
    // but the thumb's place changes with the range.
    SetValue(mValue);
    Refresh();
}

void LScrollBar::SetMaxValue(SInt32 maxValue) {
    mMaxValue = std::max(maxValue, mMinValue);
    SetValue(mValue);
    Refresh();
}

void LScrollBar::DoTrackAction(SInt16 hotSpot, SInt32 value) {
    SScrollMessage message{this, hotSpot, value};
    BroadcastMessage(msg_ScrollAction, &message);
}

void LScrollBar::CalcPartRects(Rect& outLess, Rect& outTrack, Rect& outMore, Rect& outThumb) const {
    Rect frame;
    CalcLocalFrameRect(frame);
    const bool horizontal = IsHorizontal();
    const SInt16 start = horizontal ? frame.left : frame.top;
    const SInt16 end = horizontal ? frame.right : frame.bottom;
    const SInt16 thick =
        horizontal ? SInt16(frame.bottom - frame.top) : SInt16(frame.right - frame.left);
    // Arrows are square until the bar gets too short: 20 long and 16 thick gives two arrows of 10,
    // leaving no track and so no thumb.
    const SInt16 arrow = std::min<SInt16>(thick, SInt16((end - start) / 2));
    auto span = [&](SInt32 from, SInt32 to) {
        return horizontal ? Rect{frame.top, SInt16(from), frame.bottom, SInt16(to)}
                          : Rect{SInt16(from), frame.left, SInt16(to), frame.right};
    };
    outLess = span(start, start + arrow);
    outMore = span(end - arrow, end);
    outTrack = span(start + arrow, end - arrow);
    const SInt32 track = std::max(0, end - start - 2 * arrow);
    const SInt32 thumb = std::min<SInt32>(thick, track);
    if (mMaxValue <= mMinValue || thumb <= 0 || !IsEnabled()) {
        outThumb = {0, 0, 0, 0};
        return;
    }
    // On a bar 116 long and 16 thick starting at 0, the track is 84 and the thumb can travel 68;
    // value 50 of 0 to 100 puts it at 16 + 34 = 50.
    const SInt32 at =
        start + arrow +
        SInt32((SInt64(track - thumb) * (mValue - mMinValue)) / (mMaxValue - mMinValue));
    outThumb = span(at, at + thumb);
}

SInt32 LScrollBar::ValueForThumbOffset(SInt32 offset) const {
    Rect less, track, more, thumb;
    CalcPartRects(less, track, more, thumb);
    const SInt32 length = IsHorizontal() ? track.right - track.left : track.bottom - track.top;
    const SInt32 thumbLength = IsHorizontal() ? thumb.right - thumb.left : thumb.bottom - thumb.top;
    const SInt32 travel = length - thumbLength;
    if (travel <= 0) return mMinValue;
    offset = std::clamp<SInt32>(offset, 0, travel);
    // Adding half the travel rounds to the nearest value: with travel 68 and range 0 to 100,
    // offset 33 gives 3334 / 68 = 49, where 3300 / 68 would truncate to 48.
    return SInt32(mMinValue +
                  (SInt64(offset) * (SInt64(mMaxValue) - mMinValue) + travel / 2) / travel);
}

SInt16 LScrollBar::FindHotSpot(Point inPoint) const {
    Rect less, track, more, thumb;
    CalcPartRects(less, track, more, thumb);
    if (PtInRect(inPoint, &less)) return kControlUpButtonPart;
    if (PtInRect(inPoint, &more)) return kControlDownButtonPart;
    if (EmptyRect(&thumb)) return 0;
    if (PtInRect(inPoint, &thumb)) return kControlIndicatorPart;
    if (!PtInRect(inPoint, &track)) return 0;
    const bool before = IsHorizontal() ? inPoint.h < thumb.left : inPoint.v < thumb.top;
    return before ? kControlPageUpPart : kControlPageDownPart;
}

Boolean LScrollBar::PointInHotSpot(Point inPoint, SInt16 inHotSpot) const {
    return FindHotSpot(inPoint) == inHotSpot;
}

void LScrollBar::ClickSelf(const SMouseDownEvent& inMouseDown) {
    if (!IsEnabled() || mMaxValue <= mMinValue) return;
    const SInt16 part = FindHotSpot(inMouseDown.whereLocal);
    if (part == 0) return;
    SetPressedPart(part);
    if (part == kControlIndicatorPart) {
        // The thumb follows the mouse, keeping where it was grabbed.
        Rect less, track, more, thumb;
        CalcPartRects(less, track, more, thumb);
        const bool horizontal = IsHorizontal();
        // The distance from the thumb's leading edge to the mouse; subtracting it below keeps the
        // thumb from jumping to the pointer at the first move.
        const SInt32 grab = horizontal ? inMouseDown.whereLocal.h - thumb.left
                                       : inMouseDown.whereLocal.v - thumb.top;
        const SInt32 trackStart = horizontal ? track.left : track.top;
        while (WaitMouseUp()) {
            EventsWaitForActivity(1);
            Point now;
            // Focused again on each pass because GetMouse answers in the current port's
            // coordinates, and a listener may have changed the port or its origin.
            FocusDraw();
            GetMouse(&now);
            const SInt32 value =
                ValueForThumbOffset((horizontal ? now.h : now.v) - grab - trackStart);
            if (value != mValue) DoTrackAction(part, value);
        }
        SetPressedPart(0);
        return;
    }
    // Arrows and page areas: one step now, more while the button stays down over the part.
    DoTrackAction(part, mValue);
    // The first repeat waits 12 ticks, so a short click gives one step; later ones come at least 3
    // ticks apart.
    UInt32 next = TickCount() + kRepeatTicks * 4;
    while (WaitMouseUp()) {
        EventsWaitForActivity(1);
        if (TickCount() < next) continue;
        next = TickCount() + kRepeatTicks;
        Point now;
        FocusDraw();
        GetMouse(&now);
        // The thumb is located afresh, so paging stops once it reaches the mouse. Sliding off the
        // part pauses the steps without ending the tracking.
        const bool inside = FindHotSpot(now) == part;
        SetPressedPart(inside ? part : 0);
        if (inside) DoTrackAction(part, mValue);
    }
    SetPressedPart(0);
}

void LScrollBar::SetPressedPart(SInt16 part) {
    if (part == mPressedPart) return;
    mPressedPart = part;
    // Draws the whole pane at once, since ClickSelf keeps control until the button is released.
    Draw(nullptr);
}

SScrollBarLook LScrollBar::GetLook() const {
    SScrollBarLook look;
    CalcPartRects(look.less, look.track, look.more, look.thumb);
    look.horizontal = IsHorizontal();
    look.enabled = IsEnabled() && mMaxValue > mMinValue;
    look.active = IsActive();
    look.pressedPart = mPressedPart;
    return look;
}

void LScrollBar::DrawSelf() {
    const SScrollBarLook look = GetLook();
    // A drawing procedure that answers false leaves the drawing to DrawPlain.
    if (sDrawProc != nullptr && sDrawProc(look)) return;
    DrawPlain(look);
}

void LScrollBar::DrawPlain(const SScrollBarLook& look) {
    const Rect &less = look.less, &track = look.track, &more = look.more, &thumb = look.thumb;
    // Kept and put back at the end, since Fill and the edge drawing change the port's foreground
    // colour.
    RGBColor fore;
    GetForeColor(&fore);
    Fill(track, kTrackColor);
    Fill(less, kArrowColor);
    Fill(more, kArrowColor);
    if (IsActive()) Fill(thumb, kThumbColor);
    RGBForeColor(&kEdgeColor);
    Rect frame;
    CalcLocalFrameRect(frame);
    FrameRect(&frame);
    if (!EmptyRect(&less)) FrameRect(&less);
    if (!EmptyRect(&more)) FrameRect(&more);
    RGBForeColor(&fore);
}
