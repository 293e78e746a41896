/*
 * Copies the look of a model site onto the selected and current sites of the current panel while
 * the action is constructed. The description report and the change mark follow once all sites are
 * done.
 */
#include "GUI/EditCommands/Actions/SEditGraphicAction.h"

#include "GUI/Document/SQuilloryPane.h"

SEditGraphicAction::SEditGraphicAction(SInt16 stringList, SQuilloryPane* pane,
                                       const HORef<SSite>& modelSite)
    : SEditLayoutAction(stringList, pane, kInvalidateTargetIndexes, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel != nullptr && modelSite != nullptr) {
        pane->HiliteGrabs();
        const MergeFieldList* fields = model->MergeInfo()->GetFieldNames();
        const Mapping mapping = panel->GetMapping();
        for (SiteList::iterator site = panel->begin(); site != panel->end(); ++site) {
            if (!(*site)->Selected() && !(*site)->Current()) continue;
            // Invalidated with the old bounds here and with the new ones below: a site that
            // shrinks or grows needs both areas redrawn.
            pane->InvalidateSite(panel, site, true, nullptr);
            (*site)->CopyGraphicAttributes(*modelSite);
            (*site)->CalcBoundingRect(mapping, fields);
            pane->InvalidateSite(panel, site, true, nullptr);
        }
    }
    pane->HiliteGrabs();
    pane->ReportDescription();
    model->SetChangesMade(1);
}
