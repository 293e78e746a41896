/*
 * Converts the 96-byte bitmap header between its stored big-endian bytes and BitmapHeaderFields,
 * and works out how many bytes a block of pixels must have. Reading checks the block's size first,
 * while writing relies on the caller to supply 96 bytes. BitmapRowsFit builds on
 * BitmapPixelDataSize, whose 0 stands for bounds or a depth that give no pixel rows.
 */
#include "GUI/MacVantrel/SBitmapHeader.h"

#include "Platform/Core/BigEndian.h"

#include <cstring>

namespace {

constexpr size_t kNameField = 6;
constexpr size_t kNameFieldSize = 64;

SInt16 ReadS16(const UInt8* p) {
    return SInt16(ReadBE16(p));
}

} // namespace

bool ReadBitmapHeader(const void* data, size_t size, BitmapHeaderFields& fields) {
    if (data == nullptr || size < BitmapHeader::kSize) return false;
    const auto* p = static_cast<const UInt8*>(data);
    fields.file = FSSpec{};
    fields.file.vRefNum = ReadS16(p + BitmapHeader::kFileSpec);
    fields.file.parID = SInt32(ReadBE32(p + BitmapHeader::kFileSpec + 2));
    const UInt8* name = p + BitmapHeader::kFileSpec + kNameField;
    // The length byte comes from the data, so it is capped: the 64-byte field holds that byte and
    // 63 characters. A stored 200 becomes 63, and the copy below stays inside the field.
    const size_t length = name[0] < kNameFieldSize ? name[0] : kNameFieldSize - 1;
    fields.file.name[0] = UInt8(length);
    std::memcpy(fields.file.name + 1, name + 1, length);
    fields.sourceValue = ReadBE32(p + BitmapHeader::kSourceValue);
    fields.bounds.top = ReadS16(p + BitmapHeader::kBounds);
    fields.bounds.left = ReadS16(p + BitmapHeader::kBounds + 2);
    fields.bounds.bottom = ReadS16(p + BitmapHeader::kBounds + 4);
    fields.bounds.right = ReadS16(p + BitmapHeader::kBounds + 6);
    fields.depth = ReadS16(p + BitmapHeader::kDepth);
    fields.kind = ReadS16(p + BitmapHeader::kKind);
    fields.secondWord = ReadS16(p + BitmapHeader::kSecondWord);
    return true;
}

void WriteBitmapHeader(const BitmapHeaderFields& fields, void* data) {
    auto* p = static_cast<UInt8*>(data);
    std::memset(p, 0, BitmapHeader::kSize);
    WriteBE16(p + BitmapHeader::kFileSpec, UInt16(fields.file.vRefNum));
    WriteBE32(p + BitmapHeader::kFileSpec + 2, UInt32(fields.file.parID));
    const size_t length = fields.file.name[0] < kNameFieldSize ? fields.file.name[0] : 63;
    UInt8* name = p + BitmapHeader::kFileSpec + kNameField;
    name[0] = UInt8(length);
    std::memcpy(name + 1, fields.file.name + 1, length);
    WriteBE32(p + BitmapHeader::kSourceValue, fields.sourceValue);
    WriteBE16(p + BitmapHeader::kBounds, UInt16(fields.bounds.top));
    WriteBE16(p + BitmapHeader::kBounds + 2, UInt16(fields.bounds.left));
    WriteBE16(p + BitmapHeader::kBounds + 4, UInt16(fields.bounds.bottom));
    WriteBE16(p + BitmapHeader::kBounds + 6, UInt16(fields.bounds.right));
    WriteBE16(p + BitmapHeader::kDepth, UInt16(fields.depth));
    WriteBE16(p + BitmapHeader::kKind, UInt16(fields.kind));
    WriteBE16(p + BitmapHeader::kSecondWord, UInt16(fields.secondWord));
}

size_t BitmapPixelDataSize(const BitmapHeaderFields& fields) {
    if (fields.depth < 0) return 0;
    // Inverted bounds give a negative side here and must return 0 before the casts to size_t,
    // which would turn them into huge counts.
    const long width = long(fields.bounds.right) - fields.bounds.left;
    const long height = long(fields.bounds.bottom) - fields.bounds.top;
    if (width <= 0 || height <= 0) return 0;
    // Bounds 10 wide and 4 high need 96 + 40 = 136 bytes at depth 8, and 96 + 160 = 256 at another
    // non-negative depth.
    return BitmapHeader::kSize + size_t(width) * size_t(height) * BitmapBytesPerPixel(fields.depth);
}

bool BitmapRowsFit(const BitmapHeaderFields& fields, size_t size) {
    const size_t needed = BitmapPixelDataSize(fields);
    // A need of 0 has to fail explicitly, since 0 would fit a block of any size. Extra bytes after
    // the last row are accepted.
    return needed != 0 && needed <= size;
}
