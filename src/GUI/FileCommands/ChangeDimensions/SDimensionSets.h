#pragma once
// The preset page sizes of a project type: a 'DSet' resource named by the type's four-character
// file type. Its data, big-endian: a signed 16-bit count, then count records of a name (length
// byte and characters), width and height, top, left, bottom and right margins, horizontal and
// vertical gaps, across and down (unsigned 16-bit each, layout units; across 0 marks a set
// without label layout).
//
// The resource is read like outside data: only whole records are read, and a count below 0 or
// past the records the data holds is refused with LException(mapReadErr) before anything is
// read.

#include "GUI/Sites/LabelSpecFormat.h"
#include "Platform/Core/MacTypes.h"

#include <vector>

class LStream;

constexpr ResType kDimensionSetType = FourCC("DSet");

struct SDimensionSet {
    Str255 name{};
    UInt16 width = 0;
    UInt16 height = 0;
    // Only the margins, gaps, columns (across) and rows (down) are set.
    LabelSpecFormat labels{};
};

// Reads one record at the stream's marker into the name, size and the label values of labels
// (the record's other members are left as they were). A record cut short throws
// LException(mapReadErr) and reads nothing.
void ReadDimensionSet(LStream& stream, unsigned char* name, UInt16& width, UInt16& height,
                      LabelSpecFormat& labels);

// Reads the count and every record; throws LException(mapReadErr) for a count below 0 or past
// the data, or a record cut short.
std::vector<SDimensionSet> ReadDimensionSets(LStream& stream);

// The name of a file type's dimension sets: its four characters as a length-prefixed string.
void DimensionSetName(OSType fileType, Str255 name);

// The sets of the file type from the current resource chain; false (sets left empty) when there
// is no such resource. A resource that cannot be read throws as ReadDimensionSets does.
bool LoadDimensionSets(OSType fileType, std::vector<SDimensionSet>& sets);
