#pragma once
// Saves a handle's state byte and puts it back at the end of the scope, whatever the code in
// between did to it (locking, purgeability).

#include "Platform/Memory/MacMemory.h"

template <class H> class MSetHandleState {
public:
    explicit MSetHandleState(H handle)
        : mHandle(handle), mState(HGetState(reinterpret_cast<Handle>(handle))) {}
    ~MSetHandleState() {
        if (mHandle != nullptr) HSetState(reinterpret_cast<Handle>(mHandle), mState);
    }

    MSetHandleState(const MSetHandleState&) = delete;
    MSetHandleState& operator=(const MSetHandleState&) = delete;

private:
    H mHandle;
    SInt8 mState;
};
