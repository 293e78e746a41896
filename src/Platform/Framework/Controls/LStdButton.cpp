#include "Platform/Framework/Controls/LStdButton.h"

#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/ControlTheme.h"

LStdButton::LStdButton(LStream* stream) : LStdControl(stream) {}

LStdButton::LStdButton(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 textTraitsID,
                       ConstStr255Param title)
    : LStdControl(paneInfo, valueMessage, 0, 0, 0, 0, textTraitsID, title) {}

void LStdButton::SetDefaultButton(Boolean isDefault) {
    if (mIsDefault == isDefault) return;
    mIsDefault = isDefault;
    Refresh();
}

void LStdButton::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    ControlTheme::State state;
    state.enabled = IsEnabled();
    state.active = IsActive();
    state.pressed = mPressed && state.enabled;
    ControlTheme::Draw(mIsDefault ? ControlTheme::Part::DefaultButton
                                  : ControlTheme::Part::PushButton,
                       frame, state);
    ControlText::DrawLine(ControlText::Of(mTitle), frame, mTextTraitsID, teCenter,
                          state.enabled && state.active);
}

void LStdButton::HotSpotResult(SInt16) {
    BroadcastValueMessage();
}
