/*
 * Runs the touch-up command of a project window and refreshes sites after their picture files
 * change. Construction installs the event handler, names the desktop entry for the delivery and
 * registers with the graphic registry. Executing the command launches the editor, then sends this
 * program an Apple event that names the selected site; the change to the site is left to that
 * event's handler. A later file-modified message drops cached pictures and invalidates the sites
 * that use the file.
 */
#include "GUI/FileCommands/TouchUp/STouchUpCommandAttachment.h"

#include "GUI/Application/ScriptingObjects/SPanelModelObject.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/TouchUp/STouchUpEventHandler.h"
#include "GUI/FileCommands/TouchUp/TouchUpEditor.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UProcess.h"
#include "Platform/Navigation/DocumentHandOver.h"
#include "Platform/Processes/Processes.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAppleEvent.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MPSN.h"

namespace {

constexpr OSType kApplicationType = FourCC("APPL");
constexpr UInt16 kLaunchFlags = 0x4800; // continue, no file flags

// The picture file the default collection draws the site from; none when it has none.
HORef<MFileSpec> PictureFile(const SSite& site) {
    // Finding the file takes the key methods of this collection class; another kind of default
    // collection fails the cast and gives no file, just as a missing one does.
    const auto* collection =
        dynamic_cast<const SBMGraphicCollection*>(SGraphicRegistry::TheGraphicCollection());
    if (collection == nullptr) return nullptr;
    SBMGraphicCollection::GraphicResourceKey key;
    collection->MakeSiteKey(key, site);
    return collection->FindFileRef(key);
}

} // namespace

STouchUpCommandAttachment::STouchUpCommandAttachment(SQuilloryDoc* doc, long command,
                                                     unsigned long signature)
    : SCommandAttachment(doc->GetPane(), CommandT(command)), mDoc(doc),
      mSignature(OSType(signature)), mEditorFound(TouchUpEditor::EditorFound()) {
    // ExecuteCommand sends its event to this program, so the handler has to be in place before the
    // command can run.
    STouchUpEventHandler::Install();
    // The delivery of the editor's open-documents events learns the named editor.
    if (const std::string entry = TouchUpEditor::DesktopEntryID(); !entry.empty())
        LaunchServices::HandOverToDesktopEntry(mSignature, entry);
    if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
        registry->AddListener(this);
}

void STouchUpCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const HORef<SSite> site = GetPane()->Model()->SelectedSite();
    *status.enabled = mEditorFound && site != nullptr && STouchUpEventHandler::CanTouchUp(*site);
}

void STouchUpCommandAttachment::ExecuteCommand(SInt32) {
    const HORef<SQuilloryModel> model = GetPane()->Model();
    const HORef<SPanel> panel = model->Panel();
    const HORef<SSite> site = model->SelectedSite();
    if (panel == nullptr || site == nullptr) return;
    // The scripting objects are found in two steps, the panel's first and then the site's through
    // it, because the event below needs the site's object to describe its target.
    StAEDescriptor panelToken, siteToken;
    mDoc->GetPanelModelFromPanel(panel, panelToken);
    const auto* panelModel =
        dynamic_cast<SPanelModelObject*>(LModelObject::GetModelFromToken(panelToken));
    if (panelModel == nullptr) return;
    panelModel->GetSiteModelFromSite(site, siteToken);
    const LModelObject* siteModel = LModelObject::GetModelFromToken(siteToken);
    if (siteModel == nullptr) return;
    // The editor is wanted for the site's picture; one that can be neither found nor started
    // leaves the site alone.
    const HORef<MFileSpec> picture = PictureFile(*site);
    const MFileSpec* pictureFile = picture;
    // The launch precedes the event, so a failure here sends nothing and leaves the site
    // unchanged. The file pointer is null when the collection has no file for the site.
    if (UProcess::Launch(mSignature, kApplicationType, kLaunchFlags, pictureFile) != noErr) return;

    // Addressed to the current process, so the command takes the same route through the handler as
    // an event sent by a script.
    const MAEAddressDesc self{MPSN(kCurrentProcess)};
    MAppleEvent event(STouchUpEventHandler::kEventClass, STouchUpEventHandler::kEventID, self,
                      kAutoGenerateReturnID, kAnyTransactionID);
    StAEDescriptor specifier;
    // A token has meaning only inside the program; the specifier describes the site in a form an
    // event can carry and the receiver can resolve.
    siteModel->MakeSpecifier(specifier);
    event.PutParamDesc(specifier, keyDirectObject);
    // An application signature is itself a valid type of Apple event address, so the handler can
    // pass this parameter on unchanged as the editor's address.
    event.PutParamPtr(typeApplSignature, &mSignature, sizeof mSignature,
                      STouchUpEventHandler::keyEditor);
    event.Send(kAENoReply);
}

void STouchUpCommandAttachment::ListenToMessage(MessageT message, void* ioParam) {
    if (message != msg_GraphicFileModified || ioParam == nullptr) return;
    const FSSpec& file = *static_cast<const FSSpec*>(ioParam);
    SQuilloryPane* pane = GetPane();
    const HORef<SPanel> panel = pane->Model()->Panel();
    SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection();
    if (panel == nullptr || collection == nullptr) return;
    // Null for another kind of collection; the sites are then still invalidated, but no cached
    // picture is dropped.
    const auto* caches = dynamic_cast<const SBMGraphicCollection*>(collection);
    SiteList& sites = panel->GetSiteList();
    for (auto site = sites.begin(); site != sites.end(); ++site) {
        // The kind is tested first, so the collection is asked about the file only for graphic and
        // symbol sites.
        const UInt16 kind = (*site)->SiteType();
        if ((kind != kGraphicSite && kind != kSymbolSite) ||
            !collection->SiteUsesFile(**site, file))
            continue;
        // The collection keeps the picture as it was under the site's key: dropped, the redraw
        // reads the file as the editor left it.
        if (caches != nullptr) caches->ForgetSiteGraphic(&(*site)->GetSite());
        // The loop goes on after a match, since several sites can use the same file.
        pane->InvalidateSite(panel, site, false, nullptr);
    }
}
