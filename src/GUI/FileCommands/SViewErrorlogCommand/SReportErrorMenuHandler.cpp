#include "GUI/FileCommands/SViewErrorlogCommand/SReportErrorMenuHandler.h"

SReportErrorMenuHandler::SReportErrorMenuHandler(SInt16, SInt16, SInt32, SInt16)
    : LAttachment(msg_AnyMessage, true) {}

void SReportErrorMenuHandler::ExecuteSelf(MessageT message, void*) {
    mExecuteHost = true;
    if (message == msg_CommandStatus || message >= 0) return;
    // A made-up command is -(menu id × 65536 + item); negated in 64 bits, so the most negative
    // message cannot overflow.
    const SInt64 choice = -SInt64(message);
    if ((choice >> 16) == kSwallowedMenuID) mExecuteHost = false;
}
