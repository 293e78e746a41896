#pragma once
// Read-only views over a TrueType character map ('cmap') as it lies in a font's bytes: the
// table's header and one encoding record. Fields stay big-endian as stored; the accessors give
// host values. The views check nothing: the caller knows that the table holds the header and
// 8 bytes for each record it reads.

#include "Platform/Core/BigEndian.h"

// One encoding record: the platform, the platform's encoding and where the subtable starts,
// counted from the start of the 'cmap' table.
struct sfnt_platformEntry {
    UInt8 platformID[2];
    UInt8 specificID[2];
    UInt8 offset[4];

    UInt16 GetPlatformId() const { return ReadBE16(platformID); }
    UInt16 GetSpecificId() const { return ReadBE16(specificID); }
    UInt32 GetOffset() const { return ReadBE32(offset); }
};

// The table's header; its encoding records follow it one after the other.
struct sfnt_char2IndexDirectory {
    UInt8 version[2];
    UInt8 numTables[2];

    UInt16 GetNumTables() const { return ReadBE16(numTables); }
    const sfnt_platformEntry* GetPlatform() const {
        return reinterpret_cast<const sfnt_platformEntry*>(reinterpret_cast<const UInt8*>(this) +
                                                           sizeof(*this));
    }
};

static_assert(sizeof(sfnt_platformEntry) == 8);
static_assert(sizeof(sfnt_char2IndexDirectory) == 4);
