#pragma once
// The Alias Manager: records that find a file again, also in a later run. A record holds the
// item's POSIX path and its device and inode numbers, and, when made relative to a file, the
// path from that file's folder. Resolving tries the path, then the relative path, then looks
// for the inode in the item's old folder and in its volume's Trash; a record that found its
// item elsewhere is brought up to date and reports the change.
//
// The record is a Memory Manager handle: the header below, then the record's own fields,
// little-endian.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

struct AliasRecord {
    OSType userType;
    UInt16 aliasSize; // of the whole record, header included
};
using AliasPtr = AliasRecord*;
using AliasHandle = AliasRecord**;

// fromFile may be null. fnfErr when the target does not exist.
OSErr NewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias);
// paramErr for a record that is not one of ours or is damaged; fnfErr when the item is gone.
OSErr ResolveAlias(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasChanged);

// What GetAliasInfo tells of the record's item.
enum : SInt16 { asiAliasName = 0, asiParentName = 1 };
// The Mac name of the item (asiAliasName) or of its folder (asiParentName) as the record
// remembers it, also when the item is gone; paramErr for a damaged record or another index.
OSErr GetAliasInfo(AliasHandle alias, SInt16 index, Str63 theString);
