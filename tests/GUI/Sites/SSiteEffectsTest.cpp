// Colour sets, monochrome, surfaces, effect codes and bold of sites.

#include "GUI/Sites/SSite.h"

#include "SiteGraphicsTestSupport.h"
#include "SitesTestSupport.h"

#include "Drawlib/ReferenceGraphics.h"
#include "Drawlib/d_colorset.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_graphic_build.h"

#include "Platform/Core/LException.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>

using namespace SitesTest;

namespace {

constexpr UInt16 kOwnFormat = 253; // read unscanned: the graphic's class is 42 (4 surfaces)
constexpr UInt8 kColour = 89;      // above 34: a colour, not a grey

// The length is passed explicitly because a colour of 0 would otherwise end the string; a
// comparison therefore covers all kSiteColorCount entries, including empty ones.
std::string Colors(const UInt8* colors) {
    return std::string(reinterpret_cast<const char*>(colors), kSiteColorCount);
}

// Expected lists come from LoadColorset itself, so a test comparing against this checks which
// class and set number the site picked, not the colour values. Entries the load does not write
// stay 0.
std::string Canned(SInt16 classIndex, UInt16 number) {
    UInt8 colors[kSiteColorCount] = {};
    LoadColorset(colors, UInt16(classIndex), number, nullptr, kNoCustomColorset);
    return Colors(colors);
}

void Fill(UInt8* colors, UInt8 value) {
    std::memset(colors, value, kSiteColorCount);
}

// A square filled with a grey of colour class 3, so only surface 2 of the graphic is in use.
std::vector<UInt8> GreyGraphic() {
    // The block is built in a fixed 512-byte buffer and cut down at the end to the length
    // GraphicClose returns, so the vector's size is the graphic's real size.
    std::vector<UInt8> block(512);
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function that returns a vector.
    EXPECT_EQ(
        GraphicOpen(block.data(), UInt16(block.size()), 0, nullptr, 1, "Grey", 0, 0, 100, 100), 0);
    const APoint square[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}};
    const UInt8 grey[] = {3, 0};
    GraphicItemOpen();
    GraphicPolygon(square, 4, 0);
    EXPECT_EQ(GraphicItemClose(5, 0, grey), 0);
    block.resize(GraphicClose(0, 0));
    return block;
}

// The site refers to its graphic by name only. A test that needs the data must keep a
// WithOneGraphic alive while it uses the site; without one, reading the graphic fails.
HORef<SSite> GraphicSite(UInt16 word) {
    HORef<SSite> site = NewSite(kGraphicSite);
    std::strcpy(site->GetSite().kind.miscGraphicName, "graphic");
    site->SetMiscGraphicCategory(kOwnFormat);
    site->SetMiscGraphicColor(word);
    return site;
}

// Monochrome and back: only a graphic's colour word changes; ClearMonochrome changes nothing.
struct MonochromeCase {
    const char* name;
    UInt16 kind;
    UInt16 word;      // graphic colour word before
    bool colourful;   // one surface holds a colour
    bool monoBefore;  // IsMonochrome before
    UInt16 wordAfter; // graphic colour word after SetMonochrome
    bool monoAfter;   // IsMonochrome after
};

class MonochromeAndBack : public testing::TestWithParam<MonochromeCase> {};

