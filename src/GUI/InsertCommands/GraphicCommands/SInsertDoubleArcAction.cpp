#include "GUI/InsertCommands/GraphicCommands/SInsertDoubleArcAction.h"

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SPanel.h"

#include <algorithm>
#include <iterator>

SInsertDoubleArcAction::SInsertDoubleArcAction(SCommandAttachment* attachment,
                                               const HORef<SSite>& site)
    : SEditSitesAction(attachment->GetResID(), attachment->GetPane(), kInvalidateAddedOrRemoved,
                       true, kStringIndex, true) {
    SQuilloryPane& pane = *GetPane();
    HORef<SQuilloryModel> model = pane.Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr || site == nullptr) return;
    const bool active = pane.IsActive();
    if (active) pane.HiliteGrabs(true);
    pane.ClearAllSelections();
    const MergeFieldList* fields = model->MergeInfo()->GetFieldNames();
    const SiteList::iterator text = panel->PutSiteAtEnd(site, fields);

    HORef<SSite> clockwise = new SSite(*site, false);
    clockwise->ChangePlacementType(ClockwiseArc);
    clockwise->SetDoLevel(0);
    SiteList& sites = panel->GetSiteList();
    const SiteList::iterator copy = sites.insert(std::next(text), clockwise);
    clockwise->SetSelected();
    clockwise->SetNotCurrent();
    pane.SetSelection(site);

    const Mapping mapping = panel->GetMapping();
    Rect frame{0, 0, 0, 0};
    bool first = true;
    for (SiteList::iterator arc : {text, copy}) {
        panel->ShrinkDefaultToFit(arc, fields);
        (*arc)->CalcBoundingRect(mapping, fields);
        (*arc)->ClearStatusFlag(kSiteCurrent | kSiteSelected);
        (*arc)->SetSubSelected();
        const Rect& bounds = (*arc)->Bounds();
        frame = first ? bounds
                      : Rect{std::min(frame.top, bounds.top), std::min(frame.left, bounds.left),
                             std::max(frame.bottom, bounds.bottom),
                             std::max(frame.right, bounds.right)};
        first = false;
    }

    const APoint middle = {SInt16((SInt32(frame.left) + frame.right) / 2),
                           SInt16((SInt32(frame.top) + frame.bottom) / 2)};
    HORef<SSite> group =
        new SSite(kGroupSite, kGroupFlags, middle, UInt16(frame.right - frame.left),
                  UInt16(frame.bottom - frame.top), 0, nullptr);
    group->SetGroupCount(2);
    group->CalcBoundingRect(mapping, fields);
    const SiteList::iterator at = sites.insert(text, group);

    pane.SetSelection(group);
    if (active) pane.HiliteGrabs(true);
    pane.InvalidateSite(panel, at, true, nullptr);

    if (site->GetAllLabels() == 0) {
        model->SetLabelCount(site->GetNumRecords());
        model->SetCurrentLabel(site->GetCurrentRecord());
    }
}

SInsertDoubleArcAction::~SInsertDoubleArcAction() = default;
