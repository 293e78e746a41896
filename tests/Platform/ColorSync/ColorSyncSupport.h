#pragma once
// Profiles opened from files the test wrote, and lcms2's transicc converting colours between
// the same profile files, for comparison with what the matching sessions drew.

#include "Platform/ColorSync/ColorSync.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Locations.h"
#include "Support/ExternalTool.h"

#include "TestProfiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace ColorSyncSupport {

struct RGB8 : std::array<int, 3> {};

inline std::ostream& operator<<(std::ostream& os, const RGB8& c) {
    return os << "(" << c[0] << ", " << c[1] << ", " << c[2] << ")";
}

inline CMProfileLocation FileLocation(const std::filesystem::path& path) {
    CMProfileLocation location{};
    Location at;
    EXPECT_EQ(Locations::LocatePath(path.string(), at), noErr) << path;
    location.locType = cmFileBasedProfile;
    at.FillSpec(location.u.fileLoc.spec);
    return location;
}

inline CMProfileRef Open(const std::filesystem::path& path) {
    CMProfileRef prof = nullptr;
    const CMProfileLocation location = FileLocation(path);
    EXPECT_EQ(CMOpenProfile(&prof, &location), noErr) << path;
    return prof;
}

// The colours converted by transicc from the source to the destination profile, perceptual
// intent, as 8-bit values; empty when transicc fails.
inline std::vector<RGB8> Transicc(const std::filesystem::path& source,
                                  const std::filesystem::path& destination,
                                  const std::vector<RGB8>& colours,
                                  const std::filesystem::path& folder) {
    const std::filesystem::path in = folder / "in.it8", out = folder / "out.it8";
    {
        std::ofstream file(in);
        file << "CGATS.17\nNUMBER_OF_FIELDS 3\nBEGIN_DATA_FORMAT\nRGB_R RGB_G RGB_B\n"
                "END_DATA_FORMAT\nNUMBER_OF_SETS "
             << colours.size() << "\nBEGIN_DATA\n";
        for (const RGB8& c : colours)
            file << c[0] << " " << c[1] << " " << c[2] << "\n";
        file << "END_DATA\n";
    }
    if (!ExternalTool::RunProgram({"transicc", "-t0", "-i" + source.string(),
                                   "-o" + destination.string(), in.string(), out.string()},
                                  std::chrono::seconds(30)))
        return {};
    std::ifstream file(out);
    std::vector<RGB8> converted;
    bool data = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("BEGIN_DATA", 0) == 0 && line.rfind("BEGIN_DATA_FORMAT", 0) != 0) {
            data = true;
            continue;
        }
        if (line.rfind("END_DATA", 0) == 0 && line.rfind("END_DATA_FORMAT", 0) != 0) break;
        if (!data) continue;
        std::istringstream fields(line);
        std::vector<double> numbers;
        for (double n; fields >> n;)
            numbers.push_back(n);
        if (numbers.size() < 3) continue;
        const size_t at = numbers.size() - 3; // after the sample's id
        converted.push_back({int(std::lround(numbers[at])), int(std::lround(numbers[at + 1])),
                             int(std::lround(numbers[at + 2]))});
    }
    return converted;
}

inline RGB8 FromPixel(UInt32 pixel) {
    return {int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF)};
}

// Within two steps in each component: lcms2's 8-bit pixel path and its floating-point colour
// path round differently.
inline bool Near(const RGB8& a, const RGB8& b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 2) return false;
    return true;
}

} // namespace ColorSyncSupport
