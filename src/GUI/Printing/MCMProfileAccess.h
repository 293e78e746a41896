#pragma once
// A profile whose bytes the program reads and writes itself: a procedure location whose
// callback hands the platform's access commands to the object's operations.

#include "Platform/ColorSync/ColorSync.h"

class MCMProfileAccess {
public:
    MCMProfileAccess();
    MCMProfileAccess(const MCMProfileAccess&) = delete;
    MCMProfileAccess& operator=(const MCMProfileAccess&) = delete;

    virtual OSErr OnBeginAccess() = 0;
    virtual OSErr OnCreateNewAccess() = 0;
    virtual OSErr OnOpenReadAccess() = 0;
    virtual OSErr OnOpenWriteAccess(SInt32 size) = 0;
    virtual OSErr OnReadAccess(SInt32 offset, SInt32 size, void* data) = 0;
    virtual OSErr OnWriteAccess(SInt32 offset, SInt32 size, const void* data) = 0;
    virtual OSErr OnCloseAccess() = 0;
    virtual OSErr OnAbortWriteAccess() = 0;
    virtual OSErr OnEndAccess() = 0;
    // Dispatches the command to its operation; an unknown command gives paramErr.
    virtual OSErr OnProfileAccess(SInt32 command, SInt32 offset, SInt32* size, void* data);
    // The location's type becomes cmNoProfileBase.
    virtual ~MCMProfileAccess();

    const CMProfileLocation& GetLocation() const { return mLocation; }

    // The platform's callback: the object is the reference value. No exception leaves it: a
    // framework exception gives its code, a thrown integer its low 16 bits, anything else
    // cmInvalidProfileLocation, as does a missing object.
    static OSErr CMProfileAccessProc(SInt32 command, SInt32 offset, SInt32* size, void* data,
                                     void* refCon);
    static CMProfileAccessUPP sCMProfileAccessProc;

private:
    CMProfileLocation mLocation;
};
