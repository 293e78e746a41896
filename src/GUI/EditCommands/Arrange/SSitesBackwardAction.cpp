/*
 * Walks the list unit by unit in the constructor, holding the previous unit's first and last site.
 * A selected unit that follows an unselected one is spliced in front of it, and other units simply
 * become the new previous one.
 */
#include "GUI/EditCommands/Arrange/SSitesBackwardAction.h"

#include "GUI/Document/SQuilloryPane.h"

#include <iterator>

SSitesBackwardAction::SSitesBackwardAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditLayoutAction(stringList, pane, kInvalidateTargets, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    // An empty list has no first unit to find the end of, nor a site after it.
    if (panel == nullptr || panel->GetSiteList().empty()) return;
    SiteList& sites = panel->GetSiteList();
    SiteList::iterator previousStart = sites.begin();
    SiteList::iterator previousEnd = panel->FindGroupEnd(previousStart, true);
    SiteList::iterator scan = std::next(previousEnd);
    while (scan != sites.end()) {
        const SiteList::iterator unitEnd = panel->FindGroupEnd(scan, true);
        const SiteList::iterator next = std::next(unitEnd);
        // A unit is judged by its last site. With B and C selected in A B C, B moves first (B A
        // C), A stays the previous unit, and C follows (B C A).
        if ((*previousEnd)->CurrentOrGroupSelected() || !(*unitEnd)->CurrentOrGroupSelected()) {
            previousStart = scan;
            previousEnd = unitEnd;
        } else {
            // The unit goes behind the previous one, which stays the previous unit, so a
            // selected unit that follows goes behind it too, after this one.
            sites.splice(previousStart, sites, scan, next);
            // After the splice, the moved sites run from scan up to previousStart.
            for (SiteList::iterator moved = scan; moved != previousStart; ++moved)
                pane->InvalidateSite(panel, moved, true, nullptr);
        }
        scan = next;
    }
    model->SetChangesMade(1);
}
