#include "Toolbox/MResFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MResLoad.h"

namespace {

constexpr SInt16 kFirstFreeID = 128;
// Unique1ID gives IDs from 0 to 32767; this many draws below 128 mean none is free.
constexpr int kUniqueIDTries = 1 << 16;

} // namespace

MResFile::MResFile(const MFileSpec& spec, SInt16 permission) {
    OSErr err = spec.OpenResFile(mRefNum, true, SInt8(permission));
    mOwned = mRefNum != -1 && err != opWrErr;
}

MResFile::~MResFile() {
    if (mRefNum != -1 && mOwned) CloseResFile(mRefNum);
    mRefNum = -1;
}

void MResFile::CheckResErr() {
    if (OSErr err = ResError()) LException::Throw(err);
}

void MResFile::CheckOpen() const {
    if (mRefNum == -1) LException::Throw(resFNotFound);
}

void MResFile::Use() {
    CheckOpen();
    UseResFile(mRefNum);
    CheckResErr();
}

SInt16 MResFile::GetUniqueID(ResType type) {
    CheckOpen();
    MCurResFile current(mRefNum);
    for (int tries = 0; tries < kUniqueIDTries; ++tries) {
        SInt16 id = Unique1ID(type);
        CheckResErr();
        if (id >= kFirstFreeID) return id;
    }
    LException::Throw(addResFailed);
}

Handle MResFile::GetResource(ResType type, SInt16 id) {
    if (mRefNum == -1) return nullptr;
    MCurResFile current(mRefNum);
    return Get1Resource(type, id);
}

Handle MResFile::GetResource(ResType type, const unsigned char* name) {
    if (mRefNum == -1) return nullptr;
    MCurResFile current(mRefNum);
    return Get1NamedResource(type, name);
}

bool MResFile::HasResource(ResType type, SInt16 id) {
    MResLoad noData(false);
    return GetResource(type, id) != nullptr;
}

void MResFile::AddResource(Handle data, ResType type, SInt16 id, const unsigned char* name,
                           unsigned char writeNow) {
    CheckOpen();
    if (HasResource(type, id)) LException::Throw(addResFailed);
    MCurResFile current(mRefNum);
    ::AddResource(data, type, id, name);
    CheckResErr();
    if (writeNow) {
        WriteResource(data);
        CheckResErr();
    }
}

void MResFile::AddOrReplaceResource(Handle data, ResType type, SInt16 id, const unsigned char* name,
                                    unsigned char writeNow) {
    CheckOpen();
    if (HasResource(type, id)) {
        MCurResFile current(mRefNum);
        Handle old = Get1Resource(type, id);
        RemoveResource(old);
        CheckResErr();
        // The caller may be putting back the very handle it got from the file.
        if (old != data) DisposeHandle(old);
    }
    AddResource(data, type, id, name, writeNow);
}
