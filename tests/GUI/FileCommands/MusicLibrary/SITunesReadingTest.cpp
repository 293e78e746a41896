// Reading the music library into tracks, playlists, artists and albums and the four texts the
// insert-playlist dialog shows, over library files that Python's plistlib writes from the
// tests' descriptions: the edge cases of the format as a table, a realistic library whose
// texts the test computes itself, the times, and files that point outside themselves.

#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/MusicLibrary/MusicLibraryFiles.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace MusicLibraryFiles;

// What a reading gives: whether the file read whole, and the four texts (none when they could
// not be made).
struct Reading {
    bool parsed = false;
    std::optional<Texts> texts;
};

std::string Text(CFStringRef text) {
    std::string utf8 = CFStringToUTF8(text);
    CFRelease(text);
    return utf8;
}

Reading ReadLibrary() {
    Reading reading;
    SITunesParser reader;
    reading.parsed = reader.ParseITunesXML();
    CFStringRef playlists = nullptr, artists = nullptr, albums = nullptr, information = nullptr;
    if (reader.GetITunesInformation(playlists, artists, albums, information))
        reading.texts = Texts{Text(playlists), Text(artists), Text(albums), Text(information)};
    else
        EXPECT_TRUE(playlists == nullptr && artists == nullptr && albums == nullptr &&
                    information == nullptr);
    return reading;
}

class MusicReading : public testing::Test {
protected:
    MusicReading() { CReportError::InitErrorReporting(); }
    ~MusicReading() override { CReportError::TerminateErrorReporting(); }

    Reading Read(const Library& library) {
        WriteLibraryFile(mHome.Home(), PlistOf(LibraryJSON(library)));
        return ReadLibrary();
    }

    TemporaryHome mHome{"SITunesReading"};
};

Track T(long id, const char* name, const char* artist, const char* album, long time) {
    return {id, name, artist, album, time};
}

struct ReadingCase {
    const char* name;
    Library library;
    bool parsed;
    std::optional<Texts> texts;
};

const ReadingCase kReadingCases[] = {
    {"artist_missing_counts_under_the_empty_name",
     {{T(1, "A", "X", "Al", 1000), {2, "B", std::nullopt, "Al", 2000}}, {{"P", {{1, 2}}}}},
     true,
     Texts{"P", "X\t", "Al", "{\"X\", \"Al\", \"A\", \"0:1\", \"\", \"Al\", \"B\", \"0:2\"}"}},
    {"no_readable_track_id_stops_the_grouping",
     {{T(3, "A", "X", "Al", 1000), {std::nullopt, "B", "Y", "Bl", 1000}}, {{"P", {{3}}}}},
     false,
     Texts{"", "", "", ""}},
    {"empty_and_missing_item_arrays_make_no_playlist",
     {{T(1, "A", "X", "Al", 61000)}, {{"Empty", {{}}}, {"None", std::nullopt}, {"Full", {{1, 1}}}}},
     true,
     Texts{"Full", "X", "Al", "{\"X\", \"Al\", \"A\", \"1:1\", \"X\", \"Al\", \"A\", \"1:1\"}"}},
    // Twelve children whose fourth is no <true/>: the items are the tenth child.
    {"twelve_children_take_the_items_from_position_9",
     {{T(1, "A", "X", "Al", 0)},
      {{"Smart",
        {{1}},
        {{"Playlist ID", "7"}, {"Visible", "false"}, {"Kind", "2"}},
        {{"Trailer", "\"t\""}}}}},
     true,
     Texts{"Smart", "X", "Al", "{\"X\", \"Al\", \"A\", \"0:0\"}"}},
    // With a <true/> there, the last child holds the items.
    {"twelve_children_with_true_take_the_last",
     {{T(1, "A", "X", "Al", 0)},
      {{"Master", {{1}}, {{"Master", "true"}, {"Visible", "false"}, {"Kind", "2"}, {"T", "1"}}}}},
     true,
     Texts{"Master", "X", "Al", "{\"X\", \"Al\", \"A\", \"0:0\"}"}},
    {"names_differing_in_case_are_two_artists",
     {{T(1, "A", "ABBA", "Gold", 0), T(2, "B", "Abba", "Gold", 0), T(3, "C", "ABBA", "Gold", 0)},
      {}},
     true,
     Texts{"", "ABBA\tAbba", "Gold", ""}},
    {"an_item_without_its_track_makes_no_texts",
     {{T(1, "A", "X", "Al", 0)}, {{"P", {{1, 9}}}}},
     true,
     std::nullopt},
    {"empty_tables_give_four_empty_texts", {{}, {}}, true, Texts{"", "", "", ""}},
    // The later track of an ID replaces the earlier (whose record goes).
    {"a_repeated_track_id_keeps_the_later",
     {{T(5, "First", "X", "Al", 0), T(5, "Second", "Y", "Bl", 0)}, {{"P", {{5}}}}},
     true,
     Texts{"P", "Y", "Bl", "{\"Y\", \"Bl\", \"Second\", \"0:0\"}"}},
};

class LibraryReading : public MusicReading, public testing::WithParamInterface<ReadingCase> {};

