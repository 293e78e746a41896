#pragma once
// The lock of SAGlobal, giving the block as an untyped address.

#include "GUI/GlobalMemory/SHGlobal.h"

template <class T> class SPGlobal {
public:
    explicit SPGlobal(const SHGlobal& global)
        : mGlobal(global), mState(global.Flags()), mPtr(reinterpret_cast<T*>(global.Lock())) {}
    ~SPGlobal() {
        mPtr = nullptr;
        mGlobal.SetFlags(mState);
    }

    SPGlobal(const SPGlobal&) = delete;
    SPGlobal& operator=(const SPGlobal&) = delete;

    operator void*() const { return mPtr; }

private:
    SHGlobal mGlobal;
    UInt16 mState;
    T* mPtr;
};
