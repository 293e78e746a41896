#pragma once
// A Memory Manager handle that this object owns and disposes of. A handle that could not be made
// throws LException with the Memory Manager's result and leaves nothing to dispose of.

#include "Toolbox/MHandle.h"

class MNewHandle : public MHandle {
public:
    // A block of size bytes, zero-filled when clear is nonzero; the third value is not used.
    MNewHandle(SInt32 size, UInt8 clear, UInt8 reserved);
    // A new block holding a copy of size bytes from data.
    MNewHandle(const void* data, SInt32 size);
    // Takes ownership of an existing handle; a null handle owns nothing.
    explicit MNewHandle(char** handle);
    ~MNewHandle() override;

    MNewHandle(const MNewHandle&) = delete;
};
