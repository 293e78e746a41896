/*
 * Reads and sets the current panel's selection as a list of site specifiers. The property's own
 * panel object only leads to the document; the panel worked on is the one the document's pane
 * shows now. Reading collects specifiers in one pass over that panel. Setting resolves the list
 * into sites, rebuilds the marks in one pass, then settles the current site and updates the pane.
 * SelectSiteList touches no marks: it builds such a list from a range and sends it as an event.
 */
#include "GUI/Application/ScriptingObjects/SPanelSelectedModelProperty.h"

#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"
#include "GUI/Application/ScriptingObjects/SSiteModelObject.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <algorithm>
#include <vector>

namespace {

// The scripting object of the document's current panel, or null.
SPanelModelObject* CurrentPanelModel(const SQuilloryDoc& document, const HORef<SPanel>& panel) {
    if (panel == nullptr) return nullptr;
    StAEDescriptor token;
    try {
        document.GetPanelModelFromPanel(panel, token);
    } catch (const LException&) {
        // A failure to get the panel's object counts as having none, so callers test for null.
        return nullptr;
    }
    return dynamic_cast<SPanelModelObject*>(LModelObject::GetModelFromToken(token));
}

// Appends the specifier of the site's scripting object to the list.
void AppendSpecifier(const SPanelModelObject& panel, const HORef<SSite>& site, AEDesc& list) {
    StAEDescriptor token;
    panel.GetSiteModelFromSite(site, token);
    const LModelObject* object = LModelObject::GetModelFromToken(token);
    if (object == nullptr) return;
    StAEDescriptor specifier;
    object->MakeSpecifier(specifier);
    // Index 0 tells the Apple Event Manager to append, which keeps the list in the order of the
    // calls.
    LException::ThrowIfOSErr(AEPutDesc(&list, 0, &specifier.Get()));
}

HORef<SPanel> CurrentPanel(const SQuilloryDoc* document) {
    // A missing document, pane or pane model gives a null panel, so callers have a single case to
    // test.
    SQuilloryPane* pane = document != nullptr ? document->GetPane() : nullptr;
    return pane != nullptr && pane->Model() != nullptr ? pane->Model()->Panel()
                                                       : HORef<SPanel>(nullptr);
}

} // namespace

SPanelSelectedModelProperty::SPanelSelectedModelProperty(DescType property,
                                                         SPanelSelectionModelObject* selection,
                                                         bool beLazy)
    : SPanelSelectionModelProperty(property, selection, beLazy) {}

void SPanelSelectedModelProperty::GetDataDesc(const AEDesc&, AEDesc& outValue) const {
    // The list is created before any lookup, so a missing document or panel answers with an empty
    // list and not with an error.
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &outValue));
    const SQuilloryDoc* document = GetDocModel();
    const HORef<SPanel> panel = CurrentPanel(document);
    const SPanelModelObject* panelModel =
        panel != nullptr ? CurrentPanelModel(*document, panel) : nullptr;
    if (panelModel == nullptr) return;
    for (const HORef<SSite>& site : panel->GetSiteList())
        if (!site->Hidden() && site->GroupSelected()) AppendSpecifier(*panelModel, site, outValue);
}

void SPanelSelectedModelProperty::SetDataDesc(const AEDesc& value, AEDesc&) {
    SQuilloryDoc* document = GetDocModel();
    SQuilloryPane* pane = document != nullptr ? document->GetPane() : nullptr;
    if (pane == nullptr || pane->Model() == nullptr) LException::Throw(errAENoSuchObject);
    // Every item resolved first, so a failure changes no mark.
    StAEDescriptor list;
    // A single specifier is coerced to a list of one item, so one site and many take the same
    // loop.
    LException::ThrowIfOSErr(AECoerceDesc(&value, typeAEList, &list));
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&list.Get(), &count));
    std::vector<HORef<SSite>> chosen;
    for (SInt32 index = 1; index <= count; ++index) {
        StAEDescriptor item, token;
        AEKeyword keyword = 0;
        LException::ThrowIfOSErr(AEGetNthDesc(&list.Get(), index, typeWildCard, &keyword, &item));
        LModelDirector::Resolve(item, token);
        if (const auto* site =
                dynamic_cast<const SSiteModelObject*>(LModelObject::GetModelFromToken(token)))
            chosen.push_back(site->GetSite());
    }
    // Only membership counts: a site named twice is marked once, and the order of the script's
    // list has no effect.
    const auto isChosen = [&chosen](const HORef<SSite>& site) {
        return std::find(chosen.begin(), chosen.end(), site) != chosen.end();
    };

    SQuilloryModel& model = *pane->Model();
    const HORef<SPanel> panel = model.Panel();
    if (panel == nullptr) LException::Throw(errAENoSuchObject);
    // This runs while the old marks still stand, and the call after the loop runs once the new
    // ones are set, so keep them on their own sides of it.
    pane->HiliteGrabs();
    HORef<SSite> lastSelected = nullptr;
    // The number of sites still to come that belong to the group last met. They can only be
    // sub-selected, and they never become the current site.
    UInt16 members = 0;
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        site->SetNotCurrent();
        site->SetNotSelected();
        site->SetNotSubSelected();
        if (members > 0) {
            --members;
            if (!site->Hidden() && isChosen(site)) site->SetSubSelected();
            continue;
        }
        if (!site->Hidden() && isChosen(site)) {
            site->SetSelected();
            lastSelected = site;
        }
        // A group's members directly follow it in the list. A group in third place with a count of
        // 2 makes the fourth and fifth sites members, and the sixth is treated on its own again. A
        // group among the members skips this line, so its own count is not read.
        if (site->SiteType() == kGroupSite) members = site->GroupCount();
    }
    // The last chosen site in panel order, thus the frontmost, becomes the current one. It is null
    // when nothing was chosen or only group members were.
    model.SetSelectedSite(lastSelected);
    if (lastSelected != nullptr) lastSelected->SetCurrent();
    if (pane->WireFrame() != 0)
        pane->Refresh();
    else
        pane->HiliteGrabs();
    // Comes last, when the marks and the model's selected site already agree.
    pane->OnSelectionChanged();
}

void SPanelSelectedModelProperty::SelectSiteList(SQuilloryDoc& document,
                                                 SiteList::const_iterator first,
                                                 SiteList::const_iterator last) {
    SPanelModelObject* panelModel = CurrentPanelModel(document, CurrentPanel(&document));
    if (panelModel == nullptr) return;
    StAEDescriptor list;
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &list));
    for (auto site = first; site != last; ++site)
        AppendSpecifier(*panelModel, *site, list);
    auto* selection = dynamic_cast<LModelProperty*>(
        panelModel->GetModelProperty(SPanelSelectionModelObject::kSelection));
    if (selection == nullptr) return;
    // The event goes to the selection object, whose SetDataDesc passes the list on to the one
    // above. An empty range sends an empty list, which clears the selection.
    selection->SendSetDataAEDesc(list, true);
}
