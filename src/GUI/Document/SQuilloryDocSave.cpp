// Saving a project: into its own file, through the save dialog for an untitled one, and the
// question asked before a modified project is closed.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/CreateResourceFork.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Utility/SDesktopSuspender.h"

#include "Toolbox/MNavAskSaveChanges.h"
#include "Toolbox/MNavDialogOptions.h"
#include "Toolbox/MNavPutFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocSave";
constexpr OSType kAnyType = FourCC("****");
constexpr OSType kCalendarType = FourCC("BMCL");
constexpr OSType kSignType = FourCC("BMSN");

SFileRegistry& Registry() {
    SFileRegistry* registry = SFileRegistry::Registry();
    if (registry == nullptr) LException::Throw(paramErr);
    return *registry;
}

std::string Text(ConstStr255Param text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

bool IsEmpty(const FSSpec& file) {
    return file.vRefNum == 0 && file.parID == 0 && file.name[0] == 0;
}

// Releases a Core Foundation object at the end of a scope.
struct CFReleaser {
    CFTypeRef object;
    ~CFReleaser() { CFRelease(object); }
};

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
    SSavedRecentDocMenu::SaveFile(spec);
    LoadProfile();
    ZoomToFitForOverlay();
    mPane->SetDirty(false);
}

void SQuilloryDoc::StoreThumbnail(const FSSpec&, SInt16) {}

SInt16 SQuilloryDoc::AskSaveChanges(bool quitting) {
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

Boolean SQuilloryDoc::AskSaveAs(FSSpec&, Boolean recordIt) {
    const OSType fileType = IsCalendar() ? kCalendarType : GetFileType();
    Str255 descriptor;
    GetDescriptor(descriptor);
    std::string name = Text(descriptor);
    if (name.find('.') == std::string::npos) {
        const SModelTypeRegistry* types = SModelTypeRegistry::TheRegistry();
        const SModelType* type = types != nullptr ? types->GetModelType(fileType) : nullptr;
        if (type != nullptr && type->GetFileExtension() != nullptr)
            name += std::string(".") + type->GetFileExtension();
    }

    NavDialogCreationOptions options;
    LException::ThrowIfOSErr(NavGetDefaultDialogCreationOptions(&options));
    CFStringRef saveName =
        CFStringCreateWithCString(kCFAllocatorDefault, name.c_str(), kCFStringEncodingMacRoman);
    CFReleaser releaseName{saveName};
    options.saveFileName = saveName;
    options.optionFlags |= kNavPreserveSaveFileExtension;

    mSavedAs = false;
    mSaveAsFailure = nullptr;
    {
        StDesktopDeactivator deactivated;
        mPutFile = new MNavPutFile(&mNavigationHandler);
        mSaveAsType = fileType;
        mRecording = recordIt;
        mPutFile->DoCarbonPutFile(&mReply, &NavPutFileEventProc, this, &options, fileType,
                                  MFileSpec::sDefaultCreator, nullptr);
    }
    // The dialog runs to its end within the call, so whether it saved is known here, and a save
    // that failed in the dialog's event procedure reaches the caller, who tells the user.
    if (mSaveAsFailure != nullptr) std::rethrow_exception(std::exchange(mSaveAsFailure, nullptr));
    return mSavedAs;
}

void SQuilloryDoc::NavPutFileEventProc(NavEventCallbackMessage message, NavCBRec* params,
                                       void* document) {
    if (params == nullptr) return;
    auto* doc = static_cast<SQuilloryDoc*>(document);
    try {
        switch (message) {
        case kNavCBUserAction: {
            if (doc == nullptr) return;
            if (doc->mReply.validRecord) NavDisposeReply(&doc->mReply);
            if (NavDialogGetReply(params->context, &doc->mReply) != noErr) return;
            if (params->userAction != kNavUserActionSaveAs) return;
            FSSpec file = {};
            LException::ThrowIfOSErr(MNavPutFile::MakeFSSpecFromReply(
                file, params->context, doc->mSaveAsType, MFileSpec::sDefaultCreator));
            LException::ThrowIfOSErr(
                AEPutPtr(&doc->mReply.selection, 1, typeFSS, &file, sizeof file));
            doc->FinishSaveAs(file, doc->mRecording);
            break;
        }
        case kNavCBTerminate:
            NavDialogDispose(params->context);
            break;
        default:
            break;
        }
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
        if (doc != nullptr && doc->mSaveAsFailure == nullptr)
            doc->mSaveAsFailure = std::current_exception();
    }
}

Boolean SQuilloryDoc::FinishSaveAs(const FSSpec&, Boolean) {
    OSType fileType = mPutFile != nullptr ? mPutFile->GetOSType() : mSaveAsType;
    const OSType own = GetFileType();
    if (fileType == own || (own == kSignType && fileType == kCalendarType))
        fileType = kCalendarType;
    if (mReply.isStationery) {
        const SModelType* type = mPane->Model()->GetDocType();
        if (type != nullptr) fileType = type->GetStationeryType();
    }
    FSSpec file;
    AEKeyword keyword;
    DescType actualType;
    Size actualSize;
    LException::ThrowIfOSErr(AEGetNthPtr(&mReply.selection, 1, typeFSS, &keyword, &actualType,
                                         &file, sizeof file, &actualSize));
    DoAESaveProperties(file, fileType, nullptr);
    mSavedAs = !IsModified();
    return mReply.validRecord;
}

void SQuilloryDoc::DoAESaveProperties(FSSpec& file, OSType fileType, const AERecord*) {
    if (IsEmpty(file)) {
        if (!IsSpecified() || !GetFileSpecifier(file)) LException::Throw(notAFileErr);
    }
    if (MFileSpec::IsReadOnly(&file)) LException::Throw(opWrErr);
    if (fileType == kAnyType || fileType == kCalendarType) {
        DoSaveInSpec(file);
        SetFileSpecifier(&file);
        NameExistingDoc();
    }
}
