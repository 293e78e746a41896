/*
 * Serves a profile's bytes from one resource, opened by type and id in the file's resource fork.
 * An open call sets mResFile and mResource, which the read and write calls then use, and a close
 * call clears both. The resource is fetched without its data, so bytes move between the caller's
 * buffer and the disk in pieces. Failures come back as Resource Manager or File Manager codes.
 */
#include "GUI/Printing/SDocProfileAccess.h"

#include "Toolbox/MCurResFile.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

namespace {

// While this is null, an access made for a document finds no file and fails with fnfErr.
SDocProfileAccess::FileSpecifier sFileSpecifier = nullptr;

// The resource of the current file, without its data.
Handle GetUnloaded(ResType type, SInt16 id) {
    // Loading is a global switch, so it goes back on at once for other users of resources.
    // Get1Resource looks in the current file alone; callers must select theirs first.
    SetResLoad(false);
    Handle h = Get1Resource(type, id);
    SetResLoad(true);
    return h;
}

} // namespace

SDocProfileAccess::SDocProfileAccess(SQuilloryDoc* document, SInt16 resID, ResType resType)
    : mDocument(document), mResType(resType), mResID(resID) {}

SDocProfileAccess::SDocProfileAccess(const FSSpec& file, SInt16 resID, ResType resType)
    : mFileSpec(file), mResType(resType), mResID(resID) {}

SDocProfileAccess::~SDocProfileAccess() {
    // Covers a sequence that ended without a close call.
    if (mResFile != 0) CloseResFile(mResFile);
}

void SDocProfileAccess::SetFileSpecifier(FileSpecifier specifier) {
    sFileSpecifier = specifier;
}

Boolean SDocProfileAccess::GetFileSpec(FSSpec& spec) const {
    if (mDocument != nullptr) return sFileSpecifier != nullptr && sFileSpecifier(*mDocument, spec);
    spec = mFileSpec;
    return true;
}

OSErr SDocProfileAccess::OnBeginAccess() {
    return noErr;
}

OSErr SDocProfileAccess::OnEndAccess() {
    return noErr;
}

OSErr SDocProfileAccess::OnCreateNewAccess() {
    FSSpec spec;
    if (!GetFileSpec(spec)) return fnfErr;
    FInfo info{};
    // The file must already exist; its creator and type are handed on when the fork is made.
    if (OSErr err = FSpGetFInfo(&spec, &info); err != noErr) return err;
    MCurResFile keep;
    FSpCreateResFile(&spec, info.fdCreator, info.fdType, smSystemScript);
    const OSErr err = ResError();
    // A fork that is already there counts as success.
    return err == dupFNErr ? OSErr(noErr) : err;
}

OSErr SDocProfileAccess::OpenFork(SInt8 permission) {
    FSSpec spec;
    if (!GetFileSpec(spec)) return fnfErr;
    // A fork left open by an earlier sequence is closed first, so none stays open.
    if (mResFile != 0) OnCloseAccess();
    const SInt16 refNum = FSpOpenResFile(&spec, permission);
    const OSErr err = ResError();
    // Either sign of failure is enough, and mResFile is set only after both tests pass. A
    // reference of -1 without an error code becomes resFNotFound.
    if (refNum == -1 || err != noErr) return err != noErr ? err : OSErr(resFNotFound);
    mResFile = refNum;
    return noErr;
}

OSErr SDocProfileAccess::OnOpenReadAccess() {
    MCurResFile keep;
    if (OSErr err = OpenFork(fsRdPerm); err != noErr) return err;
    UseResFile(mResFile);
    mResource = GetUnloaded(mResType, mResID);
    // When the resource is absent the fork stays open, until a close call, the next open or the
    // destructor.
    return mResource != nullptr ? OSErr(noErr) : OSErr(resNotFound);
}

OSErr SDocProfileAccess::OnOpenWriteAccess(SInt32 size) {
    MCurResFile keep;
    if (OSErr err = OpenFork(fsRdWrPerm); err != noErr) return err;
    UseResFile(mResFile);
    Handle existing = GetUnloaded(mResType, mResID);
    // Called for its error alone: resNotFound tells that the resource has yet to be made.
    GetResourceSizeOnDisk(existing);
    if (ResError() == resNotFound) {
        Handle empty = NewHandle(0);
        if (empty == nullptr) return memFullErr;
        AddResource(empty, mResType, mResID, reinterpret_cast<ConstStr255Param>(""));
        if (OSErr err = ResError(); err != noErr) {
            // The handle is still ours only when AddResource failed; after success it belongs to
            // the resource file.
            DisposeHandle(empty);
            return err;
        }
        ReleaseResource(empty);
    }
    // A new resource and an existing one meet here, and both take the requested size before any
    // bytes are written.
    mResource = GetUnloaded(mResType, mResID);
    if (mResource == nullptr) return resNotFound;
    SetResourceSize(mResource, size);
    if (OSErr err = ResError(); err != noErr) return err;
    UpdateResFile(mResFile);
    return ResError();
}

OSErr SDocProfileAccess::OnReadAccess(SInt32 offset, SInt32 size, void* data) {
    if (mResource == nullptr) return resNotFound;
    ReadPartialResource(mResource, offset, data, size);
    return ResError();
}

OSErr SDocProfileAccess::OnWriteAccess(SInt32 offset, SInt32 size, const void* data) {
    if (mResource == nullptr) return resNotFound;
    WritePartialResource(mResource, offset, data, size);
    return ResError();
}

OSErr SDocProfileAccess::OnCloseAccess() {
    if (mResFile == 0) return paramErr;
    MCurResFile keep;
    CloseResFile(mResFile);
    const OSErr err = ResError();
    mResFile = 0;
    mResource = nullptr; // disposed of with its file
    return err;
}

OSErr SDocProfileAccess::OnAbortWriteAccess() {
    if (mResource == nullptr) return paramErr;
    RemoveResource(mResource);
    const OSErr err = ResError();
    // Once removed from the file, the resource is an ordinary handle that must be disposed of. The
    // fork itself stays open for OnCloseAccess.
    if (err == noErr) DisposeHandle(mResource);
    mResource = nullptr;
    return err;
}
