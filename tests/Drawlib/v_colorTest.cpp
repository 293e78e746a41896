/*
 * Checks how colours are chosen, classified, turned to grey and converted for output. The tests of
 * default colours compare whole colour lists with reference lists that Canned loads by class and
 * number. Those that need a vector graphic build one in memory with TwoSetGraphic and hold it in a
 * GraphicHandle while the calls read it. The later tests stand alone and check the palette order,
 * the nearest colour in a table and the foundry character codes against fixed values.
 */
#include "Drawlib/v_color.h"

#include "Drawlib/ColoringTestSupport.h"
#include "Drawlib/VexGraphicTestSupport.h"
#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colorset.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_mac2foundry.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The string is built with an explicit length, so zero entries inside the list are kept and
// compared like the others. The list starts as zeros, which is what an entry that the load does
// not write would show.
std::string Canned(SInt16 classIndex, UInt16 number) {
    UInt8 colors[kColorListSize] = {};
    LoadColorset(colors, UInt16(classIndex), number, nullptr, kNoCustomColorset);
    return std::string(reinterpret_cast<char*>(colors), kColorListSize);
}

std::string Defaults(SInt16 objectClass, UInt8 flag, UInt16* word) {
    UInt8 colors[kColorListSize] = {};
    VextypeSetDefaultColor(colors, word, objectClass, nullptr, 0, nullptr, flag);
    return std::string(reinterpret_cast<char*>(colors), kColorListSize);
}

TEST(DefaultColors, OfEachObjectClassWithoutGraphicData) {
    // The value is a marker: the same variable goes through all the calls below and must come out
    // unchanged. The call for object class 3 stands last, because theResult is read right after
    // it.
    UInt16 word = 0x1234;
    EXPECT_EQ(Defaults(0, 0, &word), Canned(0, 40));
    EXPECT_EQ(Defaults(2, 1, &word), Canned(0, 16));
    EXPECT_EQ(Defaults(2, 0, &word), Canned(0, 80));
    EXPECT_EQ(Defaults(1, 1, &word), Canned(0, 24));
    EXPECT_EQ(Defaults(1, 0, &word), Canned(0, 112));
    EXPECT_EQ(Defaults(3, 0, &word), Canned(41, 24));
    EXPECT_EQ(theResult, 13); // the graphic's data could not be read
    EXPECT_EQ(word, 0x1234);  // and the colouring word is not handed out
}

TEST(ColorClasses, OfEffectsAndGraphics) {
    UInt16 classIndex = 0;
    EXPECT_EQ(VextypeGetClass(&classIndex, 0x7006, 0, nullptr, 0), 0);
    EXPECT_EQ(classIndex, 10);
    VextypeGetClass(&classIndex, 0x7006, 3, nullptr, 230);
    // The class index is unsigned here, so -9 is compared as 65527. The effect code is the same
    // 0x7006 that gave class 10 for object class 0; for object class 3 the format 230 gives
    // another class.
    EXPECT_EQ(classIndex, UInt16(-9));
    VextypeGetClass(&classIndex, 0x9000, 1, nullptr, 0);
    EXPECT_EQ(classIndex, 0xFFFF);
    EXPECT_EQ(VextypeSizeColorset(0), ColorsetSurfaceCount(0));
}

TEST(ColorSets, IdentifyAndLoad) {
    UInt8 colors[kColorListSize] = {};
    VextypeLoadColorset(colors, 0, 40, nullptr, kNoCustomColorset);
    UInt8 custom[kColorListSize] = {};
    SInt16 customClass = kNoCustomColorset;
    // A class of -32768 identifies nothing, although the same list is found in class 0 by the next
    // call.
    EXPECT_EQ(VextypeIdentifyColorset(colors, SInt16(0x8000), custom, &customClass), -1);
    EXPECT_GE(VextypeIdentifyColorset(colors, 0, custom, &customClass), 8);
}

