/*
 * Checks the three colour code lookups, first with no maps installed and then with one small map
 * for each lookup. The installed maps are global state, so each test ends by installing null and
 * the next one starts without a registry. That order also matters because the maps here are locals
 * of the test body, which the installed pointer must not outlive in use.
 */
#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"

#include <gtest/gtest.h>

namespace {

class ColorCodesTest : public ::testing::Test {
protected:
    void TearDown() override { InstallColorCodeMaps(nullptr); }
};

TEST_F(ColorCodesTest, WithoutARegistryCodesHaveTheirDefaultAnswers) {
    for (int code : {0, 1, 17, 35, 255}) {
        EXPECT_EQ(InvertColorCode(UInt8(code)), 0) << code;
        EXPECT_EQ(LightenColorCode(UInt8(code)), 0) << code;
        EXPECT_EQ(MonoColorCode(SInt16(code)), 17) << code;
    }
}

TEST_F(ColorCodesTest, AnInstalledRegistryAnswersWithinItsMaps) {
    const UInt8 invert[] = {0, 17, 16};
    const UInt8 lighten[] = {0, 1, 2, 3, 4};
    const UInt8 mono[] = {9, 5};
    const ColorCodeMaps maps = {invert, lighten, mono};
    InstallColorCodeMaps(&maps);
    EXPECT_EQ(InstalledColorCodeMaps(), &maps);

    // The maps hold 3, 5 and 2 entries, so code 2 still inverts to 16 but gets the default 17 from
    // mono. Code -1 goes to mono alone, since the other lookups take a UInt8.
    const struct {
        int code;
        int inverted, lightened, mono;
    } cases[] = {
        {0, 0, 0, 9},     {1, 17, 1, 5}, {2, 16, 2, 17}, // beyond the mono map
        {4, 0, 4, 17},                                   // beyond the invert map
        {5, 0, 0, 17},                                   // beyond every map
        {-1, -1, -1, 17},
    };
    for (const auto& c : cases) {
        if (c.code >= 0) {
            EXPECT_EQ(InvertColorCode(UInt8(c.code)), c.inverted) << c.code;
            EXPECT_EQ(LightenColorCode(UInt8(c.code)), c.lightened) << c.code;
        }
        EXPECT_EQ(MonoColorCode(SInt16(c.code)), c.mono) << c.code;
    }
    InstallColorCodeMaps(nullptr);
    EXPECT_EQ(InvertColorCode(1), 0);
}

} // namespace
