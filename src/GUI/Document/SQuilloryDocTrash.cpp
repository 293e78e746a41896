// The trash watch: at idle time the document looks whether its file went to the Trash, was
// moved or renamed. An unmodified project in the Trash closes; a modified one asks what to do,
// at once in front, and after a notification when the program is in the background.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/FileInTrash.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Toolbox/MIconSuite.h"
#include "Toolbox/MPSN.h"
#include "Toolbox/MProcessInfo.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/Gestalt.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Processes/Processes.h"

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocTrash";
// The small icons of an icon family.
constexpr IconSelectorValue kSmallIcons = IconSelectorValue(0xFF00);
// The Finder's put-away event and the bit of its attributes that says it takes it.
constexpr OSType kFinderAttributes = FourCC("fndr");
constexpr SInt32 kFinderHasPutAway = 1 << 3;
constexpr OSType kFinderSignature = FourCC("MACS");
constexpr AEEventClass kFinderEventClass = FourCC("fndr");
constexpr AEEventID kPutAwayEvent = FourCC("ptwy");

enum : DialogItemIndex { kSaveAndClose = 1, kPutBack = 2, kCloseWithoutSaving = 3 };

bool IsFrontProcess() {
    ProcessSerialNumber current{}, front{};
    Boolean same = false;
    return GetCurrentProcess(&current) == noErr && GetFrontProcess(&front) == noErr &&
           SameProcess(&current, &front, &same) == noErr && same;
}

// Asks the Finder to put the file back, without waiting for its answer.
void SendPutAway(const FSSpec& file) {
    AEDesc target = {typeNull, nullptr}, list = {typeNull, nullptr};
    AppleEvent event = {typeNull, nullptr}, reply = {typeNull, nullptr};
    OSErr err =
        AECreateDesc(typeApplSignature, &kFinderSignature, sizeof kFinderSignature, &target);
    if (err == noErr)
        err = AECreateAppleEvent(kFinderEventClass, kPutAwayEvent, &target, kAutoGenerateReturnID,
                                 kAnyTransactionID, &event);
    if (err == noErr) err = AECreateList(nullptr, 0, false, &list);
    if (err == noErr) err = AEPutPtr(&list, 0, typeFSS, &file, sizeof file);
    if (err == noErr) err = AEPutParamDesc(&event, keyDirectObject, &list);
    if (err == noErr)
        err = AESend(&event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                     nullptr);
    if (err != noErr) CReportError::ReportError(kLogSource, __LINE__, UInt32(SInt32(err)));
    AEDisposeDesc(&reply);
    AEDisposeDesc(&event);
    AEDisposeDesc(&list);
    AEDisposeDesc(&target);
}

} // namespace

void SQuilloryDoc::SpendTime(const EventRecord& event) {
    const bool front = IsFrontProcess();
    if (front && mTrashNotification != nullptr) {
        mTrashNotification = nullptr;
        mLastTrashCheck = 0;
    }
    if (mFileAlias == nullptr) return;
    // The time of the event the loop passes (in ticks); a last check of 0 asks for one now.
    const UInt32 now = event.when;
    if (mLastTrashCheck != 0 && now - mLastTrashCheck < kTrashCheckInterval) return;
    mLastTrashCheck = now;

    FSSpec file;
    Boolean changed = false;
    if (!ResolveFile(file, changed)) {
        SetFileSpecifier(nullptr);
        return;
    }
    if (changed) {
        SetFileSpecifier(&file);
        NameExistingDoc();
    }
    if (!FileInTrash(file)) return;
    if (!IsModified()) {
        Close();
        return;
    }
    mPane->Model()->SetReadOnly(MFileSpec::IsReadOnly(&file));
    if (!front) {
        if (mTrashNotification == nullptr)
            mTrashNotification =
                new TrashNotify(new MIconSuite(kTrashIconFamily, kSmallIcons, true));
        return;
    }
    AskAboutFileInTrash(file);
}

void SQuilloryDoc::AskAboutFileInTrash(const FSSpec& file) {
    DialogItemIndex item = 0;
    {
        StDesktopDeactivator deactivated;
        const MPSN current(kCurrentProcess);
        const MProcessInfo process(current);
        ParamText(process.Name(), file.name, nullptr, nullptr);
        item = StopAlert(ALRT_InTrash, nullptr);
    }
    switch (item) {
    case kSaveAndClose:
        // Saved into the file where it now lies; a save that fails leaves the document open.
        DoSave();
        ZoomWindowToTrash(GetWindow());
        Close();
        break;
    case kPutBack:
        PutBack(file);
        break;
    case kCloseWithoutSaving:
        ZoomWindowToTrash(GetWindow());
        Close();
        break;
    default:
        break;
    }
}

void SQuilloryDoc::PutBack(const FSSpec& file) {
    SInt32 finder = 0;
    if (Gestalt(kFinderAttributes, &finder) == noErr && (finder & kFinderHasPutAway) != 0)
        SendPutAway(file);
    // The file moves into the folder it was put in the Trash from. When it cannot (the Finder
    // may have moved it already), the document keeps the file where it is found.
    MFileSpec kept(file);
    try {
        MFileSpec inTrash(file);
        CInfoPBRec pb;
        inTrash.GetCatInfo(pb);
        const SInt32 from = pb.hFileInfo.ioFlXFndrInfo.fdPutAway;
        if (from == 0) LException::Throw(fnfErr);
        const MFileSpec back(file.name, from, file.vRefNum);
        try {
            inTrash.Move(from);
        } catch (const LException& failure) {
            CReportError::ReportError(kLogSource, __LINE__, UInt32(failure.GetErrorCode()));
            if (!back.Exists()) throw;
        }
        kept = back;
    } catch (const LException& failure) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(failure.GetErrorCode()));
    }
    SetFileSpecifier(&kept);
    NameExistingDoc();
}

HORef<MNMRec> SQuilloryDoc::GetCurNotify() {
    const TArray<LDocument*>& documents = GetDocumentList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(documents.GetCount()); ++i)
        if (auto* project = dynamic_cast<SQuilloryDoc*>(documents[i]))
            if (project->mTrashNotification != nullptr) return project->mTrashNotification;
    return nullptr;
}
