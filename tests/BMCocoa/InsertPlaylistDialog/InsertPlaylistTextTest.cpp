// The insert-playlist dialog's texts without the toolkit: lists split at tabs and blocks at
// "}{", the tracks a playlist, an artist or an album chooses out of a block, the trimming, the
// total time line and the composed track information in each form.

#include "BMCocoa/InsertPlaylistDialog/InsertPlaylistText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace InsertPlaylistText;

// A block of tracks written as the music library reader writes it.
Text Block(const std::vector<std::vector<Text>>& tracks) {
    Text block = u"{";
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (i) block += u", ";
        block += u"\"" + tracks[i][0] + u"\", \"" + tracks[i][1] + u"\", \"" + tracks[i][2] +
                 u"\", \"" + tracks[i][3] + u"\"";
    }
    return block + u"}";
}

// Each tab ends a piece, so n tabs give n + 1 names: the three tabs in the last case give four,
// three of them empty.
TEST(InsertPlaylistText, SplitsNamesAtTabsKeepingEmptyPieces) {
    const std::pair<Text, std::vector<Text>> cases[] = {
        {u"", {u""}},
        {u"Library\tParty", {u"Library", u"Party"}},
        {u"\tA\t\t", {u"", u"A", u"", u""}},
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(SplitNames(text), names);
}

TEST(InsertPlaylistText, SplitsBlocksOnlyAsManyAsNames) {
    const Text two = u"{\"a\"}{\"b\"}";
    ASSERT_TRUE(SplitBlocks(two, 2));
    // The split removes both braces of "}{", leaving the first block without its closing brace and
    // the second without its opening one. Code that reads a block must not expect a matching pair.
    EXPECT_EQ(*SplitBlocks(two, 2), (std::vector<Text>{u"{\"a\"", u"\"b\"}"}));
    // The count has to match exactly; too many blocks fail just as too few do.
    EXPECT_FALSE(SplitBlocks(two, 1));
    EXPECT_FALSE(SplitBlocks(two, 3));
    EXPECT_TRUE(SplitBlocks(u"", 1)) << "an empty text is one empty block";
}

TEST(InsertPlaylistText, TrimsBracesQuotesBlanksAndTabsAtBothEnds) {
    const std::pair<Text, Text> cases[] = {
        {u"{\"Abba\"", u"Abba"}, {u" \t\"x y\"}} ", u"x y"}, {u"{}\"", u""}, {u"a\"b", u"a\"b"}};
    for (const auto& [in, out] : cases) {
        Text text = in;
        // Trim shortens the text in place and returns its new length. A quote between other
        // characters stays, as in a"b.
        EXPECT_EQ(Trim(text), out.size());
        EXPECT_EQ(text, out);
    }
}

const Text kLibrary = Block({{u"X", u"One", u"A", u"3:5"},
                             {u"Y", u"One", u"B", u"4:10"},
                             {u"X", u"Two", u"C", u"1:0:0"},
                             {u"Y", u"Two", u"D", u"59"}});

TEST(InsertPlaylistText, ChoosesTheTracksOfAPlaylistAnArtistAndAnAlbum) {
    struct Case {
        const char* name;
        std::optional<Tracks> tracks;
        std::vector<Text> names;
    };
    // The artist is passed with a blank and a tab around it and still matches X, so the name is
    // trimmed before comparing. An artist without tracks gives empty lists rather than no value,
    // which is kept for failures.
    const Case cases[] = {
        {"playlist", TracksOfPlaylist(kLibrary), {u"A", u"B", u"C", u"D"}},
        {"artist", TracksOfArtist(kLibrary, u" X\t"), {u"A", u"C"}},
        {"artist none has", TracksOfArtist(kLibrary, u"Z"), {}},
        // An album of several artists: only its first track's artist.
        {"album", TracksOfArtistOnAlbum(kLibrary, ArtistOnAlbum(kLibrary, u"One"), u"One"), {u"A"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.tracks) << c.name;
        EXPECT_EQ(c.tracks->names, c.names) << c.name;
        EXPECT_EQ(c.tracks->times.size(), c.names.size()) << c.name;
    }
    EXPECT_EQ(TracksOfPlaylist(kLibrary)->times,
              (std::vector<Text>{u"3:5", u"4:10", u"1:0:0", u"59"}));
    // The first track on Two is C, by X. An album that no track names gives an empty artist.
    EXPECT_EQ(ArtistOnAlbum(kLibrary, u"Two"), u"X");
    EXPECT_EQ(ArtistOnAlbum(kLibrary, u"Three"), u"");
}

// 2047 tracks are the most a list takes; one more gives no value instead of a shortened list. Both
// ways of choosing keep this limit.
TEST(InsertPlaylistText, ATrackListStopsShortOf2048Tracks) {
    for (const size_t count : {2047u, 2048u}) {
        std::vector<std::vector<Text>> tracks(count, {u"X", u"Al", u"N", u"1:0"});
        EXPECT_EQ(TracksOfPlaylist(Block(tracks)).has_value(), count == 2047) << count;
        EXPECT_EQ(TracksOfArtist(Block(tracks), u"X").has_value(), count == 2047) << count;
    }
}

TEST(InsertPlaylistText, SumsTheTimesIntoTheTotalLine) {
    // A lone number is seconds, so 59 and 1 make 60 seconds, or 1:0. 1:0:0, 59:59 and 0:1 make
    // 3600 + 3599 + 1 = 7200 seconds, or 2:0:0. Hours are written only when there are some, and a
    // fourth part is ignored, so 1:2:3:4 counts as 1:2:3.
    const std::pair<std::vector<Text>, Text> cases[] = {
        {{}, u"\nTotal Time: 0:0"},
        {{u"3:5", u"4:10"}, u"\nTotal Time: 7:15"},
        {{u"59", u"1"}, u"\nTotal Time: 1:0"},
        {{u"1:0:0", u"59:59", u"0:1"}, u"\nTotal Time: 2:0:0"},
        {{u"1:2:3:4"}, u"\nTotal Time: 1:2:3"},
    };
    for (const auto& [times, line] : cases)
        EXPECT_EQ(TotalTimeLine(times), line);
}

TEST(InsertPlaylistText, ComposesEachFormOfTheOptions) {
    const Tracks two{{u"A", u"B"}, {u"3:5", u"4:10"}};
    struct Case {
        bool number, time, total;
        int format;
        Text text;
    };
    const Text total = u"\nTotal Time: 7:15";
    // Format 0 joins the tracks with " - ", while 1 and 2 put each on its own line. The total line
    // brings its own leading line break, so it is appended as it stands.
    const Case cases[] = {
        {true, true, false, 0, u"1. A (3:5) - 2. B (4:10)"}, {false, false, false, 0, u"A - B"},
        {false, true, false, 1, u"A (3:5)\nB (4:10)"},       {true, false, false, 2, u"1. A\n2. B"},
        {false, false, true, 0, u"A - B" + total},
    };
    for (const Case& c : cases) {
        const auto text = Compose(two, {c.number, c.time, c.total, c.format}, total);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.text);
    }
    // No tracks: only the total time line; names and times of different counts: none.
    EXPECT_EQ(*Compose({}, {false, false, true, 0}, u"\nTotal Time: 0:0"), u"\nTotal Time: 0:0");
    // The total is passed but not switched on, so it is left out and the result is an empty text,
    // not a failure.
    EXPECT_EQ(*Compose({}, {}, total), u"");
    EXPECT_FALSE(Compose({{u"A"}, {}}, {}, total));
    // One name and one time do match here; it is the name's 2048 characters that are too long to
    // compose.
    EXPECT_FALSE(Compose({{Text(2048, u'a')}, {u"1:0"}}, {}, total));
}

} // namespace
