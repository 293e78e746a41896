/*
 * Splits a control's frame into two buttons and steps the value while one is held. FindHotSpot and
 * PointInHotSpot tell which half the mouse is in, HotSpotAction shows it pressed, and
 * DoTrackAction steps at timed intervals. Both hit testing and drawing take their halves from
 * ArrowRect, so they agree.
 */
#include "Platform/Framework/Controls/LLittleArrows.h"

#include "Platform/Framework/Controls/ControlTheme.h"

#include "Platform/Events/Events.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"

LLittleArrows::LLittleArrows(LStream* stream) : LControl(stream) {}

LLittleArrows::LLittleArrows(const SPaneInfo& paneInfo, MessageT valueMessage, SInt32 value,
                             SInt32 minValue, SInt32 maxValue)
    : LControl(paneInfo, valueMessage, value, minValue, maxValue) {}

bool LLittleArrows::ArrowRect(SInt16 arrow, Rect& outRect) const {
    if (!CalcLocalFrameRect(outRect)) return false;
    // For a frame from 10 to 33 the middle is 21: up covers 10 to 20 and down 21 to 32. The shared
    // edge belongs to the lower half alone, as PointInHotSpot leaves out the bottom.
    const SInt16 middle = SInt16((outRect.top + outRect.bottom) / 2);
    if (arrow == kUpArrow)
        outRect.bottom = middle;
    else if (arrow == kDownArrow)
        outRect.top = middle;
    else
        return false;
    return outRect.bottom > outRect.top;
}

Boolean LLittleArrows::PointInHotSpot(Point inPoint, SInt16 inHotSpot) const {
    Rect half;
    return ArrowRect(inHotSpot, half) && inPoint.v >= half.top && inPoint.v < half.bottom &&
           inPoint.h >= half.left && inPoint.h < half.right;
}

SInt16 LLittleArrows::FindHotSpot(Point inPoint) const {
    for (SInt16 arrow : {kUpArrow, kDownArrow})
        if (PointInHotSpot(inPoint, arrow)) return arrow;
    return 0;
}

void LLittleArrows::HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside) {
    // Leaving the arrow and coming back starts the repeat afresh.
    if (!inCurrInside) mNextStep = 0;
    SetPressed(inCurrInside ? inHotSpot : 0);
    LControl::HotSpotAction(inHotSpot, inCurrInside, inPrevInside);
}

void LLittleArrows::DoTrackAction(SInt16 inHotSpot, SInt32) {
    const UInt32 now = TickCount();
    // Zero means no step yet, so the first call steps at once. Pressed at tick 100 and called
    // often enough, the arrow steps at 100, 124, 128 and so on.
    if (mNextStep != 0 && now < mNextStep) return;
    mNextStep = now + (mNextStep == 0 ? kFirstRepeat : kRepeat);
    IncrementValue(inHotSpot == kUpArrow ? 1 : -1);
}

void LLittleArrows::SetPressed(SInt16 arrow) {
    if (mPressed == arrow) return;
    mPressed = arrow;
    // Draws directly instead of waiting for an update, so the button follows the mouse while it is
    // held.
    if (FocusDraw()) DrawSelf();
}

void LLittleArrows::DrawSelf() {
    const bool usable = IsEnabled() && IsActive();
    // The port's colour is shared drawing state, so it is put back at the end.
    RGBColor before;
    GetForeColor(&before);
    for (SInt16 arrow : {kUpArrow, kDownArrow}) {
        Rect half;
        if (!ArrowRect(arrow, half)) continue;
        ControlTheme::State state;
        state.enabled = IsEnabled();
        state.active = IsActive();
        state.pressed = mPressed == arrow && usable;
        ControlTheme::Draw(ControlTheme::Part::PushButton, half, state);
        // A small triangle in the middle, pointing the way the arrow steps.
        const SInt16 midH = SInt16((half.left + half.right) / 2);
        const SInt16 midV = SInt16((half.top + half.bottom) / 2);
        const RGBColor ink = usable ? RGBColor{0, 0, 0} : RGBColor{0x8000, 0x8000, 0x8000};
        RGBForeColor(&ink);
        for (SInt16 row = 0; row < 3; ++row) {
            const SInt16 v = arrow == kUpArrow ? SInt16(midV - 1 + row) : SInt16(midV + 1 - row);
            MoveTo(SInt16(midH - row), v);
            LineTo(SInt16(midH + row), v);
        }
    }
    RGBForeColor(&before);
}
