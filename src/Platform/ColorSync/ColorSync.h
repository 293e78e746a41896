#pragma once
// ColorSync over lcms2: counted profile references, profile locations, identifiers, searches of
// the installed profiles and colour matching sessions.
//
// A profile keeps the bytes it was read from; copying it to a location writes those bytes
// unchanged. The system profile is lcms2's built-in sRGB. A display's profile is the ICC profile
// the desktop's colour manager puts on the X root window ("_ICC_PROFILE", "_ICC_PROFILE_n" for
// monitor n), else the system profile. The installed profiles are the ".icc" and ".icm" files
// of $XDG_DATA_HOME/icc, of "color/icc" under each of $XDG_DATA_DIRS and of ~/.color/icc,
// subfolders included, in name order.
//
// Profile identifiers are our own form, big-endian: a 16-bit version (1), the 16-byte ICC
// profile ID (the MD5 of the profile when its header carries none), the 32-bit device class and
// the description as a length-byte string. A profile matches an identifier when its profile ID
// is equal; bytes of another form match nothing.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <span>

struct OpaqueCMProfileRef;
struct OpaqueCMMatchRef;
struct OpaqueCMProfileSearchRef;
using CMProfileRef = OpaqueCMProfileRef*;
using CMMatchRef = OpaqueCMMatchRef*;
using CMProfileSearchRef = OpaqueCMProfileSearchRef*;
using CMError = OSStatus;

enum : CMError {
    cmProfileNotFound = -176,
    cmElementTagNotFound = -4200,
    cmIndexRangeErr = -4201,
    cmFatalProfileErr = -4203, // bytes the library refuses as a profile
    cmInvalidProfile = -4204,
    cmInvalidProfileLocation = -4205,
};

// Profile classes.
constexpr OSType cmInputClass = FourCC("scnr");
constexpr OSType cmDisplayClass = FourCC("mntr");
constexpr OSType cmOutputClass = FourCC("prtr");
constexpr OSType cmLinkClass = FourCC("link");
constexpr OSType cmAbstractClass = FourCC("abst");
constexpr OSType cmColorSpaceClass = FourCC("spac");

// Commands of a procedure location's access callback.
enum : SInt32 {
    cmOpenReadAccess = 1,
    cmOpenWriteAccess = 2,
    cmReadAccess = 3,
    cmWriteAccess = 4,
    cmCloseAccess = 5,
    cmCreateNewAccess = 6,
    cmAbortWriteAccess = 7,
    cmBeginAccess = 8,
    cmEndAccess = 9,
};

// command, offset, size (in/out), data, reference value; the result is 0 or an error.
using CMProfileAccessProcPtr = OSErr (*)(SInt32 command, SInt32 offset, SInt32* size, void* data,
                                         void* refCon);
using CMProfileAccessUPP = CMProfileAccessProcPtr;

enum : UInt16 {
    cmNoProfileBase = 0,
    cmFileBasedProfile = 1,
    cmProcedureBasedProfile = 4,
};

struct CMFileLocation {
    FSSpec spec;
};

struct CMProcedureLocation {
    CMProfileAccessUPP proc;
    void* refCon;
};

struct CMProfileLocation {
    UInt16 locType;
    union {
        CMFileLocation fileLoc;
        CMProcedureLocation procLoc;
    } u;
};

struct CMDateTime {
    UInt16 year, month, dayOfTheMonth, hours, minutes, seconds;
};

struct CMFixedXYZColor {
    Fixed X, Y, Z;
};

// The ICC header as its fields are, in host order.
struct CM2Header {
    UInt32 size;
    OSType CMMType;
    UInt32 profileVersion;
    OSType profileClass;
    OSType dataColorSpace;
    OSType profileConnectionSpace;
    CMDateTime dateTime;
    OSType CS2profileSignature;
    OSType platform;
    UInt32 flags;
    OSType deviceManufacturer;
    UInt32 deviceModel;
    UInt32 deviceAttributes[2];
    UInt32 renderingIntent;
    CMFixedXYZColor white;
    OSType creator;
    UInt8 profileID[16];
};

union CMAppleProfileHeader {
    CM2Header cm2;
};

// What an iteration over the installed profiles hands over for each profile.
constexpr UInt32 cmProfileIterateDataVersion1 = 0x00010000;
struct CMProfileIterateData {
    UInt32 dataVersion;
    CM2Header header;
    ScriptCode code;
    Str255 name;
    CMProfileLocation location;
};

using CMProfileIterateProcPtr = OSErr (*)(CMProfileIterateData* data, void* refCon);
using CMProfileIterateUPP = CMProfileIterateProcPtr;
// true leaves the profile out of the search's results.
using CMProfileFilterProcPtr = Boolean (*)(CMProfileRef prof, void* refCon);
using CMProfileFilterUPP = CMProfileFilterProcPtr;

// A search of the installed profiles: the criteria of searchMask (cmMatchProfileClass selects
// profileClass; 0 takes every profile) and the filter, called for each profile the criteria
// take.
constexpr UInt32 cmMatchProfileClass = 0x00000002;
struct CMSearchRecord {
    OSType profileClass;
    UInt32 searchMask;
    CMProfileFilterUPP filter;
};

