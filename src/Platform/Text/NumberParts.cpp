// Stored number parts tables and the extended number.
#include "Platform/Text/NumberFormatting.h"

#include <cstring>

namespace {

// One stored array takes 22 bytes: the 16-bit size, then ten two-byte symbols. The whole record is
// 2 + 62 + 4 * 22 + 20 = 172 bytes.
constexpr std::size_t kArrayBytes = 2 + sizeof(WideCharArr::data);

SInt16 ReadLE16(const UInt8* p) {
    // Assembled from single bytes, so neither the host's byte order nor the alignment of p
    // matters; FF FF reads as -1.
    return SInt16(UInt16(p[0] | (p[1] << 8)));
}

void WriteLE16(UInt8* p, SInt16 value) {
    p[0] = UInt8(UInt16(value) & 0xFF);
    p[1] = UInt8(UInt16(value) >> 8);
}

void ReadArray(const UInt8* p, WideCharArr* array) {
    array->size = ReadLE16(p);
    std::memcpy(array->data, p + 2, sizeof(array->data));
}

void WriteArray(UInt8* p, const WideCharArr& array) {
    WriteLE16(p, array.size);
    std::memcpy(p + 2, array.data, sizeof(array.data));
}

} // namespace

bool UnflattenNumberParts(const void* data, Size size, NumberParts* parts) {
    // The size is checked before the first write, which keeps *parts untouched on failure. Bytes
    // beyond the record are ignored.
    if (data == nullptr || size < kNumberPartsResourceSize) return false;
    const auto* p = static_cast<const UInt8*>(data);
    parts->version = ReadLE16(p);
    // Symbols are byte pairs, not 16-bit numbers, so they are copied without swapping.
    std::memcpy(parts->data, p + 2, sizeof(parts->data));
    // The four arrays start at byte 64 and must be read in the order FlattenNumberParts writes
    // them.
    const UInt8* arrays = p + 2 + sizeof(parts->data);
    ReadArray(arrays, &parts->pePlus);
    ReadArray(arrays + kArrayBytes, &parts->peMinus);
    ReadArray(arrays + 2 * kArrayBytes, &parts->peMinusPlus);
    ReadArray(arrays + 3 * kArrayBytes, &parts->altNumTable);
    std::memcpy(parts->reserved, arrays + 4 * kArrayBytes, sizeof(parts->reserved));
    return true;
}

void FlattenNumberParts(const NumberParts& parts, void* data) {
    // The caller provides room for kNumberPartsResourceSize bytes; nothing here checks it.
    auto* p = static_cast<UInt8*>(data);
    WriteLE16(p, parts.version);
    std::memcpy(p + 2, parts.data, sizeof(parts.data));
    UInt8* arrays = p + 2 + sizeof(parts.data);
    WriteArray(arrays, parts.pePlus);
    WriteArray(arrays + kArrayBytes, parts.peMinus);
    WriteArray(arrays + 2 * kArrayBytes, parts.peMinusPlus);
    WriteArray(arrays + 3 * kArrayBytes, parts.altNumTable);
    std::memcpy(arrays + 4 * kArrayBytes, parts.reserved, sizeof(parts.reserved));
}

void dtox80(const double* x, extended80* x80) {
    x80->value = *x;
}

double x80tod(const extended80* x80) {
    // Rounds a value that has more precision than a double can hold.
    return double(x80->value);
}

Float80& DoubleToExtended(const double& x, Float80& x80) {
    dtox80(&x, &x80);
    return x80;
}

double& ExtendedToDouble(const Float80& x80, double& x) {
    x = x80tod(&x80);
    return x;
}
