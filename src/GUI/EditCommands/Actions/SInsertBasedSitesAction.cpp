/*
 * Duplicates the group-selected sites of the current panel while the action is constructed,
 * appending the copies to the same list it walks. The selection passes from source to copy, and
 * the pane is told when the copy of the current site comes up.
 */
#include "GUI/EditCommands/Actions/SInsertBasedSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"

#include <iterator>

SInsertBasedSitesAction::SInsertBasedSitesAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditSitesAction(stringList, pane, kInvalidateAddedOrRemoved, true, kStringIndex, true) {
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    const bool active = pane->IsActive();
    if (active) pane->HiliteGrabs();
    const MergeFieldList* fields = model->MergeInfo()->GetFieldNames();
    const Mapping mapping = panel->GetMapping();
    SiteList& sites = panel->GetSiteList();
    // Only the sites that were there before: the copies go after them.
    const size_t sources = sites.size();
    // This iterator is held across push_back, so SiteList has to keep its iterators valid as it
    // grows.
    SiteList::iterator source = sites.begin();
    for (size_t index = 0; index < sources; ++index, ++source) {
        SSite& original = **source;
        if (!original.GroupSelected()) continue;
        // Copied before the source loses its marks; the test of copy->Current() below relies on
        // the copy having them.
        HORef<SSite> copy = new SSite(original, false);
        original.SetNotCurrent();
        original.SetNotSelected();
        original.SetNotSubSelected();
        if (pane->WireFrame() != 0) pane->InvalidateSite(panel, source, true, nullptr);
        copy->SetDoLevel(0xFFFF);
        const APoint pivot = copy->Pivot();
        // A source at (1000, 2000) gives a copy at (1128, 2128); the bounds are calculated after
        // this, from the moved pivot.
        copy->SetPivot({SInt16(pivot.x + kOffset), SInt16(pivot.y + kOffset)});
        copy->SetNotCalendarSite();
        copy->SetNotDateGraphic();
        copy->SetNotDateNumber();
        copy->SetNotDateText();
        copy->CalcBoundingRect(mapping, fields);
        sites.push_back(copy);
        if (copy->Current()) pane->SetSelection(copy);
        pane->InvalidateSite(panel, std::prev(sites.end()), true, nullptr);
    }
    if (active) pane->HiliteGrabs();
}
