#pragma once
// Locks a movable block for the guard's lifetime and gives it as an array of T. The whole handle
// state is saved first and put back at the end, so nested guards leave the block as they found
// it: still locked after an inner guard, and unlocked again after the outermost one unless it
// came locked.

#include "GUI/GlobalMemory/SHGlobal.h"

template <class T> class SAGlobal {
public:
    // Keeps its own view of the block, so a temporary SHGlobal may be handed in.
    explicit SAGlobal(const SHGlobal& global)
        : mGlobal(global), mState(global.Flags()), mPtr(reinterpret_cast<T*>(global.Lock())) {}
    ~SAGlobal() {
        mPtr = nullptr;
        mGlobal.SetFlags(mState);
    }

    SAGlobal(const SAGlobal&) = delete;
    SAGlobal& operator=(const SAGlobal&) = delete;

    operator T*() const { return mPtr; }
    // No bounds check.
    T& operator[](SInt32 index) const { return mPtr[index]; }

private:
    SHGlobal mGlobal;
    UInt16 mState;
    T* mPtr;
};
