/*
 * Passes the welcome screen's help requests on to the dialog handler, with the index narrowed to
 * 16 bits.
 */
#include "GUI/FileCommands/SNewCommand/SBMWelcomeAppController.h"

#include "GUI/Utility/SDialogHandler.h"

void SBMWelcomeAppController::ShowHelp(int helpIndex) {
    SDialogHandler::ShowHelp(SInt16(helpIndex));
}

void SBMWelcomeAppController::ShowHelpTopic(CFStringRef anchor) {
    SDialogHandler::ShowHelpTopic(anchor);
}
