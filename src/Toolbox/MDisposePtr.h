#pragma once
// Owns a nonrelocatable block and disposes of it at the end of its life.

#include "Platform/Memory/MacMemory.h"

template <class P> class MDisposePtr {
public:
    explicit MDisposePtr(P block) : mPtr(block) {}
    ~MDisposePtr() {
        if (mPtr != nullptr) DisposePtr(reinterpret_cast<Ptr>(mPtr));
        mPtr = nullptr;
    }

    MDisposePtr(const MDisposePtr&) = delete;
    MDisposePtr& operator=(const MDisposePtr&) = delete;

    operator P() const { return mPtr; }

private:
    P mPtr;
};
