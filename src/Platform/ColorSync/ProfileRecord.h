#pragma once
// The record behind a CMProfileRef, for the ColorSync layer's own code: the bytes the profile
// was read from, lcms2's handle over them, its location and its reference count.

#include "Platform/ColorSync/ColorSync.h"

#include <lcms2.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OpaqueCMProfileRef {
    SInt32 count = 1;
    bool permanent = false; // the system profile stays for the whole run
    std::vector<UInt8> bytes;
    cmsHPROFILE handle = nullptr;
    CMProfileLocation location{};
    std::array<UInt8, 16> profileID{};
    UInt64 digest = 0; // of the bytes, telling profiles apart for cached transforms

    ~OpaqueCMProfileRef();
};

namespace ColorSyncProfiles {

// The largest profile read from a location.
constexpr size_t kMaxProfileSize = 64u << 20;

// A record over the bytes (count 1), or cmFatalProfileErr when lcms2 refuses them.
CMError FromBytes(std::vector<UInt8> bytes, const CMProfileLocation& location, CMProfileRef* prof);
// The 'desc' text in Mac Roman, at most 255 bytes.
std::string Description(CMProfileRef prof);
OSType DeviceClass(CMProfileRef prof);

} // namespace ColorSyncProfiles

namespace ColorSyncLocations {

CMError Read(const CMProfileLocation& location, std::vector<UInt8>& bytes);
CMError Write(const CMProfileLocation& location, std::span<const UInt8> bytes);

} // namespace ColorSyncLocations

namespace ColorSyncFolders {

// The installed profiles' files, in name order (path by path), each once.
std::vector<std::string> InstalledProfilePaths();
// The profile at the path with a file location; null when it cannot be read.
CMProfileRef OpenPath(const std::string& path);

} // namespace ColorSyncFolders
