#include "Toolbox/MNewHandle.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

MNewHandle::MNewHandle(SInt32 size, UInt8 clear, UInt8 /*reserved*/) : MHandle(nullptr) {
    mHandle = clear != 0 ? NewHandleClear(size) : NewHandle(size);
    OSErr err = MemError();
    // A null block is a failure even when the Memory Manager reports none.
    if (mHandle == nullptr && err == noErr) err = memFullErr;
    CheckOSErr(err);
}

MNewHandle::MNewHandle(const void* data, SInt32 size) : MHandle(nullptr) {
    CheckOSErr(PtrToHand(data, &mHandle, size));
}

MNewHandle::MNewHandle(char** handle) : MHandle(handle) {}

MNewHandle::~MNewHandle() {
    if (mHandle != nullptr) DisposeHandle(mHandle);
}
