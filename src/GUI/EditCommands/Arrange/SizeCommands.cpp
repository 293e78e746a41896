/*
 * Maps six menu commands onto three actions. Maximize, centring and aligning go through
 * EditAndPost, which runs the edit before posting; centring and aligning differ only in the point
 * they pass to Align. Shrink to Fit does its work in the action's constructor and is posted
 * directly. The status methods enable a command but do not disable it.
 */
#include "GUI/EditCommands/Arrange/SizeCommands.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Arrange/SAlignSitesAction.h"
#include "GUI/EditCommands/Arrange/SEditMaximizeAction.h"
#include "GUI/EditCommands/Arrange/SShrinkToFitAction.h"

#include <memory>

namespace {

bool HasSelection(SQuilloryPane& pane) {
    return pane.Model()->SelectedSite() != nullptr;
}

bool HasSeveralSelected(SQuilloryPane& pane) {
    // Aligning takes its line from the selected site, so at least one other site is needed for it
    // to have an effect.
    return HasSelection(pane) && pane.Model()->EditSelectedCount() > 1;
}

// Runs the site edit of the action and posts it when it changed the project; otherwise it goes.
void EditAndPost(SQuilloryPane& pane, std::unique_ptr<SEditSitesAction> action) {
    // On a false answer the unique_ptr deletes the action as it goes out of scope; otherwise
    // release passes it on for posting.
    if (!action->EditSitesAndUpdate()) return;
    pane.PostAction(action.release());
}

void Align(SQuilloryPane& pane, ResIDT resID, bool horizontal, APoint point) {
    // The vertical flag is the opposite of the horizontal one, so each command changes exactly one
    // coordinate.
    EditAndPost(pane,
                std::make_unique<SAlignSitesAction>(resID, &pane, horizontal, !horizontal, point,
                                                    false, SAlignSitesAction::kStringIndex, true));
}

// The pivot of the model's selected site.
APoint SelectedPivot(SQuilloryPane& pane) {
    // Dereferences the selected site without a test, so callers must check HasSelection first.
    return pane.Model()->SelectedSite()->Pivot();
}

} // namespace

// Shared by both centring commands, each of which uses one of its coordinates.
const APoint SCenterHCommandAttachment::sCenterPivot = {0, 0};

SMaximizeCommandAttachment::SMaximizeCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SMaximizeCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (HasSelection(*GetPane())) *status.enabled = true;
}

void SMaximizeCommandAttachment::ExecuteCommand(SInt32) {
    EditAndPost(*GetPane(), std::make_unique<SEditMaximizeAction>(GetResID(), GetPane()));
}

SShrinkToFitCommandAttachment::SShrinkToFitCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SShrinkToFitCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (HasSelection(*GetPane())) *status.enabled = true;
}

void SShrinkToFitCommandAttachment::ExecuteCommand(SInt32) {
    // There is no edit result to test here, so the action is posted whatever it changed.
    GetPane()->PostAction(new SShrinkToFitAction(GetResID(), GetPane()));
}

SCenterHCommandAttachment::SCenterHCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SCenterHCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (HasSelection(*GetPane())) *status.enabled = true;
}

void SCenterHCommandAttachment::ExecuteCommand(SInt32) {
    Align(*GetPane(), GetResID(), true, sCenterPivot);
}

SCenterVCommandAttachment::SCenterVCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SCenterVCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (HasSelection(*GetPane())) *status.enabled = true;
}

void SCenterVCommandAttachment::ExecuteCommand(SInt32) {
    // Passing false picks the vertical coordinate: a pivot of (40, 70) becomes (40, 0).
    Align(*GetPane(), GetResID(), false, SCenterHCommandAttachment::sCenterPivot);
}

SAlignHCommandAttachment::SAlignHCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SAlignHCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (HasSeveralSelected(*GetPane())) *status.enabled = true;
}

void SAlignHCommandAttachment::ExecuteCommand(SInt32) {
    // Checked again here because SelectedPivot needs a selected site, whether or not the status
    // was asked for first.
    if (!HasSelection(*GetPane())) return;
    // With the selected site's pivot at (30, 80), another selected site at (5, 10) moves to (30,
    // 10).
    Align(*GetPane(), GetResID(), true, SelectedPivot(*GetPane()));
}

SAlignVCommandAttachment::SAlignVCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SAlignVCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    if (HasSeveralSelected(*GetPane())) *status.enabled = true;
}

void SAlignVCommandAttachment::ExecuteCommand(SInt32) {
    if (!HasSelection(*GetPane())) return;
    // The same pivots give (5, 80) here, as only the vertical coordinate is taken over.
    Align(*GetPane(), GetResID(), false, SelectedPivot(*GetPane()));
}
