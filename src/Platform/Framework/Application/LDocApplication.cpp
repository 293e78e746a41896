/*
 * Opens, prints and counts documents for the application, and shows a start window when there are
 * none. Launch files and the files of open and print events both go through DoAEOpenOrPrintDoc,
 * while SendAEOpenDoc turns a file into such an event. The list of documents belongs to LDocument,
 * whose constructor and destructor call DocumentListChanged to bring the start window up to date.
 * Quitting asks the documents through AttemptQuit but deletes none of them.
 */
#include "Platform/Framework/Application/LDocApplication.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Windows/WindowsGtk.h"

LDocApplication::~LDocApplication() {
    // UpdateStartWindow only hides the window, so it is disposed of here.
    if (mStartWindow) DisposeWindow(mStartWindow);
}

SInt32 LDocApplication::CountSubModels(DescType modelID) const {
    if (modelID != cDocument) return LApplication::CountSubModels(modelID);
    return SInt32(LDocument::GetDocumentList().GetCount());
}

void LDocApplication::GetSubModelByPosition(DescType modelID, SInt32 position,
                                            AEDesc& outToken) const {
    if (modelID != cDocument)
        return LApplication::GetSubModelByPosition(modelID, position, outToken);
    const TArray<LDocument*>& documents = LDocument::GetDocumentList();
    // Positions count from 1: with three documents, 1 to 3 are found, while 0 and 4 throw.
    if (position < 1 || position > SInt32(documents.GetCount()))
        LException::Throw(errAENoSuchObject);
    PutInToken(documents[ArrayIndexT(position)], outToken);
}

SInt32 LDocApplication::GetPositionOfSubModel(DescType modelID,
                                              const LModelObject* subModel) const {
    if (modelID != cDocument) return LApplication::GetPositionOfSubModel(modelID, subModel);
    const TArray<LDocument*>& documents = LDocument::GetDocumentList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(documents.GetCount()); ++i)
        if (static_cast<const LModelObject*>(documents[i]) == subModel) return SInt32(i);
    LException::Throw(errAENoSuchObject);
}

void LDocApplication::DocumentListChanged() {
    // Documents deleted by the LApplication destructor also get here, after the LDocApplication
    // part is gone. The cast then gives null, so the start window already disposed of is not
    // touched. It gives null as well when there is no application.
    if (auto* app = dynamic_cast<LDocApplication*>(GetApplication())) app->UpdateStartWindow();
}

void LDocApplication::UpdateStartWindow() {
    // Documents that come or go during startup or after quitting is decided do not bring the
    // window up, because the state must be processing events.
    const bool wanted = GetState() == programState_ProcessingEvents &&
                        LDocument::GetDocumentList().GetCount() == 0 &&
                        LMenuBar::GetCurrentMenuBar() != nullptr && WindowsOnDisplay();
    if (!wanted) {
        // Hidden rather than disposed of, so the next time it is wanted it is shown again with its
        // menu bar still attached.
        if (mStartWindow) HideWindow(mStartWindow);
        return;
    }
    if (mStartWindow == nullptr) {
        Str255 name = {0};
        ProcessSerialNumber psn{};
        ProcessInfoRec info{};
        // The caller must supply the record's length and a buffer for the name. If either process
        // call fails, the name can stay empty and the window is still made.
        info.processInfoLength = kProcessInfoRecLength;
        info.processName = name;
        if (GetCurrentProcess(&psn) == noErr) GetProcessInformation(&psn, &info);
        // The order is top, left, bottom, right: 100 - 60 gives a height of 40, and 460 - 60 a
        // width of 400.
        const Rect bounds = {60, 60, 100, 460};
        mStartWindow =
            NewCWindow(nullptr, &bounds, name, false, noGrowDocProc, kWindowInFront, false, 0);
        if (mStartWindow == nullptr) return;
        LMenuBar::GetCurrentMenuBar()->AttachToWindow(mStartWindow);
    }
    ShowWindow(mStartWindow);
}

void LDocApplication::OpenDocument(FSSpec*) {}

void LDocApplication::PrintDocument(FSSpec*) {}

void LDocApplication::DoAEOpenOrPrintDoc(const std::vector<FSSpec>& files, bool print) {
    // Each spec is a copy, since the open and print methods take a pointer they may write through
    // and the list is const.
    for (FSSpec spec : files)
        Guarded([&] {
            if (print)
                PrintDocument(&spec);
            else
                OpenDocument(&spec);
        });
}

