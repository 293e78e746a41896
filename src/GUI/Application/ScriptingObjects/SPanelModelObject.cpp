/*
 * Presents a panel to scripts and finds its sites by class and position. The panel's site list
 * decides counts and positions, while site objects are made only when a script reaches them and
 * are looked up among the sub models while they live. A position is turned into a site by walking
 * that list, and GetSiteModelFromSite then supplies the token; the reverse lookup walks the same
 * list, so both directions share one numbering. Other classes and properties go to LModelObject.
 */
#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"

#include "GUI/Application/ScriptingObjects/SPanelSelectionModelObject.h"
#include "GUI/Application/ScriptingObjects/SSiteModelObject.h"
#include "GUI/Document/SQuilloryDoc.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

namespace {

constexpr DescType kSiteCount = FourCC("Psct");

[[noreturn]] void NoSuchObject() {
    LException::Throw(errAENoSuchObject);
}

LModelObject* MakePanelModel(SQuilloryDoc& document, const HORef<SPanel>& panel) {
    auto* made = new SPanelModelObject(&document, panel);
    made->SetLaziness(true);
    return made;
}

// The counterpart of MakePanelModel, installed together with it: it tells which panel an object
// stands for, and gives null for an object of another class.
HORef<SPanel> PanelOf(const LModelObject& object) {
    const auto* panel = dynamic_cast<const SPanelModelObject*>(&object);
    return panel != nullptr ? panel->GetPanel() : HORef<SPanel>(nullptr);
}

} // namespace

SPanelModelObject::SPanelModelObject(LModelObject* document, const HORef<SPanel>& panel,
                                     DescType kind)
    : LModelObject(document, kind), mPanel(panel) {
    // GetSiteModelFromSite searches this list for a living site object; without it the search
    // would have nothing to find and the same site could get a second object.
    SetUseSubModelList(true);
}

void SPanelModelObject::InstallInDocuments() {
    SQuilloryDoc::InstallPanelModels({&MakePanelModel, &PanelOf});
}

void SPanelModelObject::GetSiteModelFromSite(const HORef<SSite>& site, AEDesc& outToken) const {
    const TArray<LModelObject*>& subs = GetSubModels();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(subs.GetCount()); ++i) {
        const auto* object = dynamic_cast<const SSiteModelObject*>(subs[i]);
        // Both the kind and the site must match, so an SSiteModelObject of another kind is passed
        // over even when it holds this site.
        if (object != nullptr && object->GetModelKind() == SSiteModelObject::kSiteClass &&
            object->GetSite() == site)
            return PutInToken(object, outToken);
    }
    auto* made = new SSiteModelObject(const_cast<SPanelModelObject*>(this), site);
    made->SetLaziness(true);
    PutInToken(made, outToken);
}

SInt32 SPanelModelObject::CountSubModels(DescType modelID) const {
    if (modelID != SSiteModelObject::kSiteClass) return LModelObject::CountSubModels(modelID);
    // Without a panel the count is 0, whereas the two position lookups throw errAENoSuchObject in
    // the same state.
    return mPanel != nullptr ? SInt32(mPanel->GetSiteList().size()) : 0;
}

void SPanelModelObject::GetSubModelByPosition(DescType modelID, SInt32 position,
                                              AEDesc& outToken) const {
    if (modelID != SSiteModelObject::kSiteClass)
        return LModelObject::GetSubModelByPosition(modelID, position, outToken);
    // Positions below 1 are refused here because the loop counts down to 0 and would never meet it
    // from there. With three sites, position 2 goes to 1, then 0, and gives the second site;
    // position 5 is still 2 after the last site and throws.
    if (mPanel == nullptr || position < 1) NoSuchObject();
    for (const HORef<SSite>& site : mPanel->GetSiteList())
        if (--position == 0) return GetSiteModelFromSite(site, outToken);
    NoSuchObject();
}

SInt32 SPanelModelObject::GetPositionOfSubModel(DescType modelID,
                                                const LModelObject* subModel) const {
    if (modelID != SSiteModelObject::kSiteClass)
        return LModelObject::GetPositionOfSubModel(modelID, subModel);
    const auto* object = dynamic_cast<const SSiteModelObject*>(subModel);
    if (object == nullptr || mPanel == nullptr) NoSuchObject();
    SInt32 position = 0;
    for (const HORef<SSite>& site : mPanel->GetSiteList()) {
        ++position;
        // The sites are compared, not the objects, so a site that has left the panel's list ends
        // in the throw below.
        if (site == object->GetSite()) return position;
    }
    NoSuchObject();
}

void SPanelModelObject::GetAEProperty(DescType property, const AEDesc& requestedType,
                                      AEDesc& outPropertyDesc) const {
    switch (property) {
    case kSiteCount: {
        if (mPanel == nullptr) NoSuchObject();
        const SInt16 count = SInt16(mPanel->GetSiteList().size());
        LException::ThrowIfOSErr(AECreateDesc(typeSInt16, &count, sizeof count, &outPropertyDesc));
        return;
    }
    case SPanelSelectionModelObject::kSelection:
        // The selection object lives for the event, as every property object does.
        return GetModelProperty(property)->MakeSpecifier(outPropertyDesc);
    default:
        return LModelObject::GetAEProperty(property, requestedType, outPropertyDesc);
    }
}

bool SPanelModelObject::AEPropertyExists(DescType property) const {
    // These are the codes GetAEProperty answers itself. A code added to its switch must be added
    // here too, unless LModelObject already reports it.
    return property == kSiteCount || property == SPanelSelectionModelObject::kSelection ||
           LModelObject::AEPropertyExists(property);
}

LModelObject* SPanelModelObject::GetModelProperty(DescType property) const {
    // Each call makes a new selection object; nothing here keeps or reuses an earlier one.
    if (property == SPanelSelectionModelObject::kSelection)
        return new SPanelSelectionModelObject(const_cast<SPanelModelObject*>(this));
    return LModelObject::GetModelProperty(property);
}

SQuilloryDoc* SPanelModelObject::GetDocModel() const {
    return dynamic_cast<SQuilloryDoc*>(GetSuperModel());
}

SQuilloryPane* SPanelModelObject::GetPane() const {
    return GetDocModel() != nullptr ? GetDocModel()->GetPane() : nullptr;
}
