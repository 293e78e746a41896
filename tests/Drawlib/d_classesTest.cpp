/*
 * Checks the built-in colour set tables and the functions that read them. The records are tested
 * for consistent sizes first, then each canned set is loaded and identified again, and finally the
 * inversion table is compared with a search of the palette.
 */
#include "Drawlib/d_classes.h"

#include "ColoringTestSupport.h"
#include "Drawlib/d_colorset.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using List = std::array<UInt8, kColorListSize>;

TEST(CannedClasses, EveryRecordFitsAColourListAndItsSets) {
    for (int i = 0; i < kColorsetClassCount; ++i) {
        const ColorsetClass* c = class_pointer_array[size_t(i)];
        ASSERT_NE(c, nullptr) << i;
        // Classes below kFirstTransformClass have their own colours from surface 2 on; the
        // transform classes start at 0.
        const int first = i >= kFirstTransformClass ? 0 : 2;
        EXPECT_LE(c->surfaceCount, kColorListSize) << i;
        EXPECT_GT(c->surfaceCount, first) << i;
        // The stride counts pairs of bytes. Seven surfaces with the first two left out need 5
        // bytes, so a stride of at least 3.
        EXPECT_GE(2 * c->setStride, c->surfaceCount - first) << i;
        EXPECT_NE(c->colorsetData, nullptr) << i;
        EXPECT_GE(c->rangeStep, 1) << i;
        EXPECT_GE(c->rangeFirst, first) << i;
        EXPECT_LE(c->rangeFirst, c->rangeLast) << i;
        EXPECT_LT(c->rangeLast, c->surfaceCount) << i;
        // Stepping from rangeFirst must land exactly on rangeLast.
        EXPECT_EQ((c->rangeLast - c->rangeFirst) % c->rangeStep, 0) << i;
    }
}

TEST(CannedClasses, BackgroundPairsAreNeverEmpty) {
    for (int set = 0; set < kCannedColorsetCount; ++set) {
        // Two bytes per set, fill then frame. One of them may be 0, but not both.
        const int fill = background_colorset_data[2 * set];
        const int frame = background_colorset_data[2 * set + 1];
        EXPECT_TRUE(fill != 0 || frame != 0) << set;
        EXPECT_LE(fill, 17) << set;
        EXPECT_LE(frame, 17) << set;
    }
}

TEST(CannedClasses, EveryCannedSetIsRecognisedAsItself) {
    List store{};
    SInt16 key = kNoCustomColorset;
    for (UInt16 classIndex = 0; classIndex < kColorsetClassCount; ++classIndex)
        for (UInt16 set = 1; set <= kCannedColorsetCount; ++set)
            for (UInt16 low : {0, 3}) {
                // Cleared, so entries beyond the class's surfaces are equal when the lists are
                // compared.
                List l{};
                LoadColorset(l.data(), classIndex, UInt16(set << 3 | low), nullptr,
                             kNoCustomColorset);
                const UInt16 found =
                    IdentifyColorset(l.data(), SInt16(classIndex), store.data(), &key);
                ASSERT_NE(found >> 3, 0) << classIndex << " set " << set;
                // Sets with the same colours may be found under another number, so the colours are
                // compared and not the index. The set number sits above the three low bits: set 2
                // with low 3 is 19.
                List again{};
                LoadColorset(again.data(), classIndex, found, nullptr, kNoCustomColorset);
                ASSERT_EQ(again, l) << classIndex << " set " << set << " found as " << found;
            }
}

// The sum can reach 3 * 65535 = 196605, so it needs more than 16 bits.
long Distance(const RGBColor& a, const RGBColor& b) {
    return std::labs(long(a.red) - b.red) + std::labs(long(a.green) - b.green) +
           std::labs(long(a.blue) - b.blue);
}

class InversionTable : public ColoringTest {};

TEST_F(InversionTable, MapsEachColourToItsComplementInThePalette) {
    EXPECT_EQ(InvertDrawingColor(0), 0);
    EXPECT_EQ(InvertDrawingColor(255), 255);
    EXPECT_EQ(InvertDrawingColor(1), 17);
    EXPECT_EQ(InvertDrawingColor(17), 1);
    EXPECT_EQ(InvertDrawingColor(9), 9);
    for (int code = 1; code < 255; ++code) {
        const RGBColor c = GetDrawLibColor(SInt16(code));
        const RGBColor complement = {UInt16(0xFFFF - c.red), UInt16(0xFFFF - c.green),
                                     UInt16(0xFFFF - c.blue)};
        const int inverted = InvertDrawingColor(UInt8(code));
        const bool grey = code < 35;
        ASSERT_EQ(inverted < 35, grey) << code << ": greys invert to greys, colours to colours";
        const long d = Distance(GetDrawLibColor(SInt16(inverted)), complement);
        // No code of the same group may be nearer to the complement, and among equally near ones
        // the lowest must win. Greys 5 and 23 are the same colour, so 13 (75% black) inverts to 5.
        for (int other = grey ? 1 : 35; other < (grey ? 35 : 255); ++other) {
            const long e = Distance(GetDrawLibColor(SInt16(other)), complement);
            ASSERT_TRUE(e > d || (e == d && other >= inverted))
                << code << " inverts to " << inverted << " but " << other << " is nearer";
        }
    }
}

} // namespace
