/*
 * Gives a tool command its check mark and its execution, and sends commands to the target
 * commander for the tools. Choosing a command stores its tool in the holder, and the next status
 * request compares the two by address.
 */
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"

#include "Platform/Framework/LCommander.h"

namespace {
constexpr CommandT cmd_PointerTool = 2301;
constexpr UInt16 kCheckMark = 18;
} // namespace

SMouseToolCommandAttachment::SMouseToolCommandAttachment(SQuilloryPane* pane, CommandT command,
                                                         SMouseToolHolder* mouse,
                                                         const HORef<SMouseTool>& tool)
    : SCommandAttachment(pane, command), mMouse(mouse), mTool(tool) {}

void SMouseToolCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
    *status.usesMark = true;
    // Without a holder or a tool the command stays enabled but unmarked.
    const bool current =
        mMouse != nullptr && mTool != nullptr &&
        static_cast<SMouseTool*>(mMouse->GetMouseTool()) == static_cast<SMouseTool*>(mTool);
    *status.mark = current ? kCheckMark : 0;
}

void SMouseToolCommandAttachment::ExecuteCommand(SInt32) {
    if (mMouse != nullptr) mMouse->SetMouseTool(mTool);
}

void SMouseToolCommandAttachment::ReturnToPointerTool() {
    ProcessTargetCommand(cmd_PointerTool);
}

void SMouseToolCommandAttachment::ProcessTargetCommand(CommandT command) {
    LCommander::SetUpdateCommandStatus(true);
    // With no target the command is dropped, though the status update has been requested.
    if (LCommander* target = LCommander::GetTarget()) target->ProcessCommand(command, nullptr);
}
