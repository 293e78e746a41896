/*
 * Tests the searches that turn a colour into a palette index, and the conversions of an index to
 * its monochrome, lightened or inverted form. The CMYK search is compared with a brute-force one
 * built on the two helpers below, while the RGB search reads a small table through a lookup
 * function. Equal distances must go to the lower index. Some answers depend on a process-wide
 * registry of maps, so the tests that install maps also uninstall them.
 */
#include "Drawlib/d_colormatch.h"

#include "ColoringTestSupport.h"
#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

// Indexes of the application's palette.
constexpr Vexcolor kRed = 89, kYellow = 92, kGreen = 95, kBlue = 101, kNavy = 251;

// The packed word holds cyan in its low byte, then magenta, yellow and black upwards. Bytes become
// int before the subtraction because unsigned differences would wrap: 7 against 10 must count as
// 3.
int CMYKDistance(Vexcolor index, int c, int m, int y, int k) {
    const UInt32 e = VexcolorPrinterCMYK(index);
    return std::abs(int(e & 0xFF) - c) + std::abs(int((e >> 8) & 0xFF) - m) +
           std::abs(int((e >> 16) & 0xFF) - y) + std::abs(int(e >> 24) - k);
}

// Index 0 is left out, and so are the indexes from limit to 34. A limit of 18 admits 1 to 17 and
// 35 to 255; a limit of 20 adds 18 and 19.
bool SearchedByColourMatching(Vexcolor index, int limit) {
    return (index >= 1 && index < Vexcolor(limit)) || (index >= 35 && index <= 255);
}

TEST(CMYKMatching, FindsWhiteBlackAndTheFullHues) {
    ResetDrawlibState();
    const struct {
        int c, m, y, k;
        UInt16 flags;
        Vexcolor index;
    } cases[] = {
        {0, 0, 0, 100, 0, kBlackVexcolor},
        {0, 0, 0, 0, 0, kWhiteVexcolor},
        {0, 0, 0, 50, 0, 9},
        {0, 100, 100, 0, 0, kRed},
        {100, 100, 0, 0, 0, kBlue},
        {0, 0, 0, 2, kMatchFineGreys, 18}, // the fine greys only with the flag
        {0, 0, 0, 2, 0, 1},
        {0, 100, 100, 0, kMatchGreysOnly, 12}, // red as grey: 0 + (100 + 400) / 7 = 71% black
        {50, 50, 50, 90, 0, kBlackVexcolor},   // the grey is capped at 100
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMYKVexcolor(UInt8(c.c), UInt8(c.m), UInt8(c.y), UInt8(c.k), c.flags), c.index)
            << c.c << " " << c.m << " " << c.y << " " << c.k << " flags " << c.flags;
}

// Each request lies halfway between two greys: 1 between 0 and 2, 3 between 2 and 4, 10 between 7
// and 13. A search that replaced its best on an equal distance would answer 18, 19 and 3 instead.
TEST(CMYKMatching, TiesGoToTheLowerIndex) {
    ResetDrawlibState();
    // Greys: 1 is 0% black, 18 is 2%, 19 is 4%; 2 is 7% and 3 13%.
    EXPECT_EQ(CMYKVexcolor(0, 0, 0, 1, kMatchFineGreys), 1u);
    EXPECT_EQ(CMYKVexcolor(0, 0, 0, 3, kMatchFineGreys), 18u);
    EXPECT_EQ(CMYKVexcolor(0, 0, 0, 10, 0), 2u);
}

TEST(CMYKMatching, ChoosesTheFirstNearestAmongTheSearchedIndexes) {
    ResetDrawlibState();
    for (UInt16 flags : {UInt16(0), UInt16(kMatchFineGreys)}) {
        const int limit = flags != 0 ? 20 : 18;
        for (int c = 0; c <= 100; c += 20)
            for (int m = 0; m <= 100; m += 25)
                for (int y = 0; y <= 100; y += 33)
                    for (int k = 0; k <= 60; k += 30) {
                        // Equal components are matched as a grey, not by this four-part distance,
                        // so the brute-force check does not apply. In this grid only 0, 0, 0 is
                        // skipped, since the three step sizes meet nowhere else.
                        if (c == m && m == y) continue;
                        const Vexcolor found =
                            CMYKVexcolor(UInt8(c), UInt8(m), UInt8(y), UInt8(k), flags);
                        ASSERT_TRUE(SearchedByColourMatching(found, limit)) << found;
                        const int best = CMYKDistance(found, c, m, y, k);
                        for (Vexcolor i = 1; i < 256; ++i) {
                            if (!SearchedByColourMatching(i, limit)) continue;
                            const int d = CMYKDistance(i, c, m, y, k);
                            // The second arm also admits i == found itself; a lower index at the
                            // same distance fails.
                            ASSERT_TRUE(d > best || (d == best && i >= found))
                                << c << " " << m << " " << y << " " << k << ": " << found << " but "
                                << i;
                        }
                    }
    }
}

// A lookup whose entries are white except the ones a test sets; it counts its calls.
std::map<Vexcolor, VexRGB> sEntries;
int sLookups;
VexRGB Lookup(Vexcolor index) {
    ++sLookups;
    auto found = sEntries.find(index);
    return found != sEntries.end() ? found->second : VexRGB{255, 255, 255, 0};
}

