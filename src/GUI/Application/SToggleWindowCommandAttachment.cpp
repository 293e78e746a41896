#include "GUI/Application/SToggleWindowCommandAttachment.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LPane.h"

namespace {

constexpr UInt16 kCheckMark = 0x12;

} // namespace

SToggleWindowCommandAttachment::SToggleWindowCommandAttachment(CommandT command,
                                                               LCommander* commander, LPane* window)
    : SAppCommandAttachment(command, commander), mWindow(window) {}

void SToggleWindowCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = mWindow != nullptr;
    *status.usesMark = true;
    *status.mark = mWindow != nullptr && mWindow->IsVisible() ? kCheckMark : 0;
}

void SToggleWindowCommandAttachment::ExecuteCommand(SInt32) {
    if (mWindow == nullptr) return;
    if (mWindow->IsVisible())
        mWindow->Hide();
    else
        mWindow->Show();
    LCommander::SetUpdateCommandStatus(true);
}
