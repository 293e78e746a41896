#pragma once
// Writes a resource map out as a classic resource fork: the header, the reserved area, the
// data of every resource (a length, then the bytes) and the map with its type list,
// reference lists and name list.

#include "Platform/Core/MacTypes.h"

#include <string>
#include <utility>
#include <vector>

class ResourceMap;

class ResourceForkWriter {
public:
    // The fork of the map, and where each resource's data lies in it (in map order). A map
    // whose offsets do not fit the format's 16- and 24-bit fields is refused with dskFulErr,
    // with the reason in message.
    static OSErr Write(const ResourceMap& map, std::vector<UInt8>& fork,
                       std::vector<std::pair<size_t, size_t>>& places, std::string& message);
};
