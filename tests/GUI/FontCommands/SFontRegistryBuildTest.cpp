/*
 * Builds small TrueType fonts in memory or from DejaVu Sans, puts them in the Fonts folder of a
 * temporary data folder or in resources, and checks which of them a font registry lists and under
 * what names. A registry loads its fonts while it is constructed, so the fonts, the menu's
 * resource and the data folder's source must all be in place before one is made. Later tests cover
 * the markers at the end of font names, and the alert, quit and exception when loading fails. The
 * data folder and the quit count live outside the test objects, since the functions handed to the
 * registry carry no state.
 */
#include "GUI/FontCommands/SFontRegistry.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Fonts/Fonts.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/LCommander.h"
#include "Support/DebianPython.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MFileSpec.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace AppTestSupport;
namespace fs = std::filesystem;

constexpr SInt16 kFontMenu = 144;

// A 'name' table with the family (id 1), style (2) and full name (4) in Mac Roman (platform 1)
// and in UTF-16 (platform 3); the names are Mac Roman.
std::string NameTable(const std::string& family, const std::string& full) {
    struct Record {
        UInt16 platform, encoding, language, id;
        std::string text;
    };
    std::vector<Record> records;
    for (const auto& [id, text] :
         {std::pair<UInt16, std::string>{1, family}, {2, "Regular"}, {4, full}}) {
        records.push_back({1, 0, 0, id, text});
        std::string wide;
        // Each character becomes two bytes, high byte first: "R" is 00 52, and the Mac Roman 8E
        // becomes 00 E9. The text's size in its record is therefore twice the number of letters.
        for (char ch : text) // Mac Roman e acute is the only letter beyond ASCII here
            wide += ch == '\x8E' ? std::string{'\0', '\xE9'} : std::string{'\0', ch};
        records.push_back({3, 1, 0x409, id, wide});
    }
    // The format wants the records ordered by platform, encoding, language and id, while the loop
    // above makes them in pairs of platform 1 and 3.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return std::tie(a.platform, a.encoding, a.language, a.id) <
               std::tie(b.platform, b.encoding, b.language, b.id);
    });
    std::string table, strings;
    TrueTypeTest::PutBE16(table, 0);
    TrueTypeTest::PutBE16(table, SInt32(records.size()));
    // Where the strings begin: after a header of 6 bytes and 12 bytes for each record, so at 78
    // for the six records made here.
    TrueTypeTest::PutBE16(table, SInt32(6 + 12 * records.size()));
    for (const Record& r : records) {
        // The last field is the text's offset within the strings, so it must be taken before the
        // text is appended. For the family "Brindle Zeta" the first record gets offset 0 and size
        // 12, "Regular" gets 12 and 7, and the full name starts at 19.
        for (SInt32 v : {SInt32(r.platform), SInt32(r.encoding), SInt32(r.language), SInt32(r.id),
                         SInt32(r.text.size()), SInt32(strings.size())})
            TrueTypeTest::PutBE16(table, v);
        strings += r.text;
    }
    return table + strings;
}

// A small font of one glyph with the names; its character map is the minimal font's (a Mac
// Roman record), one of platform 3 only, or none.
enum class Map { macRoman, windowsOnly, none, cutShort };
// Takes the minimal font apart into its tables, changes or drops single ones and puts the font
// together again, so that the fonts differ in nothing but their names and character map.
std::string TestFont(const std::string& family, const std::string& full, Map map = Map::macRoman) {
    const std::string square =
        TrueTypeTest::SimpleGlyph({{{100, 0}, {100, 700}, {400, 700}, {400, 0}}});
    TrueTypeTest::Tables tables = TrueTypeTest::TablesOf(TrueTypeTest::MinimalFont({"", square}));
    tables["name"] = NameTable(family, full);
    if (map == Map::none) tables.erase("cmap");
    // A header that promises 200 records and holds none.
    if (map == Map::cutShort) tables["cmap"] = std::string("\0\0\0\xC8", 4);
    if (map == Map::windowsOnly) {
        // Bytes 4 to 7 are the platform and encoding of the first map record, two bytes each with
        // the high one first. Just these are rewritten; the map the record points to stays as it
        // was.
        std::string& cmap = tables["cmap"];
        cmap[4] = 0;
        cmap[5] = 3; // platform 3
        cmap[7] = 1; // encoding 1
    }
    return TrueTypeTest::MakeSfnt(tables);
}

class SFontRegistryBuildTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        mHome.emplace("bm-fonts");
        mData = mHome->Root() / "Data";
        fs::create_directories(mData / "Fonts");
        // The menu has two items of its own, so the first font stands at item 3.
        AddBytes("MENU", kFontMenu, MenuBytes(kFontMenu, "Font", {{"Other"}, {"-"}}));
        AddBytes("MBAR", 128, MenuBarBytes({kFontMenu}));
        new LMenuBar(128);
        // The folder is named by a colon path: /tmp/x/Data becomes Computer:tmp:x:Data. The
        // relative path leaves out the root, which would otherwise add a part of its own.
        std::string colon = "Computer";
        for (const fs::path& part : mData.relative_path())
            colon += ":" + part.string();
        sDataFolder.emplace(colon.c_str());
        SFontRegistry::SetDataFolderSource(&DataFolder);
    }
    void TearDown() override {
        // The source goes before the folder it points to, and the folder's record before the
        // temporary home on disk.
        SFontRegistry::SetDataFolderSource(nullptr);
        sDataFolder.reset();
        mHome.reset();
        AppTest::TearDown();
    }
    void AddFont(const std::string& file, const std::string& bytes) {
        TestFiles::WriteFile(mData / "Fonts" / file, bytes);
    }
    // The first byte of a Pascal string is its length; the characters follow without a terminating
    // zero.
    static std::string Text(const UInt8* name) {
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    std::vector<std::string> Names(const SFontRegistry& registry) {
        std::vector<std::string> names;
        // Fonts are counted from 1, as the menu's items are. The buffer starts as an empty name,
        // so an index the registry doesn't answer would show up as "" and not as leftover bytes.
        for (SInt16 i = 1; i <= SInt16(registry.CountFonts()); ++i) {
            Str255 name = {0};
            names.push_back(Text(registry.GetFontName(i, name)));
        }
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // Gives null while no folder is set, which the registry meets as a missing data folder.
    static const MFileSpec* DataFolder() { return sDataFolder ? &*sDataFolder : nullptr; }

    std::optional<TemporaryHome> mHome;
    fs::path mData;
    static std::optional<MFileSpec> sDataFolder;
};

std::optional<MFileSpec> SFontRegistryBuildTest::sDataFolder;

TEST_F(SFontRegistryBuildTest, ListsTheNamedFontsWithAMacRomanMapInOrderAfterTheMenusItems) {
    // The family names all differ, so what is listed can depend on the full name and the character
    // map alone: a.ttf and h.ttf share a full name and make one entry in spite of their two
    // families.
    AddFont("a.ttf", TestFont("Brindle Zeta", "Brindle Zeta"));
    AddFont("b.ttf", TestFont("Brindle Dot", ".Brindle Hidden"));
    AddFont("c.ttf", TestFont("Brindle Hash", "#Brindle Hash"));
    AddFont("d.ttf", TestFont("Brindle Win", "Brindle Windows Map", Map::windowsOnly));
    AddFont("e.ttf", TestFont("Brindle Nomap", "Brindle Without Map", Map::none));
    AddFont("f.ttf", TestFont("Brindle Case One", "Brindle Cased"));
    AddFont("g.ttf", TestFont("Brindle Case Two", "BRINDLE CASED"));
    AddFont("h.ttf", TestFont("Brindle Same", "Brindle Zeta"));
    AddFont("i.ttf", TestFont("Brindle Short", "Brindle Short Map", Map::cutShort));

    SFontRegistry registry(kFontMenu);
    EXPECT_EQ(SFontRegistry::Registry(), &registry);
    EXPECT_EQ(registry.GetFixedItemCount(), 2);
    const std::vector<std::string> names = Names(registry);
    // The names fetched by index and the table must agree one to one: font i + 1 by index is entry
    // i of the table.
    ASSERT_EQ(names.size(), registry.GetFontTable().size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], registry.GetFontTable()[i]->fPolyFont.fontName);
    EXPECT_TRUE(Has(names, "Brindle Zeta"));
    EXPECT_EQ(std::count(names.begin(), names.end(), "Brindle Zeta"), 1);
    // A font with no character map at all is listed, while one whose map has only a platform 3
    // record, or is cut short, is left out below.
    EXPECT_TRUE(Has(names, "Brindle Without Map"));
    // Names that differ in case alone are two entries, next to each other.
    const auto cased = std::find(names.begin(), names.end(), "Brindle Cased");
    const auto upper = std::find(names.begin(), names.end(), "BRINDLE CASED");
    ASSERT_TRUE(cased != names.end() && upper != names.end());
    // Which of the two comes first is left open; what counts is that nothing stands between them.
    EXPECT_EQ(std::abs(cased - upper), 1);
    for (const char* left :
         {".Brindle Hidden", "#Brindle Hash", "Brindle Windows Map", "Brindle Short Map"})
        EXPECT_FALSE(Has(names, left)) << left;
    EXPECT_TRUE(std::is_sorted(registry.GetFontTable().begin(), registry.GetFontTable().end(),
                               SFontRegistry::ComparePolyfontNames));
    // The records are the registry's.
    const PolyFont& zeta = registry
                               .FontRefFromName(reinterpret_cast<const UInt8*>("\x0C"
                                                                               "Brindle Zeta"))
                               ->fPolyFont;
    EXPECT_EQ(zeta.fontType, FourCharCode('sfnt'));
    EXPECT_EQ(zeta.fontFormat, kFMTrueTypeFontTechnology);
    EXPECT_EQ(zeta.registered, 1);
    EXPECT_EQ(zeta.resourceFont, 0);
    // Without a name to take, the first in order is the default.
    EXPECT_EQ(registry.GetDefaultFont(), registry.GetFontTable().front());
}

