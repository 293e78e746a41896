/*
 * Parses the clipboard list, takes its first site and has the panel paste it into the selected
 * site. The target's area is invalidated before the paste and again after its bounds are
 * recalculated, so both the old and the new extent are redrawn.
 */
#include "GUI/EditCommands/Actions/SPasteIntoSiteAction.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Serialization/SClipboardSiteParser.h"

#include <algorithm>

SPasteIntoSiteAction::SPasteIntoSiteAction(SInt16 stringList, SQuilloryPane* pane, Handle list)
    : SEditLayoutAction(stringList, pane, kInvalidateTargets, kStringIndex, true) {
    SiteList pasted;
    SClipboardSiteParser parser(pasted);
    parser.ParseFlattened(list);
    if (pasted.empty()) return;
    HORef<SQuilloryModel> model = pane->Model();
    HORef<SPanel> panel = model->Panel();
    const HORef<SSite> selected = model->SelectedSite();
    if (panel == nullptr || selected == nullptr) return;
    // DoPasteInto wants a place in the panel's list, so the selected site is looked up there
    // first; the checks up to here leave the model untouched.
    const SiteList::iterator target = std::find(panel->begin(), panel->end(), selected);
    if (target == panel->end()) return;

    SSite& source = *pasted.front();
    source.SetDoLevel(0xFFFF);
    source.SetSelected();
    // The members of a pasted group stay behind; the record alone would claim the sites
    // after the target as its members.
    source.SetGroupCount(0);
    pane->InvalidateDocRect(selected->Bounds(), true, nullptr);
    panel->DoPasteInto(target, source);
    model->SetChangesMade(1);
    selected->CalcBoundingRect(panel->GetMapping(), model->MergeInfo()->GetFieldNames());
    model->SetSelectedSite(selected);
    pane->InvalidateSite(panel, target, true, nullptr);
    pane->OnSelectionChanged();
}
