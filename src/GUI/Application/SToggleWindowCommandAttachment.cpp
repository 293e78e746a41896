/*
 * Shows or hides one window on command and reports that state to the menus as a check mark. Both
 * methods read the window's own visibility, so there is no separate flag to keep in step when
 * something else opens or closes the window.
 */
#include "GUI/Application/SToggleWindowCommandAttachment.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"

namespace {

constexpr UInt16 kCheckMark = 0x12;

} // namespace

SToggleWindowCommandAttachment::SToggleWindowCommandAttachment(CommandT command,
                                                               LCommander* commander,
                                                               LWindow* window)
    : SAppCommandAttachment(command, commander), mWindow(window) {}

void SToggleWindowCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = mWindow != nullptr;
    *status.usesMark = true;
    *status.mark = mWindow != nullptr && mWindow->IsVisible() ? kCheckMark : 0;
}

void SToggleWindowCommandAttachment::ExecuteCommand(SInt32) {
    if (mWindow == nullptr) return;
    if (mWindow->IsVisible()) {
        mWindow->Hide();
    } else {
        mWindow->Show();
        UDesktop::SelectDeskWindow(mWindow);
    }
    // FindCommandStatus derives the mark from visibility, so the menus need a new status pass
    // after either branch.
    LCommander::SetUpdateCommandStatus(true);
}
