/*
 * Checks the alignment a canned shape starts with, and the swap that mirrors an alignment. An
 * alignment byte holds the horizontal choice in its high digit and the vertical one in its low
 * digit. The default depends on placement, effect code, object class and shape together, so each
 * row varies a few of them.
 */
#include "Drawlib/v_canned_alignment.h"

#include <gtest/gtest.h>

namespace {

TEST(CannedDefaultAlignment, ByShapeEffectAndPlacement) {
    struct Case {
        UInt8 placementType;
        UInt16 code;
        SInt16 objectClass;
        UInt8 shape;
        UInt8 alignment;
    };
    // An arc gives 0x54 whatever the shape. In a frame the shape decides, then the effect may
    // override it: shape 0 gives 0x11, but 0x12 under 0x3100.
    const Case cases[] = {
        {0x02, 0, 0, 0, 0x54},                                // an arc
        {0x04, 0x6015, 1, 7, 0x54},  {0x01, 0, 0, 255, 0x54}, // no canned shape
        {0x01, 0, 0, 0, 0x11},       {0x01, 0, 0, 7, 0x22},
        {0x01, 0, 0, 5, 0x31},       {0x01, 0, 2, 5, 0x51}, // letter-justify only for text
        {0x01, 0x3100, 0, 0, 0x12},                         // floating shadows sit low
        {0x01, 0x3193, 0, 9, 0x02},  {0x01, 0x3020, 0, 0, 0x11},
        {0x01, 0x6000, 0, 0, 0x22}, // perspective: centred nibbles follow the direction
        {0x01, 0x6004, 0, 14, 0x00}, {0x01, 0x6009, 0, 1, 0x01},
        {0x01, 0x600F, 0, 0, 0x11},                          // directions above 9 read as 9
        {0x01, 0, 0, 33, 0x00},      {0x01, 0, 0, 40, 0x00}, // past the canned shapes
    };
    for (const Case& c : cases)
        EXPECT_EQ(CannedDefaultAlignment(c.placementType, c.code, c.objectClass, c.shape),
                  c.alignment)
            << std::hex << int(c.placementType) << " " << c.code << " " << int(c.shape);
}

TEST(ComplementAlignment, SwapsLeftWithRightAndTopWithBottom) {
    // In each digit 0 and 2 change places and other values stay: 0x32 becomes 0x30.
    const UInt8 cases[][2] = {{0x00, 0x22}, {0x21, 0x01}, {0x11, 0x11}, {0x54, 0x54},
                              {0x32, 0x30}, {0x04, 0x24}, {0x20, 0x02}};
    for (const auto& c : cases)
        EXPECT_EQ(ComplementAlignment(c[0]), c[1]) << std::hex << int(c[0]);
    for (int a = 0; a < 256; ++a)
        EXPECT_EQ(ComplementAlignment(ComplementAlignment(UInt8(a))), a);
}

} // namespace
