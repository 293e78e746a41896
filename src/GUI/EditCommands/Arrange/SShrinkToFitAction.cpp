#include "GUI/EditCommands/Arrange/SShrinkToFitAction.h"

#include "GUI/Document/SQuilloryPane.h"

SShrinkToFitAction::SShrinkToFitAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditLayoutAction(stringList, pane, kInvalidateTargets, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    const MergeFieldList* fields = model->MergeInfo()->GetFieldNames();
    const Mapping mapping = panel->GetMapping();
    pane->HiliteGrabs();
    // A group comes before its members, which are sub-selected: it fits to them as they were,
    // then each fits by its own kind.
    for (SiteList::iterator site = panel->begin(); site != panel->end(); ++site) {
        if (!(*site)->GroupSelected()) continue;
        pane->InvalidateSite(panel, site, true, nullptr);
        panel->ShrinkToFit(site, fields);
        (*site)->CalcBoundingRect(mapping, fields);
        pane->InvalidateSite(panel, site, true, nullptr);
    }
    pane->HiliteGrabs();
    model->SetChangesMade(1);
}
