// Save As through the save dialog: the name offered, the format menu of the project's own format
// and the formats of 'NavM' 1123, the dialog's event procedure that follows the format chosen
// and saves at the user's action, and the save from the dialog's reply.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Toolbox/MNavPutFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Navigation/NavMenuItems.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocSaveAs";
constexpr OSType kCalendarType = FourCC("BMCL");
constexpr OSType kSignType = FourCC("BMSN");
constexpr OSType kJPEGType = FourCC("JPEG");
constexpr OSType kPICTType = FourCC("PICT");
constexpr OSType kPictureCreator = FourCC("ogle");
// The depth of a PICT picture saved through the dialog.
constexpr SInt16 kDialogPICTDepth = 24;

// A Pascal string holds its length in byte 0 and its characters after it, with no terminator: the
// bytes 3, 'a', 'b', 'c' give "abc".
std::string Text(ConstStr255Param text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Releases a Core Foundation object at the end of a scope.
struct CFReleaser {
    // One reference that the scope owns. A copy of this struct would release the same reference a
    // second time.
    CFTypeRef object;
    ~CFReleaser() { CFRelease(object); }
};

// The items of 'NavM' 1123; none when the resource is missing or damaged (logged).
std::vector<NavMenuItemSpec> SaveFormats() {
    std::vector<NavMenuItemSpec> items;
    Handle resource = GetResource(SQuilloryDoc::kSaveFormatsType, SQuilloryDoc::kSaveFormatsID);
    if (resource == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(resNotFound));
        return items;
    }
    // The handle belongs to the resource file, so its state is put back afterwards rather than the
    // handle being disposed of. While the items are read it must stay locked and unpurgeable,
    // because the reader gets the bare pointer, which would dangle if the block moved.
    const SInt8 state = HGetState(resource);
    HLock(resource);
    HNoPurge(resource);
    if (NavReadMenuItems(*resource, GetHandleSize(resource), items) != noErr)
        CReportError::ReportError(kLogSource, __LINE__, UInt32(paramErr));
    HSetState(resource, state);
    return items;
}

// The file extension of the project type of the file type; null for an unknown type.
const char* ExtensionOf(OSType fileType) {
    // A missing registry gives null as an unknown type does. AskSaveAs then leaves the name
    // without an extension, while the event procedure throws.
    const SModelTypeRegistry* types = SModelTypeRegistry::TheRegistry();
    const SModelType* type = types != nullptr ? types->GetModelType(fileType) : nullptr;
    return type != nullptr ? type->GetFileExtension() : nullptr;
}

void ChangeExtension(NavDialogRef dialog, const char* extension) {
    CFStringRef text =
        CFStringCreateWithCString(kCFAllocatorDefault, extension, kCFStringEncodingMacRoman);
    CFReleaser release{text};
    MNavPutFile::SetExtension(dialog, text);
}

} // namespace

