/*
 * Checks how the pen colouring calls turn the colour, depth index and flags in theMainDevice into
 * drawing state. A test writes those fields, calls SetBWColoring, SetRGBColorsAndPattern or
 * StdDrawColoring, then reads back the QuickDraw pen or the pixels of a small world. The device is
 * shared state that the calls may also change, so tests store the colour again before relying on
 * it. While theContext is set, the same calls set Quartz fill and stroke colours instead, which
 * the second fixture covers.
 */
#include "Drawlib/d_pencolor.h"

#include "ColoringTestSupport.h"
#include "Drawlib/d_colortables.h"
#include "Drawlib/d_device.h"
#include "Drawlib/d_settings.h"
#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/PortTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// An index into the default palette whose colour is exactly kRedRGB, so palette results can be
// compared with a known constant.
constexpr Vexcolor kRed = 89;
constexpr Rect kBounds = {0, 0, 8, 8};

// Writes two hex digits per pattern row, top row first, so a failed comparison prints the whole
// pattern as text.
std::string PatternText(const Pattern& p) {
    static const char* hex = "0123456789ABCDEF";
    std::string s;
    for (UInt8 b : p.pat) {
        s += hex[b >> 4];
        s += hex[b & 15];
    }
    return s;
}

Pattern CurrentPattern() {
    PenState pen;
    GetPenState(&pen);
    return pen.pnPat;
}

RGBColor Fore() {
    RGBColor c;
    GetForeColor(&c);
    return c;
}

RGBColor Back() {
    RGBColor c;
    GetBackColor(&c);
    return c;
}

// Pens are set on an 8 by 8 world that starts with a red pen on a green background.
class PenColors : public ColoringTest {
protected:
    // Red on green matches neither the black on white that the calls set nor an untouched default,
    // so a test can tell "set" from "left alone". The palette is needed too: without one, indexed
    // colours report 2.
    void SetUp() override {
        ColoringTest::SetUp();
        theMainDevice.palette = the256DefaultPalette;
        RGBForeColor(&kRedRGB);
        RGBBackColor(&kGreenRGB);
    }
    void TearDown() override {
        // The code maps outlive a single test, so they are removed here to keep one test's
        // registry from changing another's patterns.
        InstallColorCodeMaps(nullptr);
        ColoringTest::TearDown();
    }
    TestWorld mWorld{kBounds};
};

// Result 2 reports a code with no pattern, yet the pen still gets the fallback pattern in black on
// white. Codes 256 and 300 draw that same fallback but return 0.
TEST_F(PenColors, BlackAndWhitePatternsFollowTheMonochromeCode) {
    // The monochrome map begins at code 35. Code 35 reads mono[0], which is 9, and draws pattern
    // 9; code 40 reads mono[5], which is 40, and reports 2; code 255 would need entry 220, past
    // the 200 here, and draws solid.
    std::vector<UInt8> mono(200, 9);
    mono[5] = 40; // a code without a pattern
    const ColorCodeMaps registry = {{}, {}, mono};
    const struct {
        SInt16 code;
        bool withRegistry;
        const char* pattern;
        SInt16 result;
    } cases[] = {
        {0, false, "0000000000000000", 0},  {3, false, "0022008800220088", 0},
        {17, false, "FFFFFFFFFFFFFFFF", 0}, {27, false, "55AA55AA55AA55AA", 0},
        {34, false, "FFEFFFFEFFEFFFFE", 0}, {35, false, "FFFFFFFFFFFFFFFF", 0},
        {35, true, "3333CCCC3333CCCC", 0},  {300, false, "83292901394583FF", 0},
        {-1, false, "83292901394583FF", 2}, {40, true, "83292901394583FF", 2},
        {255, true, "FFFFFFFFFFFFFFFF", 0}, {256, false, "83292901394583FF", 0},
    };
    for (const auto& c : cases) {
        InstallColorCodeMaps(c.withRegistry ? &registry : nullptr);
        // Put back to red before each call, so the black read afterwards was set by this call and
        // not by the previous case.
        RGBForeColor(&kRedRGB);
        EXPECT_EQ(SetBWColoring(c.code), c.result) << c.code;
        EXPECT_EQ(PatternText(CurrentPattern()), c.pattern) << c.code;
        EXPECT_EQ(Fore(), kBlackRGB) << c.code;
        EXPECT_EQ(Back(), kWhiteRGB) << c.code;
    }
}

