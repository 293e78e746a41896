/*
 * Runs a subclass's EditSite over the flagged sites of one panel and redraws what changed.
 * EditSitesAndUpdate checks that there is something to edit, hands the panel to EditSiteList and
 * then marks the project changed and reports the selection. The flags come from the base class,
 * whose snapshot was taken at construction, before the first edit.
 */
#include "GUI/Document/Actions/SEditSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/StSiteEdit.h"

// The pane's active state is read once, here; activating it later does not turn highlighting on
// for this action.
SEditSitesAction::SEditSitesAction(SInt16 stringList, SQuilloryPane* pane,
                                   InvalidateType invalidate, bool hilite, SInt16 stringIndex,
                                   bool alreadyDone)
    : SEditLayoutAction(stringList, pane, invalidate, stringIndex, alreadyDone),
      mHilite(hilite && pane->IsActive() ? 1 : 0) {}

void SEditSitesAction::EditSite(SSite&) {}

void SEditSitesAction::EditSiteList(SiteList::iterator from) {
    SQuilloryPane& pane = *GetPane();
    HORef<SQuilloryModel> model = pane.Model();
    const HORef<SPanel> panel = model->GetPanel(mUndoFace);
    if (panel == nullptr) return;
    const Mapping mapping = panel->GetMapping();
    const MergeFieldList* fields = model->MergeInfo()->GetFieldNames();
    const bool onFace = model->GetCardFace() == mUndoFace;
    unsigned long index = 0;
    for (SiteList::iterator it = from; it != panel->end(); ++it, ++index) {
        // The flags count from the panel's first site, so an index matches its flag only when the
        // walk starts at begin, as EditSitesAndUpdate has it.
        if (!IsTargetIndex(mTargets, index)) continue;
        SSite& site = **it;
        // Read before the edit, which may move the site: its former area has to be redrawn as well
        // as the new one.
        const Rect oldBounds = site.Bounds();
        const bool selected = site.GroupSelected();
        {
            // A failing edit still ends, so the site never keeps the drawing of its old look.
            StSiteEdit edit(site, fields, nullptr);
            EditSite(site);
            edit.End();
        }
        // A selected site goes on to be measured and redrawn even when its edit asked for nothing.
        if (!selected && site.DoLevel() == kDoNothing) continue;
        if (site.SiteType() == kTextSite && site.MiscPointSize() != 0 &&
            site.DoLevel() == kRedoAll) {
            const bool hilite = selected && onFace && mHilite != 0;
            if (hilite) pane.HilitePlacement(site.GetPlacement(), !site.Current());
            site.PrechartPointSize(fields);
            if (hilite) pane.HilitePlacement(site.GetPlacement(), !site.Current());
        }
        if (!onFace) continue;
        // The new bounds must be known before the site is invalidated below.
        site.CalcBoundingRect(mapping, fields);
        // Redrawn in full from the data up, or only the area.
        const bool setDoLevels = site.DoLevel() >= kRedoData;
        pane.InvalidateDocRect(oldBounds, setDoLevels, nullptr);
        pane.InvalidateSite(panel, it, setDoLevels, nullptr);
    }
}

bool SEditSitesAction::EditSitesAndUpdate() {
    HORef<SQuilloryModel> model = GetPane()->Model();
    if (model->GetReadOnly()) return false;
    const HORef<SPanel> panel = model->GetPanel(mUndoFace);
    if (panel == nullptr || panel->GetSiteList().empty()) return false;
    EditSiteList(panel->begin());
    model->SetChangesMade(1);
    if (model->HasEditSelectedStatus(kSiteCalendar)) model->SetCalendarDirty(true);
    GetPane()->OnSelectionChanged();
    return true;
}
