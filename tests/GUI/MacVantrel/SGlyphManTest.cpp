/*
 * Checks how the glyph cache finds, shares and drops its sets, and that the foundry builds
 * outlines from them. Each fixture test starts the cache, reaches it through GetGlyphMan and
 * closes it at the end, so counts of sets begin at zero. Lookups of DejaVu Sans are compared with
 * values read straight from the font, while made-up references fill the cache with sets that have
 * no metrics. The last fixture installs a damaged font to see which letters are refused and what
 * is logged.
 */
#include "GUI/MacVantrel/SGlyphMan.h"

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/TrueTypeFoundry.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/v_typefunctions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

using namespace TrueTypeTest;

namespace {

class GlyphCache : public testing::Test {
protected:
    void SetUp() override { SGlyphMan::InitGlobals(); }
    void TearDown() override { SGlyphMan::CloseGlobals(); }

    // A record of a font the Font Manager does not have: its set is made, with no metrics.
    static PolyFont Unknown(UInt32 ref) {
        PolyFont font{};
        // Unknown(1) is 0x7F000001 and Unknown(6) is 0x7F000006, so a larger argument also sorts
        // later when sets are dropped by reference.
        font.fontRef = 0x7F000000 + ref;
        return font;
    }
};

TEST_F(GlyphCache, KeepsEachGlyphAsFirstRead) {
    PolyFont font = FontRecord(kDejaVuSans);
    HORef<SGlyphSet> set = GetGlyphMan()->GetGlyphSet(font);
    ASSERT_NE(set, nullptr);
    PolyFont renamed = font;
    std::strcpy(renamed.fontName, "Another Name");
    EXPECT_EQ(GetGlyphMan()->GetGlyphSet(renamed), set); // one set for one fontRef

    HORef<SGlyph> a = set->GetGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(set->GetGlyph('A'), a);
    GlyphMetrics direct, cached;
    ASSERT_EQ(GetFontGlyphMetrics(font, 'A', &direct), noErr);
    ASSERT_EQ(set->GetGlyphMetrics('A', &cached), noErr);
    // The comparison ends with the first byte of hasOutline. Neither local is initialised, so
    // bytes after it that the calls leave unset could differ.
    EXPECT_EQ(std::memcmp(&direct, &cached, offsetof(GlyphMetrics, hasOutline) + 1), 0);
    EXPECT_EQ(set->GetGlyphIndex('A'), GetCharGlyphIndexFM(font, 'A'));
    // The outline handed out is the glyph's own blocks, not a copy.
    GlyphOutline first, second;
    ASSERT_EQ(set->GetGlyphGlyphOutline('A', &first), noErr);
    ASSERT_EQ(set->GetGlyphGlyphOutline('A', &second), noErr);
    EXPECT_EQ(first.xCoords, second.xCoords);
    EXPECT_EQ(first.xCoords, a->GetGlyphOutline().xCoords);
    OwnedOutline read;
    ASSERT_EQ(GetGlyphOutlineFM(font, set->GetGlyphIndex('A'), &read.outline, nullptr), noErr);
    // The pointer checks above say nothing of the coordinates, so the content is compared with an
    // outline read directly at the cached index.
    EXPECT_TRUE(FromOutline(first).SameOutline(FromOutline(read.outline)));
    GlobalGlyphMetrics global;
    ASSERT_EQ(GetFontGlobalGlyphMetrics(font, &global), noErr);
    const GlobalGlyphMetrics kept = set->GetGlobalMetrics();
    EXPECT_EQ(std::memcmp(&global, &kept, sizeof global), 0);

    // The space has a glyph with an empty outline and no ink.
    HORef<SGlyph> space = set->GetGlyph(' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->GetMetrics().hasOutline, 0);
    EXPECT_EQ(space->GetGlyphOutline().pointCount, 0);
}

TEST_F(GlyphCache, DropsUnusedSetsLowestFontRefFirst) {
    ErrorLogInTemporaryHome log;
    SGlyphMan& cache = *GetGlyphMan();
    // Holding a reference here does not count as use: held[0] is dropped all the same. It does
    // keep the old set alive, so a set made again cannot get the same address and look equal.
    std::vector<HORef<SGlyphSet>> held;
    for (UInt32 ref = 1; ref <= 6; ++ref)
        held.push_back(cache.GetGlyphSet(Unknown(ref)));
    EXPECT_EQ(cache.CountGlyphSets(), 6u); // the sixth came without a drop
    held[2]->AddRef();
    // With six sets present one must go first. Reference 1 is the lowest not in use, so 2 to 7
    // remain.
    cache.GetGlyphSet(Unknown(7));
    EXPECT_EQ(cache.CountGlyphSets(), 6u);
    // This lookup drops 2 in its turn, which leaves 1, 3, 4, 5, 6 and 7. Reference 3 is passed
    // over only because of its AddRef.
    EXPECT_NE(cache.GetGlyphSet(Unknown(1)), held[0]); // dropped, then made again
    EXPECT_EQ(cache.CountGlyphSets(), 6u);
    EXPECT_EQ(cache.GetGlyphSet(Unknown(3)), held[2]); // in use: kept
    EXPECT_EQ(cache.GetGlyphSet(Unknown(6)), held[5]);
    // A font whose tables cannot be read has a set with no metrics.
    EXPECT_EQ(held[0]->GetGlobalMetrics().unitsPerEm, 0);
    EXPECT_NE(log.Text().find("SGlyphMan, Line 96"), std::string::npos);
}

TEST_F(GlyphCache, SetsInUseAreNeverDropped) {
    SGlyphMan& cache = *GetGlyphMan();
    for (UInt32 ref = 1; ref <= 6; ++ref)
        cache.GetGlyphSet(Unknown(ref))->AddRef();
    cache.GetGlyphSet(Unknown(7));
    // None of the six may go, so the cache grows past its usual size instead of refusing the
    // seventh.
    EXPECT_EQ(cache.CountGlyphSets(), 7u);
    cache.GetGlyphSet(Unknown(2))->DeleteRef();
    // Dropping goes on until five sets are left: 7 less 2 and 7 is 5, and the new one makes 6.
    cache.GetGlyphSet(Unknown(8));
    EXPECT_EQ(cache.CountGlyphSets(), 6u); // 2 and 7, not in use, went; 8 came
    cache.DeleteUnusedGlyphs();
    EXPECT_EQ(cache.CountGlyphSets(), 5u); // 8 went
    // A set made afresh would not be in use, so this also shows that the first one survived.
    EXPECT_TRUE(cache.GetGlyphSet(Unknown(1))->IsInUse());
}

TEST_F(GlyphCache, ADroppedSetLivesWhileHeld) {
    HORef<SGlyphSet> held = GetGlyphMan()->GetGlyphSet(FontRecord(kDejaVuSans));
    HORef<SGlyph> glyph = held->GetGlyph('g');
    // The references run from 0x7F100000 to 0x7F100006. The unused set with the lowest reference
    // goes first, so that of DejaVu Sans must sort low among them to be dropped.
    for (UInt32 ref = 1; ref <= 7; ++ref)
        GetGlyphMan()->GetGlyphSet(Unknown(UInt32(0xFFFFF) + ref));
    EXPECT_NE(GetGlyphMan()->GetGlyphSet(FontRecord(kDejaVuSans)), held);
    EXPECT_EQ(held->GetGlyph('g'), glyph);
    EXPECT_GT(glyph->GetGlyphOutline().pointCount, 0);
    // 'h' was not asked for before the drop, so the held set can still read new glyphs from its
    // font.
    EXPECT_NE(held->GetGlyph('h'), nullptr);
}

// Lookups across more fonts than the cache keeps, round after round: the cache stays at six
// sets and the memory of their glyphs does not grow.
TEST_F(GlyphCache, LongRunsOfLookupsDoNotGrow) {
    std::vector<PolyFont> fonts;
    for (const char* family : {kDejaVuSans, kLiberationSerif})
        for (Style style : {Style(normal), Style(bold), Style(italic), Style(bold | italic)}) {
            PolyFont font = FontRecord(family);
            // The upper 16 bits of the reference are passed as the font family, and the reference
            // is then replaced by that of the wanted style. Two families in four styles give eight
            // fonts for six places.
            EXPECT_EQ(FMGetFontFromFontFamilyInstance(SInt16(font.fontRef >> 16), style,
                                                      &font.fontRef, nullptr),
                      noErr);
            fonts.push_back(font);
        }
    Size afterFirst = 0;
    for (int round = 0; round < 40; ++round) {
        for (const PolyFont& font : fonts) {
            HORef<SGlyphSet> set = GetGlyphMan()->GetGlyphSet(font);
            for (UInt16 code = 'A'; code <= 'z'; ++code)
                ASSERT_NE(set->GetGlyph(code), nullptr);
        }
        EXPECT_LE(GetGlyphMan()->CountGlyphSets(), 6u);
        // Taken once all eight fonts have been visited. The heap after the last round must match
        // it to the byte, so a set or glyph left behind in any later round would show.
        if (round == 0) afterFirst = MacMemory::HeapBytesInUse();
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), afterFirst);
}

TEST(GlyphCacheLifetime, StartingTheCacheGivesMessagesTheTrueTypeFoundry) {
    // Cleared first, so that the foundry found below can only have come from InitGlobals.
    installedTypeObjectFunctions.trueTypeFoundry = nullptr;
    SGlyphMan::InitGlobals();
    EXPECT_EQ(TypeTrueTypeFoundry(), &TrueTypeFoundryFunction);
    SGlyphMan::CloseGlobals();
    installedTypeObjectFunctions.trueTypeFoundry = nullptr;
}

TEST(GlyphCacheLifetime, OneCacheFromStartToEnd) {
    ErrorLogInTemporaryHome log;
    EXPECT_EQ(GetGlyphMan(), nullptr);
    SGlyphMan::InitGlobals();
    SGlyphMan* first = GetGlyphMan();
    ASSERT_NE(first, nullptr);
    // A second start must keep the running cache, not replace it, or references to the first would
    // be left behind.
    SGlyphMan::InitGlobals();
    EXPECT_EQ(GetGlyphMan(), first);
    SGlyphMan::CloseGlobals();
    EXPECT_EQ(TheGlyphMan, nullptr);
    const std::string text = log.Text();
    EXPECT_NE(text.find("SGlyphMan, Line 38"), std::string::npos) << text;
    EXPECT_NE(text.find("SGlyphMan, Line 52"), std::string::npos) << text;
}

// The foundry reads its outlines through the cache.
TEST_F(GlyphCache, TheFoundryBuildsFromTheCache) {
    PolyFont font = FontRecord(kDejaVuSans);
    FoundryFontMetrics metrics;
    ASSERT_EQ(Foundry(kFoundryOpen, &metrics, font), 0);
    Outline outline;
    ASSERT_EQ(Foundry(kFoundryBuildPath, &outline, font, 'g'), 0);
    EXPECT_EQ(outline.contourCount, 2);
    // The one set shows that the build went through the cache; the test itself has looked up
    // nothing yet.
    EXPECT_EQ(GetGlyphMan()->CountGlyphSets(), 1u);
    SInt32 visible = 0;
    ASSERT_EQ(Foundry(kFoundryVisible, &visible, font, 'g'), 0);
    EXPECT_EQ(visible, 1);
    // Without a cache the same build fails, so the foundry has no other way to the outline.
    SGlyphMan::CloseGlobals();
    EXPECT_EQ(Foundry(kFoundryBuildPath, &outline, font, 'g'), 7);
    // Started again because TearDown closes the cache once more.
    SGlyphMan::InitGlobals();
}

// DejaVu Sans, damaged and renamed, in a font folder of the Font Manager.
class DamagedFontFolder : public GlyphCache {
protected:
    // Both names must have the same length, here 11 bytes, because the name table stores offsets
    // and lengths that are not rewritten. The search resumes at the replaced spot, so a new name
    // containing the old one would never end.
    static void Rename(std::string& names, const std::string& from, const std::string& to) {
        for (size_t at = names.find(from); at != std::string::npos; at = names.find(from, at))
            names.replace(at, from.size(), to);
    }
    // Puts a zero byte before each character, as big-endian 16-bit text has it: "De" becomes 00 44
    // 00 65. The name table can hold a name in both forms, so both are renamed.
    static std::string Wide(const std::string& s) {
        std::string wide;
        for (char c : s)
            wide += std::string(1, '\0') + c;
        return wide;
    }
    // Reads the offset as a 32-bit entry, so the font must use the long form of loca. The pointer
    // holds only while the glyf table is not resized.
    static UInt8* Data(Tables& t, SInt32 glyph) {
        return reinterpret_cast<UInt8*>(t["glyf"].data()) +
               ReadBE32(reinterpret_cast<const UInt8*>(t["loca"].data()) + 4 * glyph);
    }

