/*
 * Ties three menu commands to the actions that carry them out. Each FindCommandStatus writes the
 * enabled flag when its test holds and otherwise leaves it as the caller set it. Group and Ungroup
 * post an action whose constructor has already changed the site list, while Remove Crop runs its
 * edit first and posts on success.
 */
#include "GUI/EditCommands/Arrange/GroupCommands.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Arrange/SGroupSitesAction.h"
#include "GUI/EditCommands/Arrange/SRemoveCropAction.h"
#include "GUI/EditCommands/Arrange/SUngroupSitesAction.h"

#include <memory>

SGroupSiteCommandAttachment::SGroupSiteCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SGroupSiteCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    // One selected site is not enough, and a calendar site anywhere in the edit selection rules
    // the command out.
    if (model->SelectedSite() != nullptr && model->EditSelectedCount() >= 2 &&
        !model->HasEditSelectedStatus(kSiteCalendar))
        *status.enabled = true;
}

void SGroupSiteCommandAttachment::ExecuteCommand(SInt32) {
    GetPane()->PostAction(new SGroupSitesAction(GetResID(), GetPane()));
}

SUngroupSiteCommandAttachment::SUngroupSiteCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SUngroupSiteCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    if (model->SelectedSite() != nullptr && model->HasEditSelectedStatus(kGroupSite))
        *status.enabled = true;
}

void SUngroupSiteCommandAttachment::ExecuteCommand(SInt32) {
    GetPane()->PostAction(new SUngroupSitesAction(GetResID(), GetPane()));
}

SRemoveCropCommandAttachment::SRemoveCropCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SRemoveCropCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SSite> selected = GetPane()->Model()->SelectedSite();
    // Compares with the same constant that the action writes, so the command is no longer offered
    // once the crop is gone.
    if (selected != nullptr && !RectEqualsRect(selected->GetCrop(), SRemoveCropAction::sNoCrop))
        *status.enabled = true;
}

void SRemoveCropCommandAttachment::ExecuteCommand(SInt32) {
    auto action = std::make_unique<SRemoveCropAction>(GetResID(), GetPane());
    // A false answer leaves the action with the unique_ptr, which deletes it; release hands it
    // over for posting.
    if (action->EditSitesAndUpdate()) GetPane()->PostAction(action.release());
}
