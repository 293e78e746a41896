/*
 * Puts one site into the current panel while the action is constructed: the old selection goes,
 * the site is placed, selected, shrunk to fit and measured, and only then is its area invalidated.
 * The public constructor passes on that a text site's labels are to be taken over; a derived class
 * can switch that off and settle them itself.
 */
#include "GUI/EditCommands/Actions/SInsertSiteAction.h"

#include "GUI/Document/SQuilloryPane.h"

SInsertSiteAction::SInsertSiteAction(SInt16 stringList, SQuilloryPane* pane,
                                     const HORef<SSite>& site, InvalidateType redraw)
    : SInsertSiteAction(stringList, pane, site, redraw, true) {}

SInsertSiteAction::SInsertSiteAction(SInt16 stringList, SQuilloryPane* pane,
                                     const HORef<SSite>& site, InvalidateType redraw,
                                     bool takeLabels)
    : SEditSitesAction(stringList, pane, redraw, true, kStringIndex, true), mSite(site) {
    Insert(takeLabels);
}

void SInsertSiteAction::Insert(bool takeLabels) {
    SQuilloryPane& pane = *GetPane();
    HORef<SQuilloryModel> model = pane.Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr || mSite == nullptr) return;
    const bool active = pane.IsActive();
    if (active) pane.HiliteGrabs();
    // Unmarks the sites already there; SetSelection below adds marks to the one it is given.
    pane.ClearAllSelections();
    const MergeFieldList* fields = model->MergeInfo()->GetFieldNames();
    const SiteList::iterator at = panel->PutSiteAtEnd(mSite, fields);
    pane.SetSelection(mSite);
    panel->ShrinkDefaultToFit(at, fields);
    mSite->CalcBoundingRect(panel->GetMapping(), fields);
    pane.InvalidateSite(panel, at, true, nullptr);
    if (active) pane.HiliteGrabs();
    // A text shown on all labels has no say in the count; one with 5 records gives the project 5
    // labels.
    if (takeLabels && mSite->SiteType() == kTextSite && mSite->GetAllLabels() == 0) {
        model->SetLabelCount(mSite->GetNumRecords());
        model->SetCurrentLabel(mSite->GetCurrentRecord());
    }
}
