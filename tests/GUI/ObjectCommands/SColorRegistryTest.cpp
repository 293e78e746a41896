/*
 * Tests the colour registry over the application's own maps and over small maps and menus built in
 * memory. The registry loads four maps when it is made and puts them at the service of the drawing
 * library, which looks colours up through it until it is destroyed. The tests cover the contents
 * of those maps, their saving and reading, the refusal of damaged ones, and the link between menu
 * items and colour sets. The rest covers the names of swatches and surfaces, which come from
 * string lists by effect class and surface number. Resources must be in place before a registry is
 * made, as its constructor throws without its maps.
 */
#include "GUI/ObjectCommands/SColorRegistry.h"

#include "Drawlib/d_classes.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/d_colorset.h"
#include "Drawlib/v_canned.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LCommander.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace AppTestSupport;

constexpr SInt16 kColorMenu = 140;

// The registry over the application's own maps.
class SColorRegistryTest : public ::testing::Test {
protected:
    // The maps are read in the registry's constructor, so the resources have to be open before
    // emplace.
    void SetUp() override {
        OpenApplicationResources();
        mRegistry.emplace(kColorMenu);
    }
    // The registry goes first, while the resources its maps came from are still open.
    void TearDown() override {
        mRegistry.reset();
        MacResources::CloseAll();
    }
    // An optional lets a test end the registry early and then see how the library behaves without
    // one.
    std::optional<SColorRegistry> mRegistry;
};

TEST_F(SColorRegistryTest, TheMapsOfTheApplicationFollowTheirRules) {
    EXPECT_EQ(SColorRegistry::Registry(), &*mRegistry);
    ASSERT_EQ(mRegistry->GetSwatchCount(), 252);
    for (UInt32 color = 0; color < 256; ++color) {
        const RGBColor rgb = GetDrawLibColor(SInt16(color));
        // Each component is cut to 0 to 15 before the three are averaged, and the average is taken
        // from 16. White gives 16 - 45 / 3 = 1 and black 16, so the darker the colour, the higher
        // the level.
        const UInt32 level = 16 - (rgb.red / 4096 + rgb.green / 4096 + rgb.blue / 4096) / 3;
        EXPECT_EQ(SColorRegistry::MonoLevel(rgb), level) << color;
        EXPECT_EQ(mRegistry->MonoColor(color), level) << color;
        // The stored invert map has to agree with the table that the drawing library itself holds.
        EXPECT_EQ(mRegistry->InvertColor(color), Invert_Colorset_Data[color]) << color;
        // Lightening never darkens.
        const RGBColor light = GetDrawLibColor(SInt16(mRegistry->LightenColor(color)));
        // Colours 0 and 255 are exempt from the rule. For the others the sum may fall by up to 3 *
        // 4096, one palette step in each component.
        if (color != 0 && color != 255) {
            EXPECT_GE(light.red + light.green + light.blue + 3 * 4096,
                      rgb.red + rgb.green + rgb.blue)
                << color;
        }
    }
    // The swatches skip the repeated quarter greys.
    EXPECT_EQ(mRegistry->ColorCodeToSwatchIndex(23), 24u);
    // ColorCodeToSwatchIndex takes a position among the 252 swatches and gives the colour shown
    // there; SwatchIndexToColorCode goes the other way. Position 23 shows colour 24 because colour
    // 23 is skipped. Colour 27 has no swatch and gives 0, colour 254 sits at the last position,
    // 251, and position 252 is past the end and gives 0.
    EXPECT_EQ(mRegistry->SwatchIndexToColorCode(27), 0);
    EXPECT_EQ(mRegistry->SwatchIndexToColorCode(254), 251);
    EXPECT_EQ(mRegistry->ColorCodeToSwatchIndex(252), 0u);
}

