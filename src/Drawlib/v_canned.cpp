#include "Drawlib/v_canned.h"

#include <array>

namespace {

constexpr UInt8 kNoCannedShape = 255;

// Shapes 0 to 32, then three codes that no shape has.
constexpr std::array<UInt8, 36> kShapeAlignment = {
    0x11, 0x01, 0x21, 0x01, 0x21, 0x31, 0x31, 0x22, 0x02, 0x00, 0x20, 0x00,
    0x20, 0x21, 0x01, 0x30, 0x31, 0x32, 0x32, 0x31, 0x30, 0x34, 0x34, 0x54,
    0x54, 0x54, 0x54, 0x14, 0x24, 0x24, 0x04, 0x54, 0x54, 0x00, 0x00, 0x00};

// By the vanishing direction of a perspective code (its low nibble), 0 to 11.
constexpr std::array<UInt8, 12> kPerspectiveAlignment = {0x22, 0x12, 0x02, 0x01, 0x00, 0x10,
                                                         0x20, 0x21, 0x11, 0x11, 0x00, 0x00};

UInt8 WithHorizontal(UInt8 alignment, UInt8 nibble) {
    return UInt8((alignment & 0x0F) | (nibble << 4));
}

UInt8 WithVertical(UInt8 alignment, UInt8 nibble) {
    return UInt8((alignment & 0xF0) | nibble);
}

} // namespace

SInt16 CannedEffectClass(UInt16 code) {
    const SInt16 count = SInt16((code >> 6) & 3);
    const SInt16 nibble = SInt16(code & 0x0F);
    switch (code & 0xFC00) {
    case 0x0000:
        return nibble;
    case 0x7000:
        return SInt16(nibble + 4);
    case 0x1000:
        return SInt16(count + 12);
    case 0x2000:
        return 16;
    case 0x3000:
        return SInt16(count + 17);
    case 0x4000:
    case 0x6400:
        return SInt16(count + 21);
    case 0x5000:
        return SInt16(count + 25);
    case 0x6000:
        return SInt16(count + 29);
    case 0x6800:
        return SInt16(count + 33);
    case 0x6C00:
        return SInt16(count + 37);
    default:
        return -1;
    }
}

UInt8 CannedDefaultAlignment(UInt8 placementType, UInt16 code, SInt16 objectClass,
                             UInt8 shapeCode) {
    if ((placementType & 0x06) != 0 || shapeCode == kNoCannedShape) return 0x54;
    // Codes past the table have no default alignment of their own: 0, as codes 33 to 35.
    UInt8 alignment = shapeCode < kShapeAlignment.size() ? kShapeAlignment[shapeCode] : 0x00;
    if ((alignment >> 4) == 3 && objectClass != 0) alignment = WithHorizontal(alignment, 5);
    if ((code & 0xFF00) == 0x3100) {
        if ((alignment & 0x0F) <= 1) alignment = WithVertical(alignment, 2);
        return alignment;
    }
    if (code < 0x6000 || code > 0x6FFF) return alignment;
    // Directions above 9 read as 9, as the effect's decoding reads them.
    const UInt8 direction = UInt8(code & 0x0F) > 9 ? 9 : UInt8(code & 0x0F);
    const UInt8 perspective = kPerspectiveAlignment[direction];
    if ((alignment >> 4) == 1) alignment = WithHorizontal(alignment, UInt8(perspective >> 4));
    if ((alignment & 0x0F) == 1) alignment = WithVertical(alignment, UInt8(perspective & 0x0F));
    return alignment;
}
