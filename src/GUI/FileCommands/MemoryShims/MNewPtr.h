#pragma once
// A nonrelocatable block that this object allocates and frees.

#include "GUI/FileCommands/MemoryShims/MPtr.h"

class MNewPtr : public MPtr {
public:
    // Zero-filled when clear is set; the third argument has no effect. A failed allocation
    // throws LException with the memory error and leaves nothing allocated.
    MNewPtr(SInt32 size, bool clear, bool reserved);
    ~MNewPtr() override;

    MNewPtr(const MNewPtr&) = delete;
    MNewPtr& operator=(const MNewPtr&) = delete;
};
