#include "Platform/Framework/Controls/LStdButton.h"

#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/Panes/LDialogBox.h"

LStdButton::LStdButton(LStream* stream) : LStdControl(stream) {}

LStdButton::LStdButton(const SPaneInfo& paneInfo, MessageT valueMessage, SInt16 textTraitsID,
                       ConstStr255Param title)
    : LStdControl(paneInfo, valueMessage, 0, 0, 0, 0, textTraitsID, title) {}

Boolean LStdButton::IsDefaultButton() const {
    if (mIsDefault) return true;
    // The default button of the dialog box it is in.
    const LPane* top = this;
    while (top->GetSuperView() != nullptr)
        top = top->GetSuperView();
    const auto* dialog = dynamic_cast<const LDialogBox*>(top);
    return dialog != nullptr && mPaneID != 0 && dialog->GetDefaultButtonID() == mPaneID;
}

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
    ControlTheme::Draw(IsDefaultButton() ? ControlTheme::Part::DefaultButton
                                         : ControlTheme::Part::PushButton,
                       frame, state);
    ControlText::DrawLine(ControlText::Of(mTitle), frame, mTextTraitsID, teCenter,
                          state.enabled && state.active);
}

void LStdButton::HotSpotResult(SInt16) {
    BroadcastValueMessage();
}