TEST_F(PenColors, APatternPaintsBlackOnWhite) {
    SetBWColoring(25);
    PaintRect(&kBounds);
    std::string picture;
    // The high bit of a row is its leftmost pixel, so bits are read from 7 down to 0: a row of
    // 0x44 becomes ".#...#..".
    for (UInt8 row : gradientPatterns[25].pat) {
        for (int bit = 7; bit >= 0; --bit)
            picture += (row >> bit) & 1 ? '#' : '.';
        picture += '\n';
    }
    EXPECT_EQ(mWorld.Picture(kBounds), picture);
    EXPECT_EQ(mWorld.At(0, 0), kWhitePixel) << "44AA...: the first pixel is clear";
    EXPECT_EQ(mWorld.At(1, 0), kBlackPixel);
}

TEST_F(PenColors, AllBlackDrawsSolidBlackWhateverTheCode) {
    // The flag outranks the code, so even a negative code returns 0, where -1 returns 2 with the
    // flag clear.
    theMainDevice.allBlack = 1;
    for (SInt16 code : {SInt16(0), SInt16(3), SInt16(300), SInt16(-5)}) {
        EXPECT_EQ(SetBWColoring(code), 0) << code;
        EXPECT_EQ(PatternText(CurrentPattern()), "FFFFFFFFFFFFFFFF") << code;
    }
}

// Only the low byte of an indexed colour selects the palette entry: 0x300 | 40 is 0x328, whose low
// byte 0x28 is 40 again.
TEST_F(PenColors, EightBitsAndMoreDrawThePalettesColour) {
    const struct {
        Vexcolor color;
        UInt8 allBlack;
        RGBColor fore;
    } cases[] = {
        {kRed, 0, kRedRGB},
        {40, 0, GetDrawLibColor(40)},
        {0x300 | 40, 0, GetDrawLibColor(40)},
        {kRed, 1, kBlackRGB},
    };
    for (const auto& c : cases) {
        theMainDevice.drawingColor = c.color;
        theMainDevice.allBlack = c.allBlack;
        // Green and sadPat are results no case expects, so a call that skipped the colour or the
        // pattern would fail.
        RGBForeColor(&kGreenRGB);
        PenPat(&sadPat);
        EXPECT_EQ(SetRGBColorsAndPattern(kDepthIndex8BitsAndMore), 0) << c.color;
        EXPECT_EQ(Fore(), c.fore) << c.color;
        EXPECT_EQ(Back(), kWhiteRGB);
        EXPECT_EQ(PatternText(CurrentPattern()), "FFFFFFFFFFFFFFFF");
    }
    // The last case left allBlack at 1, which would paint black instead of red.
    theMainDevice.allBlack = 0;
    theMainDevice.drawingColor = kRed;
    SetRGBColorsAndPattern(kDepthIndex8BitsAndMore);
    PaintRect(&kBounds);
    EXPECT_EQ(mWorld.At(3, 3), 0xFF0000u);
}

// Below 8 bits the colour is cut to 16 bits, not to a byte. 0x10000 | 9 becomes 9, while 0x123
// stays 291 and gets the fallback pattern; its low byte, 35, would have drawn solid.
TEST_F(PenColors, FewerBitsDrawPatternsOfTheColoursLow16Bits) {
    for (SInt16 depth :
         {SInt16(kDepthIndex1Bit), SInt16(kDepthIndex2To3Bits), SInt16(kDepthIndex4To7Bits)}) {
        theMainDevice.drawingColor = 0x10000 | 9;
        EXPECT_EQ(SetRGBColorsAndPattern(depth), 0) << depth;
        EXPECT_EQ(PatternText(CurrentPattern()), "3333CCCC3333CCCC") << depth;
        EXPECT_EQ(Fore(), kBlackRGB);
    }
    theMainDevice.drawingColor = 0x123;
    SetRGBColorsAndPattern(kDepthIndex1Bit);
    EXPECT_EQ(PatternText(CurrentPattern()), "83292901394583FF");
}

