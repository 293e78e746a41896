#include "GUI/Document/SQuilloryPane.h"

#include "GUI/Attachments/Commands/SCommandDispatcher.h"

UInt8 SQuilloryPane::sUseBackingStore = 1;

SQuilloryPane::SQuilloryPane(LCommander* super)
    : LCommander(super), mDispatcher(new SCommandDispatcher(this)) {}

void SQuilloryPane::AddCommandAttachment(LAttachment* attachment, CommandT command) {
    mDispatcher->AddCommandAttachment(attachment, command);
}
