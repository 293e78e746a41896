/*
 * Scans for runs of selected sites and splices each one past the unit that follows it. With A and
 * C selected in A B C D, A passes B and C passes D, giving B A D C.
 */
#include "GUI/EditCommands/Arrange/SSitesForwardAction.h"

#include "GUI/Document/SQuilloryPane.h"

#include <iterator>

SSitesForwardAction::SSitesForwardAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditLayoutAction(stringList, pane, kInvalidateTargets, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    SiteList& sites = panel->GetSiteList();
    SiteList::iterator scan = sites.begin();
    while (true) {
        while (scan != sites.end() && !(*scan)->GroupSelected())
            ++scan;
        if (scan == sites.end()) break;
        const SiteList::iterator runStart = scan;
        while (scan != sites.end() && (*scan)->GroupSelected()) {
            // Invalidates the run while finding its end, so scan stops on the first site of the
            // unit to jump over.
            pane->InvalidateSite(panel, scan, true, nullptr);
            ++scan;
        }
        // A run already in front stays where it is.
        if (scan == sites.end()) break;
        const SiteList::iterator unitEnd = panel->FindGroupEnd(scan, false);
        const SiteList::iterator afterUnit = std::next(unitEnd);
        sites.splice(afterUnit, sites, runStart, scan);
        // Resuming after the run keeps it from being found again and carried on to the end.
        scan = afterUnit;
    }
    model->SetChangesMade(1);
}
