#pragma once
// The application of documents: at launch it opens the documents it was given and starts up
// (StartUp) only when none of them opened; New, Open and Page Setup are its commands, and
// quitting asks every open document first.

#include "Platform/Files/FileRecords.h"
#include "Platform/Framework/Application/LApplication.h"

#include <vector>

class LDocApplication : public LApplication {
public:
    LDocApplication() = default;

    // The files to open at launch (from the command line).
    void SetLaunchDocuments(const std::vector<FSSpec>& files) { mLaunchFiles = files; }

    virtual void OpenDocument(FSSpec* macFSSpec);
    virtual void PrintDocument(FSSpec* macFSSpec);
    virtual LModelObject* MakeNewDocument() { return nullptr; }
    virtual void ChooseDocument() {}
    virtual void SetupPage() {}
    // Opens the document of each file, each under its own catch, so one that fails to open
    // does not keep the others shut.
    virtual void DoAEOpenOrPrintDoc(const std::vector<FSSpec>& files, bool print);

    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;

protected:
    void DoLaunch() override;
    Boolean AttemptQuit(SInt32 saveOption) override;

private:
    std::vector<FSSpec> mLaunchFiles;
};