TEST(OutputColors, ScreenOrPrinterByOutputType) {
    // The types do not split at one limit: 8 and 9 go with the screen although 7 and 10 on either
    // side of them go with the printer.
    for (VexoutType type : {0, 5, 8, 9})
        EXPECT_EQ(VextypeCOLORREF(40, type), VexcolorScreenRGB(40));
    for (VexoutType type : {6, 7, 10})
        EXPECT_EQ(VextypeCOLORREF(40, type), VexcolorPrinterRGB(40));
}

using namespace vex_graphics;

// A graphic of the library's own format in a handle, freed at the end of the scope.
class GraphicHandle {
public:
    explicit GraphicHandle(const std::vector<UInt8>& bytes) : h_(NewHandle(Size(bytes.size()))) {
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h_));
    }
    ~GraphicHandle() { DisposeHandle(h_); }
    // The conversion only lends the handle. The destructor disposes of it, so code that receives
    // it must not free it or use it after this object's scope.
    operator Handle() const { return h_; }

private:
    Handle h_;
};

// Greys only (classes 0, 1, 17) or a colour of class 5, in two sets; the second count as given.
std::vector<UInt8> TwoSetGraphic(UInt8 color, UInt8 secondCount, UInt16 width = 100) {
    std::vector<UInt8> bytes = GraphicWriter(width, 100, {"a", "b"})
                                   .Item(3, 1, {color, 17, color, 17}, Box(0, 0, 0x8000, 0x8000))
                                   .Bytes();
    // The second count is patched into the finished bytes. In the cases below, 1 leaves sets to
    // choose from and 2 means one set for each colour.
    bytes[9] = secondCount;
    return bytes;
}

TEST(DefaultColors, OfVectorGraphicsAndSymbols) {
    struct Case {
        const char* what;
        SInt16 objectClass;
        std::vector<UInt8> bytes;
        UInt16 format;
        const char* name;
        UInt8 flag;
        SInt16 loadedClass;
        UInt16 number;
        UInt16 word;
    };
    // For a graphic the item's colour picks the set: 5 loads number 24 of class 41, the grey 17
    // loads number 40 of class 42. The word becomes 1 when there are sets to choose and 0x8000
    // otherwise; with the flag, a grey graphic gets 0x8000 even with a count of 1. Symbols load
    // from class 0 and leave the word alone. One 900 wide and 100 high gets number 112 despite the
    // flag.
    const std::vector<Case> cases = {
        {"coloured graphic, sets to choose", 3, TwoSetGraphic(5, 1), 3, "x", 0, 41, 24, 1},
        {"coloured graphic, one set each", 3, TwoSetGraphic(5, 2), 3, "x", 0, 41, 24, 0x8000},
        {"grey graphic, one set each", 3, TwoSetGraphic(17, 2), 3, "x", 0, 42, 40, 0x8000},
        {"grey graphic, flag", 3, TwoSetGraphic(17, 1), 3, "x", 1, 42, 40, 0x8000},
        {"symbol", 1, TwoSetGraphic(5, 2), 3, "x", 1, 0, 24, 0xEEEE},
        {"thin symbol", 1, TwoSetGraphic(5, 2, 900), 3, "x", 1, 0, 112, 0xEEEE},
        {"symbol without flag", 1, TwoSetGraphic(5, 2), 3, "x", 0, 0, 112, 0xEEEE},
    };
    for (const Case& c : cases) {
        GraphicHandle graphic(c.bytes);
        UInt8 colors[kColorListSize];
        // Canned starts from zeros and this list from 0xAA, so an entry that the call fails to
        // write makes the two differ.
        std::fill(std::begin(colors), std::end(colors), 0xAA);
        UInt16 word = 0xEEEE;
        EXPECT_EQ(
            VextypeSetDefaultColor(colors, &word, c.objectClass, graphic, c.format, c.name, c.flag),
            0)
            << c.what;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(colors), kColorListSize),
                  Canned(c.loadedClass, c.number))
            << c.what;
        EXPECT_EQ(word, c.word) << c.what;
    }
}

