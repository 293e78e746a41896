#include "GUI/FileCommands/LabelToolbar/SLabelToolbar.h"

#include "Platform/Framework/Controls/LControl.h"

#include <string>

namespace {

// The command's status text as a number when the command is enabled and its text is a
// positive number; otherwise 1.
SInt32 StatusNumber(CommandT command) {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    SPseudoMenu::GetCommandStatus(command, enabled, usesMark, mark, name);
    if (!enabled || name[0] == 0) return 1;
    const std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
    SInt32 number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 1;
        number = number * 10 + (c - '0');
        if (number > 0xFFFF) return 1;
    }
    return number > 0 ? number : 1;
}

} // namespace

SLabelToolbar::SLabelToolbar(LStream* stream) : SDialogMenu(stream) {}

void SLabelToolbar::FinishCreateSelf() {
    SDialogMenu::FinishCreateSelf();
    mSlider = dynamic_cast<LControl*>(FindPaneByID(kSliderID));
    // The slider shows the labels itself; the palette's status pass leaves it alone.
    if (mSlider != nullptr) UnlistControl(mSlider);
    if (!HasSavedPosition() && IsDockable()) SetDockState(GetDockType());
    RestorePosition();
}

void SLabelToolbar::ListenToMessage(MessageT message, void* ioParam) {
    if (mSlider != nullptr && message == mSlider->GetValueMessage()) {
        SInt32 label = mSlider->GetValue() - 1;
        IssueCommand(long(message), &label);
        return;
    }
    SDialogMenu::ListenToMessage(message, ioParam);
}

void SLabelToolbar::UpdateCommands() {
    SDialogMenu::UpdateCommands();
    UpdateLabelSlider();
}

void SLabelToolbar::UpdateLabelSlider() {
    if (mSlider == nullptr) return;
    const SInt32 count = StatusNumber(cmd_LabelCount);
    const SInt32 current = StatusNumber(cmd_CurrentLabel);
    // Setting the range and value is showing, not choosing: no message goes out.
    mSlider->StopBroadcasting();
    mSlider->SetMaxValue(count);
    mSlider->SetValue(current);
    mSlider->StartBroadcasting();
    if (mSlider->GetMinValue() < mSlider->GetMaxValue()) {
        mSlider->Enable();
    } else {
        mSlider->Disable();
    }
}