// LightenColorCode, InvertColorCode and MonoColorCode get their answers from the registry while it
// lives. They must stay callable after it is gone and then give fixed answers.
TEST_F(SColorRegistryTest, TheDrawingLibraryLooksUpThroughTheRegistryUntilItGoes) {
    EXPECT_EQ(LightenColorCode(5), mRegistry->LightenColor(5));
    EXPECT_EQ(InvertColorCode(40), mRegistry->InvertColor(40));
    // The library asks for a colour code less 35.
    EXPECT_EQ(MonoColorCode(40 - 35), mRegistry->MonoColor(40));
    EXPECT_EQ(MonoColorCode(255 - 35), mRegistry->MonoColor(255));
    // Colour 256 is the first one outside the map. The level 17 for it lies just above 16, the
    // darkest real level, so it cannot be mistaken for one.
    EXPECT_EQ(MonoColorCode(256 - 35), 17);
    EXPECT_EQ(mRegistry->MonoColor(300), 17u);
    EXPECT_EQ(mRegistry->LightenColor(300), 0u);
    // From here on there are no maps: lightening and inverting give 0, and the mono level is 17
    // for a colour that had a level before.
    mRegistry.reset();
    EXPECT_EQ(SColorRegistry::Registry(), nullptr);
    EXPECT_EQ(LightenColorCode(5), 0);
    EXPECT_EQ(InvertColorCode(40), 0);
    EXPECT_EQ(MonoColorCode(5), 17);
}

// Each saved map, read back from the bytes of the file it went into, is the map the registry
// loaded; saving twice replaces the first.
TEST_F(SColorRegistryTest, SavedMapsReadBackAsLoaded) {
    // Filled by the callback when the fork writes itself out, so it can be read back only after
    // the file is closed.
    std::vector<UInt8> written;
    OSErr err = noErr;
    const SInt16 file = MacResources::NewFork(
        3,
        [&written](const std::vector<UInt8>& bytes) {
            written = bytes;
            return noErr;
        },
        &err);
    ASSERT_NE(file, -1);
    // The save methods take no file and write to the current one, which therefore has to be this
    // fork.
    UseResFile(file);
    // The second pass saves over maps that are already there; adding instead of replacing would
    // leave six resources and not the three counted below.
    for (int pass = 0; pass < 2; ++pass) {
        mRegistry->SaveLightenMap();
        mRegistry->SaveInvertMap();
        mRegistry->SaveMonoMap();
    }
    CloseResFile(file);
    ASSERT_EQ(ResError(), noErr);
    // The reopened fork becomes the current file, the only one that Count1Resources and
    // Get1Resource look in.
    ASSERT_NE(MacResources::OpenFork(written, 1, nullptr, &err), -1);
    const struct {
        SInt16 id;
        // Pairs each map's resource ID with the method that looks it up, so one loop can compare
        // the three.
        UInt32 (SColorRegistry::*entry)(UInt32) const;
    } maps[] = {{SColorRegistry::BmCp_LightenMap, &SColorRegistry::LightenColor},
                {SColorRegistry::BmCp_InvertMap, &SColorRegistry::InvertColor},
                {SColorRegistry::BmCp_MonoMap, &SColorRegistry::MonoColor}};
    for (const auto& map : maps) {
        EXPECT_EQ(Count1Resources(SColorRegistry::kMapType), 3);
        Handle saved = Get1Resource(SColorRegistry::kMapType, map.id);
        ASSERT_NE(saved, nullptr) << map.id;
        std::vector<SInt32> entries;
        ASSERT_TRUE(SColorRegistry::ReadMap(reinterpret_cast<const UInt8*>(*saved),
                                            size_t(GetHandleSize(saved)), entries));
        // ReadMap gives back only the entries, so the version is read from the first two bytes of
        // the resource.
        EXPECT_EQ(ReadBE16(reinterpret_cast<const UInt8*>(*saved)), 1) << "version";
        std::vector<SInt32> loaded;
        // The saved map must hold an entry for each of the 256 colours, as the vectors are
        // compared in length as well as in content.
        for (UInt32 color = 0; color < 256; ++color)
            loaded.push_back(SInt32((*mRegistry.*map.entry)(color)));
        EXPECT_EQ(entries, loaded) << map.id;
    }
}