TEST(DefaultColors, OfTheTwoGradientGraphics) {
    GraphicHandle graphic(TwoSetGraphic(5, 2));
    // The name alone makes the difference: the same graphic under the name "x" loads number 24 of
    // class 41 in the test above.
    for (const char* name : {"Sphere", "Radial"}) {
        UInt8 colors[kColorListSize] = {};
        UInt16 word = 0;
        VextypeSetDefaultColor(colors, &word, 3, graphic, 3, name, 0);
        EXPECT_EQ(colors[0], 0x36) << name;
        EXPECT_EQ(colors[16], 0x33) << name;
        EXPECT_EQ(colors[17], 0) << name; // class -8 loads nothing over them
        EXPECT_EQ(word, 0x8000) << name;  // one set for each colour: drawn as given
    }
}

TEST(Polychrome, OfEachObjectClass) {
    struct Case {
        const char* what;
        SInt16 objectClass;
        UInt8 color;    // every colour of the set
        UInt16 word;    // the colouring word before
        SInt16 verdict; // without fix
        UInt16 fixedWord;
        UInt8 fixedColor;
    };
    const UInt8 grey = UInt8(MonochromizeVexcolor(40));
    // A verdict of 2 means colour was found and 1 means greys only. The fix turns the colours of
    // text and symbols grey at once. A coloured graphic first has only its word changed, from
    // 0x0801 to 0x8800: the top bit is set, the low count dropped and 0x0800 kept. Once the top
    // bit is set, the fix changes its colours instead.
    const Case cases[] = {
        {"coloured text", 0, 40, 0, 2, 0, grey},
        {"grey text", 0, 17, 0, 1, 0, 17},
        {"grey shape", 2, 10, 0, 1, 0, 10},
        {"coloured symbol", 1, 40, 0, 2, 0, grey},
        {"grey symbol", 1, 17, 0, 1, 0, 17},
        {"coloured graphic", 3, 40, 0x0801, 2, 0x8800, 40},
        {"graphic drawn in greys", 3, 40, 0x8000, 2, 0x8000, grey},
        {"grey-drawn graphic, grey set", 3, 17, 0x8000, 1, 0x8000, 17},
    };
    GraphicHandle graphic(TwoSetGraphic(5, 1));
    for (const Case& c : cases) {
        // Both runs start from fresh colours and a fresh word. The verdict must be the same in
        // each, so it describes the colours as they were before the fix.
        for (UInt8 fix : {0, 1}) {
            UInt8 colors[kColorListSize];
            std::fill(std::begin(colors), std::end(colors), c.color);
            UInt16 word = c.word;
            // No case expects -7, so a verdict that is never written fails the check.
            SInt16 verdict = -7;
            EXPECT_EQ(
                VextypeTestPolychrome(&verdict, c.objectClass, colors, &word, graphic, 3, fix), 0);
            EXPECT_EQ(verdict, c.verdict) << c.what << " fix " << int(fix);
            EXPECT_EQ(word, fix ? c.fixedWord : c.word) << c.what;
            // The whole list was filled with one colour, so an entry this far along shows that the
            // fix does not stop at the first few.
            EXPECT_EQ(colors[22], fix ? c.fixedColor : c.color) << c.what;
        }
    }
    // A bitmap class of its own colours is left as it is; its set count in the word is spent one
    // by one.
    UInt8 colors[kColorListSize] = {};
    UInt16 word = 0x0002;
    SInt16 verdict = 0;
    VextypeTestPolychrome(&verdict, 3, colors, &word, nullptr, 230, 1);
    EXPECT_EQ(verdict, 2);
    EXPECT_EQ(word, 0x0001);
    // With a word of 0 there is no count left to spend, so the verdict depends on the graphic's
    // data, and the handle is null.
    word = 0;
    VextypeTestPolychrome(&verdict, 3, colors, &word, nullptr, 230, 1);
    EXPECT_EQ(verdict, 0); // its data cannot be read here
}

class LogicalPalette : public ColoringTest {};

