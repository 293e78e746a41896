/*
 * Removes the group-selected sites from the current panel while the action is constructed. Each
 * site's area is invalidated before the site is erased, as its bounds are gone afterwards. Then
 * the labels, the selected site and the change mark are settled, and the pane reports the
 * selection last, when the model is final.
 */
#include "GUI/EditCommands/Actions/SClearSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"

#include <algorithm>

namespace {

// Looks at every face the model has, not just the current one, since a text site on another face
// still needs the labels.
bool HasTextSite(SQuilloryModel& model) {
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        const UInt32 face = model.IndexToFace(index);
        if (!model.HasFace(face)) continue;
        const HORef<SPanel> panel = model.GetPanel(face);
        if (panel == nullptr) continue;
        const SiteList& sites = panel->GetSiteList();
        if (std::any_of(sites.begin(), sites.end(),
                        [](const HORef<SSite>& site) { return site->SiteType() == kTextSite; }))
            return true;
    }
    return false;
}

} // namespace

SClearSitesAction::SClearSitesAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditLayoutAction(stringList, pane, kInvalidateTargets, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    pane->HiliteGrabs();
    SiteList& sites = panel->GetSiteList();
    for (SiteList::iterator site = sites.begin(); site != sites.end();) {
        if (!(*site)->GroupSelected()) {
            ++site;
            continue;
        }
        pane->InvalidateDocRect((*site)->Bounds(), true, nullptr);
        // erase gives the site after the removed one, so only the branch that keeps a site steps
        // forward.
        site = sites.erase(site);
    }
    if (!HasTextSite(*model)) {
        model->SetCurrentLabel(0);
        model->SetLabelCount(1);
    }
    model->SetSelectedSite(nullptr);
    model->SetChangesMade(1);
    pane->OnSelectionChanged();
}
