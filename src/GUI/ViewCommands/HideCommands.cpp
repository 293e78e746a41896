/*
 * Turns two menu commands into undoable actions on the pane. Hiding carries out its edit first and
 * posts the action only when that answers true, while showing does its work in the action's
 * constructor and is posted at once. The status methods only ever switch a command on; otherwise
 * they leave the status as it came.
 */
#include "GUI/ViewCommands/HideCommands.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/ViewCommands/SHideSitesAction.h"
#include "GUI/ViewCommands/SShowSitesAction.h"

#include <algorithm>
#include <memory>
#include <new>

SHideSelectionCommandAttachment::SHideSelectionCommandAttachment(SQuilloryPane* pane,
                                                                 CommandT command)
    : SCommandAttachment(pane, command) {}

void SHideSelectionCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryPane& pane = *GetPane();
    const HORef<SSite> selected = pane.Model()->SelectedSite();
    if (selected != nullptr && pane.SiteInsideDoc(*selected)) *status.enabled = true;
}

void SHideSelectionCommandAttachment::ExecuteCommand(SInt32) {
    try {
        SQuilloryPane* pane = GetPane();
        // A number thrown here or by the calls below ends in the int handler as an entry in the
        // error log.
        if (pane == nullptr) throw kNoPane;
        std::unique_ptr<SHideSitesAction> action;
        try {
            action = std::make_unique<SHideSitesAction>(GetResID(), pane);
        } catch (const std::bad_alloc&) {
            throw kNoAction;
        }
        // The pointer is released only for posting; when the edit answers false, the unique_ptr
        // deletes the action.
        if (action->EditSitesAndUpdate()) pane->PostAction(action.release());
    } catch (int number) {
        CReportError::ReportError(kLogSource, number);
    } catch (...) {
        CReportError::ReportError(kLogSource, kOtherFailure);
    }
}

SUnhideCommandAttachment::SUnhideCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SUnhideCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SPanel> panel = GetPane()->Model()->Panel();
    if (panel == nullptr) return;
    // One hidden site is enough, and an empty panel leaves the command as it was.
    if (std::any_of(panel->begin(), panel->end(),
                    [](const HORef<SSite>& site) { return site->Hidden(); }))
        *status.enabled = true;
}

void SUnhideCommandAttachment::ExecuteCommand(SInt32) {
    // The sites are already shown again when PostAction receives the action.
    GetPane()->PostAction(new SShowSitesAction(GetResID(), GetPane()));
}
