/*
 * Turns a touch-up event for one site into an undoable action. Install registers a factory under
 * the event number, the factory binds a new handler to the site's object, and the handler checks
 * the site, reads the editor's address and posts the action. The command's enabling uses the same
 * CanTouchUp test.
 */
#include "GUI/FileCommands/TouchUp/STouchUpEventHandler.h"

#include "GUI/Application/ScriptingObjects/SSiteModelObject.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/TouchUp/STouchUpAction.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <memory>

namespace {

SAppleEventHandler* MakeHandler(SSiteModelObject& site) {
    return new STouchUpEventHandler(&site, STouchUpEventHandler::kResID);
}

} // namespace

STouchUpEventHandler::STouchUpEventHandler(SSiteModelObject* site, SInt16 resId)
    : mSite(site), mResID(resId) {}

void STouchUpEventHandler::Install() {
    SSiteModelObject::InstallEventHandler(kEventNumber, &MakeHandler);
}

bool STouchUpEventHandler::CanTouchUp(const SSite& site) {
    if (site.SiteType() != kGraphicSite && site.SiteType() != kSymbolSite) return false;
    const SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection();
    return collection != nullptr && collection->CanTouchUpGraphic(site);
}

void STouchUpEventHandler::HandleAppleEvent(const AEDesc& event, AEDesc&, AEDesc&, long) {
    SQuilloryPane* pane = mSite->GetPane();
    const HORef<SSite>& site = mSite->GetSite();
    // Tested here as well because a script can send the event without going through the command's
    // enabled state.
    if (pane == nullptr || site == nullptr || !CanTouchUp(*site))
        LException::Throw(errAEEventNotHandled, "the site's picture cannot be touched up");
    StAEDescriptor editor;
    // The wildcard type accepts the address in whatever form the sender wrote it; a missing
    // parameter throws before an action is made.
    LException::ThrowIfOSErr(AEGetParamDesc(&event, keyEditor, typeWildCard, &editor));
    pane->PostAction(new STouchUpAction(mResID, pane, site, editor));
}
