#include "Toolbox/StTempMem.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

namespace {

// The Memory Manager's last result, or out of memory when it reports none.
OSErr AllocationError() {
    OSErr err = MemError();
    return err != noErr ? err : OSErr(memFullErr);
}

} // namespace

StTempMem::StTempMem(UInt32 size, bool useTemporary) : mHandle(nullptr), mIsTemporary(false) {
    // Sizes past the 32-bit signed range become negative and are refused as bad parameters.
    Size byteCount = Size(size);
    if (!useTemporary) {
        mHandle = NewHandle(byteCount);
        if (mHandle != nullptr) return;
        OSErr err = AllocationError();
        if (err != memFullErr) LException::Throw(err);
    }
    OSErr ignored = noErr;
    mHandle = TempNewHandle(byteCount, &ignored);
    if (mHandle == nullptr) LException::Throw(AllocationError());
    mIsTemporary = true;
}

StTempMem::~StTempMem() {
    if (mHandle == nullptr) return;
    if (mIsTemporary) {
        OSErr ignored = noErr;
        TempDisposeHandle(mHandle, &ignored);
    } else {
        DisposeHandle(mHandle);
    }
}

void StTempMem::Lock() {
    if (mHandle == nullptr) return;
    OSErr ignored = noErr;
    if (mIsTemporary)
        TempHLock(mHandle, &ignored);
    else
        HLock(mHandle);
}

void StTempMem::Unlock() {
    if (mHandle == nullptr) return;
    OSErr ignored = noErr;
    if (mIsTemporary)
        TempHUnlock(mHandle, &ignored);
    else
        HUnlock(mHandle);
}
