#pragma once
// The records of a container file that the container writer streams: the file's header and
// one entry record in the layout of version 3 or of versions 4 and 5.
//
// The header's version and entry count are checked before anyone trusts them: a version newer
// than this program writes, a negative count, or more entries than the rest of the stream can
// hold fails the read.

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <istream>
#include <ostream>

struct ResourceFileFormat {
    static constexpr std::size_t kStreamSize = 6;
    static constexpr UInt16 kMagic = 0x0DF0;
    static constexpr UInt16 kNewestVersion = 5;
    // From this version on the entries are V4ResourceHeader records.
    static constexpr UInt16 kFirstVersionWithTaggedData = 4;
    UInt16 magic;
    UInt16 version;
    SInt16 entryCount;
};

// One entry of a version 3 container. A reserved byte, written 0, stands before the name's
// length.
struct V3ResourceHeader {
    static constexpr std::size_t kStreamSize = 12;
    UInt32 dataOffset;
    UInt16 type;
    UInt16 mask;
    UInt16 category;
    UInt8 nameLength; // in 16-bit units
};

// One entry of a version 4 or 5 container: as version 3, with the offset of the entry's tagged
// data before the reserved byte.
struct V4ResourceHeader {
    static constexpr std::size_t kStreamSize = 16;
    UInt32 dataOffset;
    UInt16 type;
    UInt16 mask;
    UInt16 category;
    UInt32 taggedDataOffset;
    UInt8 nameLength; // in 16-bit units
};

std::istream& operator>>(std::istream& in, ResourceFileFormat& header);
std::ostream& operator<<(std::ostream& out, const ResourceFileFormat& header);
std::istream& operator>>(std::istream& in, V3ResourceHeader& entry);
std::ostream& operator<<(std::ostream& out, const V3ResourceHeader& entry);
std::istream& operator>>(std::istream& in, V4ResourceHeader& entry);
std::ostream& operator<<(std::ostream& out, const V4ResourceHeader& entry);
