/*
 * Reorders the list in one pass, using an insertion point that rests on the first site passed
 * over. With B and D selected in A B C D, toBack gives B D A C; without it, the unselected sites
 * gather instead, giving A C B D.
 */
#include "GUI/EditCommands/Arrange/SSitesToBackAction.h"

#include "GUI/Document/SQuilloryPane.h"

SSitesToBackAction::SSitesToBackAction(SInt16 stringList, SQuilloryPane* pane, bool toBack)
    : SEditLayoutAction(stringList, pane, kInvalidateTargets, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    // A stable partition: the sites that are not passed over gather, in order, before the
    // first one that was.
    const bool skip = !toBack;
    SiteList& sites = panel->GetSiteList();
    SiteList::iterator insertion = sites.begin();
    SiteList::iterator scan = sites.begin();
    while (scan != sites.end()) {
        if ((*scan)->GroupSelected() == skip) {
            ++scan;
        } else if (insertion == scan) {
            // Nothing has been passed over yet, so the site is already in place and both iterators
            // advance.
            ++insertion;
            ++scan;
        } else {
            // Scan steps on before the splice, which changes what follows the moved site.
            const SiteList::iterator moved = scan++;
            sites.splice(insertion, sites, moved);
            pane->InvalidateSite(panel, moved, true, nullptr);
        }
    }
    model->SetChangesMade(1);
}
