/*
 * Answers status requests and executions for a command number. An execution first builds a
 * readable name for the command, then runs the action inside an exception handler carrying that
 * name; a status request goes straight to FindCommandStatus. Both end by stopping the host, unless
 * the run has deleted the attachment.
 */
#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"

#include <cstring>

namespace {

constexpr unsigned char kEllipsis = 0xC9;
constexpr unsigned char kOpeningQuote = 0xD4, kClosingQuote = 0xD5;
// The numbers above this one read as four printable characters (from "    " on).
constexpr CommandT kLastPlainNumber = 0x2020201F;

// The buffer is written only after the item is found, so a false answer leaves it to the next
// source of a name.
bool MenuItemName(unsigned char* buffer, CommandT command) {
    const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    ResIDT menuID = 0;
    MenuRef menu = nullptr;
    SInt16 item = 0;
    if (bar == nullptr || !bar->FindMenuItem(command, menuID, menu, item)) return false;
    GetMenuItemText(menu, MenuItemIndex(item), buffer);
    if (buffer[0] > 0 && buffer[buffer[0]] == kEllipsis) --buffer[0];
    return true;
}

bool StringListName(unsigned char* buffer, ResIDT resID) {
    Handle list = GetResource('STR#', resID);
    if (list == nullptr) return false;
    SInt16 id = 0;
    ResType type = 0;
    Str255 name;
    name[0] = 0;
    GetResInfo(list, &id, &type, name);
    // The length was cleared before the call, so a GetResInfo that fills in nothing counts as a
    // resource without a name.
    if (name[0] == 0) return false;
    std::memcpy(buffer, name, name[0] + 1u);
    return true;
}

} // namespace

SMenuCommandAttachment::SMenuCommandAttachment(CommandT command, ResIDT resID)
    : LAttachment(msg_AnyMessage, true), mCommand(command), mResID(resID) {}

void SMenuCommandAttachment::FindCommandStatus(SCommandStatus&) {}

void SMenuCommandAttachment::ExecuteCommandNumber(CommandT, void*) {}

bool SMenuCommandAttachment::HandlesCommand(CommandT command) const {
    return command == mCommand;
}

void SMenuCommandAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    // An early return or an escaping exception leaves this answer standing, so the host goes on.
    SetExecuteHost(true);
    DeletionWatch::Scope watch(mWatch);
    if (message == msg_CommandStatus) {
        auto* status = static_cast<SCommandStatus*>(ioParam);
        if (status == nullptr || !HandlesCommand(status->command)) return;
        FindCommandStatus(*status);
    } else {
        if (!HandlesCommand(message)) return;
        unsigned char descriptor[256];
        GetCommandDescriptor(descriptor, message, GetResID());
        // The descriptor is declared before the handler and so outlives it.
        SExceptionHandler handler(descriptor);
        try {
            ExecuteCommandNumber(message, ioParam);
        } catch (const LException& exception) {
            const LException copy(exception);
            // A known exception ends here and the command counts as handled; an unknown one goes
            // on to the caller.
            if (!SExceptionHandler::HandleKnownExceptions(copy)) throw;
        }
    }
    // The command (or a status request) may have closed what owns the attachment.
    if (!watch.Deleted()) SetExecuteHost(false);
}

SInt32 SMenuCommandAttachment::CommandValue(const void* param) {
    // The parameter points to a 32-bit value (a menu choice), whatever a long is here.
    SInt32 value = 0;
    if (param != nullptr) std::memcpy(&value, param, sizeof value);
    return value;
}

unsigned char* SMenuCommandAttachment::GetCommandDescriptor(unsigned char* buffer, CommandT command,
                                                            ResIDT resID) {
    if (MenuItemName(buffer, command) || StringListName(buffer, resID)) return buffer;
    if (command > kLastPlainNumber) {
        const auto code = UInt32(command);
        // The length 6 is two quotes and four characters. For 0x71756974 the shifts by 24, 16, 8
        // and 0 give 0x71, 0x75, 0x69 and 0x74, which read as quit.
        buffer[0] = 6;
        buffer[1] = kOpeningQuote;
        for (int i = 0; i < 4; ++i)
            buffer[2 + i] = UInt8(code >> (24 - 8 * i));
        buffer[6] = kClosingQuote;
    } else {
        NumToString(command, buffer);
    }
    return buffer;
}
