/*
 * Scales the selection to the panel's layout rectangle in one of two ways. EditSitesAndUpdate
 * first turns away a joint scale without area, then lets the base class run the edit. EditSiteList
 * stores the layout rectangle and either leaves single sites to the base class and EditSite, or
 * maps all chosen sites through one common scale in ScaleTogether.
 */
#include "GUI/EditCommands/Arrange/SEditMaximizeAction.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Arrange/SelectedSpan.h"

namespace {

bool HasArea(const Rect& r) {
    return r.right > r.left && r.bottom > r.top;
}

} // namespace

SEditMaximizeAction::SEditMaximizeAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditSitesAction(stringList, pane, kInvalidateTargetIndexes, true, kStringIndex, true) {}

void SEditMaximizeAction::EditSite(SSite& site) {
    site.Maximize(mLayoutRect);
}

bool SEditMaximizeAction::ScalesTogether() const {
    // A lone group counts as a joint scale too, because its members must be resized with it.
    const HORef<SQuilloryModel> model = GetPane()->Model();
    return model->EditSelectedCount() > 1 || model->HasEditSelectedStatus(kGroupSite);
}

void SEditMaximizeAction::EditSiteList(SiteList::iterator from) {
    const HORef<SPanel> panel = GetPane()->Model()->GetPanel(mUndoFace);
    if (panel == nullptr) return;
    // Set before the branch because EditSite reads it. MRect takes top, left, bottom, right, hence
    // height before width.
    mLayoutRect = MRect(0, 0, SInt16(panel->LayoutHeight()), SInt16(panel->LayoutWidth()));
    if (ScalesTogether())
        ScaleTogether(*panel, from);
    else
        SEditSitesAction::EditSiteList(from);
}

void SEditMaximizeAction::ScaleTogether(SPanel& panel, SiteList::iterator from) {
    SQuilloryPane& pane = *GetPane();
    const MergeFieldList* fields = pane.Model()->MergeInfo()->GetFieldNames();
    const Rect u = SelectedSpan::Of(panel, fields).bounds;
    // Width and height of the union are divisors below, so neither may be zero.
    if (!HasArea(u)) return;
    // The products of 16-bit values reach past 32 bits' range; only the results are stored in
    // 16 bits.
    const SInt64 unionW = SInt64(u.right) - u.left;
    const SInt64 unionH = SInt64(u.bottom) - u.top;
    const SInt64 layoutW = panel.LayoutWidth();
    const SInt64 layoutH = panel.LayoutHeight();
    SInt64 w = layoutW;
    // Tries the full layout width first. A 100 by 200 union in a 400 by 300 layout gives h = 200 *
    // 400 / 100 = 800, which is too high, so h becomes 300 and w = 100 * 300 / 200 = 150.
    SInt64 h = unionH * w / unionW;
    if (h > layoutH) {
        h = layoutH;
        w = unionW * h / unionH;
    }
    // Half the space left over on each side: (400 - 150) / 2 = 125 in that example, and 0
    // vertically.
    const SInt64 offH = (layoutW - w) / 2;
    const SInt64 offV = (layoutH - h) / 2;
    const Mapping mapping = panel.GetMapping();
    const HORef<SPanel> shown = pane.Model()->GetPanel(mUndoFace);
    for (SiteList::iterator it = from; it != panel.end(); ++it) {
        SSite& site = **it;
        if (!site.CurrentOrGroupSelected()) continue;
        // The old bounds must be invalidated before the site changes; its new place follows after
        // CalcBoundingRect.
        pane.InvalidateDocRect(site.Bounds(), true, nullptr);
        const Placement p = site.GetPlacement();
        // Multiplies before dividing to keep precision, then shifts the origin to the layout's
        // centre. In the example, a pivot 50 right of the union's left edge lands at 50 * 150 /
        // 100 + 125 - 200 = 0, the middle.
        const SInt64 x = (p.pivot.x - u.left) * w / unionW + offH - layoutW / 2;
        const SInt64 y = (p.pivot.y - u.top) * h / unionH + offV - layoutH / 2;
        site.SetPivot({SInt16(x), SInt16(y)});
        site.SetLength(UInt16(SInt64(p.length) * w / unionW));
        site.SetBreadth(UInt16(SInt64(p.breadth) * h / unionH));
        site.CalcBoundingRect(mapping, fields);
        pane.InvalidateSite(shown, it, true, nullptr);
    }
}

bool SEditMaximizeAction::EditSitesAndUpdate() {
    SQuilloryPane& pane = *GetPane();
    const HORef<SQuilloryModel> model = pane.Model();
    const HORef<SPanel> panel = model->GetPanel(mUndoFace);
    if (panel != nullptr && ScalesTogether() &&
        !HasArea(SelectedSpan::Of(*panel, model->MergeInfo()->GetFieldNames()).bounds))
        return false;
    pane.HiliteGrabs();
    const bool edited = SEditSitesAction::EditSitesAndUpdate();
    pane.HiliteGrabs();
    return edited;
}