TEST_P(MonochromeAndBack, ChangesOnlyWhatTheKindAllows) {
    const MonochromeCase& c = GetParam();
    // Declared before the site, so it is destroyed after it and the graphic can be found for the
    // site's whole life.
    WithOneGraphic graphic(reference_graphics::ColouredGraphic());
    HORef<SSite> site = c.kind == kGraphicSite ? GraphicSite(c.word) : NewSite(c.kind);
    // The two lists get different greys, 3 and 5, so that a copy from one into the other would
    // show in the comparisons below.
    Fill(site->GetColorSetColors(), 3);
    Fill(site->GetMonoSetColors(), 5);
    // Applied after the fill, which would overwrite it. In the group case the colour is present
    // and the site still counts as monochrome.
    if (c.colourful) site->SetColor(2, kColour);
    // A nonzero marker: a graphic has it reset to 0 by SetMonochrome, while the other kinds must
    // still hold 7.
    site->GetSite().miscGraphicMonoColor = 7;
    const std::string colors = Colors(site->GetColorSetColors());
    const std::string mono = Colors(site->GetMonoSetColors());

    EXPECT_EQ(site->IsMonochrome(), c.monoBefore);
    site->SetMonochrome();
    EXPECT_EQ(site->MiscGraphicColor(), c.wordAfter);
    EXPECT_EQ(site->GetSite().miscGraphicMonoColor, c.kind == kGraphicSite ? 0 : 7);
    // The lists are loaded with set 24 from themselves, which plain variation 0 leaves as is.
    EXPECT_EQ(Colors(site->GetColorSetColors()), colors);
    EXPECT_EQ(Colors(site->GetMonoSetColors()), mono);
    // For a graphic the word is now 0x8000, so the answer comes from the site's own list: all 3s
    // give true, while the 89 in entry 2 keeps it false even after SetMonochrome.
    EXPECT_EQ(site->IsMonochrome(), c.monoAfter);
    site->ClearMonochrome();
    EXPECT_EQ(site->MiscGraphicColor(), c.wordAfter);
    EXPECT_EQ(Colors(site->GetColorSetColors()), colors);
    EXPECT_EQ(site->IsMonochrome(), c.monoAfter);
}

// All graphic cases end at 0x8000 whatever they started with: 0x1000 loses its low bit pattern and
// 0xC000 loses 0x4000. The other kinds start and end with 0.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, MonochromeAndBack,
    testing::Values(MonochromeCase{"grey_text", kTextSite, 0, false, true, 0, true},
                    MonochromeCase{"colourful_text", kTextSite, 0, true, false, 0, false},
                    MonochromeCase{"colourful_shape", kShapeSite, 0, true, false, 0, false},
                    MonochromeCase{"colourful_symbol", kSymbolSite, 0, true, false, 0, false},
                    // Its shown set 0 is one of the graphic's monochrome sets.
                    MonochromeCase{"graphic_in_its_own_colours", kGraphicSite, 0x1000, false, true,
                                   0x8000, true},
                    MonochromeCase{"graphic_in_colourful_site_colours", kGraphicSite, 0x8000, true,
                                   false, 0x8000, false},
                    MonochromeCase{"graphic_in_grey_site_colours", kGraphicSite, 0xC000, false,
                                   true, 0x8000, true},
                    MonochromeCase{"group", kGroupSite, 0, true, true, 0, true}),
    DescribedCaseName());

// No WithOneGraphic is installed here, so asking for the graphic's surfaces has to fail. FAIL
// returns from the test instead of throwing, so the handler below sees only what IsMonochrome
// throws.
TEST(MonochromeGraphic, ThatCannotBeReadThrowsTheLibrarysCode) {
    HORef<SSite> site = GraphicSite(0x8000);
    try {
        site->IsMonochrome();
        FAIL() << "no graphic data";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), 13);
    }
}

// The colour word a graphic takes from a colour-set number.
struct GraphicColorSetCase {
    const char* name;
    UInt16 number;
    SInt16 customClass;
    bool bitmap;
    bool defaultBefore;
    UInt16 wordBefore;
    UInt16 word;
    bool defaultAfter;
};

class GraphicColorSets : public testing::TestWithParam<GraphicColorSetCase> {};

TEST_P(GraphicColorSets, SetTheColourWord) {
    const GraphicColorSetCase& c = GetParam();
    WithOneGraphic graphic(reference_graphics::ColouredGraphic());
    HORef<SSite> site = GraphicSite(c.wordBefore);
    if (c.bitmap) site->SetBitmap();
    // Only the cases with false touch the flag; those with true rely on the state a new site
    // already has.
    if (!c.defaultBefore) site->SetNotDefaultColor();
    UInt8 list[kSiteColorCount];
    Fill(list, 6);
    // The list of 6s is handed over in every case, but only the numbers with a custom class other
    // than kNoCustomColorset are custom ones.
    site->SetColorSet(c.number, list, c.customClass, nullptr);
    EXPECT_EQ(site->MiscGraphicColor(), c.word);
    EXPECT_EQ(site->DefaultColor(), c.defaultAfter);
}

