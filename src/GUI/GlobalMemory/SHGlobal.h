#pragma once
// A movable memory block seen through its handle, in the manner of global memory; does not own
// the block. A null handle stands for a block without storage.

#include "Platform/Core/MacTypes.h"

class SHGlobal {
public:
    SHGlobal(char** handle) : mHandle(handle) {}
    SHGlobal(const SHGlobal&) = default;
    virtual ~SHGlobal();

    // Both then look at the same block.
    SHGlobal& operator=(const SHGlobal& other);

    operator char**() const { return mHandle; }

    // Locks the block (moved high first) and answers its address; null for a null handle.
    char* Lock() const;
    // The handle state; 0 for a null handle.
    UInt16 Flags() const;
    // Sets the handle state; nothing for a null handle.
    void SetFlags(UInt16 flags) const;
    // The block's size in bytes; 0 for a null handle.
    SInt32 Size() const;

protected:
    char** mHandle;
};
