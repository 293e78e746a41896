#include "Platform/Framework/Controls/LSlider.h"

#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/ControlTheme.h"

#include "Platform/Events/Events.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

namespace {

// The track's thickness across the frame, in pixels.
constexpr SInt16 kTrackThickness = 6;

} // namespace

LSlider::LSlider(LStream* stream) : LControl(stream) {}

LSlider::LSlider(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value, SInt32 minValue,
                 SInt32 maxValue)
    : LControl(paneInfo, valueMessage, value, minValue, maxValue) {}

void LSlider::SetValue(SInt32 value) {
    const SInt32 before = mValue;
    LControl::SetValue(value);
    if (mValue != before) Refresh();
}

void LSlider::SetMinValue(SInt32 minValue) {
    LControl::SetMinValue(minValue);
    Refresh();
}

void LSlider::SetMaxValue(SInt32 maxValue) {
    LControl::SetMaxValue(maxValue);
    Refresh();
}

bool LSlider::IsHorizontal() const {
    return mFrameSize.width >= mFrameSize.height;
}

bool LSlider::CalcThumbRect(Rect& outRect) const {
    Rect frame;
    if (!CalcLocalFrameRect(frame) || EmptyRect(&frame)) return false;
    const bool horizontal = IsHorizontal();
    const SInt32 start = horizontal ? frame.left : frame.top;
    const SInt32 length = horizontal ? frame.right - frame.left : frame.bottom - frame.top;
    const SInt32 thumb = std::min<SInt32>(kThumbLength, length);
    const SInt32 span = length - thumb;
    const SInt32 range = GetMaxValue() - GetMinValue();
    const SInt32 offset = range <= 0 ? 0 : SInt32(SInt64(mValue - GetMinValue()) * span / range);
    outRect = frame;
    if (horizontal) {
        outRect.left = SInt16(start + offset);
        outRect.right = SInt16(outRect.left + thumb);
    } else {
        outRect.top = SInt16(start + offset);
        outRect.bottom = SInt16(outRect.top + thumb);
    }
    return true;
}

SInt32 LSlider::ValueAt(Point local) const {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return mValue;
    const bool horizontal = IsHorizontal();
    const SInt32 start = horizontal ? frame.left : frame.top;
    const SInt32 length = horizontal ? frame.right - frame.left : frame.bottom - frame.top;
    const SInt32 thumb = std::min<SInt32>(kThumbLength, length);
    const SInt32 span = length - thumb;
    const SInt32 range = GetMaxValue() - GetMinValue();
    if (span <= 0 || range <= 0) return GetMinValue();
    const SInt32 at = (horizontal ? local.h : local.v) - start - thumb / 2;
    const SInt32 pinned = std::clamp<SInt32>(at, 0, span);
    // The nearest value, halves rounding up.
    return GetMinValue() + SInt32((SInt64(pinned) * range * 2 + span) / (SInt64(span) * 2));
}

SInt16 LSlider::FindHotSpot(Point inPoint) const {
    Rect thumb;
    if (CalcThumbRect(thumb) && PtInRect(inPoint, &thumb)) return kThumbPart;
    return LControl::FindHotSpot(inPoint) != 0 ? kTrackPart : 0;
}

void LSlider::DragTo(Point local, SInt16 grab) {
    if (IsHorizontal())
        local.h = SInt16(local.h - grab);
    else
        local.v = SInt16(local.v - grab);
    const SInt32 value = ValueAt(local);
    if (value == mValue) return;
    SetValue(value);
    if (FocusDraw()) DrawSelf();
    BroadcastMessage(msg_ThumbDragged, this);
}

void LSlider::ClickSelf(const SMouseDownEvent& inMouseDown) {
    const Point where = inMouseDown.whereLocal;
    const SInt16 part = FindHotSpot(where);
    if (part == 0) return;
    FocusDraw();
    if (part == kTrackPart) {
        SetValue(ValueAt(where));
    } else {
        Rect thumb;
        CalcThumbRect(thumb);
        // Where in the thumb it was taken, from the thumb's middle, so it does not jump.
        const SInt16 grab = IsHorizontal() ? SInt16(where.h - (thumb.left + thumb.right) / 2)
                                           : SInt16(where.v - (thumb.top + thumb.bottom) / 2);
        mDragging = true;
        DrawSelf();
        Point now = where;
        while (WaitMouseUp()) {
            EventsWaitForActivity(1);
            FocusDraw();
            GetMouse(&now);
            DragTo(now, grab);
        }
        FocusDraw();
        GetMouse(&now);
        DragTo(now, grab);
        mDragging = false;
        if (FocusDraw()) DrawSelf();
    }
    BroadcastMessage(msg_ControlClicked, this);
}

void LSlider::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    Rect track = frame;
    if (IsHorizontal()) {
        track.top = SInt16((frame.top + frame.bottom - kTrackThickness) / 2);
        track.bottom = SInt16(track.top + kTrackThickness);
    } else {
        track.left = SInt16((frame.left + frame.right - kTrackThickness) / 2);
        track.right = SInt16(track.left + kTrackThickness);
    }
    SectRect(&track, &frame, &track);
    EraseRect(&frame);
    ControlTheme::Draw(ControlTheme::Part::SliderTrack, track, state);
    Rect thumb;
    if (!CalcThumbRect(thumb)) return;
    state.pressed = mDragging && state.enabled;
    ControlTheme::Draw(ControlTheme::Part::SliderThumb, thumb, state);
}
