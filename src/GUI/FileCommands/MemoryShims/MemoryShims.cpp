/*
 * Maps the global-memory calls onto Memory Manager handles, the state byte serving as the flags.
 */
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Platform/Memory/MacMemory.h"

extern "C" {

char** GlobalAlloc(UInt16 /*flags*/, SInt32 size) {
    return NewHandleClear(size);
}

void GlobalFree(char** handle) {
    if (handle != nullptr) DisposeHandle(handle);
}

char** GlobalReAlloc(char** handle, SInt32 size, UInt16 /*flags*/) {
    SetHandleSize(handle, size);
    // Read at once, because the next Memory Manager call overwrites the error. The handle itself
    // stays the same, but its block may have moved.
    OSErr err = MemError();
    if (err != noErr) throw err;
    return handle;
}

char* GlobalLock(char** handle) {
    if (handle == nullptr) return nullptr;
    HLockHi(handle);
    return *handle;
}

void GlobalUnlock(char** handle) {
    if (handle != nullptr) HUnlock(handle);
}

SInt32 GlobalSize(char** handle) {
    return handle != nullptr ? GetHandleSize(handle) : 0;
}

UInt16 GlobalFlags(char** handle) {
    if (handle == nullptr) return 0;
    // Through UInt8, so that a locked block answers 0x80; sign-extended, it would answer 0xFF80.
    return UInt8(HGetState(handle));
}

void GlobalSetFlags(char** handle, UInt16 flags) {
    if (handle != nullptr) HSetState(handle, SInt8(flags & 0xFF));
}

} // extern "C"
