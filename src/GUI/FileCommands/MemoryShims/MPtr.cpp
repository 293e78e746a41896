/*
 * Turns error codes into exceptions, and lets go of the pointer without freeing its block.
 */
#include "GUI/FileCommands/MemoryShims/MPtr.h"

#include "Platform/Core/LException.h"

MPtr::~MPtr() {
    mPtr = nullptr;
}

OSErr MPtr::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
    return err;
}