    void SetUp() override {
        GlyphCache::SetUp();
        const PolyFont real = FontRecord(kDejaVuSans);
        Tables tables = TablesOf(SfntOfFont(real.fontRef));
        Rename(tables["name"], "DejaVu Sans", "Damaged Fn1");
        Rename(tables["name"], Wide("DejaVu Sans"), Wide("Damaged Fn1"));
        // 'o' ends before it starts; e acute is made of itself.
        const SInt32 o = GetCharGlyphIndexFM(real, 'o'), eacute = GetCharGlyphIndexFM(real, 0x8E);
        auto* loca = reinterpret_cast<UInt8*>(tables["loca"].data());
        // A glyph's length is the next offset less its own, so 'o' now has a length of -2.
        WriteBE32(loca + 4 * (o + 1), ReadBE32(loca + 4 * o) - 2);
        // A composite glyph has a 10-byte header and 2 bytes of flags before the index of its
        // first component, hence 12.
        WriteBE16(Data(tables, eacute) + 12, UInt16(eacute));
        const std::filesystem::path folder = mHome.Root() / "fonts";
        std::filesystem::create_directories(folder);
        TestFiles::WriteFile(folder / "Damaged.ttf", MakeSfnt(tables));
        // The folder has to be in use before the font can be found by its new name.
        FMUseFontFolder(folder.c_str());
        mFont = FontRecord("Damaged Fn1");
    }

