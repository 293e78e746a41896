/*
 * Dissolves groups in the constructor by erasing each selected group site and walking the members
 * that follow it. The group count sets how far that walk goes, and it covers the members of nested
 * groups as well. For a count of 4 with a plain site and a nested group of 2, the plain site and
 * the nested group become selected and the nested two are stepped over.
 */
#include "GUI/EditCommands/Arrange/SUngroupSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"

SUngroupSitesAction::SUngroupSitesAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditSitesAction(stringList, pane, kInvalidateTargetIndexes, false, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    pane->HiliteGrabs();
    SiteList& sites = panel->GetSiteList();
    for (SiteList::iterator site = sites.begin(); site != sites.end();) {
        if (!(*site)->Selected() || (*site)->SiteType() != kGroupSite) {
            ++site;
            continue;
        }
        SInt32 members = (*site)->GroupCount();
        // Count and current mark are read before the erase, which returns the first member's
        // position.
        const bool wasCurrent = (*site)->Current();
        site = sites.erase(site);
        while (members > 0 && site != sites.end()) {
            SSite& member = **site;
            member.ClearStatusFlag(kSiteCurrent | kSiteSubSelected);
            member.SetSelected();
            // The last direct member of the current group ends as the selected site.
            if (wasCurrent) model->SetSelectedSite(*site);
            --members;
            ++site;
            if (member.SiteType() != kGroupSite) continue;
            // A nested group keeps its members as they are.
            for (UInt16 inner = member.GroupCount(); inner > 0 && site != sites.end(); --inner) {
                // Nested members use up the outer count too; otherwise the walk would run into
                // sites beyond the group.
                --members;
                ++site;
            }
        }
    }
    // The loop cleared the current mark on the members it released, so the model's selected site
    // gets it back.
    if (const HORef<SSite> selected = model->SelectedSite(); selected != nullptr)
        selected->SetCurrent();
    pane->HiliteGrabs();
    model->SetChangesMade(1);
    // The selection's summary follows the sites' new marks.
    pane->OnSelectionChanged();
}