inline CMProfileAccessUPP NewCMProfileAccessUPP(CMProfileAccessProcPtr proc) {
    return proc;
}
inline CMProfileIterateUPP NewCMProfileIterateUPP(CMProfileIterateProcPtr proc) {
    return proc;
}
inline CMProfileFilterUPP NewCMProfileFilterUPP(CMProfileFilterProcPtr proc) {
    return proc;
}

// The size of an identifier of our form with a description of that many bytes.
constexpr UInt32 kCMIdentifierFixedSize = 2 + 16 + 4 + 1;

// Profiles. Every reference handed out carries one count; CMCloseProfile gives one back.
CMError CMGetSystemProfile(CMProfileRef* prof);
// The display's profile, by the Display Manager's id (from 1): display 1 is the first monitor
// (the root window's "_ICC_PROFILE"), display n + 1 monitor n ("_ICC_PROFILE_n").
CMError CMGetProfileByAVID(UInt32 displayID, CMProfileRef* prof);
CMError CMCloneProfileRef(CMProfileRef prof);
CMError CMCloseProfile(CMProfileRef prof);
CMError CMGetProfileRefCount(CMProfileRef prof, SInt32* count);
// A new profile (an empty one of the display class in RGB) written to the location.
CMError CMNewProfile(CMProfileRef* prof, const CMProfileLocation* location);
CMError CMOpenProfile(CMProfileRef* prof, const CMProfileLocation* location);
// Writes the source's bytes to the location; the new profile is opened from there.
CMError CMCopyProfile(CMProfileRef* target, const CMProfileLocation* location, CMProfileRef source);
CMError CMGetProfileLocation(CMProfileRef prof, CMProfileLocation* location);
CMError CMGetProfileHeader(CMProfileRef prof, CMAppleProfileHeader* header);
// The 'desc' text in Mac Roman (at most 255 bytes), in the Roman script.
CMError CMGetScriptProfileDescription(CMProfileRef prof, Str255 name, ScriptCode* code);
CMError CMCountProfileElements(CMProfileRef prof, UInt32* count);
// index from 1: the tag's signature, its size and whether it shares its data with another tag.
CMError CMGetIndProfileElementInfo(CMProfileRef prof, UInt32 index, OSType* tag, UInt32* size,
                                   Boolean* refs);
// The profile's bytes as it was read.
std::span<const UInt8> CMProfileBytes(CMProfileRef prof);

// Identifiers: with a null buffer only the size; a buffer smaller than *size fails (paramErr)
// and writes nothing.
CMError CMCreateProfileIdentifier(CMProfileRef prof, void* ident, UInt32* size);
// The first match (a reference with its own count) of the list; *matchedCount 0 when none.
CMError CMProfileIdentifierListSearch(std::span<const UInt8> ident, CMProfileRef* list,
                                      UInt32 listSize, UInt32* matchedCount, CMProfileRef* matched);
CMError CMProfileIdentifierFolderSearch(std::span<const UInt8> ident, UInt32* matchedCount,
                                        CMProfileSearchRef* search);

// Searches of the installed profiles; indexes from 1.
CMError CMNewProfileSearch(const CMSearchRecord* record, void* refCon, UInt32* count,
                           CMProfileSearchRef* search);
CMError CMUpdateProfileSearch(CMProfileSearchRef search, void* refCon, UInt32* count);
void CMDisposeProfileSearch(CMProfileSearchRef search);
CMError CMSearchGetIndProfile(CMProfileSearchRef search, UInt32 index, CMProfileRef* prof);
CMError CMSearchGetIndProfileFileSpec(CMProfileSearchRef search, UInt32 index, FSSpec* spec);
// Calls proc for every installed profile until it answers other than 0, which is returned.
// The seed stays as given; count is the number of installed profiles.
CMError CMIterateColorSyncFolder(CMProfileIterateUPP proc, UInt32* seed, UInt32* count,
                                 void* refCon);

// Matching: from this call to CMEndMatching, colours and pixels that QuickDraw and Quartz hand
// to Cairo are converted from the source to the destination profile. Sessions nest; the one
// begun last is current, and ending it makes the one below current again.
CMError NCMBeginMatching(CMProfileRef source, CMProfileRef destination, CMMatchRef* match);
void CMEndMatching(CMMatchRef match);

// Picture comments.
enum : SInt16 {
    cmBeginProfile = 220,
    cmEndProfile = 221,
    cmEnableMatching = 222,
    cmDisableMatching = 223,
    cmComment = 224,
};
enum : UInt32 {
    cmBeginProfileSel = 0,
    cmContinueProfileSel = 1,
    cmEndProfileSel = 2,
};
// Writes the profile's bytes into the current port's picture as cmComment comments: each
// starts with a 32-bit selector (begin for the first, continue for the others) followed by at
// most 32000 bytes of the profile, and one with the end selector closes them.
CMError NCMUseProfileComment(CMProfileRef prof, UInt32 flags);
