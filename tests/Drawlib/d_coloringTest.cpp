/*
 * Checks the library's 256-colour palette, from the 'pltt' resource to the colours, ink values,
 * swatches and chart derived from it. SetVexPaletteAsDefault and SetDrawLibPalette fill the
 * palette, GetDrawLibColor reads it, and the CMYK lists must follow it. The tests share the global
 * palette, the device's pointer to it and the heap limit, so those that change the heap limit lift
 * it again. A result of 2 reports an incomplete load, where missing colours read as black.
 */
#include "Drawlib/d_coloring.h"

#include "ColoringTestSupport.h"
#include "Drawlib/d_colortables.h"
#include "Drawlib/d_device.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kBlack = {0, 0, 0};
constexpr RGBColor kTeal = {0, 0x8000, 0x8000};

std::tuple<int, int, int, int> CMYK(const RGBColor& rgb) {
    s_IntCMYK out;
    rgb_to_icmyk(rgb, &out);
    return {out.c, out.m, out.y, out.k};
}

// Each channel becomes a whole percent by dividing by 655, and the inks are what is left of 100.
// The amount common to all three moves to black: teal gives 100, 50, 50, of which 50 is taken out,
// leaving 50, 0, 0 and black 50.
TEST(RGBToCMYK, TakesTheBlackOutOfTheThreeInks) {
    const struct {
        RGBColor rgb;
        std::tuple<int, int, int, int> cmyk;
    } cases[] = {
        {{0xFFFF, 0, 0}, {0, 100, 100, 0}},
        {{0x8000, 0x8000, 0x8000}, {0, 0, 0, 50}},
        {kWhite, {0, 0, 0, 0}},
        {kBlack, {0, 0, 0, 100}},
        {kTeal, {50, 0, 0, 50}},
        {{654, 655, 0xFFFF}, {100, 99, 0, 0}}, // whole percent: 654 / 655 is 0, 655 / 655 is 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMYK(c.rgb), c.cmyk) << c.rgb;
}

TEST(PrinterColors, PackTheCMYKOfTheColourBelowAndLeaveOutNoneAndPaper) {
    ResetDrawlibState();
    const UInt32 black = VexcolorPrinterCMYK(kBlackVexcolor);
    EXPECT_EQ(black, 100u << 24);
    // The lists have no entry for colour 0, so colour 40 is at index 39. Packed, cyan is the
    // lowest byte and black the highest.
    myCMYKList[40 - 1] = {1, 2, 3, 4};
    EXPECT_EQ(VexcolorPrinterCMYK(40), 0x04030201u);
    EXPECT_EQ(VexcolorPrinterCMYK(0x100 | 40), 0x04030201u) << "the index is the low byte";
    EXPECT_EQ(VexcolorPrinterCMYK(kNoColor), 0u);
    EXPECT_EQ(VexcolorPrinterCMYK(kPaperVexcolor), 0u);
    EXPECT_EQ(VexcolorPrinterRGB(kPaperVexcolor), kPaperVexcolor);
    EXPECT_EQ(VexcolorScreenRGB(kPaperVexcolor), kNoColor);
    EXPECT_EQ(VexcolorScreenRGB(254), 254u);
    // Undoes the entry written above, which would otherwise stay in the global list.
    ResetDrawlibState();
    EXPECT_EQ(VexcolorPrinterCMYK(40), VexcolorPrinterCMYK(40 + 0x100));
    EXPECT_NE(VexcolorPrinterCMYK(40), 0x04030201u) << "a reset restores the precomputed lists";
}

TEST_F(ColoringTest, TheInstalledPaletteIsTheResourcesWithItsCMYK) {
    const std::vector<RGBColor> source = SourcePaletteColors();
    ASSERT_EQ(source.size(), size_t(VEX_COLOR_COUNT));
    for (SInt16 i = 0; i < VEX_COLOR_COUNT; ++i) {
        ASSERT_EQ(GetDrawLibColor(i), source[size_t(i)]) << i;
        // Colour 0 has no ink entry to compare.
        if (i > 0) {
            s_IntCMYK expected;
            rgb_to_icmyk(source[size_t(i)], &expected);
            const s_IntCMYK& e = myCMYKList[size_t(i - 1)];
            ASSERT_EQ(std::tie(e.c, e.m, e.y, e.k),
                      std::tie(expected.c, expected.m, expected.y, expected.k))
                << i;
        }
    }
    EXPECT_EQ(GetDrawLibColor(1), kWhite);
    EXPECT_EQ(GetDrawLibColor(17), kBlack);
}

TEST_F(ColoringTest, ThePrecomputedCMYKListsAreThoseOfThePaletteResource) {
    // Copied before the reset, which puts the precomputed values into myCMYKList; comparing
    // afterwards without a copy would compare those values with themselves.
    const auto installed = myCMYKList;
    ResetDrawlibState();
    for (size_t k = 0; k < size_t(VEX_COLOR_COUNT); ++k) {
        const s_IntCMYK& a = installed[k];
        for (const s_IntCMYK& b : {kPaletteCMYK[k], myCMYKList[k], theCMYKList[k]})
            ASSERT_EQ(std::tie(a.c, a.m, a.y, a.k), std::tie(b.c, b.m, b.y, b.k)) << k;
    }
}

TEST_F(ColoringTest, WithoutThePaletteResourceThePaletteIsBlackAndReportedSo) {
    // With the resource files closed, the palette cannot be found.
    MacResources::CloseAll();
    EXPECT_EQ(SetVexPaletteAsDefault(), 2);
    ASSERT_NE(the256DefaultPalette, nullptr);
    EXPECT_EQ(GetDrawLibColor(1), kBlack);
    // Colour 1 is normally white, with no ink. Full black here shows that the lists were worked
    // out again from the black palette.
    EXPECT_EQ(VexcolorPrinterCMYK(1), 100u << 24) << "the CMYK lists follow the palette";
}

// A palette of another size in a resource file above the application's.
class PaletteOfAnotherSize : public ColoringTest {
protected:
    // A 'pltt' 128 whose header counts `entries` and which holds that many red entries, and
    // `extra` more (or fewer).
    void AddPalette(SInt16 entries, Size extra) {
        // Starts as an error, so the check below also fails if NewFork leaves it unset.
        OSErr err = paramErr;
        MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err);
        ASSERT_EQ(err, noErr);
        // A negative header count adds no entries: -1 with 4 extra makes 4 entries, and 256 with
        // -100 makes 156.
        const Size count = std::max<Size>(entries, 0) + extra;
        Handle h = NewHandleClear(16 + 16 * count);
        auto* bytes = reinterpret_cast<UInt8*>(*h);
        // The entry count is stored high byte first.
        bytes[0] = UInt8(UInt16(entries) >> 8);
        bytes[1] = UInt8(entries);
        // Sets both bytes of red to 0xFF; green and blue stay 0 from NewHandleClear.
        for (Size i = 0; i < count; ++i)
            bytes[16 + 16 * i] = bytes[16 + 16 * i + 1] = 0xFF;
        // The resource file owns the handle from here on, so it is not disposed of separately;
        // closing the file releases it.
        AddResource(h, FourCC("pltt"), 128, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
};

TEST_F(PaletteOfAnotherSize, IsReportedAndCopiedAsFarAsItGoes) {
    const struct {
        SInt16 entries;
        Size extra;
        int copied;
    } cases[] = {{16, 0, 16}, {300, 0, 256}, {256, -100, 156}, {-1, 4, 0}};
    for (const auto& c : cases) {
        AddPalette(c.entries, c.extra);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(SetVexPaletteAsDefault(), 2) << c.entries;
        const std::string report = ::testing::internal::GetCapturedStderr();
        // The message concerns the header's count alone.
        if (c.entries != 256) {
            EXPECT_NE(report.find("(*appPalette)->pmEntries == VEX_COLOR_COUNT"), std::string::npos)
                << report;
            EXPECT_NE(report.find("Drawlib/d_coloring"), std::string::npos) << report;
        }
        for (int i = 0; i < VEX_COLOR_COUNT; ++i)
            ASSERT_EQ(GetDrawLibColor(SInt16(i)).red, i < c.copied ? 0xFFFF : 0)
                << c.entries << ": " << i;
        // Removes this case's palette before the next one is added.
        CloseResFile(CurResFile());
    }
}

TEST_F(ColoringTest, OutOfMemoryLeavesNoPaletteAndNoDanglingDevicePalette) {
    theMainDevice.palette = the256DefaultPalette;
    // Makes allocations fail until the limit is set to -1. An ASSERT failing in between would
    // return with the limit still on, so the checks here are EXPECTs.
    MacMemory::SetHeapLimit(0);
    EXPECT_EQ(SetVexPaletteAsDefault(), 2);
    EXPECT_EQ(the256DefaultPalette, nullptr);
    // The device pointed at the old palette, so it must be cleared along with the library's
    // pointer.
    EXPECT_EQ(theMainDevice.palette, nullptr);
    EXPECT_EQ(GetDrawLibPalette(), nullptr);
    // With no palette at all, a colour lookup still answers black.
    EXPECT_EQ(GetDrawLibColor(1), kBlack);
    EXPECT_EQ(SetDrawLibPalette(nullptr), 2);
    MacMemory::SetHeapLimit(-1);
}

TEST_F(ColoringTest, ADevicePaletteFollowsTheLibrarysPaletteWhenItIsReplaced) {
    theMainDevice.palette = the256DefaultPalette;
    ASSERT_EQ(SetVexPaletteAsDefault(), 0);
    // The palette may be allocated anew, so the device's pointer has to be set again whenever it
    // referred to the old one.
    EXPECT_EQ(theMainDevice.palette, the256DefaultPalette);
    EXPECT_EQ(theMainDevice.palette[17], kBlack);
}

TEST_F(ColoringTest, PalettesGoOutAndComeBackWithTheirColours) {
    // The caller gets a palette handle of its own and disposes of it below.
    PaletteHandle p = GetDrawLibPalette();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((*p)->pmEntries, VEX_COLOR_COUNT);
    // The value is negative as a signed 16-bit number; the cast lets it compare with 0xC000.
    EXPECT_EQ(UInt16(GetPaletteUpdates(p)), 0xC000);
    // pmTolerant (2) and pmExplicit (8) together.
    EXPECT_EQ((*p)->pmInfo[40].ciUsage, 10);
    RGBColor c;
    GetEntryColor(p, 40, &c);
    EXPECT_EQ(c, GetDrawLibColor(40));

    // Changes the library's colour and the handle's entry in one call.
    SetDrawLibColor(p, 40, kTeal);
    EXPECT_EQ(GetDrawLibColor(40), kTeal);
    GetEntryColor(p, 40, &c);
    EXPECT_EQ(c, kTeal);
    for (SInt16 bad : {SInt16(-1), SInt16(256)})
        SetDrawLibColor(p, bad, kWhite); // ignored

    // SetEntryColor changes the handle only; the library takes the colour over in
    // SetDrawLibPalette, which also points the device at the library's palette.
    SetEntryColor(p, 41, &kTeal);
    EXPECT_EQ(SetDrawLibPalette(p), 0);
    EXPECT_EQ(theMainDevice.palette, the256DefaultPalette);
    EXPECT_EQ(GetDrawLibColor(41), kTeal);
    EXPECT_EQ(HGetState(reinterpret_cast<Handle>(p)) & kHandleLockedMask, 0)
        << "the handle's state comes back";
    DisposePalette(p);

    MacMemory::SetHeapLimit(0);
    EXPECT_EQ(GetDrawLibPalette(), nullptr);
    MacMemory::SetHeapLimit(-1);
}

TEST_F(ColoringTest, AShortPaletteIsCopiedAsFarAsItGoes) {
    PaletteHandle p = NewPalette(20, nullptr, 0, 0);
    ASSERT_NE(p, nullptr);
    for (SInt16 i = 0; i < 20; ++i)
        SetEntryColor(p, i, &kTeal);
    // Entries 20 to 255 do not keep their earlier colours but become black, and the result reports
    // the short palette.
    EXPECT_EQ(SetDrawLibPalette(p), 2);
    EXPECT_EQ(GetDrawLibColor(19), kTeal);
    EXPECT_EQ(GetDrawLibColor(20), kBlack);
    DisposePalette(p);
}

TEST_F(ColoringTest, ColoursOutsideThePaletteAreBlack) {
    for (SInt16 bad : {SInt16(-1), SInt16(256), SInt16(-32768)})
        EXPECT_EQ(GetDrawLibColor(bad), kBlack) << bad;
    EXPECT_EQ(MatchDefaultIndexToColorPalette(1), kWhite);
}

TEST_F(ColoringTest, SwatchesLeaveOutTheRepeatedQuarterGreysAndPaper) {
    std::vector<SInt32> swatches;
    // 252 swatches are the codes 0 to 254 without three of them.
    for (SInt16 s = 0; s < 252; ++s)
        swatches.push_back(GetSwatchIndex(s));
    std::vector<SInt32> expected;
    for (SInt32 i = 0; i < 255; ++i)
        if (i != 23 && i != 27 && i != 31) expected.push_back(i);
    EXPECT_EQ(swatches, expected);
    // Swatches 0 to 22 equal their codes. Each code left out shifts the rest by one more: swatch
    // 23 is code 24, 26 is 28 and 251 is 254.
    EXPECT_EQ(GetSwatchColor(23), GetDrawLibColor(24));
    for (SInt16 bad : {SInt16(-1), SInt16(252)})
        EXPECT_EQ(GetSwatchIndex(bad), 0) << bad;
    // The left-out greys are the same as greys the swatches keep.
    EXPECT_EQ(GetDrawLibColor(23), GetDrawLibColor(5));
    EXPECT_EQ(GetDrawLibColor(27), GetDrawLibColor(9));
    EXPECT_EQ(GetDrawLibColor(31), GetDrawLibColor(13));
}

TEST_F(ColoringTest, ThePaletteResourceIsCompiledFromItsReadableSource) {
    Handle pltt = GetResource(FourCC("pltt"), 128);
    ASSERT_NE(pltt, nullptr);
    const auto* bytes = reinterpret_cast<const UInt8*>(*pltt);
    const std::vector<UInt8> compiled(bytes, bytes + GetHandleSize(pltt));
    // The compiled bytes must equal the hex items in the source, so a change to one without the
    // other fails here.
    EXPECT_EQ(compiled, HexItemsOfSource(BM_RESOURCE_SOURCE_DIR "/palette.r"));
    // The classic record: a 16-byte header counting 256 entries, 16 bytes an entry.
    ASSERT_EQ(compiled.size(), 16u + 256u * 16u);
    // 0x0100 is the 256 entries, high byte first.
    EXPECT_EQ(compiled[0], 0x01);
    EXPECT_EQ(compiled[1], 0x00);
    for (size_t i = 0; i < 256; ++i) {
        const UInt8* entry = compiled.data() + 16 + 16 * i;
        // Bytes 0 to 5 of an entry are its red, green and blue; 6 and 7 are its usage.
        ASSERT_EQ(entry[6], 0) << i;
        ASSERT_EQ(entry[7], pmTolerant | pmExplicit) << i;
    }
}

TEST_F(ColoringTest, ThePaletteRunsFromWhiteThroughTheGreysToBlackAndThenTheColours) {
    auto isGrey = [](const RGBColor& c) { return c.red == c.green && c.green == c.blue; };
    EXPECT_EQ(GetDrawLibColor(1), kWhite);
    EXPECT_EQ(GetDrawLibColor(17), kBlack);
    for (SInt16 i = 2; i <= 16; ++i) {
        const RGBColor c = GetDrawLibColor(i);
        ASSERT_TRUE(isGrey(c)) << i;
        // (i - 1) sixteenths black: 6% to 94%.
        EXPECT_NEAR(100.0 - c.red * 100.0 / 0xFFFF, (i - 1) * 6.25, 0.01) << i;
    }
    // A second run of greys, which need only darken from each one to the next.
    for (SInt16 i = 18; i <= 34; ++i) {
        ASSERT_TRUE(isGrey(GetDrawLibColor(i))) << i;
        if (i > 18) {
            EXPECT_LT(GetDrawLibColor(i).red, GetDrawLibColor(i - 1).red) << i;
        }
    }
    std::set<std::tuple<int, int, int>> colours;
    for (SInt16 i = 35; i <= 254; ++i) {
        const RGBColor c = GetDrawLibColor(i);
        EXPECT_FALSE(isGrey(c)) << i;
        colours.insert({c.red, c.green, c.blue});
    }
    // Codes 35 to 254 are 220 codes, so a set of 220 means that all differ.
    EXPECT_EQ(colours.size(), 220u) << "no colour is repeated";
    for (const RGBColor& primary :
         {RGBColor{0xFFFF, 0, 0}, RGBColor{0, 0xFFFF, 0}, RGBColor{0, 0, 0xFFFF},
          RGBColor{0xFFFF, 0xFFFF, 0}, RGBColor{0, 0xFFFF, 0xFFFF}, RGBColor{0xFFFF, 0, 0xFFFF}})
        EXPECT_EQ(colours.count({primary.red, primary.green, primary.blue}), 1u) << primary;
}

TEST(ColorChart, ShowsEveryColourAndGreyOnceInElevenRowsOf22) {
    EXPECT_EQ(GetColorChartArray(0), nullptr);
    const UInt8* chart = GetColorChartArray(1);
    ASSERT_NE(chart, nullptr);
    const std::vector<int> row1(chart, chart + 22);
    std::vector<int> expectedRow1;
    for (int i = 0; i <= 17; ++i)
        expectedRow1.push_back(i);
    // The row's last four cells hold these picks from the second run of greys.
    for (int i : {21, 23, 27, 31})
        expectedRow1.push_back(i);
    EXPECT_EQ(row1, expectedRow1);
    const std::vector<int> row2(chart + 22, chart + 44);
    std::vector<int> expectedRow2;
    for (int i = 35; i < 53; ++i)
        expectedRow2.push_back(i);
    // The colours do not run on from row to row: 18 consecutive codes are followed by four from
    // further up.
    for (int i : {227, 233, 239, 245})
        expectedRow2.push_back(i);
    EXPECT_EQ(row2, expectedRow2);
    // The last cell of the eleventh row, index 241.
    EXPECT_EQ(chart[10 * 22 + 21], 254);
    EXPECT_EQ(chart[242], 0);
    EXPECT_EQ(chart[243], 0);
    // Rows 2 to 11 have 220 cells. With 220 different values from 35 to 254, each of those codes
    // must appear exactly once.
    const std::set<int> colours(chart + 22, chart + 242);
    EXPECT_EQ(colours.size(), 220u);
    EXPECT_EQ(*colours.begin(), 35);
    EXPECT_EQ(*colours.rbegin(), 254);
}

} // namespace
