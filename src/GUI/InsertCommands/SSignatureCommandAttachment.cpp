/*
 * Turns the signature, whose first byte is its length, into a handle of bare characters and hands
 * that to InsertTextSite.
 */
#include "GUI/InsertCommands/SSignatureCommandAttachment.h"

#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/InsertCommands/InsertTextSite.h"
#include "GUI/Sites/SVexMessage.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <cstring>

SSignatureCommandAttachment::SSignatureCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SSignatureCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = SVexMessage::sSignature[0] != 0;
}

void SSignatureCommandAttachment::ExecuteCommand(SInt32) {
    const UInt8 length = SVexMessage::sSignature[0];
    // Repeats the status test, so an empty signature inserts no site however the command is
    // reached.
    if (length == 0) return;
    SNewHGlobal text(NewHandle(length));
    if (text == nullptr) LException::Throw(memFullErr);
    // Skips the length byte: a length of 5 copies bytes 1 to 5.
    std::memcpy(*text, SVexMessage::sSignature + 1, length);
    InsertTextSite(*GetPane(), GetResID(), text);
}
