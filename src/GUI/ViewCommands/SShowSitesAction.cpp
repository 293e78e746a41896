/*
 * Does the whole edit while being constructed: each hidden site has its flag cleared and its area
 * in the pane invalidated.
 */
#include "GUI/ViewCommands/SShowSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"

SShowSitesAction::SShowSitesAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditLayoutAction(stringList, pane, kInvalidateHidden, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    for (SiteList::iterator site = panel->begin(); site != panel->end(); ++site) {
        if (!(*site)->Hidden()) continue;
        (*site)->SetNotHidden();
        pane->InvalidateSite(panel, site, true, nullptr);
    }
    // Reached even when no site was hidden, but not without a panel.
    model->SetChangesMade(1);
}
