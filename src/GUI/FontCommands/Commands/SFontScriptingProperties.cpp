/*
 * Lets scripts read and set the point size of a panel's selection and the font of a single site.
 * The getters read the sites directly; the setters coerce the value, find the pane and run the
 * same kind of undoable action as the user interface, so a script's change can be undone too.
 * Failures are thrown as exceptions carrying an error code. Install registers the factories
 * through which the model objects create these properties, and Remove withdraws them.
 */
#include "GUI/FontCommands/Commands/SFontScriptingProperties.h"

#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/SmallCommands/SEditFontAction.h"
#include "GUI/FontCommands/Commands/SFontActions.h"
#include "GUI/FontCommands/SFontRegistry.h"

#include "Platform/AppleEvents/AEObjects.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The value as the type, or the coercion's failure thrown.
void Coerced(const AEDesc& value, DescType type, StAEDescriptor& out) {
    // The descriptor passed in owns the coerced copy and must outlive its use.
    LException::ThrowIfOSErr(AECoerceDesc(&value, type, &out));
}

// The pane takes over an action that changed something; one that changed nothing is deleted on
// return and is not posted.
template <class Action> void PostIfChanged(SQuilloryPane& pane, std::unique_ptr<Action> action) {
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}

} // namespace

SPanelFontSizeModelProperty::SPanelFontSizeModelProperty(SInt16 resID, DescType property,
                                                         SPanelSelectionModelObject* selection,
                                                         bool beLazy)
    : SPanelSelectionModelProperty(property, selection, beLazy), mResID(resID) {}

void SPanelFontSizeModelProperty::GetDataDesc(const AEDesc&, AEDesc& outValue) const {
    // The list is created before any test, so each early return below answers a valid empty list
    // instead of an error.
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &outValue));
    SQuilloryDoc* document = GetDocModel();
    SQuilloryPane* pane = document != nullptr ? document->GetPane() : nullptr;
    if (pane == nullptr) return;
    const HORef<SPanel> panel = pane->Model()->Panel();
    if (panel == nullptr) return;
    StAEDescriptor token;
    try {
        // The token serves only as a test: a panel that has no panel model object answers the
        // empty list, and a failure to make the token counts as that case.
        document->GetPanelModelFromPanel(panel, token);
    } catch (const LException&) {
        return;
    }
    if (dynamic_cast<SPanelModelObject*>(LModelObject::GetModelFromToken(token)) == nullptr) return;
    // Gives one number for each visible, group-selected text site, in the panel's list order and
    // with repeats kept: sites of 12, 12 and 18 answer three items.
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        if (site->SiteType() != kTextSite || site->Hidden() || !site->GroupSelected()) continue;
        const UInt32 size = site->MiscPointSize();
        // Index 0 appends to the end of the list.
        LException::ThrowIfOSErr(AEPutPtr(&outValue, 0, typeUInt32, &size, sizeof size));
    }
}

void SPanelFontSizeModelProperty::SetDataDesc(const AEDesc& value, AEDesc&) {
    StAEDescriptor number;
    Coerced(value, typeUInt32, number);
    UInt32 size = 0;
    LException::ThrowIfOSErr(AEGetDescData(&number, &size, sizeof size));
    SQuilloryDoc* document = GetDocModel();
    SQuilloryPane* pane = document != nullptr ? document->GetPane() : nullptr;
    // Unlike reading, which answers an empty list here, setting without a pane is an error, so the
    // script learns that nothing was changed.
    if (pane == nullptr) LException::Throw(errAENoSuchObject);
    PostIfChanged(*pane, std::make_unique<SEditPointSizeAction>(mResID, pane, UInt16(size)));
}

SSiteFontProperty::SSiteFontProperty(SInt16 resID, DescType property, SSiteModelObject* site,
                                     bool beLazy)
    : SSiteModelProperty(property, site, beLazy), mResID(resID) {}

void SSiteFontProperty::GetDataDesc(const AEDesc& requestedType, AEDesc& outValue) const {
    const HORef<SSite> site = GetSite();
    // Only text sites have this property; the test comes before the base reads the value, so
    // another kind of site fails with an error.
    if (site == nullptr || site->SiteType() != kTextSite) LException::Throw(errAENoSuchObject);
    SSiteModelProperty::GetDataDesc(requestedType, outValue);
}

void SSiteFontProperty::SetDataDesc(const AEDesc& value, AEDesc&) {
    const HORef<SSite> site = GetSite();
    if (site == nullptr || site->SiteType() != kTextSite) LException::Throw(errAENoSuchObject);
    StAEDescriptor text;
    Coerced(value, typeChar, text);
    Str255 name = {0};
    // Builds a Pascal string with the length in byte 0 and the characters from byte 1. The length
    // is capped at 255 to fit the buffer, so a name of 300 bytes is looked up by its first 255.
    name[0] = UInt8(std::min<Size>(AEGetDescDataSize(&text), 255));
    LException::ThrowIfOSErr(AEGetDescData(&text, name + 1, name[0]));
    const SFontRegistry* registry = SFontRegistry::Registry();
    const HORef<SPolyFont> font =
        registry != nullptr ? registry->FontRefFromName(name) : HORef<SPolyFont>(nullptr);
    // All lookups that can throw come before the action is made, so an unknown font or a site
    // without a pane or panel leaves the document as it was.
    if (font == nullptr) LException::Throw(kFontNotListed);
    SQuilloryPane* pane = GetPane();
    const HORef<SPanel> panel = GetPanel();
    if (pane == nullptr || panel == nullptr) LException::Throw(errAENoSuchObject);
    auto action = std::make_unique<SEditFontAction>(mResID, pane, font);
    // The site's panel first: it makes that panel's selected sites the targets, which the
    // one site then replaces.
    action->SetUndoPanel(panel);
    // The list must be emptied after SetUndoPanel, not before, or the panel's selected sites would
    // get the font as well.
    action->ClearTargetList();
    action->AddTarget(site);
    PostIfChanged(*pane, std::move(action));
}

namespace FontScripting {

// The factories capture nothing and receive the model object at each call, so one installation
// serves all selections and sites. Each call makes a new property bound to the object passed.
void Install() {
    SPanelSelectionModelObject::InstallPointSizeProperty(
        [](SPanelSelectionModelObject& selection) -> LModelObject* {
            return new SPanelFontSizeModelProperty(SPanelFontSizeModelProperty::kResID,
                                                   SPanelFontSizeModelProperty::kPointSize,
                                                   &selection);
        });
    SSiteModelObject::InstallFontProperty([](SSiteModelObject& site) -> LModelObject* {
        return new SSiteFontProperty(SSiteFontProperty::kResID, SSiteFontProperty::kFont, &site);
    });
}

// Passing null replaces each factory, undoing Install for both properties.
void Remove() {
    SPanelSelectionModelObject::InstallPointSizeProperty(nullptr);
    SSiteModelObject::InstallFontProperty(nullptr);
}

} // namespace FontScripting