// Runs the dialog to its end and returns whether the project was saved. The saving itself happens
// inside the dialog call: NavPutFileEventProc calls FinishSaveAs, and the two report back through
// mSavedAs and mSaveAsFailure. A cancelled dialog returns false; a failed save is thrown from
// here.
Boolean SQuilloryDoc::AskSaveAs(FSSpec&, Boolean recordIt) {
    const OSType fileType = IsCalendar() ? kCalendarType : GetFileType();
    Str255 descriptor;
    GetDescriptor(descriptor);
    std::string name = Text(descriptor);
    // A dot anywhere in the name counts as an extension: "Party" gets the type's extension added,
    // but "Party 1.2" is offered unchanged.
    if (name.find('.') == std::string::npos) {
        const char* extension = ExtensionOf(fileType);
        if (extension != nullptr) name += std::string(".") + extension;
    }

    // The format menu lists the items in the reverse of the resource's order: each is put in
    // front of those before it.
    const std::vector<NavMenuItemSpec> formats = SaveFormats();
    std::vector<CFStringRef> names;
    for (const NavMenuItemSpec& item : formats) {
        names.insert(names.begin(),
                     CFStringCreateWithCString(kCFAllocatorDefault, Text(item.menuItemName).c_str(),
                                               kCFStringEncodingMacRoman));
    }
    std::vector<const void*> values(names.begin(), names.end());
    // The array retains its strings through the type callbacks, so the references made above can
    // be released at once and the names live as long as the list.
    CFArrayRef list = CFArrayCreate(kCFAllocatorDefault, values.data(), CFIndex(values.size()),
                                    &kCFTypeArrayCallBacks);
    CFReleaser releaseList{list};
    for (CFStringRef item : names)
        CFRelease(item);

    NavDialogCreationOptions options;
    LException::ThrowIfOSErr(NavGetDefaultDialogCreationOptions(&options));
    CFStringRef saveName =
        CFStringCreateWithCString(kCFAllocatorDefault, name.c_str(), kCFStringEncodingMacRoman);
    // The options only point to the name and the list. Both releasers stand at function scope so
    // that the strings outlive the dialog call below.
    CFReleaser releaseName{saveName};
    options.saveFileName = saveName;
    options.optionFlags |= kNavPreserveSaveFileExtension;
    options.popupExtension = list;

    // Cleared before each dialog, so that a cancel, which never reaches FinishSaveAs, cannot
    // return the result of an earlier save.
    mSavedAs = false;
    mSaveAsFailure = nullptr;
    {
        StDesktopDeactivator deactivated;
        // The put file object, the type and the recording flag must be set before the call below,
        // because the event procedure reads them while that call is still running.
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

// Called back by the dialog with the document that AskSaveAs passed in. No exception may pass
// through the toolbox code in between, so each one is caught here; only a failure of the save
// itself is kept for AskSaveAs to rethrow.
void SQuilloryDoc::NavPutFileEventProc(NavEventCallbackMessage message, NavCBRec* params,
                                       void* document) {
    if (params == nullptr) return;
    auto* doc = static_cast<SQuilloryDoc*>(document);
    try {
        switch (message) {
        case kNavCBPopupMenuSelect: {
            const auto* chosen =
                static_cast<const NavMenuItemSpec*>(params->eventData.eventDataParms.param);
            if (doc == nullptr || chosen == nullptr) return;
            // The type of the menu item is taken first; if the name matches one of the resource's
            // formats, the type given there replaces it.
            if (doc->mPutFile != nullptr) doc->mPutFile->SetOSType(chosen->menuType);
            const std::vector<NavMenuItemSpec> formats = SaveFormats();
            const auto found =
                std::find_if(formats.begin(), formats.end(), [&](const NavMenuItemSpec& item) {
                    // The comparison includes the length byte, so a name of four characters
                    // compares five bytes and a name that merely begins like another does not
                    // match.
                    return std::memcmp(item.menuItemName, chosen->menuItemName,
                                       size_t(chosen->menuItemName[0]) + 1) == 0;
                });
            if (found != formats.end()) {
                if (doc->mPutFile != nullptr) doc->mPutFile->SetOSType(found->menuType);
                if (found->menuType == kJPEGType) ChangeExtension(params->context, "jpg");
                if (found->menuType == kPICTType) ChangeExtension(params->context, "pict");
                return;
            }
            // The project's own format.
            const char* extension =
                ExtensionOf(doc->IsCalendar() ? kCalendarType : doc->GetFileType());
            // This ends in the outer handler, which logs it; the dialog stays open with the
            // extension it had.
            if (extension == nullptr) LException::Throw(paramErr);
            ChangeExtension(params->context, extension);
            return;
        }
        case kNavCBUserAction: {
            if (doc == nullptr) return;
            // The user can act more than once in a dialog, and the reply owns memory that must be
            // freed before it is filled again.
            if (doc->mReply.validRecord) NavDisposeReply(&doc->mReply);
            if (NavDialogGetReply(params->context, &doc->mReply) != noErr) return;
            if (params->userAction != kNavUserActionSaveAs) return;
            FSSpec file = {};
            LException::ThrowIfOSErr(MNavPutFile::MakeFSSpecFromReply(
                file, params->context, doc->mSaveAsType, MFileSpec::sDefaultCreator));
            // Item 1 of the selection becomes an FSSpec because FinishSaveAs reads the destination
            // from there as typeFSS. It has to be in place before that call.
            LException::ThrowIfOSErr(
                AEPutPtr(&doc->mReply.selection, 1, typeFSS, &file, sizeof file));
            try {
                doc->FinishSaveAs(file, doc->mRecording);
            } catch (...) {
                // The save's failure reaches the command that asked for the dialog.
                CReportError::ReportError(kLogSource, __LINE__);
                // The first failure is kept, and a later one does not replace it.
                if (doc->mSaveAsFailure == nullptr) doc->mSaveAsFailure = std::current_exception();
            }
            return;
        }
        case kNavCBTerminate:
            // The dialog reference is invalid from here on.
            NavDialogDispose(params->context);
            return;
        default:
            return;
        }
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
}

// Needs mReply filled, with the destination as item 1 of its selection. Settles the file type,
// collects the picture properties, then saves.
Boolean SQuilloryDoc::FinishSaveAs(const FSSpec&, Boolean recordIt) {
    OSType fileType = mPutFile != nullptr ? mPutFile->GetOSType() : mSaveAsType;
    const OSType own = GetFileType();
    if (fileType == own || (own == kSignType && fileType == kCalendarType))
        fileType = kCalendarType;
    // Stationery is decided last and overrides the format chosen, so a picture type picked along
    // with it asks for no picture settings.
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

    MAERecord properties(nullptr, 0);
    if (fileType == kJPEGType) {
        properties.PutKeyPtr(typeType, &kPictureCreator, sizeof kPictureCreator, FourCC("Bmxc"));
        // Leaving here saves and records nothing. mSavedAs stays false, so AskSaveAs returns false
        // just as for a cancelled dialog.
        if (!AskJPEGSettings(file, properties)) return false;
    } else if (fileType == kPICTType) {
        properties.PutKeyPtr(typeType, &kPictureCreator, sizeof kPictureCreator, FourCC("Bmxc"));
        properties.PutKeyPtr(typeSInt16, &kDialogPICTDepth, sizeof kDialogPICTDepth,
                             FourCC("Bmxd"));
    }
    // Null rather than an empty record when the format has no properties, as for the project's
    // own.
    const AERecord* given =
        properties.GetCount() > 0 ? &static_cast<const AEDesc&>(properties) : nullptr;
    if (recordIt) SendAESaveAsProperties(file, fileType, given, false);
    DoAESaveProperties(file, fileType, given);
    // A project still modified afterwards does not count as saved: AskSaveAs returns false, and
    // DoSave then throws userCanceledErr, which keeps a closing document open.
    mSavedAs = !IsModified();
    return mReply.validRecord;
}