// Half grey gives 32768 / 4096 = 8 for each component and 16 - 24 / 3 = 8. Pure red gives 15 + 0 +
// 0, an average of 5 and so 16 - 5 = 11; the components count equally.
TEST(SColorRegistryMono, GreyLevelOfThePalettesComponents) {
    const struct {
        RGBColor rgb;
        UInt32 level;
    } cases[] = {{{0, 0, 0}, 16},
                 {{65535, 65535, 65535}, 1},
                 {{32768, 32768, 32768}, 8},
                 {{65535, 0, 0}, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(SColorRegistry::MonoLevel(c.rgb), c.level) << c.rgb.red << " " << c.rgb.green;
}

struct MapCase {
    const char* name;
    std::vector<UInt8> bytes;
    bool read;
    // Compared only when the map is read; a refused case leaves it empty.
    std::vector<SInt32> entries;
};

class SColorRegistryMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(SColorRegistryMapTest, ReadsWhatTheCountHoldsAndRefusesTheRest) {
    // The 99 shows what happens to the old contents: a refused map leaves them alone, and a map
    // that is read replaces them, even one with no entries.
    std::vector<SInt32> entries = {99};
    EXPECT_EQ(SColorRegistry::ReadMap(GetParam().bytes.data(), GetParam().bytes.size(), entries),
              GetParam().read);
    EXPECT_EQ(entries, GetParam().read ? GetParam().entries : std::vector<SInt32>{99});
}

// The count is given apart from the entries so that a case can state one that does not match the
// data. Negative versions and counts are written as their 16-bit patterns.
std::vector<UInt8> Map(SInt16 version, SInt16 count, std::vector<UInt16> entries) {
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(version));
    AppendBE16(out, UInt16(count));
    for (UInt16 e : entries)
        AppendBE16(out, e);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Maps, SColorRegistryMapTest,
    ::testing::Values(
        MapCase{"entries widened with their sign", Map(1, 2, {7, 0xFFFF}), true, {7, -1}},
        MapCase{"empty map", Map(2, 0, {}), true, {}},
        MapCase{"version zero", Map(0, 1, {7}), false, {}},
        MapCase{"negative version", Map(-1, 1, {7}), false, {}},
        MapCase{"count past the data", Map(1, 3, {1, 2}), false, {}},
        MapCase{"negative count", Map(1, -1, {}), false, {}},
        MapCase{"count above 256", Map(1, 257, std::vector<UInt16>(257, 1)), false, {}},
        MapCase{"no header", {0, 1}, false, {}}),
    DescribedCaseName());

class SColorRegistryMenuTest : public AppTest {};

// A constructor that throws must leave no trace: neither the shared registry pointer nor the
// library's maps may be set afterwards. A missing map gives resNotFound and a damaged one gives 7.
TEST_F(SColorRegistryMenuTest, AMissingOrDamagedMapStopsTheRegistry) {
    EXPECT_THROWS_CODE(SColorRegistry registry(kColorMenu), resNotFound);
    EXPECT_EQ(SColorRegistry::Registry(), nullptr);
    for (SInt16 id : {SColorRegistry::BmCp_SwatchMap, SColorRegistry::BmCp_LightenMap,
                      SColorRegistry::BmCp_InvertMap})
        AddBytes("BmCp", id, Map(1, 1, {1}));
    // The version 0 makes this the one map of the four that ReadMap refuses.
    AddBytes("BmCp", SColorRegistry::BmCp_MonoMap, Map(0, 1, {1}));
    EXPECT_THROWS_CODE(SColorRegistry registry(kColorMenu), 7);
    EXPECT_EQ(SColorRegistry::Registry(), nullptr);
    EXPECT_EQ(InstalledColorCodeMaps(), nullptr);
}

TEST_F(SColorRegistryMenuTest, ColourSetsFollowTheTwoFixedItems) {
    // One entry is enough for a map to be accepted, and this test does not look at the colours.
    for (SInt16 id : {SColorRegistry::BmCp_SwatchMap, SColorRegistry::BmCp_LightenMap,
                      SColorRegistry::BmCp_InvertMap, SColorRegistry::BmCp_MonoMap})
        AddBytes("BmCp", id, Map(1, 1, {1}));
    AddBytes("MENU", kColorMenu,
             MenuBytes(kColorMenu, "Color",
                       {{"Sets"}, {"-"}, {"Default"}, {"Set 0"}, {"Set 1"}, {"Set 2"}, {"Set 3"}}));
    AddBytes("MENU", 146,
             MenuBytes(146, "Other", {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"G"}}));
    AddBytes("MBAR", 128, MenuBarBytes({kColorMenu, 146}));
    new LMenuBar(128);
    SColorRegistry registry(kColorMenu);
    // The seven items less the two fixed ones at the top leave five.
    EXPECT_EQ(registry.CountColorsets(), 5);
    auto item = [](SInt16 i) { return LCommander::SyntheticCommandForMenuItem(kColorMenu, i); };
    EXPECT_FALSE(registry.IsColorCommand(item(2)));
    EXPECT_TRUE(registry.IsColorCommand(item(3)));
    // The default item gives 0 just as the item Set 0 does, and after that the number is the item
    // less 4, so item 7 gives 3. Commands that are no colour sets give 0 too, so only
    // IsColorCommand can tell them apart.
    EXPECT_EQ(registry.ColorsetFromCommand(item(3)), 0);
    EXPECT_EQ(registry.ColorsetFromCommand(item(4)), 0);
    EXPECT_EQ(registry.ColorsetFromCommand(item(7)), 3);
    EXPECT_EQ(registry.ColorsetFromCommand(LCommander::SyntheticCommandForMenuItem(146, 7)), 0);
    EXPECT_EQ(registry.ColorsetFromCommand(3630), 0);
    Str255 name;
    // GetColorsetName and CommandFromColorset count from the default item, so 1 is item 4 with the
    // name Set 0. That is one more than the number ColorsetFromCommand gives for the same item.
    registry.GetColorsetName(1, name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Set 0");
    EXPECT_EQ(registry.CommandFromColorset(1), item(4));
}

// The first effect code of the class.
UInt16 CodeOfClass(SInt16 effectClass) {
    // The counter is wider than a code because a 16-bit one would wrap to 0 after 0xFFFF and the
    // loop would never end.
    for (UInt32 code = 0; code < 0x10000; ++code)
        if (CannedEffectClass(UInt16(code)) == effectClass) return UInt16(code);
    // The failure is recorded but does not stop the caller, which goes on with code 0.
    ADD_FAILURE() << "no code of class " << effectClass;
    return 0;
}

struct SurfaceCase {
    const char* name;
    // Classes from 41 up are tested with code 0 instead of a code looked up with CodeOfClass.
    SInt16 effectClass;
    SInt16 surface;
    std::string expected;
};

class SColorRegistrySurfaceTest : public AppTest,
                                  public ::testing::WithParamInterface<SurfaceCase> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::vector<UInt8> list;
        AppendBE16(list, 29);
        for (int item = 1; item <= 29; ++item) {
            // Items 11 and 12 hold the mark ^0, which is replaced by a surface number when the
            // name is made. The other items say which entry of the list was taken.
            const std::string text = item == 11 || item == 12
                                         ? "item " + std::to_string(item) + " ^0"
                                         : "item " + std::to_string(item);
            list.push_back(UInt8(text.size()));
            list.insert(list.end(), text.begin(), text.end());
        }
        AddBytes("STR#", SColorRegistry::strn_SurfaceNames, list);
    }
};

