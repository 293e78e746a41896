#pragma once
// Owns a handle of any handle type (plain bytes, colour tables, image descriptions, alias
// records) and disposes of it at the end of its life unless detached.

#include "Platform/Memory/MacMemory.h"

template <class H> class MDisposeHandle {
public:
    explicit MDisposeHandle(H handle) : mHandle(handle) {}
    ~MDisposeHandle() {
        if (mHandle != nullptr) DisposeHandle(AsHandle());
        mHandle = nullptr;
    }

    MDisposeHandle(const MDisposeHandle&) = delete;
    MDisposeHandle& operator=(const MDisposeHandle&) = delete;

    operator H() const { return mHandle; }

    // Forgets the handle without disposing of it.
    void Detach() { mHandle = nullptr; }

    void Lock() const { HLock(AsHandle()); }
    SInt32 GetSize() const { return GetHandleSize(AsHandle()); }

private:
    Handle AsHandle() const { return reinterpret_cast<Handle>(mHandle); }

    H mHandle;
};