// A rejected depth index returns 2 before touching the pens, so the red and green from SetUp are
// still there.
TEST_F(PenColors, DepthIndexesOutsideTheTableChangeNothing) {
    theMainDevice.drawingColor = kRed;
    for (SInt16 depth : {SInt16(-1), SInt16(4)}) {
        EXPECT_EQ(SetRGBColorsAndPattern(depth), 2) << depth;
        EXPECT_EQ(Fore(), kRedRGB);
        EXPECT_EQ(Back(), kGreenRGB);
    }
}

// Each 8-bit component becomes the high byte of a 16-bit one: 0x00FF8001 gives 0xFF00, 0x8000 and
// 0x0100. Depth index 9, which is outside the table, still returns 0 because direct colours don't
// use the depth.
TEST_F(PenColors, DirectColoursDrawTheirOwnComponentsAtAnyDepth) {
    TSDraw_Set_DirectColor(1);
    const struct {
        Vexcolor color;
        UInt8 allBlack;
        RGBColor fore;
    } cases[] = {
        {0x00FF8001, 0, {0xFF00, 0x8000, 0x0100}},
        {0x01000000, 0, kBlackRGB}, // black, bits 24 to 31 ignored
        {0x00FF8001, 1, kBlackRGB},
    };
    for (const auto& c : cases)
        for (SInt16 depth : {SInt16(kDepthIndex1Bit), SInt16(kDepthIndex8BitsAndMore), SInt16(9)}) {
            theMainDevice.drawingColor = c.color;
            theMainDevice.allBlack = c.allBlack;
            PenPat(&sadPat);
            EXPECT_EQ(SetRGBColorsAndPattern(depth), 0);
            EXPECT_EQ(Fore(), c.fore) << std::hex << c.color << " depth " << depth;
            EXPECT_EQ(PatternText(CurrentPattern()), "FFFFFFFFFFFFFFFF");
        }
}

// The grey is written back into theMainDevice.drawingColor: 89 becomes 12, and the pen then gets
// entry 12. Index 0 stays 0.
TEST_F(PenColors, MonochromeTurnsTheDeviceColourIntoItsGrey) {
    TSDraw_Set_Monochrome(1);
    theMainDevice.drawingColor = kRed;
    SetRGBColorsAndPattern(kDepthIndex8BitsAndMore);
    EXPECT_EQ(theMainDevice.drawingColor, 12u);
    EXPECT_EQ(Fore(), GetDrawLibColor(12));
    theMainDevice.drawingColor = 0;
    SetRGBColorsAndPattern(kDepthIndex8BitsAndMore);
    EXPECT_EQ(theMainDevice.drawingColor, 0u);
}

// Red's 0xFF becomes 0x4C, about 30 percent of 255, in all three components. Black keeps bit 24,
// which tells 0x01000000 apart from 0.
TEST_F(PenColors, MonochromeDirectColoursDrawTheirGrey) {
    TSDraw_Set_Monochrome(1);
    TSDraw_Set_DirectColor(1);
    const struct {
        Vexcolor color, grey;
    } cases[] = {
        {0x00FF0000, 0x004C4C4C}, // red
        {0x00FFFFFF, 0x00FFFFFF},
        {0x01000000, 0x01000000}, // black stays black, not none
        {0, 0},
    };
    for (const auto& c : cases) {
        theMainDevice.drawingColor = c.color;
        EXPECT_EQ(SetRGBColorsAndPattern(kDepthIndex8BitsAndMore), 0);
        EXPECT_EQ(theMainDevice.drawingColor, c.grey) << std::hex << c.color;
    }
    theMainDevice.drawingColor = 0x00FF0000;
    SetRGBColorsAndPattern(kDepthIndex8BitsAndMore);
    EXPECT_EQ(Fore(), (RGBColor{0x4C00, 0x4C00, 0x4C00}));
}

// Unlike a bad depth index, a missing palette returns 2 after changing the pen, which ends up
// black.
TEST_F(PenColors, WithoutAPaletteIndexedColoursDrawBlackAndSaySo) {
    theMainDevice.palette = nullptr;
    theMainDevice.drawingColor = kRed;
    EXPECT_EQ(SetRGBColorsAndPattern(kDepthIndex8BitsAndMore), 2);
    EXPECT_EQ(Fore(), kBlackRGB);
}