TEST_F(SFontRegistryBuildTest, CommandsAndNamesOfTheFontItems) {
    AddFont("a.ttf", TestFont("Brindle Zeta", "Brindle Zeta"));
    AddFont("b.ttf", TestFont("Brindle Caf", "Brindle Caf\x8E"));
    // String resource 3400 names the default font, as a Pascal string of 12 characters. The test
    // above has no such resource and so gets the first font in order.
    AddBytes("STR ", 3400, {12, 'B', 'r', 'i', 'n', 'd', 'l', 'e', ' ', 'Z', 'e', 't', 'a'});
    SFontRegistry registry(kFontMenu);
    UInt16 kind = 0;
    EXPECT_STREQ(registry.GetDefaultFontName(kind), "Brindle Zeta");

    const SInt16 zeta = registry.IndexFromName("brindle zeta");
    ASSERT_GT(zeta, 0);
    const CommandT command = registry.GetFontCommand(zeta);
    // A font's command is that of its menu item: its index plus the two fixed items, so index 1 is
    // item 3.
    EXPECT_EQ(command, LCommander::SyntheticCommandForMenuItem(kFontMenu, SInt16(zeta + 2)));
    EXPECT_TRUE(registry.IsFontCommand(command));
    EXPECT_STREQ(registry.FontRefFromCommand(command)->fPolyFont.fontName, "Brindle Zeta");
    // The menu's own items are no fonts.
    const CommandT fixed = LCommander::SyntheticCommandForMenuItem(kFontMenu, 1);
    EXPECT_FALSE(registry.IsFontCommand(fixed));
    EXPECT_EQ(registry.FontRefFromCommand(fixed), nullptr);
    EXPECT_EQ(registry.IndexFromName("Brindle Nowhere"), -1);

    // An index of 0 or one past the last font leaves the buffer as it was, hence a name to
    // recognize it by.
    Str255 name = {3, 'x', 'y', 'z'};
    registry.GetFontName(0, name);
    registry.GetFontName(SInt16(registry.CountFonts() + 1), name);
    EXPECT_EQ(Text(name), "xyz");

    // Lookups by name ignore case and accents; the table's own lookup does not.
    registry.SetDefaultFontName(reinterpret_cast<const UInt8*>("\x0C"
                                                               "BRINDLE CAFE"));
    EXPECT_STREQ(registry.GetDefaultFontName(kind), "Brindle Caf\x8E");
    // A name that isn't listed leaves the default as it is. The length byte has a literal of its
    // own because a hex escape swallows the hex digits after it, as it would the B of "BRINDLE" in
    // the call above.
    registry.SetDefaultFontName(reinterpret_cast<const UInt8*>("\x07"
                                                               "Nowhere"));
    EXPECT_STREQ(registry.GetDefaultFontName(kind), "Brindle Caf\x8E");
    EXPECT_TRUE(registry.IsFontInList("Brindle Zeta"));
    EXPECT_FALSE(registry.IsFontInList("brindle zeta"));
    EXPECT_FALSE(registry.IsFontInList(""));
}

