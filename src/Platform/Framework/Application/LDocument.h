#pragma once
// A document: a commander under the application that keeps the list of open documents and
// answers the document commands (Close, Save, Save As, Revert, Print). Closing a modified
// document asks whether to save it first (AskSaveChanges); quitting asks every document.

#include "Platform/Files/FileRecords.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LModelObject.h"

enum : CommandT {
    cmd_SaveAs = 6,
};

// Answers of AskSaveChanges.
enum : SInt16 {
    answer_Save = 1,
    answer_Cancel = 2,
    answer_DontSave = 3,
};

class LDocument : public LCommander, public LModelObject {
public:
    explicit LDocument(LCommander* super);
    // Leaves the document list.
    ~LDocument() override;

    // The open documents, oldest first.
    static const TArray<LDocument*>& GetDocumentList();

    virtual Boolean IsModified();
    virtual void SetModified(Boolean modified) { mIsModified = modified; }
    Boolean IsSpecified() const { return mIsSpecified; }
    void SetSpecified(Boolean specified) { mIsSpecified = specified; }
    // Whether the document's file is this one; false here (the document has no file).
    virtual Boolean UsesFileSpec(const FSSpec& fileSpec) const;
    // The document's name (empty here).
    virtual StringPtr GetDescriptor(Str255 outDescriptor) const;
    virtual OSType GetFileType() const { return FourCC("TEXT"); }

    // Asks before closing a modified document (answer_Save, answer_Cancel, answer_DontSave);
    // here the answer is to save.
    virtual SInt16 AskSaveChanges(bool quitting);
    // Asks where to save; true with the file chosen. Here: false (nothing chosen).
    virtual Boolean AskSaveAs(FSSpec& outFSSpec, Boolean recordIt);
    virtual void DoAESave(FSSpec& fileSpec, OSType fileType);
    virtual void DoSave() {}
    virtual void DoRevert() {}
    virtual void DoPrint() {}

    // Closes the document unless the user cancels the question about its changes: true when it
    // was closed (deleted).
    virtual Boolean AttemptClose(SInt32 saveOption);
    // Whether the document lets the program quit: asks about its changes as closing does.
    virtual Boolean AttemptQuitSelf(SInt32 saveOption);
    // Deletes the document.
    virtual void Close();

    // The document as an element of the application (the default model): of its class
    // (cDocument unless a subclass says otherwise), at the position the application gives it.
    void MakeSpecifier(AEDesc& outSpecifier) const override;

    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;

protected:
    // Saves as the save option and the answer say: false when the user cancelled or the save
    // did not happen.
    Boolean SaveBeforeClosing(SInt32 saveOption, bool quitting);

    Boolean mIsModified = false;
    Boolean mIsSpecified = false;
};
