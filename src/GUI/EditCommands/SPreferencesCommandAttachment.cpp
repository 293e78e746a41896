/*
 * Turns the menu command into an Apple event addressed to the current process, and leaves opening
 * the dialog to whatever handles that event.
 */
#include "GUI/EditCommands/SPreferencesCommandAttachment.h"

#include "Platform/Processes/Processes.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAppleEvent.h"
#include "Toolbox/MPSN.h"

namespace {

constexpr AEEventID kShowPreferences = 'pref';

} // namespace

SPreferencesCommandAttachment::SPreferencesCommandAttachment(CommandT command,
                                                             LCommander* commander)
    : SAppCommandAttachment(command, commander) {}

void SPreferencesCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

void SPreferencesCommandAttachment::ExecuteCommand(SInt32) {
    const MAEAddressDesc self{MPSN(kCurrentProcess)};
    const MAppleEvent event(kCoreEventClass, kShowPreferences, self, kAutoGenerateReturnID,
                            kAnyTransactionID);
    // No reply is asked for, so a refusal by the handler does not come back to this command.
    event.Send(kAENoReply);
}
