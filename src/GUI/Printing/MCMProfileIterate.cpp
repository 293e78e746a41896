/*
 * Visits the installed profiles through whichever mechanism the ColorSync version offers, and
 * brings both to OnProfileIterate. Newer versions call the iterate callback directly. Older ones
 * run a search whose filter builds the same iteration data from each profile and then calls that
 * callback itself. mError links the filter calls: once it is non-zero, later profiles are skipped.
 */
#include "GUI/Printing/MCMProfileIterate.h"

#include "GUI/Printing/MCMProfileRef.h"

#include "Platform/Core/Gestalt.h"
#include "Platform/Core/LException.h"

#include <cstring>

CMProfileIterateUPP MCMProfileIterate::sCMProfileIterateProc =
    NewCMProfileIterateUPP(MCMProfileIterate::CMProfileIterateProc);
CMProfileFilterUPP MCMProfileIterate::sCMProfileFilterProc =
    NewCMProfileFilterUPP(MCMProfileIterate::CMProfileFilterProc);

Boolean MCMProfileIterate::OnProfileFilter(CMProfileRef profile) {
    if (mError == 0) {
        // The clone gives the wrapper a reference of its own to close, leaving the search's
        // reference untouched.
        MCMProfileRef ref(profile, true);
        CMProfileIterateData data{};
        data.dataVersion = cmProfileIterateDataVersion1;
        CMAppleProfileHeader header;
        ref.GetHeader(header);
        data.header = header.cm2;
        ref.GetDescription(data.name, data.code);
        ref.GetLocation(data.location);
        mError = sCMProfileIterateProc(&data, this);
    }
    return true;
}

void MCMProfileIterate::IterateColorSyncFolder(UInt32& seed, UInt32& count) {
    const SInt32 version = MCMProfileRef::GetColorSyncVersion();
    // Version 0x0100 itself is included; the count becomes 0 and the seed keeps its value.
    if (version <= 0x0100) {
        count = 0;
        return;
    }
    if (version < gestaltColorSync25) {
        // An error left by an earlier run would make the filter skip every profile.
        mError = 0;
        CMSearchRecord record{};
        record.searchMask = 0;
        record.filter = sCMProfileFilterProc;
        CMProfileSearchRef search = nullptr;
        MCMProfileRef::CheckOSErr(CMNewProfileSearch(&record, this, &count, &search));
        // The search can go at once, as its profiles were visited by the filter while it was being
        // made.
        CMDisposeProfileSearch(search);
        seed = 0;
        return;
    }
    MCMProfileRef::CheckOSErr(CMIterateColorSyncFolder(sCMProfileIterateProc, &seed, &count, this));
}

OSErr MCMProfileIterate::CMProfileIterateProc(CMProfileIterateData* data, void* refCon) {
    auto* self = static_cast<MCMProfileIterate*>(refCon);
    if (self == nullptr || data == nullptr) return OSErr(cmInvalidProfileLocation);
    try {
        return self->OnProfileIterate(*data);
    } catch (int code) {
        return OSErr(code & 0xFFFF);
    } catch (...) {
        return OSErr(cmInvalidProfileLocation);
    }
}

Boolean MCMProfileIterate::CMProfileFilterProc(CMProfileRef profile, void* refCon) {
    auto* self = static_cast<MCMProfileIterate*>(refCon);
    if (self == nullptr) return true;
    try {
        return self->OnProfileFilter(profile);
    } catch (...) {
        // When reading a profile's data throws, mError is still 0, so the next profile gets its
        // turn.
        return true;
    }
}