// Class 16 has 4 leading, 6 repeated and 4 trailing surfaces. Surface 4 is the first repeated one
// and is numbered 4 - 4 + 1 = 1, giving "item 12 1". The trailing ones run from 10 to 13, and 14
// has no name. Class 42 numbers from its first surface, so surface 4 becomes 5.
TEST_P(SColorRegistrySurfaceTest, NamesTheSurfaceFromItsClassRecord) {
    const SurfaceCase& c = GetParam();
    const SInt16 code = c.effectClass >= 41 ? SInt16(0) : SInt16(CodeOfClass(c.effectClass));
    Str255 name;
    SColorRegistry::GetSurfaceName(name, c.effectClass, code, c.surface);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SColorRegistrySurfaceTest,
                         ::testing::Values(SurfaceCase{"common surface 0", 0, 0, "item 1"},
                                           SurfaceCase{"common surface 1", 16, 1, "item 18"},
                                           SurfaceCase{"plain leading", 0, 2, "item 3"},
                                           SurfaceCase{"plain second leading", 0, 3, "item 19"},
                                           SurfaceCase{"balloon numbered", 16, 4, "item 12 1"},
                                           SurfaceCase{"balloon first trailing", 16, 10, "item 28"},
                                           SurfaceCase{"balloon last trailing", 16, 13, "item 29"},
                                           SurfaceCase{"balloon past its trailing names", 16, 14,
                                                       ""},
                                           SurfaceCase{"strata trailing", 1, 4, "item 19"},
                                           SurfaceCase{"graphic shades", 42, 4, "item 11 5"}),
                         DescribedCaseName());

