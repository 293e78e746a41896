/*
 * Counts the clicks on one pane and acts from the second click of a series on, so a triple click
 * acts twice, at counts 2 and 3. The broadcast comes first and the command second, and a 0
 * switches off either one alone. The target is looked up only after the broadcast, so a listener
 * that changes it decides who gets the command.
 */
#include "GUI/Attachments/Mouse/SDoubleClickAttachment.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/LPane.h"

SDoubleClickAttachment::SDoubleClickAttachment(LPane* pane, MessageT message, CommandT command)
    : LAttachment(msg_Click, true), mPane(pane), mDoubleClickMessage(message), mCommand(command) {
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

SDoubleClickAttachment::SDoubleClickAttachment(LStream* stream) : LAttachment(stream) {
    *stream >> mDoubleClickMessage >> mCommand;
    // A host that is not a pane gives null here, and ExecuteSelf then ignores every click.
    mPane = dynamic_cast<LPane*>(GetOwnerHost());
}

void SDoubleClickAttachment::ExecuteSelf(MessageT, void*) {
    SetExecuteHost(true);
    if (mPane == nullptr || LPane::GetClickCount() <= 1) return;
    // Nothing of the attachment is read once its listeners have heard the message.
    const CommandT command = mCommand;
    if (mDoubleClickMessage != 0) BroadcastMessage(mDoubleClickMessage, nullptr);
    if (command == 0) return;
    if (LCommander* target = LCommander::GetTarget()) {
        LCommander::SetUpdateCommandStatus(true);
        target->ProcessCommand(command, nullptr);
    }
}
