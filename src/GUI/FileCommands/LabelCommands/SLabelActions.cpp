/*
 * Makes the three label edits of a sheet in the action constructors, so creating an action already
 * performs it. Each one edits the matching text sites of the current panel through
 * ForEachPerLabelText, brings the model's label numbers into line where they change, and ends with
 * Finish. The destructors add nothing of their own.
 */
#include "GUI/FileCommands/LabelCommands/SLabelActions.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SSite.h"

namespace {

constexpr SInt16 kStringIndex = 1;

bool IsPerLabelText(const SSite& site) {
    return site.SiteType() == kTextSite && site.GetAllLabels() == 0;
}

// Runs the edit on every per-label text site of the current panel, then redraws the site.
template <class Edit> void ForEachPerLabelText(SQuilloryPane& pane, Edit edit) {
    HORef<SPanel> panel = pane.Model()->Panel();
    if (panel == nullptr) return;
    for (auto site = panel->begin(); site != panel->end(); ++site) {
        if (!IsPerLabelText(**site)) continue;
        // The edit comes first so that the redraw requested next concerns the changed text.
        edit(**site);
        pane.InvalidateSite(panel, site, false, nullptr);
    }
}

// The model's changes-made flag set and the new state reported.
void Finish(SQuilloryPane& pane) {
    pane.Model()->SetChangesMade(1);
    pane.ReportDescription();
}

} // namespace

SAddLabelAction::SAddLabelAction(SInt16 resID, SQuilloryPane* pane)
    : SEditLayoutAction(resID, pane, kInvalidateAll, kStringIndex, true) {
    SQuilloryModel& model = *pane->Model();
    const UInt16 added = UInt16(model.GetCurrentLabel() + 1);
    ForEachPerLabelText(*pane, [added](SSite& site) {
        site.InsertTextRecord(added, nullptr);
        site.SetCurrentRecord(added);
    });
    // With label 5 of 5 current, added is 6; raising the count to 6 first keeps the current label
    // from lying beyond the count.
    model.SetLabelCount(UInt16(model.GetLabelCount() + 1));
    model.SetCurrentLabel(added);
    Finish(*pane);
}

SAddLabelAction::~SAddLabelAction() = default;

SDeleteLabelAction::SDeleteLabelAction(SInt16 resID, SQuilloryPane* pane)
    : SEditLayoutAction(resID, pane, kInvalidateAll, kStringIndex, true) {
    SQuilloryModel& model = *pane->Model();
    const UInt16 deleted = model.GetCurrentLabel();
    ForEachPerLabelText(*pane, [deleted](SSite& site) { site.DeleteTextRecord(deleted); });
    // Deleting the last label moves the current label back by one; the sites follow it.
    model.SetLabelCount(UInt16(model.GetLabelCount() - 1));
    // Read again because lowering the count may have moved it: deleting label 5 of 5 leaves 4
    // current, while deleting 2 of 5 leaves 2.
    const UInt16 current = model.GetCurrentLabel();
    ForEachPerLabelText(*pane, [current](SSite& site) { site.SetCurrentRecord(current); });
    Finish(*pane);
}

SDeleteLabelAction::~SDeleteLabelAction() = default;

SResetLabelAction::SResetLabelAction(SInt16 resID, SQuilloryPane* pane)
    : SEditLayoutAction(resID, pane, kInvalidateAll, kStringIndex, true) {
    const UInt16 current = pane->Model()->GetCurrentLabel();
    // Neither the label count nor the current label changes here, so the site texts are all there
    // is to edit.
    ForEachPerLabelText(*pane, [current](SSite& site) { site.ResetTextRecord(current); });
    Finish(*pane);
}

SResetLabelAction::~SResetLabelAction() = default;
