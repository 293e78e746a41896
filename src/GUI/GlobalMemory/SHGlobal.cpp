/*
 * Passes each operation to the memory shims with the stored handle, so copies of an object share
 * one block and destroying one frees nothing.
 */
#include "GUI/GlobalMemory/SHGlobal.h"

#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

SHGlobal::~SHGlobal() {
    mHandle = nullptr;
}

SHGlobal& SHGlobal::operator=(const SHGlobal& other) {
    mHandle = other.mHandle;
    return *this;
}

char* SHGlobal::Lock() const {
    return GlobalLock(mHandle);
}

UInt16 SHGlobal::Flags() const {
    return GlobalFlags(mHandle);
}

void SHGlobal::SetFlags(UInt16 flags) const {
    GlobalSetFlags(mHandle, flags);
}

SInt32 SHGlobal::Size() const {
    return GlobalSize(mHandle);
}
