#include "Drawlib/v_canned_alignment.h"

#include "Drawlib/d_types.h"
#include "Drawlib/v_canned_shape.h"
#include "Drawlib/v_effect_code.h"

#include <array>

namespace {

// Shapes 0 to 32, then three codes that no shape has.
constexpr std::array<UInt8, 36> kShapeAlignment = {
    0x11, 0x01, 0x21, 0x01, 0x21, 0x31, 0x31, 0x22, 0x02, 0x00, 0x20, 0x00,
    0x20, 0x21, 0x01, 0x30, 0x31, 0x32, 0x32, 0x31, 0x30, 0x34, 0x34, 0x54,
    0x54, 0x54, 0x54, 0x14, 0x24, 0x24, 0x04, 0x54, 0x54, 0x00, 0x00, 0x00};

// By the vanishing direction of a perspective code, 0 to 11.
constexpr std::array<UInt8, 12> kPerspectiveAlignment = {0x22, 0x12, 0x02, 0x01, 0x00, 0x10,
                                                         0x20, 0x21, 0x11, 0x11, 0x00, 0x00};

constexpr UInt8 kStretchInArc = 0x54;
constexpr UInt8 kLeft = 0, kCentre = 1, kRight = 2, kLetterJustify = 3, kStretch = 5;
constexpr UInt8 kBottom = 2;

UInt8 Horizontal(UInt8 alignment) {
    return UInt8(alignment >> 4);
}

UInt8 Vertical(UInt8 alignment) {
    return UInt8(alignment & 0x0F);
}

UInt8 Aligned(UInt8 horizontal, UInt8 vertical) {
    return UInt8((horizontal << 4) | vertical);
}

// Left and right, or top and bottom, trade places; the other values stay.
UInt8 Opposite(UInt8 nibble) {
    if (nibble == kLeft) return kRight;
    if (nibble == kRight) return kLeft;
    return nibble;
}

} // namespace

UInt8 CannedDefaultAlignment(UInt8 placementType, UInt16 code, SInt16 objectClass,
                             UInt8 shapeCode) {
    if ((placementType & (ClockwiseArc | WiddershinsArc)) != 0 || shapeCode == kNoCannedShape)
        return kStretchInArc;
    // Codes past the table have no default alignment of their own: 0, as codes 33 to 35.
    UInt8 alignment = shapeCode < kShapeAlignment.size() ? kShapeAlignment[shapeCode] : 0x00;
    if (Horizontal(alignment) == kLetterJustify && objectClass != kTextObjectClass)
        alignment = Aligned(kStretch, Vertical(alignment));
    if ((code & kEffectGroupMask) == 0x3100) { // floating shadows sit low
        if (Vertical(alignment) <= kCentre) alignment = Aligned(Horizontal(alignment), kBottom);
        return alignment;
    }
    if (EffectFamily(code) != kPerspectiveEffects) return alignment;
    const UInt8 perspective = kPerspectiveAlignment[PerspectiveDirection(code)];
    if (Horizontal(alignment) == kCentre)
        alignment = Aligned(Horizontal(perspective), Vertical(alignment));
    if (Vertical(alignment) == kCentre)
        alignment = Aligned(Horizontal(alignment), Vertical(perspective));
    return alignment;
}

UInt8 ComplementAlignment(UInt8 alignment) {
    return Aligned(Opposite(Horizontal(alignment)), Opposite(Vertical(alignment)));
}