TEST_P(LibraryReading, GivesTheTablesTexts) {
    const ReadingCase& c = GetParam();
    const Reading reading = Read(c.library);
    EXPECT_EQ(reading.parsed, c.parsed) << mHome.ErrorLogText();
    ASSERT_EQ(reading.texts.has_value(), c.texts.has_value());
    if (!c.texts) return;
    EXPECT_EQ(reading.texts->playlists, c.texts->playlists);
    EXPECT_EQ(reading.texts->artists, c.texts->artists);
    EXPECT_EQ(reading.texts->albums, c.texts->albums);
    EXPECT_EQ(reading.texts->information, c.texts->information);
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibraryReading, testing::ValuesIn(kReadingCases),
                         DescribedCaseName());

// A few hundred tracks by twenty artists on thirty albums, with names outside ASCII and
// quotes, in five playlists.
TEST_F(MusicReading, ARealisticLibraryGivesTheTextsOfItsDescription) {
    Library library;
    for (long i = 0; i < 300; ++i) {
        const long id = 1000 + (i * 37) % 300; // IDs out of file order
        library.tracks.push_back(T(id, ("Song \"" + std::to_string(i) + "\" Caf\u00e9").c_str(),
                                   ("Artist " + std::to_string(i % 20)).c_str(),
                                   ("Album \u00e0 " + std::to_string(i % 30)).c_str(),
                                   long(i) * 17321 + 1500));
    }
    for (int p = 0; p < 5; ++p) {
        std::vector<long> items;
        for (long i = p; i < 300; i += 7 + p)
            items.push_back(1000 + (i * 11) % 300);
        library.playlists.push_back({"List & " + std::to_string(p), items});
    }
    const Reading reading = Read(library);
    EXPECT_TRUE(reading.parsed) << mHome.ErrorLogText();
    ASSERT_TRUE(reading.texts);
    const Texts expected = ExpectedTexts(library);
    EXPECT_EQ(reading.texts->playlists, expected.playlists);
    EXPECT_EQ(reading.texts->artists, expected.artists);
    EXPECT_EQ(reading.texts->albums, expected.albums);
    EXPECT_EQ(reading.texts->information, expected.information);
}

// The tables are the class's: a second reader starts with none.
TEST_F(MusicReading, ASecondReaderFindsEmptyTables) {
    Read({{T(1, "A", "X", "Al", 0)}, {{"P", {{1}}}}});
    SITunesParser reader;
    EXPECT_TRUE(SITunesParser::m_trackMap.empty());
    EXPECT_TRUE(SITunesParser::m_playlistMap.empty());
    EXPECT_TRUE(SITunesParser::m_artistMap.empty());
    EXPECT_TRUE(SITunesParser::m_albumMap.empty());
}

// A declared external entity refuses the file; a DTD reference is never loaded, so an entity
// it would declare stays unread.
TEST_F(MusicReading, NothingOutsideTheFileIsRead) {
    const std::filesystem::path outside = mHome.Root() / "outside.dtd";
    std::ofstream(outside) << "<!ENTITY secret \"LEAKED\">";
    const std::string track = "<key>Tracks</key><dict><key>1</key><dict><key>Track ID</key>"
                              "<integer>1</integer><key>Name</key><string>&secret;</string>"
                              "<key>Artist</key><string>X</string><key>Album</key>"
                              "<string>Al</string></dict></dict><key>Playlists</key><array>"
                              "<dict><key>Name</key><string>P</string><key>Playlist Items</key>"
                              "<array><dict><key>Track ID</key><integer>1</integer></dict>"
                              "</array></dict></array>";
    const std::string uri = "file://" + outside.string();
    WriteLibraryFile(mHome.Home(), "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY secret "
                                   "SYSTEM \"" +
                                       uri + "\">]><plist><dict>" + track + "</dict></plist>");
    Reading reading = ReadLibrary();
    EXPECT_FALSE(reading.parsed);
    ASSERT_TRUE(reading.texts);
    EXPECT_EQ(reading.texts->information, "");

    WriteLibraryFile(mHome.Home(), "<?xml version=\"1.0\"?><!DOCTYPE plist SYSTEM \"" + uri +
                                       "\"><plist><dict>" + track + "</dict></plist>");
    reading = ReadLibrary();
    EXPECT_TRUE(reading.parsed) << mHome.ErrorLogText();
    ASSERT_TRUE(reading.texts);
    EXPECT_EQ(reading.texts->information, "{\"X\", \"Al\", \"\", \"0:0\"}");
}

TEST(MusicTimes, AreWrittenWithoutPadding) {
    const std::pair<int, const char*> cases[] = {
        {0, "0:0"}, {59000, "0:59"}, {185000, "3:5"}, {3600000, "1:0:0"}, {3723999, "1:2:3"}};
    for (const auto& [milliseconds, text] : cases) {
        CFStringRef made = nullptr;
        ASSERT_TRUE(SITunesParser::ConvertTimeToString(milliseconds, made)) << milliseconds;
        EXPECT_EQ(Text(made), text);
    }
    CFStringRef none = nullptr;
    EXPECT_FALSE(SITunesParser::ConvertTimeToString(-1, none));
    EXPECT_EQ(none, nullptr);
}

} // namespace
