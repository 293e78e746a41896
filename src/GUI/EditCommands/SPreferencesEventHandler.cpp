/*
 * Asks the current target for the command's status, then runs the dialog modally within the event.
 */
#include "GUI/EditCommands/SPreferencesEventHandler.h"

#include "GUI/EditCommands/SPreferencesCommandAttachment.h"
#include "GUI/EditCommands/SPreferencesDialog.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LCommander.h"

SPreferencesEventHandler::SPreferencesEventHandler(LCommander* commander) : mCommander(commander) {}

void SPreferencesEventHandler::HandleAppleEvent(const AEDesc&, AEDesc&, AEDesc&, long) {
    // Starts false, so that a missing target counts as disabled and ends in the throw.
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
    if (LCommander* target = LCommander::GetTarget())
        target->ProcessCommandStatus(SPreferencesCommandAttachment::cmd_Preferences, enabled,
                                     usesMark, mark, name);
    if (!enabled) LException::Throw(errAEEventNotHandled, "preferences not available");
    SPreferencesDialog dialog(mCommander);
    // The result is not needed: a cancelled dialog still means the event was handled.
    dialog.Run();
}
