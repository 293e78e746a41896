#pragma once
// Builds small resource forks byte by byte for the tests, laid out unlike the writer's (data
// straight after the header, the map's header copy left zero), and notes where the fields
// are so a test can damage them.

#include "Platform/Core/MacTypes.h"

#include <string>
#include <vector>

struct FixtureResource {
    ResType type;
    SInt16 id;
    const char* name; // null for none
    UInt8 attributes;
    std::string data;
};

struct BuiltFork {
    std::vector<UInt8> bytes;
    size_t map = 0;        // the map, from the start of the fork
    size_t typeList = 0;   // the type count, from the start of the fork
    size_t references = 0; // the first reference, from the start of the fork
    size_t names = 0;      // the name list, from the start of the fork

    void PutBE16(size_t at, UInt16 value);
    void PutBE32(size_t at, UInt32 value);
};

// Types come in the order they first appear, resources in the order given.
BuiltFork BuildFork(const std::vector<FixtureResource>& resources);

// The bytes of a handle or a length-byte string.
std::string HandleText(Handle h);
std::string PascalText(const unsigned char* s);