// For the canned numbers the expected word is 0x8000, the number itself, and the number's bits 1
// and 2 repeated at 0x2000 and 0x4000. 16 gives 0x8010; 10 (binary 1010) adds 0x2000 for 0xA00A;
// 13 (binary 1101) adds 0x4000 for 0xC00D. A word of 0x1FFF keeps 0x1800, so 16 gives 0x9810,
// unless the site is a bitmap.
INSTANTIATE_TEST_SUITE_P(
    Numbers, GraphicColorSets,
    testing::Values(
        GraphicColorSetCase{"custom_of_class_0_uses_the_default", 0, 0, false, false, 0, 1, true},
        GraphicColorSetCase{"canned", 16, kNoCustomColorset, false, true, 0, 0x8010, false},
        GraphicColorSetCase{"canned_reversed", 10, kNoCustomColorset, false, true, 0, 0xA00A,
                            false},
        GraphicColorSetCase{"canned_lightened_with_background", 13, kNoCustomColorset, false, true,
                            0, 0xC00D, false},
        GraphicColorSetCase{"custom_variation", 2, 5, false, true, 0, 0xA002, false},
        GraphicColorSetCase{"keeps_its_0x1800_bits", 16, kNoCustomColorset, false, true, 0x1FFF,
                            0x9810, false},
        GraphicColorSetCase{"bitmap_takes_the_whole_word", 16, kNoCustomColorset, true, true,
                            0x1FFF, 0x8010, false},
        GraphicColorSetCase{"bitmap_mode_with_the_default", 0xF004, kNoCustomColorset, true, true,
                            0, 0x4001, true},
        // The mode's number already holds the variation bits: nothing carries out of the word.
        GraphicColorSetCase{"bitmap_mode_without_the_default", 0xF002, kNoCustomColorset, true,
                            false, 0, 0xF002, false}),
    DescribedCaseName());

TEST(GraphicColorSet, LoadsTheGraphicsClassWithoutTheBackgroundBit) {
    WithOneGraphic graphic(reference_graphics::ColouredGraphic());
    HORef<SSite> site = GraphicSite(0);
    // Number 17 is 16 with the background bit, bit 0, set. The colours loaded are those of 16, in
    // class 42 because the site's category is kOwnFormat.
    site->SetColorSet(17, nullptr, kNoCustomColorset, graphic.Data());
    EXPECT_EQ(Colors(site->GetColorSetColors()), Canned(42, 16));
    // Without graphic data only the word changes.
    SVexStruct::InstallGraphicLookup(nullptr);
    // 25 becomes 0x8000 + 0x19 in the word, but with no lookup and no data the class is unknown,
    // so the list still holds set 16 from the call above.
    site->SetColorSet(25, nullptr, kNoCustomColorset, nullptr);
    EXPECT_EQ(site->MiscGraphicColor(), 0x8019);
    EXPECT_EQ(Colors(site->GetColorSetColors()), Canned(42, 16));
}

TEST(ColorSet, OfOtherKindsLoadsTheEffectsClass) {
    HORef<SSite> shape = NewSite(kShapeSite);
    // Set explicitly so that the false expected after SetColorSet is a real change.
    shape->SetDefaultColor();
    shape->SetColorSet(16, nullptr, kNoCustomColorset, nullptr);
    EXPECT_EQ(Colors(shape->GetColorSetColors()), Canned(0, 16));
    EXPECT_FALSE(shape->DefaultColor());

    UInt8 custom[kSiteColorCount] = {};
    custom[2] = 9;
    custom[3] = 44;
    // Number 0 with a custom class is the plain custom list: it is stored in the mono list and
    // also shown unchanged.
    shape->SetColorSet(0, custom, 0, nullptr);
    EXPECT_EQ(Colors(shape->GetMonoSetColors()), Colors(custom));
    EXPECT_EQ(Colors(shape->GetColorSetColors()), Colors(custom));
    // A variation works from the stored custom list, whatever list is given.
    UInt8 other[kSiteColorCount] = {};
    // The list passed here is all zeros, while the expected result is variation 4 of the custom
    // list stored by the previous call. The stored list must survive, or later variations would
    // build on an altered one.
    shape->SetColorSet(4, other, 0, nullptr);
    UInt8 lightened[kSiteColorCount];
    LoadColorset(lightened, 0, 4, custom, 0);
    EXPECT_EQ(Colors(shape->GetColorSetColors()), Colors(lightened));
    EXPECT_EQ(Colors(shape->GetMonoSetColors()), Colors(custom));
}

