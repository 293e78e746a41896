#pragma once
// The storage of an embedded colour profile in a resource of a project file's resource fork:
// the platform's colour management reads and writes the profile's bytes there through the
// access operations. The resource file is open only between an open and a close command, and
// the resource file current before an operation is current again after it.

#include "GUI/Printing/MCMProfileAccess.h"

#include "Platform/Files/FileRecords.h"

class SQuilloryDoc;

class SDocProfileAccess : public MCMProfileAccess {
public:
    // The document's own file (its file specifier).
    SDocProfileAccess(SQuilloryDoc* document, SInt16 resID, ResType resType);
    // A file being saved into.
    SDocProfileAccess(const FSSpec& file, SInt16 resID, ResType resType);
    ~SDocProfileAccess() override;

    OSErr OnBeginAccess() override;
    OSErr OnCreateNewAccess() override;
    OSErr OnOpenReadAccess() override;
    OSErr OnOpenWriteAccess(SInt32 size) override;
    OSErr OnReadAccess(SInt32 offset, SInt32 size, void* data) override;
    OSErr OnWriteAccess(SInt32 offset, SInt32 size, const void* data) override;
    OSErr OnCloseAccess() override;
    OSErr OnAbortWriteAccess() override;
    OSErr OnEndAccess() override;

    // The document's file specifier and its answer when there is a document, else the stored
    // specification and true.
    virtual Boolean GetFileSpec(FSSpec& spec) const;

    SQuilloryDoc* GetDocument() const { return mDocument; }

    // The document's file specifier, which the document layer installs (the document stands
    // above this layer).
    using FileSpecifier = Boolean (*)(const SQuilloryDoc& document, FSSpec& spec);
    static void SetFileSpecifier(FileSpecifier specifier);

private:
    OSErr OpenFork(SInt8 permission);

    SQuilloryDoc* mDocument = nullptr;
    FSSpec mFileSpec{};
    ResType mResType;
    SInt16 mResID;
    SInt16 mResFile = 0;
    Handle mResource = nullptr;
};
