#include "Drawlib/v_canned.h"

#include <gtest/gtest.h>

namespace {

TEST(CannedEffectClass, EachFamilyHasItsClasses) {
    struct Case {
        UInt16 code;
        SInt16 classIndex;
    };
    const Case cases[] = {{0x0000, 0},  {0x0003, 3},  {0x0007, 7},  {0x7006, 10}, {0x7000, 4},
                          {0x10D0, 15}, {0x12C0, 15}, {0x1000, 12}, {0x2000, 16}, {0x3193, 19},
                          {0x40A2, 23}, {0x6400, 21}, {0x50F2, 28}, {0x6015, 29}, {0x6810, 33},
                          {0x6C40, 38}, {0x0400, -1}, {0x8000, -1}, {0x1400, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CannedEffectClass(c.code), c.classIndex) << std::hex << c.code;
}

TEST(CannedDefaultAlignment, ByShapeEffectAndPlacement) {
    struct Case {
        UInt8 placementType;
        UInt16 code;
        SInt16 objectClass;
        UInt8 shape;
        UInt8 alignment;
    };
    const Case cases[] = {
        {0x02, 0, 0, 0, 0x54},   // an arc
        {0x01, 0, 0, 255, 0x54}, // no canned shape
        {0x01, 0, 0, 0, 0x11},      {0x01, 0, 0, 7, 0x22},
        {0x01, 0, 0, 5, 0x31},      {0x01, 0, 2, 5, 0x51}, // letter-justify only for text
        {0x01, 0x3100, 0, 0, 0x12},                        // floating shadows sit low
        {0x01, 0x6000, 0, 0, 0x22}, // perspective: centred nibbles follow the direction
        {0x01, 0x6009, 0, 1, 0x01}, {0x01, 0x600F, 0, 0, 0x11}, // directions above 9 read as 9
        {0x01, 0, 0, 40, 0x00},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CannedDefaultAlignment(c.placementType, c.code, c.objectClass, c.shape),
                  c.alignment)
            << std::hex << int(c.placementType) << " " << c.code << " " << int(c.shape);
}

} // namespace
