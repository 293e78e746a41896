#pragma once
// An iteration over the installed colour profiles: a derived class receives each profile's
// iteration data; a non-zero result stops the iteration.

#include "Platform/ColorSync/ColorSync.h"

class MCMProfileIterate {
public:
    MCMProfileIterate() = default;
    MCMProfileIterate(const MCMProfileIterate&) = delete;
    MCMProfileIterate& operator=(const MCMProfileIterate&) = delete;

    // Hands the profile's iteration data to the iterate callback while no error stopped the
    // visit; always true, so the search only visits.
    virtual Boolean OnProfileFilter(CMProfileRef profile);
    virtual OSErr OnProfileIterate(CMProfileIterateData& data) = 0;
    virtual ~MCMProfileIterate() = default;
    // Before ColorSync 2.5 through a search whose filter visits (seed 0), before 1.0 nothing;
    // a failure of the platform's iteration is thrown.
    virtual void IterateColorSyncFolder(UInt32& seed, UInt32& count);

    // The platform's callbacks, with the object as reference value; no exception leaves them.
    static OSErr CMProfileIterateProc(CMProfileIterateData* data, void* refCon);
    static Boolean CMProfileFilterProc(CMProfileRef profile, void* refCon);
    static CMProfileIterateUPP sCMProfileIterateProc;
    static CMProfileFilterUPP sCMProfileFilterProc;

protected:
    OSErr mError = 0;
};
