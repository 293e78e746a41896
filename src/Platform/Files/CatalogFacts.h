#pragma once
// What the catalog calls report of one item: kind, lock, lengths, dates, Finder information
// and IDs.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Files/Locations.h"

struct CatalogFacts {
    bool isFolder = false;
    bool locked = false;
    bool dataOpen = false;
    bool rsrcOpen = false;
    SInt32 ownID = 0; // a folder's directory ID, a file's number
    SInt32 parID = 0;
    SInt64 dataLength = 0;
    SInt64 dataPhysical = 0;
    SInt64 rsrcLength = 0;
    UInt32 created = 0; // seconds since 1904 in local time
    UInt32 modified = 0;
    UInt16 entries = 0; // of a folder
    FInfo info{};
    FXInfo extended{};

    // Facts of an existing item. A damaged sidecar counts as none here, so listings go on.
    static OSErr Of(const Location& where, CatalogFacts& facts);

    // Seconds since 1904 in local time, and back.
    static UInt32 MacTime(SInt64 unixTime);
    static SInt64 UnixTime(UInt32 macTime);
    // The number a file shows for its inode.
    static SInt32 FileNumber(UInt64 inode);
};
