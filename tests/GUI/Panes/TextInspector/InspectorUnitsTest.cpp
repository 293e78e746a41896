// The inspector's units between the fields and the site, and the keys its number fields take.

#include "GUI/Panes/TextInspector/InspectorUnits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Conversion {
    UInt16 in, out;
};

// The width 1024 is 100 percent. 517 gives 50.49 and so 50, 518 gives 50.59 and so 51, and 128 is
// exactly 12.5, which goes down to 12.
TEST(InspectorUnits, WidthsRoundToTheNearestWithHalfGoingDown) {
    for (const Conversion& c : {Conversion{1024, 100},
                                {512, 50},
                                {517, 50},
                                {518, 51},
                                {128, 12},
                                {0, 0},
                                {3072, 300},
                                {65535, 6400}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FontWidthToPercent(c.in), c.out);
    }
    // The way back rounds to the nearest too: 33 percent is 337.92, kept as 338, and 301 percent
    // is 3082.24, kept as 3082.
    for (const Conversion& c :
         {Conversion{100, 1024}, {50, 512}, {33, 338}, {1, 10}, {300, 3072}, {301, 3082}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FontPercentToWidth(c.in), c.out);
    }
}

TEST(InspectorUnits, PointSizesAreTwentiethsKeptInSixteenBits) {
    EXPECT_EQ(ConvertGetFontSize(12), 240);
    // 3276 * 20 is 65520; 3277 * 20 is 65540, which wraps at 65536 to 4.
    EXPECT_EQ(ConvertGetFontSize(kLargestArrowPointSize), 65520);
    // One point more no longer fits: the arrows stop before it.
    EXPECT_EQ(ConvertGetFontSize(kLargestArrowPointSize + 1), 4);
    // The way back drops the remainder instead of rounding: 250 / 20 is 12.5 and gives 12, 19
    // gives 0.
    for (const Conversion& c : {Conversion{250, 12}, {240, 12}, {19, 0}, {65535, 3276}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ConvertSetFontSize(c.in), c.out);
    }
}

TEST(InspectorUnits, FieldsTakeDigitsEditingAndArrowKeysOnly) {
    for (UInt16 code = 0; code < 0x200; ++code) {
        // Digits are judged by the low byte alone, editing keys by the whole code: 0x131 passes as
        // '1', but 0x108 is refused although its low byte is 8.
        const UInt8 low = UInt8(code);
        const bool digit = low >= '0' && low <= '9';
        const bool editing = code == 8 || code == 127 || (code >= 28 && code <= 31);
        SCOPED_TRACE(std::to_string(code));
        EXPECT_EQ(InputCharValid(&code), digit || editing);
    }
    EXPECT_FALSE(InputCharValid(nullptr));
}

} // namespace