TEST_F(LogicalPalette, HoldsThePaletteInDisplayOrder) {
    LogPalette palette{};
    EXPECT_EQ(VextypeLOGPALETTE(&palette, 0), 237);
    EXPECT_EQ(palette.version, 0x0300);
    EXPECT_EQ(palette.count, 237);
    // The first run steps through 0x32 to 0x8C by 0x12, then white to black, and so on.
    const std::pair<int, SInt16> order[] = {{0, 0x32},  {5, 0x8C},  {6, 0x01},
                                            {22, 0x11}, {23, 0x8F}, {236, 0xFE}};
    // The entries checked are the ends of the first two runs, the start of the third and the last
    // one. From 0x32 to 0x8C by 0x12 makes six colours, entries 0 to 5; 0x01 to 0x11 makes
    // seventeen, entries 6 to 22. Entry 236 is the last of 237.
    for (const auto& [entry, color] : order) {
        const RGBColor rgb = GetDrawLibColor(color);
        // The colour components have 16 bits and the palette's have 8, so the high byte is
        // compared: 65535 becomes 255.
        EXPECT_EQ(palette.entries[entry].red, rgb.red >> 8) << entry;
        EXPECT_EQ(palette.entries[entry].green, rgb.green >> 8) << entry;
        EXPECT_EQ(palette.entries[entry].blue, rgb.blue >> 8) << entry;
        EXPECT_EQ(palette.entries[entry].flags, 0) << entry;
    }
}

TEST(NearestTableColor, TakesTheLargestComponentDifferenceAndStopsBelow500) {
    struct Case {
        const char* what;
        std::vector<RGBColor> table;
        RGBColor color;
        SInt16 index;
    };
    // The distance is the largest of the three component differences. {300, 300, 300} is 300 from
    // black and beats 450, though its sum of 900 would lose. A distance of 499 ends the search
    // even with an exact match next, while 500 lets it go on. Equal distances keep the earlier
    // entry. An empty table also gives 0, so that result alone does not prove a match.
    const std::vector<Case> cases = {
        {"black and white", {{0, 0, 0}, {65535, 65535, 65535}}, {65535, 65535, 65535}, 1},
        {"a later entry nearer", {{1000, 0, 0}, {0, 0, 700}, {0, 600, 0}}, {0, 0, 0}, 2},
        {"largest, not summed", {{300, 300, 300}, {0, 0, 450}}, {0, 0, 0}, 0},
        {"the first below 500 ends it", {{0, 0, 499}, {0, 0, 0}}, {0, 0, 0}, 0},
        {"500 does not", {{0, 0, 500}, {0, 0, 0}}, {0, 0, 0}, 1},
        {"the first of equals", {{900, 0, 0}, {0, 900, 0}}, {0, 0, 0}, 0},
        {"empty", {}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchRGB2Table(c.table.data(), SInt16(c.table.size()), c.color), c.index)
            << c.what;
}

TEST(FoundryCodes, OfMacRomanCharacters) {
    // From 32 to 126 the codes here are the character less 32, so 65 gives 33. Above that they
    // follow no such rule, and characters below 32 or above 255 give 0.
    const std::pair<UInt16, UInt16> codes[] = {{32, 0},    {65, 33},   {126, 94},  {127, 246},
                                               {128, 99},  {202, 0},   {232, 113}, {239, 138},
                                               {252, 257}, {255, 253}, {31, 0},    {256, 0}};
    for (const auto& [character, code] : codes)
        EXPECT_EQ(Mac2Foundry(character), code) << character;
    UInt8 text[] = {'A', 252, 202, 0xE8, 'z'};
    // The text is converted in place and by length, since 0 is an ordinary result and cannot mark
    // the end.
    Mac2FoundryString(text, 5);
    // 257 does not fit a byte: the character is stored as one the foundry lacks.
    EXPECT_EQ(std::vector<UInt8>(std::begin(text), std::end(text)),
              (std::vector<UInt8>{33, 0, 0, 113, 90}));
}

} // namespace
