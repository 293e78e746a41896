/*
 * Compares the PostScript text of single drawing operations with the exact expected strings. A
 * table pairs a draw function with a function for its text; the parameterised test opens an EPS
 * device, clears what opening wrote, draws, and compares the collected text and the result. Path
 * text is relative, each step counted from the point before, so the output's current point is
 * checked as well as the text.
 */
#include "Drawlib/d_psdraw.h"

#include "Drawlib/PostScriptTestSupport.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/d_psoutput.h"
#include "Drawlib/d_pspath.h"
#include "Drawlib/d_settings.h"
#include "Support/CaseNames.h"

#include <functional>
#include <string>

namespace {

// The text of one colour of the palette, as the colour output writes it.
std::string PaletteColor(UInt32 index) {
    const RGBColor& c = the256DefaultPalette[index];
    return std::to_string(c.red) + " X " + std::to_string(c.green) + " X " +
           std::to_string(c.blue) + " X R\r";
}

struct TextCase {
    const char* what;
    std::function<SInt16()> draw;
    // A function and not a string, so texts that look up the palette are built when the test runs
    // and not during static initialisation, whose order across source files is undefined.
    std::function<std::string()> text;
    SInt16 result = kDrawDone;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.what;
}

// The points are (10,10), (20,10), (20,10) again and (20,30). The repeat would be "0 0 L" if it
// were written.
const SInt16 kContourXs[] = {10, 20, 20, 20};
const SInt16 kContourYs[] = {10, 10, 10, 30};
// One contour of four points, then 0 to end the list.
const UInt16 kOneContour[] = {4, 0};

SInt16 Path(ColorPair pair, UInt32 brush) {
    // Control points are written relative to the point where the curve starts, here (15,10):
    // (12,5) becomes -3 -5, (30,6) becomes 15 -4 and (40,20) becomes 25 10.
    const SInt16 cxs[] = {12, 30, 40}, cys[] = {5, 6, 20};
    PS_DrawPathStart(&pair, brush, 1);
    PS_DrawPathMoveto(10, 10);
    // This repeats the current point, and kPathText has no line for it.
    PS_DrawPathLineto(10, 10);
    PS_DrawPathLineto(15, 10);
    PS_DrawPathCurveto(cxs, cys);
    PS_DrawPathClose();
    return PS_DrawPathStop(&pair, brush);
}

const std::string kPathText = "10 10 M\r5 0 L\r-3 -5 15 -4 25 10 CU\rC\r";

// The width before S is half the sum of the brush's sides, rounded down: 3 by 6 gives 4, 3 by 4
// gives 3 and 2 by 2 gives 2.
const TextCase kTextCases[] = {
    {"a repeated point writes no line",
     [] { return PS_FillPolylist(kContourXs, kContourYs, kOneContour); },
     [] { return std::string("10 10 M\r10 0 L\r0 20 L\rC\rF\r"); }},
    {"a brushed polylist strokes half the brush's width and height",
     [] { return PS_BrushPolylist(3, 6, kContourXs, kContourYs, kOneContour); },
     [] { return std::string("10 10 M\r10 0 L\r0 20 L\rC\r4 S\r"); }},
    {"an unknown fill style writes nothing",
     [] {
         TSDraw_Set_FillStyle(3);
         return PS_FillPolylist(kContourXs, kContourYs, kOneContour);
     },
     [] { return std::string(); }, kDrawFailed},
    {"a path with an outline only",
     [] {
         // The pair holds the fill colour first and the outline colour second; index 0 means that
         // part is not painted.
         return Path({0, 5}, BrushSizeFromDimensions(3, 4));
     },
     [] { return kPathText + PaletteColor(5) + "3 S\r"; }},
    {"a path filled only",
     [] {
         return Path({9, 0}, BrushSizeFromDimensions(3, 4));
     },
     [] { return kPathText + PaletteColor(9) + "F\r"; }},
    {"a path filled and outlined keeps the path for its outline",
     [] {
         return Path({9, 5}, BrushSizeFromDimensions(2, 2));
     },
     [] { return kPathText + PaletteColor(9) + "FS\r" + PaletteColor(5) + "2 S\r"; }},
    {"a path without colours is dropped",
     [] {
         // The path's text is already out by the time it is stopped, so it cannot be withdrawn;
         // closing text without F or S follows it.
         return Path({0, 0}, 1);
     },
     [] { return kPathText + "N W m\r"; }},
    {"direct colour writes the colour's own components",
     [] {
         TSDraw_Set_DirectColor(1);
         // Each byte becomes the high byte of a 16-bit component: 0xFF gives 0xFF00 = 65280, not
         // 65535, and 0x80 gives 32768.
         PS_DrawColoring(0xFF8000);
         return kDrawDone;
     },
     [] { return std::string("65280 X 32768 X 0 X R\r"); }},
    {"a line of the pen", [] { return PS_DrawLine(1, 2, 30, 40); },
     [] { return std::string("1 2 m 30 40 l 1 S\r"); }},
    {"a line of the brush",
     [] {
         SetBrushSize(3, 4);
         return PS_BrushLine(1, 2, 30, 40);
     },
     [] { return std::string("1 2 m 30 40 l 3 S\r"); }},
    {"a line from a point to itself writes nothing",
     [] { return SInt16(PS_DrawLine(7, 7, 7, 7) | PS_BrushLine(7, 7, 7, 7)); },
     [] { return std::string(); }},
};

class PostScriptTextTest : public PostScriptDeviceTest,
                           public ::testing::WithParamInterface<TextCase> {};

TEST_P(PostScriptTextTest, WritesItsText) {
    OpenEPS(Flags());
    // Opening the device writes a header, which is not part of the expected text.
    sText.clear();
    EXPECT_EQ(GetParam().draw(), GetParam().result);
    EXPECT_EQ(sText, GetParam().text());
    // Every shape ends at the origin.
    EXPECT_EQ(XY(thePSOutput.current), XY(thePSOutput.origin));
}

INSTANTIATE_TEST_SUITE_P(Operations, PostScriptTextTest, ::testing::ValuesIn(kTextCases),
                         DescribedCaseName());

using PostScriptOutputTest = PostScriptDeviceTest;

TEST_F(PostScriptOutputTest, PathTextStartsAtTheFramesCorner) {
    OpenEPS(Flags(MakeRect(5, 7, 100, 100)));
    sText.clear();
    EXPECT_EQ(PS_FillPolylist(kContourXs, kContourYs, kOneContour), kDrawDone);
    // Only the first move depends on the frame: 10 - 5 = 5 and 10 - 7 = 3. The following steps are
    // differences and stay the same.
    EXPECT_EQ(sText, "5 3 M\r10 0 L\r0 20 L\rC\rF\r");
    EXPECT_EQ(XY(thePSOutput.current), std::make_pair(5, 7));
}

TEST_F(PostScriptOutputTest, MonochromeOutputWritesGreyLevels) {
    OpenEPS(Flags(placed_drawings::kCanvas, 72, 1));
    sText.clear();
    PS_SendColor({65535, 0, 0});
    // The grey level is the plain mean of the components, (65535 + 0 + 0) / 3 = 21845, written
    // with the one-value operator r in place of R.
    EXPECT_EQ(sText, "21845 X r\r");
}

} // namespace
