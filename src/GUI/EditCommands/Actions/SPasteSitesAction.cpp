/*
 * Reads the clipboard list into sites, adds them to the current panel and centres them on the
 * pivot. A first pass places each site and restores the current one; a second shifts the marked
 * sites by one common offset, which keeps their relative places. Clearing the old selection before
 * the first pass matters, because the second finds the pasted sites by their marks alone.
 */
#include "GUI/EditCommands/Actions/SPasteSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Serialization/SClipboardSiteParser.h"

#include <algorithm>

SPasteSitesAction::SPasteSitesAction(SInt16 stringList, SQuilloryPane* pane, Handle list,
                                     APoint pivot)
    : SEditLayoutAction(stringList, pane, kInvalidateAddedOrRemoved, kStringIndex, true) {
    // Another program may have put the list there: read all of it before anything changes.
    SiteList pasted;
    SClipboardSiteParser parser(pasted);
    parser.ParseFlattened(list);
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr || pasted.empty()) return;

    const bool active = pane->IsActive();
    if (active) pane->HiliteGrabs();
    pane->ClearAllSelections();
    const MergeFieldList* fields = model->MergeInfo()->GetFieldNames();
    const Mapping mapping = panel->GetMapping();
    for (const HORef<SSite>& site : pasted) {
        panel->PutSiteAtEnd(site, fields);
        model->SetChangesMade(1);
        site->CalcBoundingRect(mapping, fields);
        if (site->Current()) pane->SetSelection(site);
        // Comes after SetSelection, which sets the level to 0.
        site->SetDoLevel(0xFFFF);
    }

    // The union in layout units, where the pivot lies: a site's record holds its bounds as
    // drawn on the canvas.
    bool any = false;
    // Kept in 32 bits, so that adding two large edges, such as 30000 and 32000, does not overflow
    // 16 bits.
    SInt32 left = 0, top = 0, right = 0, bottom = 0;
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        if (!site->CurrentOrGroupSelected()) continue;
        Rect b = {0, 0, 0, 0};
        site->GetBounds(b, fields);
        // The first marked site sets the union outright; comparing with the starting zeros would
        // stretch it to the origin.
        left = any ? std::min<SInt32>(left, b.left) : b.left;
        top = any ? std::min<SInt32>(top, b.top) : b.top;
        right = any ? std::max<SInt32>(right, b.right) : b.right;
        bottom = any ? std::max<SInt32>(bottom, b.bottom) : b.bottom;
        any = true;
    }
    if (any) {
        // Bounds from 100 to 300 have their middle at 200, so a pivot of 500 shifts each marked
        // site by 300.
        const SInt32 dx = pivot.x - (left + right) / 2;
        const SInt32 dy = pivot.y - (top + bottom) / 2;
        for (SiteList::iterator site = panel->begin(); site != panel->end(); ++site) {
            if (!(*site)->CurrentOrGroupSelected()) continue;
            const APoint at = (*site)->Pivot();
            (*site)->SetPivot({SInt16(at.x + dx), SInt16(at.y + dy)});
            (*site)->CalcBoundingRect(mapping, fields);
            pane->InvalidateSite(panel, site, true, nullptr);
        }
    }
    if (active) pane->HiliteGrabs();
}