// Fonts that fixture_fonts.py makes from DejaVu Sans, each of the full name asked ("name:TEXT",
// "empty", "missing"), in the folder; their bytes by file name.
std::map<std::string, std::string>
DejaVuFonts(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& fonts) {
    // One line for each font: the path to write, a tab, and the full name asked for. The files
    // exist once the script has run, so they are read back after it.
    std::string input;
    for (const auto& [file, full] : fonts)
        input += (folder / file).string() + "\t" + full + "\n";
    DebianPython::Output(TestFiles::ReadFile(std::string(BM_FONT_FIXTURES) + "/fixture_fonts.py"),
                         input);
    std::map<std::string, std::string> bytes;
    for (const auto& font : fonts)
        bytes[font.first] = TestFiles::ReadFile(folder / font.first);
    return bytes;
}

TEST_F(SFontRegistryBuildTest, AFullNameThatIsEmptyOrMissingIsNeverListed) {
    // The named font is the control: were the folder not read at all, the missing empty name would
    // prove nothing.
    DejaVuFonts(
        mData / "Fonts",
        {{"named.ttf", "name:Brindle DejaVu"}, {"empty.ttf", "empty"}, {"missing.ttf", "missing"}});
    SFontRegistry registry(kFontMenu);
    const std::vector<std::string> names = Names(registry);
    EXPECT_TRUE(Has(names, "Brindle DejaVu"));
    // A name that cannot be read would stand as an empty one.
    EXPECT_FALSE(Has(names, ""));
}

TEST_F(SFontRegistryBuildTest, FontsOfSfntResourcesAreNamedByTheirFullNameOrTheResources) {
    // These files lie outside the Fonts folder, as they are wanted just for their bytes, which go
    // into resources.
    const std::map<std::string, std::string> fonts = DejaVuFonts(
        mHome->Root(), {{"full.ttf", "name:Brindle Resource Sans"}, {"bare.ttf", "missing"}});
    struct Case {
        SInt16 id;
        const char* file;
        const char* expected;
    };
    const Case cases[] = {{300, "full.ttf", "Brindle Resource Sans"},
                          {301, "bare.ttf", "Resource Name"}};
    for (const Case& c : cases) {
        const std::string& bytes = fonts.at(c.file);
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        // The handle belongs to the resource map from here on and is not disposed of by the test.
        // Both resources get the same name of 13 characters, but it shows only for the font that
        // has no full name.
        AddResource(h, 'sfnt', c.id, reinterpret_cast<const UInt8*>("\x0DResource Name"));
        ASSERT_EQ(ResError(), noErr);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HORef<SPolyFont> font = SFontRegistry::GetTrueTypeResource(c.id);
        ASSERT_NE(font, nullptr);
        const PolyFont& record = font->fPolyFont;
        EXPECT_STREQ(record.fontName, c.expected);
        EXPECT_EQ(record.resourceFont, 1);
        EXPECT_EQ(record.registered, 1);
        EXPECT_EQ(record.opened, 0);
        // The record holds the resource's own handle, not a copy of its data.
        EXPECT_EQ(record.sfntHandle, GetResource('sfnt', c.id));
    }
    EXPECT_EQ(SFontRegistry::GetTrueTypeResource(302), nullptr);
}

