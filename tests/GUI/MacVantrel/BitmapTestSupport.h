#pragma once
// Bitmap data blocks made by the tests: a header of the given kind, depth and size and rows
// whose pixels a function gives (0x00RRGGBB for 32 bits, an index for 8), and the pixels of an
// offscreen world read back.

#include "GUI/MacVantrel/ImportBitmapSpec.h"
#include "GUI/MacVantrel/SBitmapHeader.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include <cstring>
#include <functional>
#include <vector>

namespace BitmapTest {

using PixelOf = std::function<UInt32(int column, int row)>;

inline std::vector<char> MakeData(SInt16 kind, SInt16 depth, SInt16 width, SInt16 height,
                                  const PixelOf& pixel) {
    BitmapHeaderFields fields{};
    fields.bounds = {0, 0, height, width};
    fields.depth = depth;
    fields.kind = kind;
    const size_t bytesPerPixel = BitmapBytesPerPixel(depth);
    std::vector<char> data(BitmapHeader::kSize + size_t(width) * size_t(height) * bytesPerPixel);
    WriteBitmapHeader(fields, data.data());
    auto* out = reinterpret_cast<UInt8*>(data.data()) + BitmapHeader::kSize;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const UInt32 value = pixel(column, row);
            if (bytesPerPixel == 1) {
                *out++ = UInt8(value);
            } else {
                *out++ = 0;
                *out++ = UInt8(value >> 16);
                *out++ = UInt8(value >> 8);
                *out++ = UInt8(value);
            }
        }
    return data;
}

inline ImportBitmapSpec SpecOver(std::vector<char>& data) {
    ImportBitmapSpec spec{};
    spec.data = data.data();
    spec.dataSize = UInt32(data.size());
    return spec;
}

// A 32-bit world's pixel as 0xRRGGBB, or an 8-bit world's index.
inline UInt32 WorldPixel(const LGWorld& world, int column, int row) {
    PixMapHandle pixels = GetGWorldPixMap(world.GetMacGWorld());
    LockPixels(pixels);
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    const size_t rowBytes = size_t(GetPixRowBytes(pixels));
    UInt32 value = 0;
    if (GetPixDepth(pixels) == 8) {
        value = base[size_t(row) * rowBytes + size_t(column)];
    } else {
        std::memcpy(&value, base + size_t(row) * rowBytes + size_t(column) * 4, 4);
        value &= 0x00FFFFFF;
    }
    UnlockPixels(pixels);
    return value;
}

} // namespace BitmapTest
