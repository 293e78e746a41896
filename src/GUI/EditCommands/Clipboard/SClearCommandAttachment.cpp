/*
 * Enables Clear by the model's selected site and posts an SClearSitesAction, the same class that
 * Cut uses, but with its own strings and without touching the clipboard.
 */
#include "GUI/EditCommands/Clipboard/SClearCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SClearSitesAction.h"

SClearCommandAttachment::SClearCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SClearCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = GetPane()->Model()->SelectedSite() != nullptr;
}

void SClearCommandAttachment::ExecuteCommand(SInt32) {
    GetPane()->PostAction(new SClearSitesAction(STRx_Clear, GetPane()));
}
