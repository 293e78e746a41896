#include "GUI/WindowCommands/SWindowCommandAttachment.h"

#include "GUI/WindowCommands/SWindowRegistry.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/UDesktop.h"

namespace {

constexpr UInt16 kCheckMark = 0x12;

} // namespace

SWindowCommandAttachment::SWindowCommandAttachment(LCommander* commander, CommandT command)
    : SMenuCommandAttachment(command, ResIDT(command)) {
    if (commander != nullptr) commander->AddAttachment(this, nullptr, true);
}

bool SWindowCommandAttachment::HandlesCommand(CommandT command) const {
    if (command == GetCommand()) return true;
    const SWindowRegistry* registry = SWindowRegistry::Registry();
    return registry != nullptr && registry->IsWindowCommand(command);
}

void SWindowCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (status.command == GetCommand()) {
        *status.enabled = true;
        return;
    }
    const SWindowRegistry* registry = SWindowRegistry::Registry();
    LWindow* window = registry == nullptr ? nullptr : registry->WindowFromCommand(status.command);
    if (window == nullptr) return;
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = UDesktop::WindowIsSelected(window) ? kCheckMark : 0;
    if (status.name != nullptr) window->GetDescriptor(status.name);
}

void SWindowCommandAttachment::ExecuteCommandNumber(CommandT command, void*) {
    const SWindowRegistry* registry = SWindowRegistry::Registry();
    LWindow* window = registry == nullptr ? nullptr : registry->WindowFromCommand(command);
    if (window == nullptr) return;
    window->Show();
    UDesktop::SelectDeskWindow(window);
}
