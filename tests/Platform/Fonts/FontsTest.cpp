/*
 * Checks the font calls against two outside witnesses: fontconfig's fc-match for which file a
 * family resolves to, and fontTools for what that file contains. The first tests go from names to
 * family numbers, then to fonts, styles and raw tables. The later ones, on a fixture with a
 * drawing world and DejaVu Sans at 12, measure and draw text in the current port. Expected values
 * are mostly computed from the installed file, so another release of the font does not upset them.
 */
#include "Platform/Fonts/Fonts.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Fonts/FontCatalog.h"
#include "Platform/Fonts/FontToolsSupport.h"
#include "Platform/Fonts/PortFontSupport.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Support/ExternalTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

namespace {

// The length goes into a single byte, so the text may have at most 255 characters.
std::string Pascal(const char* text) {
    std::string s(1, char(std::strlen(text)));
    return s + text;
}

// The pointer borrows from the string. In P(Pascal("W")) the temporary lives until the full
// expression ends, which is long enough for the call but not for keeping the pointer.
const unsigned char* P(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

using PortFontSupport::Family;

// An empty path stands for no face, so a failed lookup cannot equal a real file's path.
std::string PathOf(SInt16 family, Style style = normal) {
    FontFace* face = FontCatalog::Shared().Face(family, style);
    return face != nullptr ? face->Path() : std::string();
}

std::string FcMatch(const char* pattern) {
    ExternalTool::Scratch scratch("FcMatch");
    // The pattern stands between single quotes in a shell command, so it must not contain one. The
    // format prints the file name without a newline, so the output compares directly with PathOf.
    ExternalTool::Run(std::string("fc-match -f '%{file}' '") + pattern + "' > " +
                      (scratch / "out").string());
    return TestFiles::ReadFile(scratch / "out");
}

TEST(Fonts, InstalledFamiliesHaveStableNumbersAndNames) {
    const SInt16 dejaVu = Family("DejaVu Sans");
    // Numbers from 256 up stay clear of the small fixed ones, such as 3 for Geneva and 20 for
    // Times.
    EXPECT_GE(dejaVu, 256);
    EXPECT_EQ(Family("dejavu sans"), dejaVu); // without regard to case
    Str255 name;
    GetFontName(dejaVu, name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "DejaVu Sans");
    // The families listed again (as a new font folder makes them) keep their numbers; the
    // generation tells that the fonts changed.
    const FMGeneration generation = FMGetGeneration();
    FMUseFontFolder("/nonexistent-folder");
    EXPECT_EQ(Family("DejaVu Sans"), dejaVu);
    EXPECT_NE(FMGetGeneration(), generation);
}

TEST(Fonts, OldFamilyNamesMapToInstalledFamilies) {
    EXPECT_EQ(Family("Geneva"), 3);
    EXPECT_EQ(Family("Times"), 20);
    Str255 name;
    GetFontName(applFont, name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Geneva");
    // Geneva is drawn with the sans-serif family fontconfig gives, as is a family that does not
    // exist, whose number is the system font's, 0.
    const std::string sans = FcMatch("sans-serif");
    EXPECT_EQ(PathOf(3), sans);
    EXPECT_EQ(Family("No Such Family"), 0);
    EXPECT_EQ(PathOf(0), sans);
    EXPECT_EQ(PathOf(12345), sans); // an unknown number draws as the system font
    // The pattern asks fontconfig for TrueType, since its plain answer for Times could be a font
    // of another format.
    EXPECT_EQ(PathOf(20), FcMatch("Times:fontformat=TrueType"));
    GetFontName(12345, name);
    // An unknown number draws with a fallback face, yet it has no name: the length byte is 0.
    EXPECT_EQ(name[0], 0);
}

TEST(Fonts, StylesChooseTheFamilysFonts) {
    const SInt16 dejaVu = Family("DejaVu Sans");
    FMFont regular = 0, boldItalic = 0;
    // Starts at -1 so that a call which leaves it untouched cannot pass for the plain style, 0.
    FMFontStyle intrinsic = -1;
    ASSERT_EQ(FMGetFontFromFontFamilyInstance(dejaVu, normal, &regular, &intrinsic), noErr);
    EXPECT_EQ(intrinsic, 0);
    ASSERT_EQ(FMGetFontFromFontFamilyInstance(dejaVu, bold | italic, &boldItalic, &intrinsic),
              noErr);
    EXPECT_EQ(intrinsic, bold | italic);
    EXPECT_NE(PathOf(dejaVu, bold | italic), PathOf(dejaVu));
    // Unlike PathOf, which falls back to the system font for 12345, this lookup reports the
    // unknown family.
    EXPECT_EQ(FMGetFontFromFontFamilyInstance(12345, normal, &regular, &intrinsic),
              kFMInvalidFontFamilyErr);
}

TEST(Fonts, AFontGivesBackItsFamilyAndStyle) {
    const SInt16 dejaVu = Family("DejaVu Sans");
    for (const FMFontStyle style : {FMFontStyle(normal), FMFontStyle(bold | italic)}) {
        FMFont font = 0;
        ASSERT_EQ(FMGetFontFromFontFamilyInstance(dejaVu, style, &font, nullptr), noErr);
        FMFontFamily family = 0;
        FMFontStyle back = -1;
        ASSERT_EQ(FMGetFontFamilyInstanceFromFont(font, &family, &back), noErr);
        EXPECT_EQ(family, dejaVu);
        EXPECT_EQ(back, style);
    }
    FMFontFamily family = 0;
    // A font number holds the family in its upper 16 bits and the style in the lower 16, so this
    // is family 12345 in the plain style.
    EXPECT_EQ(FMGetFontFamilyInstanceFromFont(FMFont(12345) << 16, &family, nullptr),
              kFMInvalidFontErr);
}

TEST(Fonts, TheIteratorGivesEachFaceOnceInTheStyleItHas) {
    FMFontIterator iterator;
    ASSERT_EQ(FMCreateFontIterator(nullptr, nullptr, 0, &iterator), noErr);
    std::set<std::string> faces;
    bool dejaVuBoldItalic = false;
    FMFont font = 0;
    while (FMGetNextFont(&iterator, &font) == noErr) {
        FMFontStyle intrinsic = -1;
        ASSERT_EQ(FMGetFontFromFontFamilyInstance(SInt16(font >> 16), FMFontStyle(font & 0xFFFF),
                                                  nullptr, &intrinsic),
                  noErr);
        // The style in the number must be the face's own: a style made up from a plainer face
        // would come back with a different intrinsic value.
        EXPECT_EQ(intrinsic, FMFontStyle(font & 0xFFFF));
        const std::string path = PathOf(SInt16(font >> 16), Style(font & 0xFFFF));
        // The insertion fails for a path already seen, which catches a file listed twice.
        EXPECT_TRUE(faces.insert(path).second) << path;
        FourCharCode format = 0;
        EXPECT_EQ(FMGetFontFormat(font, &format), noErr);
        EXPECT_EQ(format, kFMTrueTypeFontTechnology);
        // With family 256 and bold italic (1 | 2 = 3) the number would be 0x01000003. The step
        // through UInt16 keeps a negative family number from spreading its sign bits when widened.
        dejaVuBoldItalic |=
            font == ((FMFont(UInt16(Family("DejaVu Sans"))) << 16) | (bold | italic));
    }
    EXPECT_TRUE(dejaVuBoldItalic);
    // A finished iterator keeps answering that it is finished.
    EXPECT_EQ(FMGetNextFont(&iterator, &font), kFMIterationCompleted);
    EXPECT_EQ(FMDisposeFontIterator(&iterator), noErr);

    FMFilter other;
    other.fontTechnologyFilter = 'typ1';
    ASSERT_EQ(FMCreateFontIterator(&other, nullptr, 0, &iterator), noErr);
    // The loop above found only TrueType faces, so a filter for another technology leaves nothing.
    EXPECT_EQ(FMGetNextFont(&iterator, &font), kFMIterationCompleted);
    FMDisposeFontIterator(&iterator);
    EXPECT_EQ(FMActivateFonts("/nonexistent/Fonts"), fnfErr);
}

TEST(Fonts, TablesAreTheFilesOwn) {
    const SInt16 dejaVu = Family("DejaVu Sans");
    FMFont font = 0;
    ASSERT_EQ(FMGetFontFromFontFamilyInstance(dejaVu, normal, &font, nullptr), noErr);
    // Without a buffer the size, then the copy.
    ByteCount size = 0;
    ASSERT_EQ(FMGetFontTable(font, FourCC("head"), 0, 0, nullptr, &size), noErr);
    std::string head(size, '\0');
    ByteCount copied = 0;
    ASSERT_EQ(FMGetFontTable(font, FourCC("head"), 0, size, head.data(), &copied), noErr);
    EXPECT_EQ(copied, size);
    std::string hex;
    for (unsigned char c : head) {
        // Two hex digits and the terminating zero.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    // Python's print adds the newline. Run gives an empty string on failure, which cannot match,
    // so a broken script fails the test.
    EXPECT_EQ(hex + "\n", FontTools::Run("print(font.reader['head'].hex())", PathOf(dejaVu)));
    // A part from an offset, and the directory: 12 bytes and 16 per table.
    char part[4];
    ASSERT_EQ(FMGetFontTable(font, FourCC("head"), 12, 4, part, &copied), noErr);
    EXPECT_EQ(std::string(part, 4), head.substr(12, 4));
    ASSERT_EQ(FMGetFontTableDirectory(font, 0, 0, nullptr, &size), noErr);
    // If the script fails there are no numbers, and at(0) throws instead of reading past the end.
    const long tables =
        FontTools::Numbers(FontTools::Run("print(len(font.reader.keys()))", PathOf(dejaVu))).at(0);
    // A font with 20 tables, for example, gives 12 + 16 * 20 = 332 bytes.
    EXPECT_EQ(size, ByteCount(12 + 16 * tables));
    EXPECT_EQ(FMGetFontTable(font, FourCC("zzzz"), 0, 0, nullptr, &size), kFMFontTableAccessErr);
    // An offset beyond the table's end is an error, not an empty result, even when only the size
    // is asked for.
    EXPECT_EQ(FMGetFontTable(font, FourCC("head"), 1000, 0, nullptr, &size), kFMFontTableAccessErr);
    EXPECT_EQ(FMGetFontTable(FMFont(12345) << 16, FourCC("head"), 0, 0, nullptr, &size),
              kFMInvalidFontErr);
}

class PortTextTest : public ::testing::Test {
protected:
    // The world comes first because UseFont sets the font of the current port.
    PortTextTest() : world({0, 0, 40, 200}) { PortFontSupport::UseFont("DejaVu Sans", 12); }
    TestWorld world;
};

TEST_F(PortTextTest, WidthsAreTheFontsAdvancesScaled) {
    // The line is pasted into a Python string in single quotes, so it must hold no apostrophe or
    // backslash.
    const std::string line = "The quick brown fox, 1234!";
    const auto facts =
        FontTools::Numbers(FontTools::Run("import sys\n"
                                          "cmap = font.getBestCmap()\n"
                                          "units = sum(font['hmtx'][cmap[ord(c)]][0] for c in '" +
                                              line +
                                              "')\n"
                                              "print(units, font['head'].unitsPerEm)\n",
                                          PathOf(Family("DejaVu Sans"))));
    ASSERT_EQ(facts.size(), 2u);
    // Font units become pixels by size over units per em: 1024 units of 2048 at size 12 are 6
    // pixels.
    const double expected = double(facts[0]) * 12 / double(facts[1]);
    EXPECT_NEAR(StringWidth(P(Pascal(line.c_str()))), expected, 0.5);
    // Offset 4 skips "The " and the count of 5 takes "quick".
    EXPECT_EQ(TextWidth(line.data(), 4, 5), StringWidth(P(Pascal("quick"))));
    EXPECT_EQ(CharWidth('W'), StringWidth(P(Pascal("W"))));
    TextSize(0); // the default size is 12
    EXPECT_NEAR(StringWidth(P(Pascal(line.c_str()))), expected, 0.5);
}

// Condensed characters stand a pixel closer each, in the width measured and the pen's move.
TEST_F(PortTextTest, CondensedTextIsAPixelNarrowerPerCharacter) {
    const std::string text = Pascal("Condensed names");
    const SInt16 plain = StringWidth(P(text));
    TextFace(condense);
    const SInt16 condensed = StringWidth(P(text));
    // The string's size counts its length byte, so 16 - 1 = 15 characters should save about 15
    // pixels.
    EXPECT_NEAR(condensed, plain - SInt16(text.size() - 1), 1);
    MoveTo(10, 25);
    DrawString(P(text));
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 10 + condensed);
}

TEST_F(PortTextTest, FontInfoAgreesWithHhea) {
    const auto hhea = FontTools::Numbers(FontTools::Run(
        "h = font['hhea']\n"
        "print(h.ascent, h.descent, h.lineGap, h.advanceWidthMax, font['head'].unitsPerEm)\n",
        PathOf(Family("DejaVu Sans"))));
    ASSERT_EQ(hhea.size(), 5u);
    for (SInt16 size : {SInt16(9), SInt16(12), SInt16(24)}) {
        TextSize(size);
        FontInfo info;
        GetFontInfo(&info);
        const double scale = double(size) / double(hhea[4]);
        EXPECT_EQ(info.ascent, std::lround(hhea[0] * scale)) << size;
        // hhea stores the descent as a negative number, while FontInfo gives it as a positive
        // distance: -512 units of 2048 at size 12 become 3.
        EXPECT_EQ(info.descent, std::lround(-hhea[1] * scale)) << size;
        EXPECT_EQ(info.leading, std::lround(hhea[2] * scale)) << size;
        EXPECT_EQ(info.widMax, std::lround(hhea[3] * scale)) << size;
    }
}

TEST_F(PortTextTest, DrawStringInksWithinItsWidthAndMovesThePen) {
    RGBForeColor(&kBlueRGB);
    MoveTo(10, 25);
    const std::string text = Pascal("Hxg");
    const SInt16 width = StringWidth(P(text));
    DrawString(P(text));
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 10 + width);
    EXPECT_EQ(pen.v, 25);
    FontInfo info;
    GetFontInfo(&info);
    bool inked = false, bluish = false;
    for (SInt16 v = 0; v < 40; ++v)
        for (SInt16 h = 0; h < 200; ++h) {
            if (world.At(h, v) == kWhitePixel) continue;
            inked = true;
            // One pixel of slack on each side allows for softened edges and side bearings.
            EXPECT_GE(h, 10 - 1);
            EXPECT_LE(h, 10 + width + 1);
            EXPECT_GE(v, 25 - info.ascent - 1);
            EXPECT_LE(v, 25 + info.descent + 1);
            // Edge pixels may blend with the white, so one pixel of the pure colour is enough.
            if (world.At(h, v) == PixelOf(kBlueRGB)) bluish = true;
        }
    EXPECT_TRUE(inked);
    EXPECT_TRUE(bluish);
}

TEST_F(PortTextTest, TextKeepsToTheClipAndTheHiddenPen) {
    // The sides run top, left, bottom, right, so columns 0 to 19 stay open and text starting at 10
    // is cut partway.
    Rect clip = {0, 0, 40, 20};
    ClipRect(&clip);
    MoveTo(10, 25);
    DrawString(P(Pascal("WWWWWWWW")));
    bool inside = false;
    for (SInt16 v = 0; v < 40; ++v)
        for (SInt16 h = 0; h < 200; ++h) {
            if (h >= 20) {
                ASSERT_EQ(world.At(h, v), kWhitePixel) << h << "," << v;
            }
            inside = inside || world.At(h, v) != kWhitePixel;
        }
    EXPECT_TRUE(inside);
    HidePen();
    // The clip is opened wide again, so that only the hidden pen can hold the text back.
    Rect all = {-32768, -32768, 32767, 32767};
    ClipRect(&all);
    Point before;
    GetPen(&before);
    DrawString(P(Pascal("WWWW")));
    ShowPen();
    Point after;
    GetPen(&after);
    // Hiding the pen stops the ink but not the movement.
    EXPECT_EQ(after.h, before.h + StringWidth(P(Pascal("WWWW"))));
    for (SInt16 h = 20; h < 200; ++h)
        ASSERT_EQ(world.At(h, 25), kWhitePixel) << h;
}

} // namespace