namespace {

constexpr AEKeyword keyAESaveOptions = FourCC("savo");

// The files of the event's direct object: a list of files or a single one. Items that are not
// files are passed over.
std::vector<FSSpec> FilesOf(const AppleEvent& event) {
    std::vector<FSSpec> files;
    AEDescList list{};
    // Asking for a list coerces a single file to a list of one. An event without a direct object
    // gives no files, and then nothing is opened.
    if (AEGetParamDesc(&event, keyDirectObject, typeAEList, &list) != noErr) return files;
    SInt32 count = 0;
    AECountItems(&list, &count);
    for (SInt32 i = 1; i <= count; ++i) {
        FSSpec spec{};
        AEKeyword keyword = 0;
        DescType type = 0;
        Size size = 0;
        // A failed coercion or a wrong size skips the item and goes on, unlike NthFileSpecOfList,
        // which throws.
        if (AEGetNthPtr(&list, i, typeFSS, &keyword, &type, &spec, sizeof spec, &size) == noErr &&
            size == Size(sizeof spec))
            files.push_back(spec);
    }
    AEDisposeDesc(&list);
    return files;
}

} // namespace

void LDocApplication::HandleAppleEvent(const AppleEvent& event, AppleEvent& reply,
                                       AEDesc& outResult, SInt32 eventNumber) {
    switch (eventNumber) {
    case ae_OpenApp:
        StartUp();
        return;
    case ae_OpenDoc:
    case ae_PrintDoc:
        DoAEOpenOrPrintDoc(FilesOf(event), eventNumber == ae_PrintDoc);
        return;
    case ae_Quit: {
        SInt32 option = kAEAsk;
        DescType type = 0;
        Size size = 0;
        // The option is set to asking again on failure, in case the call changed it. A quit event
        // without the parameter therefore asks about modified documents.
        if (AEGetParamPtr(&event, keyAESaveOptions, typeEnumerated, &type, &option, sizeof option,
                          &size) != noErr)
            option = kAEAsk;
        DoQuit(option);
        return;
    }
    default:
        LApplication::HandleAppleEvent(event, reply, outResult, eventNumber);
    }
}

void LDocApplication::SendAEOpenDoc(const FSSpec& file) {
    // Addresses the event to this very process.
    ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply, files;
    LException::ThrowIfOSErr(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    LException::ThrowIfOSErr(AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, &target,
                                                kAutoGenerateReturnID, kAnyTransactionID, &event));
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &files));
    // Index 0 appends to the list, here making it a list of one file.
    LException::ThrowIfOSErr(AEPutPtr(&files, 0, typeFSS, &file, sizeof file));
    LException::ThrowIfOSErr(AEPutParamDesc(&event, keyDirectObject, &files));
    LException::ThrowIfOSErr(AESend(&event, &reply, kAENoReply | kAECanInteract, kAENormalPriority,
                                    kAEDefaultTimeout, nullptr, nullptr));
}

void LDocApplication::DoLaunch() {
    std::vector<FSSpec> files;
    // The swap empties the member before anything opens, so a second launch call would not open
    // the same files again.
    files.swap(mLaunchFiles);
    if (!files.empty()) DoAEOpenOrPrintDoc(files, mLaunchPrint);
    // The open documents are counted, not the files given: if two files were given and both failed
    // to open, StartUp still runs. The same holds after printing that leaves no document open.
    if (LDocument::GetDocumentList().GetCount() == 0) StartUp();
    // Called directly because a StartUp that makes no document triggers no list change, and the
    // start window would not appear.
    UpdateStartWindow();
}

Boolean LDocApplication::AttemptQuit(SInt32 saveOption) {
    // Newest first, as the windows are stacked; a copy, since the list changes as they close.
    std::vector<LDocument*> documents;
    // Counts down to 1, as the list is indexed from 1: three documents are asked in the order 3,
    // 2, 1.
    for (ArrayIndexT i = ArrayIndexT(LDocument::GetDocumentList().GetCount()); i >= 1; --i) {
        LDocument* document = nullptr;
        LDocument::GetDocumentList().FetchItemAt(i, document);
        documents.push_back(document);
    }
    // The first refusal ends the quit. Documents asked before it may have been saved by then, but
    // they stay open.
    for (LDocument* document : documents)
        if (!document->AttemptQuitSelf(saveOption)) return false;
    return true;
}

Boolean LDocApplication::ObeyCommand(CommandT command, void* ioParam) {
    switch (command) {
    case cmd_New:
        MakeNewDocument();
        return true;
    case cmd_Open:
        ChooseDocument();
        return true;
    case cmd_PageSetup:
        SetupPage();
        return true;
    default:
        return LApplication::ObeyCommand(command, ioParam);
    }
}

void LDocApplication::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                        UInt16& outMark, StringPtr outName) {
    switch (command) {
    case cmd_New:
    case cmd_Open:
    case cmd_PageSetup:
        outEnabled = true;
        return;
    default:
        LApplication::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
    }
}
