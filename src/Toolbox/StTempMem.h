#pragma once
// A scratch block owned for the scope, from the application heap or from temporary memory.
// When the application heap is full the block comes from temporary memory instead. The block
// is not cleared.

#include "Platform/Core/MacTypes.h"

class StTempMem {
public:
    // Throws LException with the Memory Manager's result when no block can be had.
    StTempMem(UInt32 size, bool useTemporary);
    ~StTempMem();

    StTempMem(const StTempMem&) = delete;
    StTempMem& operator=(const StTempMem&) = delete;

    operator char**() const { return mHandle; }

    void Lock();
    void Unlock();

private:
    char** mHandle;
    bool mIsTemporary;
};