TEST(FontRegistryMarkers, AreAppendedByTheirBitsAndCutOffOneAtATime) {
    struct Case {
        UInt16 flags;
        size_t capacity;
        const char* expected;
    };
    // A marker is five tabs, a letter and "!", 7 characters in all, and T comes before A. With bit
    // 0x100 set beside the other two nothing is appended. "Sans" with one marker takes 11
    // characters and the zero, so a capacity of 12 holds it and 11 does not; a second marker would
    // need 19.
    const Case cases[] = {
        {0, 64, "Sans"},
        {0x400, 64, "Sans\t\t\t\t\tT!"},
        {0x200, 64, "Sans\t\t\t\t\tA!"},
        {0x600, 64, "Sans\t\t\t\t\tT!\t\t\t\t\tA!"},
        {0x700, 64, "Sans"},
        // Only a marker that fits whole, the terminating zero with it.
        {0x600, 12, "Sans\t\t\t\t\tT!"},
        {0x400, 11, "Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        SCOPED_TRACE(c.capacity);
        char name[64] = "Sans";
        SFontRegistry::AppendFontFlag(name, c.capacity, c.flags);
        EXPECT_STREQ(name, c.expected);
    }

    struct Strip {
        const char* name;
        size_t length;
        const char* after;
    };
    // The length is that of the name before stripping: 4 + 7 + 7 = 18 for "Sans" with two markers,
    // of which one call takes off the last. The "!" alone is no marker; the tabs have to be there.
    const Strip strips[] = {
        {"Sans\t\t\t\t\tT!", 11, "Sans"},
        {"Sans\t\t\t\t\tT!\t\t\t\t\tA!", 18, "Sans\t\t\t\t\tT!"},
        // Names of their own that end in "!" keep every character.
        {"Yow!", 4, "Yow!"},
        {"Party Time!", 11, "Party Time!"},
        {"", 0, ""},
    };
    for (const Strip& c : strips) {
        SCOPED_TRACE(c.name);
        char name[64];
        std::strcpy(name, c.name);
        EXPECT_EQ(SFontRegistry::StripFontTypeFlag(name), c.length);
        EXPECT_STREQ(name, c.after);
    }

    // A registry with an empty table needs no menu resource, so this test does without the
    // fixture. The path starts out filled to show that GetDirectory empties it.
    SFontRegistry registry(kFontMenu, SFontRegistry::kEmptyTable);
    char path[8] = "/fonts";
    registry.GetDirectory(SFontRegistry::kFontDirectory, path);
    EXPECT_STREQ(path, "");
}

int sQuits = 0;

TEST_F(SFontRegistryBuildTest, FontsThatCannotBeLoadedEndTheApplicationWithItsAlert) {
    struct Case {
        const char* what;
        bool dataFolder;
        bool fontsFolder;
        OSStatus activation;
        ExceptionCode code;
    };
    // Each row takes away one thing that loading needs and leaves the others in place, so that the
    // code thrown tells which step failed.
    const Case cases[] = {{"no Fonts folder", true, false, noErr, 555},
                          {"no data folder", false, true, noErr, 545},
                          {"activation failing", true, true, fnfErr, 574}};
    // The hook counts instead of quitting, so the constructor goes on to throw and the test can
    // look at what is left.
    SFontRegistry::SetQuitAtOnce([] { ++sQuits; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sQuits = 0;
        Dialogs::ForgetStandardAlert();
        if (!c.fontsFolder) fs::remove_all(mData / "Fonts");
        SFontRegistry::SetDataFolderSource(c.dataFolder ? &DataFolder : nullptr);
        FMSetActivationFailureForTesting(c.activation);
        EXPECT_THROWS_CODE(SFontRegistry registry(kFontMenu), c.code);
        // The failure is switched off and the folder made again at once, or the next case would
        // fail for this one's reason.
        FMSetActivationFailureForTesting(noErr);
        fs::create_directories(mData / "Fonts");
        // A constructor that throws must not leave its object behind as the current registry.
        EXPECT_EQ(SFontRegistry::Registry(), nullptr);
        EXPECT_EQ(sQuits, 1);
        const Dialogs::StandardAlertShown& alert = Dialogs::LastStandardAlert();
        EXPECT_TRUE(alert.shown);
        EXPECT_EQ(alert.kind, kAlertStopAlert);
        // Searching backwards from position 0 can match at the very start alone, so this asks
        // whether the text begins with these words.
        EXPECT_EQ(alert.error.rfind("Unexpected error loading fonts. ", 0), 0u) << alert.error;
        EXPECT_NE(alert.error.find("FontCommandsTests will now quit."), std::string::npos)
            << alert.error;
        EXPECT_EQ(alert.explanation, "");
    }
    SFontRegistry::SetQuitAtOnce(nullptr);

    // Without the menu's resource there is nothing to list, and no alert.
    Dialogs::ForgetStandardAlert();
    // The fixture adds a menu 144 and no 145. The data folder is back in place after the last
    // case, so the missing menu is the only cause of failure here.
    EXPECT_THROWS_CODE(SFontRegistry registry(145), resNotFound);
    EXPECT_FALSE(Dialogs::LastStandardAlert().shown);
}

} // namespace
