/*
 * Checks the conversion between 16-bit colour components and the chooser's fractions from 0 to 1,
 * there and back for every component and then at and beyond the ends.
 */
#include "Platform/ColorPicker/ColorPicker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ColorPicker, EveryComponentComesBackFromTheChoosersFraction) {
    for (UInt32 c = 0; c <= 0xFFFF; ++c) {
        const double fraction = ColorPickerFraction(UInt16(c));
        ASSERT_GE(fraction, 0.0);
        ASSERT_LE(fraction, 1.0);
        ASSERT_EQ(ColorPickerComponent(fraction), c);
    }
}

TEST(ColorPicker, FractionsOutsideTheRangeArePinned) {
    // Half of 65535 is 32767.5, and the middle case expects it rounded up to 32768.
    const struct {
        double fraction;
        UInt16 component;
    } cases[] = {
        {-0.25, 0},
        {0.0, 0},
        {0.5, 32768},
        {1.0, 65535},
        {1.5, 65535},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 65535},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorPickerComponent(c.fraction), c.component) << c.fraction;
}

} // namespace
