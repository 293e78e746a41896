// Saving a project: into its own file (through the save dialog for an untitled one), and the
// question asked before a modified project is closed.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/CreateResourceFork.h"
#include "GUI/Document/SAcceleratorAlert.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "GUI/Utility/SDesktopSuspender.h"

#include "Toolbox/MNavAskSaveChanges.h"
#include "Toolbox/MNavDialogOptions.h"
#include "Toolbox/MNavigation.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Resources/MacResources.h"

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocSave";

SFileRegistry& Registry() {
    SFileRegistry* registry = SFileRegistry::Registry();
    if (registry == nullptr) LException::Throw(paramErr);
    return *registry;
}

} // namespace

void SQuilloryDoc::DoSave() {
    FSSpec file;
    if (GetFileSpecifier(file)) {
        DoSaveInSpec(file);
        return;
    }
    // The file went away since it was last seen: the project is saved as an untitled one is.
    // A save the user cancels is a cancel of what asked for it, so that a closing document
    // stays open with its changes.
    FSSpec chosen = {};
    if (!AskSaveAs(chosen, true) && IsModified()) LException::Throw(userCanceledErr);
}

void SQuilloryDoc::DoSaveInSpec(const FSSpec& file) {
    WriteCopy(file);
    const MFileSpec spec(file);
    SSavedRecentDocMenu::SaveFile(spec);
    LoadProfile();
    ZoomToFitForOverlay();
    mPane->SetDirty(false);
}

void SQuilloryDoc::WriteCopy(const FSSpec& file) {
    const MFileSpec spec(file);
    if (MFileSpec::IsReadOnly(&spec)) LException::Throw(opWrErr);
    Registry().PutDocument(spec, *mPane->Model());
    CreateResourceFork(spec);
    StoreProfile(spec);
    StoreThumbnail(spec, 64);
    StoreThumbnail(spec, 128);
    // The merge settings are not worth failing the save that wrote the project.
    try {
        StoreMergeInfo(spec);
    } catch (const LException& e) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
    }
}

void SQuilloryDoc::StoreThumbnail(const FSSpec&, SInt16) {}

SInt16 SQuilloryDoc::AskSaveChanges(bool quitting) {
    if (!MNavigation::Available()) return AskSaveChangesByAlert(quitting);
    MNavDialogOptions options;
    GetIndString(options.clientName, STRx_Application, 1);
    GetDescriptor(options.savedFileName);
    NavAskSaveChangesResult answer = kNavAskSaveChangesCancel;
    {
        StDesktopDeactivator deactivated;
        SDesktopSuspender suspended;
        MNavAskSaveChanges question(&mNavigationHandler);
        question.DoAskSaveChanges(
            answer, quitting ? kNavSaveChangesQuittingApplication : kNavSaveChangesClosingDocument,
            &options);
    }
    return SInt16(answer);
}

SInt16 SQuilloryDoc::AskSaveChangesByAlert(bool quitting) {
    Str255 program, name;
    GetIndString(program, STRx_Application, 1);
    GetDescriptor(name);
    ParamText(program, name, nullptr, nullptr);
    SAcceleratorAlert alert;
    const SInt16 item =
        alert.DoCautionAlert(quitting ? ALRT_SaveChangesQuitting : ALRT_SaveChangesClosing);
    // Anything but Save or Don't Save keeps the document open with its changes.
    return item == answer_Save || item == answer_DontSave ? item : SInt16(answer_Cancel);
}
