/*
 * Sets the execute-host flag afresh on each request, so stopping the host for its own command does
 * not block the next request.
 */
#include "Platform/Framework/LCmdEnablerAttachment.h"

LCmdEnablerAttachment::LCmdEnablerAttachment(CommandT command)
    : LAttachment(msg_CommandStatus, true), mCommand(command) {}

void LCmdEnablerAttachment::ExecuteSelf(MessageT, void* ioParam) {
    auto* status = static_cast<SCommandStatus*>(ioParam);
    bool mine = status->command == mCommand;
    if (mine) *status->enabled = true;
    SetExecuteHost(!mine);
}
