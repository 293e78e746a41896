/*
 * Builds the group entirely in the constructor, so there is no separate edit call. SelectedSpan
 * supplies the members' range, count and union; the new group site takes its size and pivot from
 * that union, goes in before the first member, and the loop then closes the gaps between members.
 */
#include "GUI/EditCommands/Arrange/SGroupSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Arrange/SelectedSpan.h"

#include <iterator>

SGroupSitesAction::SGroupSitesAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditSitesAction(stringList, pane, kInvalidateTargetIndexes, false, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    const MergeFieldList* fields = model->MergeInfo()->GetFieldNames();
    const SelectedSpan span = SelectedSpan::Of(*panel, fields);
    if (span.count == 0) return;
    const Rect& u = span.bounds;
    // The sum is taken in 32 bits, as two 16-bit edges can exceed 16 bits; edges 10 and 110 give
    // 60.
    const APoint middle = {SInt16((SInt32(u.left) + u.right) / 2),
                           SInt16((SInt32(u.top) + u.bottom) / 2)};
    HORef<SSite> group = new SSite(kGroupSite, kGroupFlags, middle, UInt16(u.right - u.left),
                                   UInt16(u.bottom - u.top), 0, nullptr);
    // Ungrouping relies on this count to know how many of the following sites belong to the group.
    group->SetGroupCount(span.count);
    group->CalcBoundingRect(panel->GetMapping(), fields);

    SiteList& sites = panel->GetSiteList();
    const SiteList::iterator groupSite = sites.insert(span.first, group);
    model->SetChangesMade(1);
    pane->HiliteGrabs();
    // The members stay in their order after the group; what lay between them goes before it.
    const SiteList::iterator stop = std::next(span.last);
    for (SiteList::iterator site = span.first; site != stop;) {
        // Taken before the splice, after which the site's successor would be the group itself.
        const SiteList::iterator next = std::next(site);
        if ((*site)->CurrentOrGroupSelected()) {
            (*site)->ClearStatusFlag(kSiteCurrent | kSiteSelected);
            (*site)->SetSubSelected();
        } else {
            // With A and C selected in A B C, the list is G A B C after the insertion, and moving
            // B before G gives B G A C.
            sites.splice(groupSite, sites, site);
        }
        site = next;
    }
    pane->SetSelection(group);
    pane->HiliteGrabs();
    pane->InvalidateSite(panel, groupSite, true, nullptr);
}