// The counts are stretches that follow each other, so class 16 has 14 surfaces, numbered 0 to 13.
// Without a gradient, kind 0, there are no gradient surfaces.
TEST(SColorRegistrySurfaces, CountsOfTheClassesAndOfGradients) {
    UInt8 leading = 0, repeated = 0, trailing = 0;
    SColorRegistry::GetSurfaceCount(leading, repeated, trailing, CodeOfClass(16));
    EXPECT_EQ((std::array<int, 3>{leading, repeated, trailing}), (std::array<int, 3>{4, 6, 4}));
    EXPECT_EQ(SColorRegistry::GetGradientSurfaceCount(0), 0);
    EXPECT_EQ(SColorRegistry::GetGradientSurfaceCount(1), 3);
    EXPECT_EQ(SColorRegistry::GetGradientSurfaceCount(2), 3);
}

} // namespace

namespace {

std::string Text(ConstStr255Param name) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// The application's names: one of its own for every swatch, every surface of every class and
// of a gradient named, with its number where one goes.
TEST_F(SColorRegistryTest, TheApplicationNamesEverySwatchAndSurface) {
    // Names are collected in a set, so a name used for two swatches makes it smaller than the
    // swatch count.
    std::set<std::string> names;
    Str255 name;
    for (SInt16 p = 0; p < mRegistry->GetSwatchCount(); ++p) {
        // The loop runs over swatch positions, and each one is turned into its colour before the
        // name is asked for.
        mRegistry->GetColorName(name, mRegistry->ColorCodeToSwatchIndex(UInt8(p)));
        EXPECT_NE(name[0], 0) << p;
        names.insert(Text(name));
    }
    EXPECT_EQ(names.size(), size_t(mRegistry->GetSwatchCount()));
    // A grey no swatch shows has the name of no colour.
    Str255 none;
    mRegistry->GetColorName(none, 0);
    // Colour 23 is one that the swatches skip, so it must be named like colour 0.
    mRegistry->GetColorName(name, 23);
    EXPECT_EQ(Text(name), Text(none));
    for (SInt16 effectClass = 0; effectClass < 44; ++effectClass) {
        const SInt16 code = effectClass >= 41 ? SInt16(0) : SInt16(CodeOfClass(effectClass));
        // The surfaces the registry's table gives the class, as far as the library has them.
        UInt8 leading = 0, repeated = 0, trailing = 0;
        SColorRegistry::GetSurfaceCount(leading, repeated, trailing, UInt16(code));
        const int described = effectClass >= 41 ? 17 : leading + repeated + trailing;
        // The smaller of the two counts is used, as the registry may describe more surfaces for a
        // class than the library's colour set holds.
        const int count = std::min<int>(described, ColorsetSurfaceCount(effectClass));
        for (SInt16 surface = 0; surface < count; ++surface) {
            SColorRegistry::GetSurfaceName(name, effectClass, code, surface);
            const std::string text = Text(name);
            EXPECT_FALSE(text.empty()) << effectClass << " " << surface;
            // A caret left in the text would mean that a number mark had not been replaced.
            EXPECT_EQ(text.find('^'), std::string::npos) << text;
        }
    }
    // Kind 1 has three gradient surfaces, as its count in the test above shows.
    for (SInt16 surface = 0; surface < 3; ++surface) {
        SColorRegistry::GetGradientSurfaceName(name, 1, surface);
        EXPECT_NE(name[0], 0) << surface;
    }
}

} // namespace
