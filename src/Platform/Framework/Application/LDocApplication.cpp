#include "Platform/Framework/Application/LDocApplication.h"

#include "Platform/Framework/Application/LDocument.h"

void LDocApplication::OpenDocument(FSSpec*) {}

void LDocApplication::PrintDocument(FSSpec*) {}

void LDocApplication::DoAEOpenOrPrintDoc(const std::vector<FSSpec>& files, bool print) {
    for (FSSpec spec : files)
        Guarded([&] {
            if (print)
                PrintDocument(&spec);
            else
                OpenDocument(&spec);
        });
}

void LDocApplication::DoLaunch() {
    std::vector<FSSpec> files;
    files.swap(mLaunchFiles);
    if (!files.empty()) DoAEOpenOrPrintDoc(files, false);
    if (LDocument::GetDocumentList().GetCount() == 0) StartUp();
}

Boolean LDocApplication::AttemptQuit(SInt32 saveOption) {
    // Newest first, as the windows are stacked; a copy, since the list changes as they close.
    std::vector<LDocument*> documents;
    for (ArrayIndexT i = ArrayIndexT(LDocument::GetDocumentList().GetCount()); i >= 1; --i) {
        LDocument* document = nullptr;
        LDocument::GetDocumentList().FetchItemAt(i, document);
        documents.push_back(document);
    }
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
