/*
 * Checks the pin printer device, which prints a colour either as one dithered pass or as four
 * passes that each cover a quarter of the pixels. The first tests check the pattern and code
 * tables that this relies on. The others open a printer world, choose a colour with
 * DrawWithDrawingColor, draw shapes, and compare pixels and the pen that is left. The colour must
 * be chosen before drawing, since it sets the quad mode and pass colours kept in theMainDevice.
 */
#include "Drawlib/d_pinprinter.h"

#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_pintables.h"

#include <vector>

namespace {

// A pixel of one of the eight QuickDraw colours.
UInt32 PixelOfColor(SInt32 color) {
    // The RGB value of a classic colour is found by making it the foreground and reading it back.
    // The old foreground is restored, so the pen under test isn't disturbed.
    RGBColor saved, rgb;
    GetForeColor(&saved);
    ForeColor(color);
    GetForeColor(&rgb);
    RGBForeColor(&saved);
    return PixelOf(rgb);
}

class PinPrinterTest : public ScreenDeviceTest {
protected:
    DeviceWorld& OpenPrinter(SInt32 monochrome = 0) {
        PinPrinterDeviceFlags flags = {monochrome};
        return Open(kPinPrinterDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw, &flags);
    }
    static Pattern PenPattern() {
        PenState pen;
        GetPenState(&pen);
        return pen.pnPat;
    }
};

// Counts the set bits of the 8 by 8 cell: 64 is solid and 0 is empty.
int Coverage(const Pattern& p) {
    int bits = 0;
    for (UInt8 row : p.pat)
        bits += __builtin_popcount(row);
    return bits;
}

// A bit set in two quarters would print its pixel in two passes, and one set in none would never
// print. Bit 13, for example, is bit 5 of row 1.
TEST(PinTablesTest, TheQuarterPatternsCoverEveryPixelOnce) {
    for (int bit = 0; bit < 64; ++bit) {
        int covering = 0;
        for (const Pattern& p : quadPatterns)
            covering += (p.pat[bit / 8] >> (bit % 8)) & 1;
        EXPECT_EQ(covering, 1) << bit;
    }
}

TEST(PinTablesTest, TheDitherRampsRunFromDenseToSparse) {
    EXPECT_EQ(Coverage(colernPatterns[0]), 64);
    EXPECT_EQ(Coverage(colernPatterns[16]), 0);
    // These three patterns each cover 32 of 64 pixels, in checks of 4 by 4, 2 by 2 and single
    // pixels, and mark the middle of the three ramps.
    const Pattern p8 = {{0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0}};
    const Pattern p24 = {{0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC}};
    const Pattern p40 = {{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}};
    EXPECT_EQ(0, std::memcmp(&colernPatterns[8], &p8, 8));
    EXPECT_EQ(0, std::memcmp(&colernPatterns[24], &p24, 8));
    EXPECT_EQ(0, std::memcmp(&colernPatterns[40], &p40, 8));
    // Each pair is an inclusive ramp. Entry 16 is empty and belongs to none of them, and coverage
    // may rise again where the next ramp starts.
    for (auto [first, last] : {std::pair{1, 15}, {17, 32}, {33, 49}})
        for (int i = first; i < last; ++i)
            EXPECT_GE(Coverage(colernPatterns[i]), Coverage(colernPatterns[i + 1])) << i;
}

TEST(PinTablesTest, PrinterCodesOfTheNamedColours) {
    const std::pair<int, UInt16> cases[] = {{0, 0x8000}, {1, 0x0000},  {17, 0x0007},
                                            {2, 0x1F07}, {35, 0x1F06}, {233, 0x8260}};
    for (auto [index, code] : cases)
        EXPECT_EQ(printerColerns[index], code) << index;
    for (int i = 0; i < kPrinterColernCount; ++i) {
        const bool quad =
            i == 0 || (i >= 233 && i <= 247) || i == 250 || i == 251 || i == 253 || i == 254;
        EXPECT_EQ((printerColerns[i] & kQuadCodeBit) != 0, quad) << i;
        // Without the quad bit, the high byte is an index into colernPatterns and must stay below
        // its count: 0x1F07 uses pattern 31. Quad codes aren't read that way.
        if (!quad) {
            EXPECT_LT(printerColerns[i] >> 8, kColernPatternCount) << i;
        }
    }
}

// Index 17 has code 0x0007: its high byte selects pattern 0, the solid one, and no quad passes are
// needed.
TEST_F(PinPrinterTest, BlackPrintsSolidInOnePass) {
    DeviceWorld& world = OpenPrinter();
    DrawWithDrawingColor(17);
    EXPECT_EQ(theMainDevice.quadMode, 0);
    const Pattern pen = PenPattern();
    EXPECT_EQ(0, std::memcmp(&pen, &colernPatterns[0], 8));
    ASSERT_EQ(TestPolylist::Box(10, 10, 30, 30).Fill(), kDrawDone);
    EXPECT_EQ(world.At(20, 20), kBlackPixel);
}

// Code 0x8260: passes in white, magenta, blue and white, each on its quarter of the pixels.
TEST_F(PinPrinterTest, AFourPassColourPrintsEachQuarterInItsColour) {
    DeviceWorld& world = OpenPrinter();
    const UInt32 kMagentaPixel = PixelOfColor(magentaColor), kBluePixel = PixelOfColor(blueColor);
    DrawWithDrawingColor(233);
    EXPECT_EQ(theMainDevice.quadMode, 1);
    const std::vector<UInt32> colours(std::begin(theMainDevice.quadColors),
                                      std::end(theMainDevice.quadColors));
    EXPECT_EQ(colours, (std::vector<UInt32>{whiteColor, magentaColor, blueColor, whiteColor}));
    ASSERT_EQ(TestPolylist::Box(10, 10, 30, 30).Fill(), kDrawDone);
    EXPECT_EQ(world.At(20, 20), kWhitePixel);   // pass 1: even rows, even columns
    EXPECT_EQ(world.At(21, 20), kMagentaPixel); // pass 2: even rows, odd columns
    EXPECT_EQ(world.At(20, 21), kBluePixel);    // pass 3: odd rows, even columns
    EXPECT_EQ(world.At(21, 21), kWhitePixel);
    EXPECT_EQ(world.At(31, 21), kWhitePixel);
    // The pen comes back as the colouring set it.
    const Pattern pen = PenPattern();
    EXPECT_EQ(0, std::memcmp(&pen, &colernPatterns[0], 8));
    // Row 5 is odd, so only passes 3 and 4 mark it: blue at even columns such as 2, white at odd
    // ones such as 3.
    ASSERT_EQ(DrawLine(0, 5, 39, 5), kDrawDone);
    EXPECT_EQ(world.At(2, 5), kBluePixel);
    EXPECT_EQ(world.At(3, 5), kWhitePixel);
}

// The grey comes from monoMatch, whose entry 0 belongs to index 35. Only the pattern follows the
// grey; the device keeps 35 as its colour.
TEST_F(PinPrinterTest, MonochromeColoursPrintAsTheirGrey) {
    OpenPrinter(1);
    DrawWithDrawingColor(35);
    const Pattern pen = PenPattern();
    const UInt16 code = printerColerns[monoMatch[0]];
    EXPECT_EQ(0, std::memcmp(&pen, &colernPatterns[code >> 8], 8));
    EXPECT_EQ(theMainDevice.drawingColor, 35u);
}

// An index past the palette (a direct colour's low 16 bits) prints as its low byte.
TEST_F(PinPrinterTest, IndexesBeyondThePalettePrintAsTheirLowByte) {
    DeviceWorld& world = OpenPrinter();
    // The low byte of 0x1011 is 0x11, or 17, the solid black of the palette.
    DrawWithDrawingColor(0x1011);
    ASSERT_EQ(TestPolylist::Box(10, 10, 30, 30).Fill(), kDrawDone);
    EXPECT_EQ(world.At(20, 20), kBlackPixel);
}

TEST_F(PinPrinterTest, ThickBrushesPaintTheirJointsInFourPasses) {
    DeviceWorld& world = OpenPrinter();
    const UInt32 kMagentaPixel = PixelOfColor(magentaColor), kBluePixel = PixelOfColor(blueColor);
    DrawWithDrawingColor(233);
    // A brush 12 wide reaches up to 6 units beyond the corner at (10, 10), far enough to cover
    // both pixels checked. They keep to their quarters: (7, 6) is on an even row and odd column,
    // (6, 7) the reverse.
    SetBrushSize(12, 12);
    ASSERT_EQ(TestPolylist::Box(10, 10, 30, 30).Brush(), kDrawDone);
    // Inside the joint's ellipse just beyond the corner.
    EXPECT_EQ(world.At(7, 6), kMagentaPixel);
    EXPECT_EQ(world.At(6, 7), kBluePixel);
    EXPECT_EQ(P_DrawError(), 0);
}

} // namespace
