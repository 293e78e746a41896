#pragma once
// The header at the front of every bitmap data block: 96 bytes, big-endian. The pixel rows
// follow it directly, top to bottom, each width x bytes-per-pixel bytes without padding; 8-bit
// pixels are colour table indexes, 32-bit pixels are 0, red, green, blue.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <cstddef>

namespace BitmapHeader {
constexpr size_t kSize = 96;
// Volume (16 bits), parent folder (32 bits), a length-byte name in 64 bytes.
constexpr size_t kFileSpec = 0;
constexpr size_t kSourceValue = 72;
constexpr size_t kBounds = 76;
constexpr size_t kDepth = 84;
constexpr size_t kKind = 92;
constexpr size_t kSecondWord = 94;
// The kind of a bitmap that has none of its own.
constexpr SInt16 kNoKind = 253;
} // namespace BitmapHeader

struct BitmapHeaderFields {
    FSSpec file;
    UInt32 sourceValue;
    Rect bounds;
    // 8: one byte per pixel; any other value four; negative: the block holds picture data.
    SInt16 depth;
    SInt16 kind;
    SInt16 secondWord;
};

// The fields of a header; false when the block is shorter than a header (fields untouched).
// A name longer than 63 bytes is cut to 63.
bool ReadBitmapHeader(const void* data, size_t size, BitmapHeaderFields& fields);
// Writes the fields into the 96 bytes at data; bytes the fields do not name are cleared.
void WriteBitmapHeader(const BitmapHeaderFields& fields, void* data);

// Bytes per pixel of stored rows: 1 for depth 8, else 4.
inline size_t BitmapBytesPerPixel(SInt16 depth) {
    return depth == 8 ? 1 : 4;
}
// The bytes that header and rows need: 0 when the bounds are empty or inverted, or the header
// says the block holds picture data rather than pixels.
size_t BitmapPixelDataSize(const BitmapHeaderFields& fields);
// Whether a block of size bytes holds the header and every row its bounds promise.
bool BitmapRowsFit(const BitmapHeaderFields& fields, size_t size);
