#pragma once
// A movable memory block that this object owns and frees.

#include "GUI/GlobalMemory/SHGlobal.h"

class SNewHGlobal : public SHGlobal {
public:
    // Takes ownership of an existing handle; a null handle gives a block without storage.
    explicit SNewHGlobal(char** handle);
    // A zero-filled block of the size; the flags are ignored. When the block cannot be made the
    // failure is logged and the handle stays null.
    SNewHGlobal(SInt16 flags, SInt32 size);
    ~SNewHGlobal() override;

    SNewHGlobal(const SNewHGlobal&) = delete;
    SNewHGlobal& operator=(const SNewHGlobal&) = delete;

    // Gives up ownership: answers the handle and forgets it, so nothing is freed.
    char** Detach();
};