    TemporaryHome mHome{"DamagedFonts"};
    PolyFont mFont{};
};

TEST_F(DamagedFontFolder, DamagedLettersCannotBeMade) {
    ErrorLogInTemporaryHome log;
    // If both names led to one reference, the healthy font would be tested instead.
    ASSERT_NE(mFont.fontRef, FontRecord(kDejaVuSans).fontRef);
    FoundryFontMetrics metrics;
    ASSERT_EQ(Foundry(kFoundryOpen, &metrics, mFont), 0);
    Outline outline;
    EXPECT_EQ(Foundry(kFoundryBuildPath, &outline, mFont, 'o'), 7);
    EXPECT_EQ(outline.vertexCount, 0);
    EXPECT_EQ(Foundry(kFoundryBuildPath, &outline, mFont, 0x8E), 7);
    EXPECT_EQ(outline.vertexCount, 0);
    FoundryCharMetrics letter;
    EXPECT_EQ(Foundry(kFoundryMetrics, &letter, mFont, 'o'), 7);
    EXPECT_EQ(letter.width, 0);
    // A sound letter still builds after the failures, so damage to one glyph does not spoil the
    // whole font.
    EXPECT_EQ(Foundry(kFoundryBuildPath, &outline, mFont, 'a'), 0);
    EXPECT_GT(outline.vertexCount, 0);
    const std::string text = log.Text();
    // The cache keeps no glyph whose metrics (193) or outline (205) cannot be read, so the
    // foundry finds no metrics (248 of the set, 459 of the build).
    for (const char* line : {"SGlyphMan, Line 193", "SGlyphMan, Line 205", "SGlyphMan, Line 248",
                             "TrueTypeFoundry, Line 459"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

} // namespace
