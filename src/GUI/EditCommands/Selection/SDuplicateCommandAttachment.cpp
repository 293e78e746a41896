/*
 * Leaves the copying to an action built on the pane, and only decides whether that action is kept.
 */
#include "GUI/EditCommands/Selection/SDuplicateCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SInsertBasedSitesAction.h"

#include <memory>

SDuplicateCommandAttachment::SDuplicateCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SDuplicateCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = GetPane()->Model()->SelectedSite() != nullptr;
}

void SDuplicateCommandAttachment::ExecuteCommand(SInt32) {
    auto action = std::make_unique<SInsertBasedSitesAction>(STRx_Duplicate, GetPane());
    // The sites are copied before posting; release then passes ownership to the pane, while an
    // action that changed nothing is deleted here.
    if (action->EditSitesAndUpdate()) GetPane()->PostAction(action.release());
}
