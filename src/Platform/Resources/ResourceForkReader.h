#pragma once
// Reads a classic resource fork into a map. Every offset and count is checked against the
// sizes it must fit in, so a truncated or inconsistent fork is refused, never read past.

#include "Platform/Core/MacTypes.h"

#include <string>
#include <vector>

class ResourceMap;

class ResourceForkReader {
public:
    // Fills the empty map from the fork. Returns eofErr for an empty fork and mapReadErr for
    // a damaged one, with a description of the damage in message.
    static OSErr Read(const std::vector<UInt8>& fork, ResourceMap& map, std::string& message);
};
