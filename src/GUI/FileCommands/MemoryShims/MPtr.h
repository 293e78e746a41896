#pragma once
// A nonrelocatable block seen through its pointer; does not own it.

#include "Platform/Core/MacTypes.h"

class MPtr {
public:
    MPtr(char* p) : mPtr(p) {}
    virtual ~MPtr();

    operator char*() const { return mPtr; }

    // Throws LException with err when it is not noErr; answers err.
    static OSErr CheckOSErr(OSErr err);

protected:
    char* mPtr;
};