TEST(SymbolColors, AreTheSecondDefaultColouringOfSymbolsOnly) {
    HORef<SSite> symbol = NewSite(kSymbolSite);
    HORef<SSite> shape = NewSite(kShapeSite);
    Fill(symbol->GetColorSetColors(), 7);
    Fill(shape->GetColorSetColors(), 7);
    symbol->SetSymbolColors();
    shape->SetSymbolColors();
    // Symbols load canned set 112 of class 0; the shape keeps its 7s because the call does nothing
    // for other kinds.
    EXPECT_EQ(Colors(symbol->GetColorSetColors()), Canned(0, 112));
    EXPECT_EQ(Colors(shape->GetColorSetColors()), std::string(kSiteColorCount, 7));
}

struct PreviewCase {
    const char* name;
    std::vector<std::pair<int, UInt8>> colors; // the others are 0
    bool filled;
};

class PreviewColors : public testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewColors, FillOnlyAnEmptyList) {
    const PreviewCase& c = GetParam();
    HORef<SSite> site = NewSite(kTextSite);
    Fill(site->GetColorSetColors(), 0);
    for (const auto& [i, color] : c.colors)
        site->SetColor(i, color);
    // Taken before the call, so the cases that are not filled compare against an untouched list.
    std::string expected = Colors(site->GetColorSetColors());
    // Filling writes 4 to entries 16 and 3 only. A white background of 1 in entry 16 is replaced,
    // while a 9 in entry 20 stays.
    if (c.filled) expected[16] = expected[3] = 4;
    site->UsePreviewColors();
    EXPECT_EQ(Colors(site->GetColorSetColors()), expected);
}

// Entries 2 and 16 decide which range is searched for a colour. With {2, 1} and {3, 1} the search
// covers 4 to 22, finds nothing and fills; a search of 1 to 15 would have stopped at entry 3. With
// {16, 7} the wider search finds entry 16 itself, so nothing is filled.
INSTANTIATE_TEST_SUITE_P(
    Lists, PreviewColors,
    testing::Values(PreviewCase{"all_empty", {}, true},
                    PreviewCase{"white_background_and_nothing_else", {{16, 1}}, true},
                    PreviewCase{"a_colour_among_1_to_15", {{16, 1}, {5, 7}}, false},
                    PreviewCase{"entries_past_15_are_not_looked_at", {{16, 1}, {20, 9}}, true},
                    PreviewCase{"entry_2_white_looks_at_4_to_22", {{2, 1}, {3, 1}}, true},
                    PreviewCase{"a_colour_among_4_to_22", {{2, 1}, {22, 9}}, false},
                    PreviewCase{"entry_16_coloured_looks_at_4_to_22", {{16, 7}}, false},
                    PreviewCase{"entry_2_coloured", {{2, 5}}, false}),
    DescribedCaseName());

TEST(Surfaces, OfAGraphicAreActiveWhenItsColoursUseThem) {
    WithOneGraphic graphic(GreyGraphic());
    HORef<SSite> site = GraphicSite(0x8000);
    EXPECT_FALSE(site->IsSurfaceActive(0, nullptr));
    // The grey's colour class 3 corresponds to surface 2: surface n is tested with bit n + 1.
    // Without data the site looks the graphic up by name, and must give the same answer as with
    // the block passed in.
    EXPECT_TRUE(site->IsSurfaceActive(2, nullptr));
    EXPECT_TRUE(site->IsSurfaceActive(2, graphic.Data()));
    EXPECT_FALSE(site->IsSurfaceActive(31, nullptr)); // bit 32 does not exist
    EXPECT_FALSE(site->IsSurfaceActive(0xFFFF, nullptr));
    site->SetMiscGraphicColor(1); // a colour set the graphic does not have
    EXPECT_FALSE(site->IsSurfaceActive(2, nullptr));
    // When no surface is active the search falls back to 0 instead of failing. Word 0, the
    // graphic's own first set, then finds surface 2.
    EXPECT_EQ(site->FirstForegroundSurface(nullptr), 0);
    site->SetMiscGraphicColor(0);
    EXPECT_EQ(site->FirstForegroundSurface(nullptr), 2);
    // For kinds other than graphics no colour data is consulted, so even 0xFFFF counts as active.
    EXPECT_TRUE(NewSite(kShapeSite)->IsSurfaceActive(0xFFFF, nullptr));
}