TEST(RGBMatching, SearchesTheLookupsColoursAsTheCMYKSearchDoes) {
    // Entries 5 and 40 are equal to force a tie, and 19 is an exact grey that can be reached only
    // with the fine-grey flag. Without it, grey 128 is 28 away from entry 5's red byte and 127
    // from white.
    sEntries = {{1, {250, 0, 0, 0}},      {5, {100, 200, 50, 0}},  {17, {0, 0, 0, 0}},
                {19, {128, 128, 128, 0}}, {40, {100, 200, 50, 0}}, {41, {90, 210, 50, 0}}};
    const struct {
        UInt8 r, g, b;
        UInt16 flags;
        Vexcolor index;
    } cases[] = {
        {100, 201, 50, 0, 5},                 // ties with 40: the lower index
        {91, 209, 50, 0, 41},                 // a colour past the greys
        {128, 128, 128, 0, 5},                // grey: red bytes against 128, 100 is nearest
        {128, 128, 128, kMatchFineGreys, 19}, // now 19 is searched too
        {10, 20, 30, kMatchGreysOnly, 17},    // as grey 20: black's red byte 0 is nearest
        {255, 255, 255, 0, 2},                // the first white entry
    };
    for (const auto& c : cases)
        EXPECT_EQ(RGBVexcolor(c.r, c.g, c.b, Lookup, c.flags), c.index)
            << int(c.r) << " " << int(c.g) << " " << int(c.b);
    // With no lookup there are no colours to compare, and the answer is black.
    EXPECT_EQ(RGBVexcolor(1, 2, 3, nullptr, 0), kBlackVexcolor);
}

TEST(RGBMatching, AnExactMatchEndsTheSearch) {
    sEntries = {{3, {10, 20, 30, 0}}};
    sLookups = 0;
    EXPECT_EQ(RGBVexcolor(10, 20, 30, Lookup, 0), 3u);
    // Indexes 1, 2 and 3 are looked up; a distance of zero cannot be beaten, so 4 is not asked
    // for.
    EXPECT_EQ(sLookups, 3);
}

class PaletteMatching : public ColoringTest {};

TEST_F(PaletteMatching, ExactColoursFindTheirFirstIndex) {
    const struct {
        SInt16 index;
        Vexcolor found;
    } cases[] = {{1, 1}, {17, 17}, {5, 5}, {23, 5}, {255, 1}, {0, 1}, {40, 40}, {254, 254}};
    for (const auto& c : cases)
        EXPECT_EQ(MatchPaletteColorToDefaultIndex(GetDrawLibColor(c.index)), c.found) << c.index;
    EXPECT_EQ(MatchPaletteColorToDefaultIndex({0xFFFF, 0x0100, 0x0100}), kRed);
}

TEST_F(PaletteMatching, MonochromeMatchingMapsColoursThroughTheRegistry) {
    EXPECT_EQ(MatchColorToMonochromeDefaultIndex(GetDrawLibColor(9)), 9u);
    EXPECT_EQ(MatchColorToMonochromeDefaultIndex(GetDrawLibColor(kRed)), kBlackVexcolor);
    std::vector<UInt8> mono(256, 0);
    // The monochrome map starts at code 35, so red, 89, has its entry in slot 54. The other two
    // maps are indexed by the code itself.
    mono[kRed - 35] = 12;
    const ColorCodeMaps maps = {{}, {}, mono};
    InstallColorCodeMaps(&maps);
    EXPECT_EQ(MatchColorToMonochromeDefaultIndex(GetDrawLibColor(kRed)), 12u);
    InstallColorCodeMaps(nullptr);
}

TEST(PaletteMatchingWithoutAPalette, FindsNoColour) {
    ResetDrawlibState();
    EXPECT_EQ(MatchPaletteColorToDefaultIndex({0, 0, 0}), kNoColor);
}

// The level is the grey index less one, held between 0 and 15, so greys 16 and 17 share level 15.
// Bits above the low byte of an index are ignored: 0x100 | kRed gives the same as kRed.
TEST(Monochrome, ColoursBecomeTheirGreyAndLevel) {
    ResetDrawlibState();
    const struct {
        Vexcolor index;
        Vexcolor grey;
        SInt16 level;
    } cases[] = {
        {0, 0, 0},
        {1, 1, 0},
        {2, 2, 1},
        {9, 9, 8},
        {16, 16, 15},
        {17, 17, 15},
        {kRed, 12, 11},
        {kYellow, 3, 2},
        {kGreen, 8, 7},
        {kBlue, 14, 13},
        {kNavy, 16, 15},
        {35, 4, 3},
        {0x100 | kRed, 12, 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonochromizeVexcolor(c.index), c.grey) << c.index;
        EXPECT_EQ(MonoviewVexcolor(c.index), c.grey) << c.index;
        EXPECT_EQ(MonoMapVexcolor(c.index), c.level) << c.index;
    }
}

TEST(Monochrome, LightenedAndInvertedViewsAskTheRegistry) {
    // These zeros hold only while no maps are installed, so they rely on earlier tests having
    // emptied the registry.
    EXPECT_EQ(LightviewVexcolor(kRed), 0u);
    EXPECT_EQ(InvertVexcolor(kRed), 0u);
    std::vector<UInt8> lighten(256), invert(256);
    lighten[kRed] = 71;
    invert[kRed] = 98;
    const ColorCodeMaps maps = {invert, lighten, {}};
    InstallColorCodeMaps(&maps);
    EXPECT_EQ(LightviewVexcolor(kRed), 71u);
    EXPECT_EQ(InvertVexcolor(kRed), 98u);
    InstallColorCodeMaps(nullptr);
}

} // namespace
