#include "GUI/FileCommands/MemoryShims/MNewPtr.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

MNewPtr::MNewPtr(SInt32 size, bool clear, bool /*reserved*/) : MPtr(nullptr) {
    mPtr = clear ? NewPtrClear(size) : NewPtr(size);
    OSErr err = MemError();
    // A null block is a failure even when the Memory Manager reports none.
    if (mPtr == nullptr && err == noErr) err = memFullErr;
    CheckOSErr(err);
}

MNewPtr::~MNewPtr() {
    if (mPtr != nullptr) DisposePtr(mPtr);
}
