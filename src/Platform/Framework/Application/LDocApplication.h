#pragma once
// The application of documents: at launch it opens the documents it was given and starts up
// (StartUp) only when none of them opened; New, Open and Page Setup are its commands, and
// quitting asks every open document first. On the display, a start window carries the menu bar
// while no document is open.

#include "Platform/Files/FileRecords.h"
#include "Platform/Framework/Application/LApplication.h"

#include <vector>

class LDocApplication : public LApplication {
public:
    LDocApplication() = default;
    ~LDocApplication() override;

    // The files to open (or, with print, to print) at launch (from the command line).
    void SetLaunchDocuments(const std::vector<FSSpec>& files, bool print = false) {
        mLaunchFiles = files;
        mLaunchPrint = print;
    }

    virtual void OpenDocument(FSSpec* macFSSpec);
    virtual void PrintDocument(FSSpec* macFSSpec);
    virtual LModelObject* MakeNewDocument() { return nullptr; }
    virtual void ChooseDocument() {}
    virtual void SetupPage() {}
    // Opens the document of each file, each under its own catch, so one that fails to open
    // does not keep the others shut.
    virtual void DoAEOpenOrPrintDoc(const std::vector<FSSpec>& files, bool print);
    // Sends the application the open-documents event for one file, so that opening it goes the
    // way every open goes (and can be recorded); throws the send's error.
    void SendAEOpenDoc(const FSSpec& file);

    // The required events: open application (StartUp), open and print documents (the files
    // of the direct object, one by one), quit (with the save option the event gives, else
    // asking).
    void HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                          SInt32 eventNumber) override;

    // Its documents are its elements of class cDocument, in the order of the document list.
    SInt32 CountSubModels(DescType modelID) const override;
    void GetSubModelByPosition(DescType modelID, SInt32 position, AEDesc& outToken) const override;
    SInt32 GetPositionOfSubModel(DescType modelID, const LModelObject* subModel) const override;

    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;

    // Told by documents as they come and go: with none open, the start window carries the menu
    // bar on the display; it goes when a document opens.
    static void DocumentListChanged();
    WindowRef GetStartWindow() const { return mStartWindow; }

protected:
    void DoLaunch() override;
    virtual void UpdateStartWindow();
    Boolean AttemptQuit(SInt32 saveOption) override;

private:
    std::vector<FSSpec> mLaunchFiles;
    bool mLaunchPrint = false;
    WindowRef mStartWindow = nullptr;
};
