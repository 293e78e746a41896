#pragma once
// A Memory Manager handle seen through this object; does not own it. Failed resizes and appends
// throw LException with the Memory Manager's result.

#include "Platform/Core/MacTypes.h"

class MHandle {
public:
    MHandle(char** handle) : mHandle(handle) {}
    MHandle(const MHandle& other) = default;
    virtual ~MHandle();

    // Not assignable: an owning subclass would lose its block and free another's.
    MHandle& operator=(const MHandle&) = delete;

    // Throws LException with err when it is not noErr.
    static void CheckOSErr(OSErr err);

    operator char**() const { return mHandle; }
    // The block's current address; null for a null handle.
    char* operator*() const { return mHandle != nullptr ? *mHandle : nullptr; }

    void Lock();
    void Unlock();
    SInt32 GetSize() const;
    void SetSize(SInt32 size);
    // Appends size bytes from data to the block.
    void AppendBlock(const void* data, SInt32 size);
    // Appends the other block's bytes.
    MHandle& operator+=(char** other);

protected:
    char** mHandle;
};