TEST(Surfaces, TheFirstForegroundOneFollowsTheColourSetNumber) {
    HORef<SSite> shape = NewSite(kShapeSite);
    shape->SetColorSet(16, nullptr, kNoCustomColorset, nullptr);
    EXPECT_EQ(shape->FirstForegroundSurface(nullptr), 2); // an even number: past the background
    shape->SetColorSet(17, nullptr, kNoCustomColorset, nullptr);
    EXPECT_EQ(shape->FirstForegroundSurface(nullptr), 0);
    // The set number is still 17, which gave 0 just before, so the gradient takes precedence over
    // the number.
    shape->SetGradientStyle(kLinearGradientFill);
    EXPECT_EQ(shape->FirstForegroundSurface(nullptr), SSite::sFirstGradientLayer);
}

TEST(Surfaces, TheCurrentOneIsChosenOnce) {
    HORef<SSite> shape = NewSite(kShapeSite);
    shape->SetColorSet(16, nullptr, kNoCustomColorset, nullptr);
    // 0x7FFF marks a surface not yet chosen. The getter picks the first foreground surface, 2 for
    // set 16, and writes it back, so the field has to be read before and after the getter to show
    // the store.
    EXPECT_EQ(shape->GetSite().currentSurface, 0x7FFF);
    EXPECT_EQ(shape->GetCurrentSurface(), 2);
    EXPECT_EQ(shape->GetSite().currentSurface, 2);
    shape->SetCurrentSurface(5);
    EXPECT_EQ(shape->GetCurrentSurface(), 5);
}

constexpr UInt16 kThreeSurfaces = 0;  // effect class 0
constexpr UInt16 kFiveSurfaces = 100; // effect class 4

TEST(EffectCode, ACustomListGainsColoursForTheAddedSurfaces) {
    // The tests below depend on growing from 3 to 5 surfaces and back, so a different count stops
    // this one at once.
    ASSERT_EQ(ColorsetSurfaceCount(CannedEffectClass(kThreeSurfaces)), 3);
    ASSERT_EQ(ColorsetSurfaceCount(CannedEffectClass(kFiveSurfaces)), 5);
    HORef<SSite> site = NewSite(kTextSite);
    Fill(site->GetColorSetColors(), 0);
    site->SetColor(2, 9);
    site->SetColor(4, 44); // beyond the old class's surfaces: kept as it is
    UInt8 colors[kSiteColorCount] = {};
    SInt16 customClass = kNoCustomColorset;
    // Surfaces 3 and 4 are the added ones. Entry 3 is empty and receives 5, entry 4 already holds
    // 44 and keeps it, and the empty entry 0 is not an added surface, so it stays 0. The class
    // reported for the custom list is 0, that of the old effect, not 4.
    site->ChangeEffectCode(kFiveSurfaces, colors, customClass);
    EXPECT_EQ(site->EffectCode(), kFiveSurfaces);
    EXPECT_EQ(customClass, 0);
    EXPECT_EQ(site->Color(2), 9);
    EXPECT_EQ(site->Color(3), 5);
    EXPECT_EQ(site->Color(4), 44);
    EXPECT_EQ(site->Color(0), 0);
}

TEST(EffectCode, ACannedSetIsLoadedForTheNewClass) {
    HORef<SSite> site = NewSite(kTextSite);
    site->SetEffectCode(kFiveSurfaces);
    site->SetColorSet(16, nullptr, kNoCustomColorset, nullptr);
    // Surface 4 is valid among five surfaces but not among the three of the new class, which
    // forces a new choice.
    site->SetCurrentSurface(4);
    UInt8 colors[kSiteColorCount] = {};
    SInt16 customClass = kNoCustomColorset;
    site->ChangeEffectCode(kThreeSurfaces, colors, customClass);
    const std::string expected = Canned(0, 16);
    EXPECT_EQ(Colors(site->GetColorSetColors()), expected);
    // The current surface is past the new count: the last coloured one below it.
    const UInt16 last = expected[2] != 0 ? 2 : expected[1] != 0 ? 1 : 0;
    // The expected surface follows from the loaded list: 2 if it has a colour, else 1, else 0.
    EXPECT_EQ(site->GetCurrentSurface(), last);
}

