/*
 * Shows a colour inside a bevel button and follows the mouse while it is pressed. ClickSelf
 * replaces LControl's version: it tracks the hot spot, HotSpotAction changes the pressed look on
 * each crossing, and DoneTracking ends the click whether or not it was released inside.
 * HotSpotResult is not called on this path.
 */
#include "Platform/Framework/Controls/LGAColorSwatchControl.h"

#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <cstring>

namespace {

// The colour's room inside the bevel.
constexpr SInt16 kSwatchInset = 4;

} // namespace

LGAColorSwatchControl::LGAColorSwatchControl(LStream* stream) : LControl(stream) {
    *stream >> mSwatchColor.red >> mSwatchColor.green >> mSwatchColor.blue;
    stream->ReadPString(mTitle);
}

LGAColorSwatchControl::LGAColorSwatchControl(const SPaneInfo& paneInfo,
                                             const SControlInfo& controlInfo, const RGBColor& color,
                                             ConstStr255Param title)
    : LControl(paneInfo, controlInfo.valueMessage, controlInfo.value, controlInfo.minValue,
               controlInfo.maxValue),
      mSwatchColor(color) {
    SetDescriptor(title);
}

void LGAColorSwatchControl::SetSwatchColor(const RGBColor& color) {
    mSwatchColor = color;
    Refresh();
    // Broadcasts even when the colour is the same as before. The pointer leads to the member
    // itself, so it shows later changes too.
    if (mValueMessage != msg_Nothing) BroadcastMessage(mValueMessage, &mSwatchColor);
}

StringPtr LGAColorSwatchControl::GetDescriptor(Str255 outDescriptor) const {
    // The extra byte is the length byte: a title of 5 characters copies 6 bytes.
    std::memcpy(outDescriptor, mTitle, size_t(mTitle[0]) + 1);
    return outDescriptor;
}

void LGAColorSwatchControl::SetDescriptor(ConstStr255Param descriptor) {
    // A null title counts as empty. Nothing is redrawn, as DrawSelf does not show the title.
    mTitle[0] = 0;
    if (descriptor != nullptr) std::memcpy(mTitle, descriptor, size_t(descriptor[0]) + 1);
}

void LGAColorSwatchControl::SetPushedState(Boolean pushed) {
    if (pushed == mPushed) return;
    mPushed = pushed;
    Refresh();
}

void LGAColorSwatchControl::HotSpotAction(SInt16, Boolean inCurrInside, Boolean inPrevInside) {
    if (inCurrInside == inPrevInside) return;
    SetPushedState(inCurrInside);
    // Draws at once, so the bevel follows the mouse during tracking.
    if (FocusDraw()) Draw(nullptr);
}

void LGAColorSwatchControl::ClickSelf(const SMouseDownEvent& inMouseDown) {
    const SInt16 hotSpot = FindHotSpot(inMouseDown.whereLocal);
    if (hotSpot <= 0) return;
    FocusDraw();
    const Boolean good =
        TrackHotSpot(hotSpot, inMouseDown.whereLocal, SInt16(inMouseDown.macEvent.modifiers));
    DoneTracking(hotSpot, good);
}

void LGAColorSwatchControl::DoneTracking(SInt16, Boolean) {
    // A subclass that overrides this must release the button itself or call this version, or
    // mPushed can stay set after the click.
    SetPushedState(false);
}

void LGAColorSwatchControl::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    StColorPenState pen;
    StColorPenState::Normalize();
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    state.pressed = mPushed;
    ControlTheme::Draw(ControlTheme::Part::BevelButton, frame, state);
    Rect swatch = frame;
    InsetRect(&swatch, kSwatchInset, kSwatchInset);
    // The inset takes 8 pixels from each dimension, so a frame 8 pixels wide or less shows only
    // the bevel.
    if (EmptyRect(&swatch)) return;
    RGBForeColor(&mSwatchColor);
    PaintRect(&swatch);
    // Resets the pen again so the outline is not drawn in the swatch colour.
    StColorPenState::Normalize();
    FrameRect(&swatch);
}
