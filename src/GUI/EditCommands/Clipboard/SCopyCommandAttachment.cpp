/*
 * Turns the Copy and Cut commands into events for their document. Cut derives from Copy, so it
 * shares the status test and the stored document and replaces only the event that is sent.
 */
#include "GUI/EditCommands/Clipboard/SCopyCommandAttachment.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Clipboard/ClipboardEvents.h"

SCopyCommandAttachment::SCopyCommandAttachment(SQuilloryDoc* document, CommandT command)
    : SCommandAttachment(document->GetPane(), command), mDocument(document) {}

void SCopyCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = GetPane()->Model()->SelectedSite() != nullptr;
}

void SCopyCommandAttachment::ExecuteCommand(SInt32) {
    ClipboardEvents::Send(*mDocument, 'copy');
}

SCutCommandAttachment::SCutCommandAttachment(SQuilloryDoc* document, CommandT command)
    : SCopyCommandAttachment(document, command) {}

void SCutCommandAttachment::ExecuteCommand(SInt32) {
    // The trailing space belongs to the ID, which needs four characters.
    ClipboardEvents::Send(*GetDocument(), 'cut ');
}