TEST(EffectCode, OfNoKnownClassIsRefusedAndChangesNothing) {
    HORef<SSite> site = NewSite(kTextSite);
    const std::string before = Colors(site->GetColorSetColors());
    UInt8 colors[kSiteColorCount] = {};
    SInt16 customClass = kNoCustomColorset;
    // The class is checked before anything is stored: after the exception both the code and the
    // colours are as before.
    EXPECT_THROW(site->ChangeEffectCode(0x0400, colors, customClass), LException);
    EXPECT_EQ(site->EffectCode(), 0);
    EXPECT_EQ(Colors(site->GetColorSetColors()), before);
}

TEST(EffectModifier, IsToggledAfterNamingTheColours) {
    HORef<SSite> site = NewSite(kShapeSite);
    site->SetColorSet(16, nullptr, kNoCustomColorset, nullptr);
    UInt8 colors[kSiteColorCount] = {};
    // Starts at 0 rather than kNoCustomColorset so that an overwrite by the canned case would be
    // seen.
    SInt16 customClass = 0;
    site->ToggleEffectModifier(0x0010, colors, customClass);
    EXPECT_EQ(site->GetSite().modifier, 0x0010);
    EXPECT_EQ(customClass, 0); // a canned set leaves the custom class alone
    // Changing the list by hand means it no longer matches a canned set, so the second toggle
    // reports custom class 0 and copies the site's list to the caller. The same bit toggled twice
    // leaves the modifier at 0.
    Fill(site->GetColorSetColors(), 0);
    site->SetColor(2, 9);
    customClass = kNoCustomColorset;
    site->ToggleEffectModifier(0x0010, colors, customClass);
    EXPECT_EQ(site->GetSite().modifier, 0);
    EXPECT_EQ(customClass, 0);
    EXPECT_EQ(Colors(colors), Colors(site->GetColorSetColors()));
}

TEST(Bold, IsTheTwoOutlineBitsWithAPairOfEqualColours) {
    HORef<SSite> site = NewSite(kTextSite);
    Fill(site->GetColorSetColors(), 0);
    site->SetColor(2, 44);
    EXPECT_FALSE(site->Bold());
    // For text the pair is entries 2 and 3: turning bold on copies 44 into entry 3 and sets both
    // 0x04 and 0x08. Clearing either the bits or the match ends bold.
    site->SetBold(true);
    EXPECT_TRUE(site->Bold());
    EXPECT_EQ(site->Color(3), 44);
    EXPECT_EQ(site->GetSite().modifier & 0x0C, 0x0C);
    site->ClearModifier(0x08);
    EXPECT_FALSE(site->Bold());
    // Restores the bit cleared above, so that SetBold(false) starts from a bold site; it then
    // empties entry 3 and clears both bits.
    site->SetModifier(0x08);
    site->SetBold(false);
    EXPECT_FALSE(site->Bold());
    EXPECT_EQ(site->Color(3), 0);
    EXPECT_EQ(site->GetSite().modifier & 0x0C, 0);
    // An empty first colour is never bold.
    site->SetColor(2, 0);
    // Entries 2 and 3 are now both 0, equal, with both bits set, so only the check for an empty
    // colour makes the result false.
    site->SetModifier(0x0C);
    EXPECT_FALSE(site->Bold());
}

TEST(Bold, OfAGraphicsCustomClassUsesTheFirstPair) {
    WithOneGraphic graphic(GreyGraphic());
    HORef<SSite> site = GraphicSite(0x8000);
    site->SetNotDefaultColor();
    // Replaces the category GraphicSite set, and with it the class that decides which entries form
    // the pair.
    site->SetMiscGraphicCategory(0); // scanned: class 41
    Fill(site->GetColorSetColors(), 0);
    // Entries 0 and 2 differ so the pair in use is visible: 50 is copied to entry 1, and entry 3
    // stays 0 instead of taking 60.
    site->SetColor(0, 50);
    site->SetColor(2, 60);
    site->SetBold(true);
    EXPECT_EQ(site->Color(1), 50);
    EXPECT_EQ(site->Color(3), 0);
    EXPECT_TRUE(site->Bold());
}

} // namespace
