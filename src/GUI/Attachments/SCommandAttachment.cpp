/*
 * Registers a command with its canvas pane, if there is one, and passes the dispatched parameter's
 * value on to ExecuteCommand.
 */
#include "GUI/Attachments/SCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"

SCommandAttachment::SCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SMenuCommandAttachment(command, ResIDT(command)), mPane(pane) {
    if (pane != nullptr) pane->AddCommandAttachment(this, command);
}

void SCommandAttachment::ExecuteCommandNumber(CommandT, void* param) {
    ExecuteCommand(CommandValue(param));
}
