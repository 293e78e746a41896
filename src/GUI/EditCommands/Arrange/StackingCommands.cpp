/*
 * Enables and carries out the four stacking commands. Each status handler asks CanMove about its
 * own direction and writes to the status only when the answer is yes, so a refusal leaves the
 * enabled flag as the caller set it. Each execution posts a newly made action to the pane. Bring
 * to Front and Send to Back share one action class and differ in its last argument, while Move Up
 * and Move Back have a class each.
 */
#include "GUI/EditCommands/Arrange/StackingCommands.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Arrange/SSitesBackwardAction.h"
#include "GUI/EditCommands/Arrange/SSitesForwardAction.h"
#include "GUI/EditCommands/Arrange/SSitesToBackAction.h"

namespace {

// Whether the selected sites can move toward the front (or the back): the panel's sites form
// at least two runs of equal selection, and with exactly two the end the sites move to is not
// already theirs.
bool CanMove(SQuilloryPane& pane, bool towardFront) {
    // A calendar site in the selection rules out both directions before the panel's order is
    // looked at.
    HORef<SQuilloryModel> model = pane.Model();
    if (model->SelectedSite() == nullptr || model->HasEditSelectedStatus(kSiteCalendar))
        return false;
    const HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return false;
    // With frontSelected at -1, neither comparison at the end holds until CalcMotionStatus has
    // stored 0 or 1.
    long runs = 0;
    int frontSelected = -1;
    panel->CalcMotionStatus(runs, frontSelected);
    // One run means that all sites are selected or none is, so there is nothing to pass.
    if (runs < 2) return false;
    // With three or more runs some selected site has an unselected one on either side of the
    // order, for example selected, unselected, selected, so both directions are open.
    if (runs > 2) return true;
    // With two runs, a selected block behind an unselected one gives frontSelected 0: it can go
    // forward but not back. With 1 it is the other way round.
    return towardFront ? frontSelected == 0 : frontSelected == 1;
}

} // namespace

SBringToFrontCommandAttachment::SBringToFrontCommandAttachment(SQuilloryPane* pane,
                                                               CommandT command)
    : SCommandAttachment(pane, command) {}

void SBringToFrontCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (CanMove(*GetPane(), true)) *status.enabled = true;
}

void SBringToFrontCommandAttachment::ExecuteCommand(SInt32) {
    // The last argument chooses the end: false brings the sites to the front, true sends them to
    // the back.
    GetPane()->PostAction(new SSitesToBackAction(GetResID(), GetPane(), false));
}

SSendToBackCommandAttachment::SSendToBackCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SSendToBackCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (CanMove(*GetPane(), false)) *status.enabled = true;
}

void SSendToBackCommandAttachment::ExecuteCommand(SInt32) {
    GetPane()->PostAction(new SSitesToBackAction(GetResID(), GetPane(), true));
}

SMoveUpCommandAttachment::SMoveUpCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SMoveUpCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (CanMove(*GetPane(), true)) *status.enabled = true;
}

void SMoveUpCommandAttachment::ExecuteCommand(SInt32) {
    GetPane()->PostAction(new SSitesForwardAction(GetResID(), GetPane()));
}

SMoveBackCommandAttachment::SMoveBackCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SMoveBackCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (CanMove(*GetPane(), false)) *status.enabled = true;
}

void SMoveBackCommandAttachment::ExecuteCommand(SInt32) {
    GetPane()->PostAction(new SSitesBackwardAction(GetResID(), GetPane()));
}
