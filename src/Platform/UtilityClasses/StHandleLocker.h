#pragma once
// Locks a handle for a block; the handle's state before comes back at the end.

#include "Platform/Memory/MacMemory.h"

class StHandleLocker {
public:
    explicit StHandleLocker(Handle h) : mHandle(h) {
        if (mHandle == nullptr) return;
        mSavedState = HGetState(mHandle);
        HLock(mHandle);
    }
    ~StHandleLocker() {
        if (mHandle != nullptr) HSetState(mHandle, mSavedState);
    }
    StHandleLocker(const StHandleLocker&) = delete;
    StHandleLocker& operator=(const StHandleLocker&) = delete;

private:
    Handle mHandle;
    SInt8 mSavedState = 0;
};
