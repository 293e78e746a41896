/*
 * Runs the Open command: DoOpenDialog shows the dialog, and OpenChosenItems turns the selection
 * into an open-documents event instead of opening files itself. The event goes to this application
 * for a single project file and to the Finder otherwise. If no Finder runs, OpenWithoutFinder
 * sends the project files back here and logs the rest.
 */
#include "GUI/FileCommands/OpenCommand/SOpenCommandAttachment.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/OpenCommand/SDesktopHandOver.h"
#include "GUI/FileCommands/OpenCommand/SNavChooseFileDialog.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Utility/SNavigationEventHandler.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Processes/Processes.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MAppleEvent.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MNavReplyRecord.h"

#include <string>
#include <vector>

namespace {

// The chosen items as file specifications; a failure to count or read them throws.
std::vector<FSSpec> SpecsOf(const AEDescList& items) {
    const MAEList list(items);
    const SInt32 count = list.GetCount();
    std::vector<FSSpec> specs;
    for (SInt32 index = 1; index <= count; ++index) {
        AEKeyword keyword = 0;
        MAEDesc item;
        // Asking for typeFSS makes the list convert each item, whatever form the dialog returned
        // it in; the size check below keeps a descriptor of another length from being read as a
        // specification.
        list.GetNthDesc(item, keyword, index, typeFSS);
        FSSpec spec = {};
        if (AEGetDescDataSize(item) != SInt32(sizeof spec)) LException::Throw(errAECoercionFail);
        MAEDesc::CheckOSErr(AEGetDescData(item, &spec, sizeof spec));
        specs.push_back(spec);
    }
    return specs;
}

bool HasProjectExtension(const FSSpec& spec) {
    const SModelTypeRegistry* types = SModelTypeRegistry::TheRegistry();
    char buffer[256] = {};
    const char* extension = MFileSpec(spec).Extension(buffer);
    return types != nullptr && extension != nullptr &&
           types->GetDocTypefromExtension(extension) != nullptr;
}

// Whether the Finder would give the file to this application: its Finder type or its
// extension is a project type's.
bool IsProjectFile(const FSSpec& spec) {
    if (HasProjectExtension(spec)) return true;
    const SFileRegistry* registry = SFileRegistry::Registry();
    if (registry == nullptr) return false;
    FInfo info = {};
    // A file whose Finder information cannot be read counts as no project file, so it does not
    // stop the handling of the files after it.
    try {
        MFileSpec(spec).GetFinderInfo(info);
    } catch (...) {
        return false;
    }
    return registry->DocTypeFromOSType(info.fdType) != nullptr;
}

// Sends 'aevt'/'odoc' with the files as the direct object, without waiting for a reply; the
// send's result.
OSErr SendOpenDocuments(const std::vector<FSSpec>& files, OSType signature) {
    MAEList list(nullptr, 0, false);
    // Index 0 appends to the list, so the files keep their order.
    for (const FSSpec& file : files)
        list.PutPtr(typeFSS, &file, sizeof file, 0);
    const MAEAddressDesc target(signature);
    MAppleEvent event(kCoreEventClass, kAEOpenDocuments, target, kAutoGenerateReturnID,
                      kAnyTransactionID);
    event.PutParamDesc(list, keyDirectObject);
    AppleEvent reply = {typeNull, nullptr};
    const OSErr err =
        AESend(event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
    AEDisposeDesc(&reply);
    return err;
}

std::string PathText(const FSSpec& spec) {
    // The path is a new array that has to be freed here. Without a path the bare file name serves:
    // a Pascal string with its length in name[0] and its text from name + 1.
    if (char* path = MFileSpec(spec).MakePath()) {
        std::string text(path);
        delete[] path;
        return text;
    }
    return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
}

// What the Finder does with the files where none runs: the project files are this
// application's, so they come back to it; the others have no owner that can be reached here.
void OpenWithoutFinder(const std::vector<FSSpec>& files) {
    // Project files are gathered so that they come back in one event, while each other file gets
    // its own log line. With no project file no event is sent.
    std::vector<FSSpec> projects;
    for (const FSSpec& file : files) {
        if (IsProjectFile(file))
            projects.push_back(file);
        else
            SDesktopHandOver::LogNotOpened(PathText(file));
    }
    if (!projects.empty()) SendOpenDocuments(projects, GetCurrentProcessSignature());
}

} // namespace

void SOpenCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

void SOpenCommandAttachment::ExecuteCommand(SInt32) {
    DoOpenDialog(GetCommander());
}

bool SOpenCommandAttachment::DoOpenDialog(LCommander* commander) {
    SNavigationEventHandler handler;
    return DoOpenDialog(commander, handler);
}

bool SOpenCommandAttachment::DoOpenDialog(LCommander*, MNavigationEventHandler& handler) {
    // The reply is declared outside the block because it must outlast the dialog. The block ends
    // the dialog and the deactivation before any chosen file is opened.
    MNavReplyRecord reply;
    {
        StDesktopDeactivator deactivator;
        SNavChooseFileDialog dialog(&handler);
        NavDialogCreationOptions options;
        MNavigation::CheckOSErr(NavGetDefaultDialogCreationOptions(&options));
        dialog.DoCarbonGetFile(&reply, &options, nullptr, nullptr);
    }
    // The record is not valid when the user cancels, and false tells the caller so. True means
    // that a choice was made and passed on, not that the files opened.
    if (!reply.validRecord) return false;
    OpenChosenItems(reply.selection);
    return true;
}

void SOpenCommandAttachment::OpenChosenItems(const AEDescList& items) {
    const std::vector<FSSpec> files = SpecsOf(items);
    if (files.empty()) return;
    // Only the extension counts for the short way. One file with a project extension goes straight
    // to this application; two such files, or one known only by its Finder type, go to the Finder.
    const bool project = files.size() == 1 && HasProjectExtension(files[0]);
    if (project) {
        SendOpenDocuments(files, GetCurrentProcessSignature());
        return;
    }
    // Only procNotFound, meaning that no Finder process was found, starts the fallback. Two
    // project files then come back here together in one event.
    if (SendOpenDocuments(files, kFinderSignature) == procNotFound) OpenWithoutFinder(files);
}