// With mixed depths only the device's colour is stored, and the pens stay red. Otherwise the pens
// are set at once for the device's own depth index.
TEST_F(PenColors, TheStandardColouringWaitsForEachScreenWhenDepthsDiffer) {
    theMainDevice.depthIndex = kDepthIndex8BitsAndMore;
    theMainDevice.mixedDepths = 1;
    StdDrawColoring(40);
    EXPECT_EQ(theMainDevice.drawingColor, 40u);
    EXPECT_EQ(Fore(), kRedRGB);
    theMainDevice.mixedDepths = 0;
    StdDrawColoring(kRed + 1);
    EXPECT_EQ(Fore(), GetDrawLibColor(kRed + 1));
    theMainDevice.depthIndex = kDepthIndex1Bit;
    StdDrawColoring(17);
    EXPECT_EQ(PatternText(CurrentPattern()), "FFFFFFFFFFFFFFFF");
}

// The same pens in a Quartz context begun on the world.
class QuartzPenColors : public PenColors {
protected:
    // The context must exist before theContext is set, because theContext is what sends the
    // colouring calls to Quartz.
    void SetUp() override {
        PenColors::SetUp();
        ASSERT_EQ(QDBeginCGContext(mWorld, &mContext), noErr);
        theContext = mContext;
    }
    void TearDown() override {
        // Cleared before the context ends, so nothing can reach an ended context through the
        // global.
        theContext = nullptr;
        QDEndCGContext(mWorld, &mContext);
        PenColors::TearDown();
    }
    UInt32 FillAndRead() {
        CGContextFillRect(mContext, CGRectMake(0, 0, 8, 8));
        // Quartz may hold drawing back, so the flush has to come before the world's pixels are
        // read.
        CGContextFlush(mContext);
        return mWorld.At(4, 4);
    }
    UInt32 StrokeAndRead() {
        CGContextSetLineWidth(mContext, 8);
        CGContextStrokeRect(mContext, CGRectMake(0, 0, 8, 8));
        CGContextFlush(mContext);
        return mWorld.At(0, 0);
    }
    CGContextRef mContext = nullptr;
};

TEST_F(QuartzPenColors, IndexedColoursSetFillAndStroke) {
    theMainDevice.drawingColor = kRed;
    EXPECT_EQ(SetRGBColorsAndPattern(kDepthIndex8BitsAndMore), 0);
    EXPECT_EQ(FillAndRead(), 0xFF0000u);
    // Makes the fill blue, so a stroke that used the fill colour would show.
    CGContextSetRGBFillColor(mContext, 0, 0, 1, 1);
    EXPECT_EQ(StrokeAndRead(), 0xFF0000u);
    EXPECT_EQ(Fore(), kRedRGB) << "QuickDraw's pens are left alone";
    EXPECT_EQ(Back(), kGreenRGB);
}

// The transparent fill has to come first, while the world is still white: kWhitePixel then means
// that nothing was painted.
TEST_F(QuartzPenColors, NoColourIsTransparentAndAllBlackIsBlack) {
    theMainDevice.drawingColor = kNoColor;
    SetRGBColorsAndPattern(kDepthIndex8BitsAndMore);
    EXPECT_EQ(FillAndRead(), kWhitePixel);
    theMainDevice.drawingColor = kRed;
    theMainDevice.allBlack = 1;
    SetRGBColorsAndPattern(kDepthIndex8BitsAndMore);
    EXPECT_EQ(FillAndRead(), kBlackPixel);
}

TEST_F(QuartzPenColors, DirectColoursSetFillAndStroke) {
    // A polylist fill in direct colour must not paint with whatever fill colour was left.
    TSDraw_Set_DirectColor(1);
    CGContextSetRGBFillColor(mContext, 0, 0, 1, 1);
    theMainDevice.drawingColor = 0x0000FF00;
    EXPECT_EQ(SetRGBColorsAndPattern(kDepthIndex8BitsAndMore), 0);
    // The blue set above would overpaint this green in the next check if the call had set only the
    // stroke.
    EXPECT_EQ(StrokeAndRead(), 0x00FF00u);
    EXPECT_EQ(FillAndRead(), 0x00FF00u);
}

} // namespace
