#pragma once
// The pixels of the binary PPM files that independent readers (netpbm, ImageMagick) write.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace TestPPM {

// The pixels of a binary PPM (maxval 255) as opaque 0xFFRRGGBB, row by row; empty when it is not
// one.
inline std::vector<std::uint32_t> ReadPPM(const std::string& ppm, int* width, int* height) {
    int maxval = 0, offset = 0;
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", width, height, &maxval, &offset) != 3 ||
        maxval != 255)
        return {};
    std::size_t at = std::size_t(offset) + 1;
    if (ppm.size() < at + std::size_t(*width * *height * 3)) return {};
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < *width * *height; ++i, at += 3)
        pixels.push_back(0xFF000000u | std::uint32_t(std::uint8_t(ppm[at])) << 16 |
                         std::uint32_t(std::uint8_t(ppm[at + 1])) << 8 | std::uint8_t(ppm[at + 2]));
    return pixels;
}

} // namespace TestPPM
