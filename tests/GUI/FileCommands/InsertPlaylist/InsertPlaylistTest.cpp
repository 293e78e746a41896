// Insert Playlist's program side without the dialog: the texts the dialog's callback keeps,
// the places of the sites down the current panel for the texts that came, the sites inserted
// one undoable step each (one per line for the one-site-per-line form, stopping at an empty
// line or at a line Mac Roman cannot hold), and the command's state.

#include "GUI/FileCommands/InsertPlaylist/InsertPlaylistCallbacks.h"
#include "GUI/FileCommands/InsertPlaylist/SInsertPlaylistAttachment.h"
#include "GUI/FileCommands/InsertPlaylist/SInsertPlaylistDialogManager.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ArrangeTest;

// A null string reads as "(null)", so a text that was never kept shows up as a failed comparison
// and null never reaches the conversion.
std::string UTF8(CFStringRef text) {
    return text != nullptr ? CFStringToUTF8(text) : "(null)";
}

// Makes a string the test owns (released when the holder goes).
struct Owned {
    // A null argument leaves the holder empty; the placement test takes that as a text that did
    // not come.
    explicit Owned(const char* utf8)
        : text(utf8 != nullptr ? CFStringCreateFromUTF8(utf8) : nullptr) {}
    ~Owned() {
        if (text != nullptr) CFRelease(text);
    }
    CFStringRef text;
};

TEST(InsertPlaylistCallbacks, KeepTheLastTextOfEachCodeAndNothingElse) {
    // The kept texts are globals that outlive a test, so they are cleared before the first call as
    // well as at the end.
    ResetInsertPlaylistTexts();
    char artist[] = "Abba", album[] = "Gold", tracks[] = "1. A", lines[] = "1. A\n2. B",
         empty[] = "", roman[] = "Caf\x8E";
    InsertPlaylistDialogCallbackText(0, artist);
    InsertPlaylistDialogCallbackText(1, album);
    InsertPlaylistDialogCallbackText(3, lines);
    EXPECT_EQ(g_bMultipleTextSites, 1);
    // Code 3 has raised the one-site-per-line flag; code 2, sent after it, lowers the flag again,
    // and its text is the track information found below.
    InsertPlaylistDialogCallbackText(2, tracks);
    EXPECT_EQ(g_bMultipleTextSites, 0);
    // Ignored: failures, no text, an empty text, an unknown code.
    InsertPlaylistDialogCallbackText(-192, nullptr);
    InsertPlaylistDialogCallbackText(0, nullptr);
    InsertPlaylistDialogCallbackText(1, empty);
    InsertPlaylistDialogCallbackText(4, artist);
    // The values from before the ignored calls must survive: the empty text for code 1 does not
    // wipe "Gold", and code 4 stores its text nowhere.
    EXPECT_EQ(UTF8(g_strRefArtistInsertPlaylist), "Abba");
    EXPECT_EQ(UTF8(g_strRefAlbumOrPlaylistInsertPlaylist), "Gold");
    EXPECT_EQ(UTF8(g_strRefTrackInformationInsertPlaylist), "1. A");
    // The text is Mac Roman: 0x8E is e acute.
    InsertPlaylistDialogCallbackText(0, roman);
    // Read back as UTF-8, the single byte 0x8E has become the two bytes C3 A9, and the new artist
    // has replaced "Abba".
    EXPECT_EQ(UTF8(g_strRefArtistInsertPlaylist), "Caf\xC3\xA9");
    ResetInsertPlaylistTexts();
    EXPECT_EQ(g_strRefArtistInsertPlaylist, nullptr);
    EXPECT_EQ(g_strRefTrackInformationInsertPlaylist, nullptr);
}

TEST(InsertPlaylistTrims, TabsOnceAndBracesAndQuotesWhileThere) {
    CFStringRef tabs = CFStringCreateFromUTF8("\t\tA\t");
    ASSERT_TRUE(SInsertPlaylistDialogManager::TrimTabs(tabs));
    // One tab goes from each end, so of the two leading tabs one stays. The trimmed string comes
    // back in the same variable, which is the one released.
    EXPECT_EQ(UTF8(tabs), "\tA");
    CFRelease(tabs);
    CFStringRef chars = CFStringCreateFromUTF8("{\"\"A}\"}");
    // Braces and quotes go in any mix until another character is met: three from the front and
    // three from the back leave "A".
    ASSERT_TRUE(SInsertPlaylistDialogManager::TrimChars(&chars));
    EXPECT_EQ(UTF8(chars), "A");
    CFRelease(chars);
    CFStringRef missing = nullptr;
    EXPECT_FALSE(SInsertPlaylistDialogManager::TrimTabs(missing));
    EXPECT_FALSE(SInsertPlaylistDialogManager::TrimChars(nullptr));
}

struct PlacementCase {
    const char* name;
    const char* tracks;
    const char* artist;
    const char* album;
    bool multiple;
    int inserted;  // sites put in
    // One more than the sites planned, counting lines that are never reached: three lines and an
    // artist plan four sites, so the height is divided by 5 even if only one goes in.
    int divisions; // the panel's height divided into
    bool succeeds;
};

class InsertPlaylistPlacement : public ArrangeFixture,
                                public testing::WithParamInterface<PlacementCase> {};

TEST_P(InsertPlaylistPlacement, SpreadsTheSitesDownThePanelOneUndoableStepEach) {
    const PlacementCase& c = GetParam();
    // The project starts without sites, so the count and the loop below see only what this test
    // inserts.
    Project({});
    auto* command = new SInsertPlaylistAttachment(mDoc, 1190);
    Owned tracks(c.tracks), artist(c.artist), album(c.album);
    // This must come before any insertion, because it fixes the step from the texts that came. A
    // null text takes no place.
    ASSERT_TRUE(
        command->InitializeSitePlacementInfo(tracks.text, artist.text, album.text, c.multiple));
    Rect source;
    Rotangle destination;
    Model().Panel()->GetRotangleMap(source, destination);
    // The division drops the remainder: a height of 500 in 14 parts gives a step of 35.
    const SInt16 step = SInt16((destination.rect.bottom - destination.rect.top) / c.divisions);
    EXPECT_EQ(command->GetStep(), step);
    const APoint pivot = Pane().GetInsertPivot();

    // Tracks, artist and album go in that order, and the first failure ends the chain: after "A",
    // an empty line and "B", the artist "X" is not inserted.
    bool done = true;
    if (tracks.text != nullptr)
        done = c.multiple ? command->InsertTextSites(tracks.text)
                          : command->InsertTextSite(tracks.text);
    if (done && artist.text != nullptr) done = command->InsertTextSite(artist.text);
    if (done && album.text != nullptr) done = command->InsertTextSite(album.text);
    EXPECT_EQ(done, c.succeeds);

    ASSERT_EQ(int(Sites().size()), c.inserted);
    int k = 1;
    for (const HORef<SSite>& site : Sites()) {
        SCOPED_TRACE(k);
        EXPECT_EQ(site->SiteType(), kTextSite);
        // Counting from 1 puts the first site one step below the top; with two divisions the only
        // site stands at half the height.
        EXPECT_EQ(site->GetPlacement().pivot.y, pivot.y + destination.rect.top + k * step);
        EXPECT_EQ(site->GetPlacement().breadth, UInt16(step));
        EXPECT_FALSE(site->CurrentOrGroupSelected());
        ++k;
    }
    // Each site is its own undoable step.
    for (int left = c.inserted; left > 0; --left) {
        ASSERT_TRUE(CanUndo());
        Undo();
        EXPECT_EQ(int(Sites().size()), left - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InsertPlaylistPlacement,
    testing::Values(
        PlacementCase{"only_the_tracks", "1. A - 2. B", nullptr, nullptr, false, 1, 2, true},
        PlacementCase{"all_three_as_one_site", "A\nB", "X", "Party", false, 3, 4, true},
        PlacementCase{"ten_lines_the_total_and_both_names",
                      "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nTotal Time: 40:0", "X", "Party", true, 13, 14,
                      true},
        PlacementCase{"an_empty_line_stops_the_lines", "A\n\nB", "X", nullptr, true, 1, 5, false},
        PlacementCase{"a_line_without_mac_roman_stops_there", "A\n\xE2\x86\x92\nB", nullptr,
                      nullptr, true, 1, 4, false}),
    DescribedCaseName());

TEST_F(ArrangeFixture, InsertPlaylistIsEnabledOnlyWhenTheLibraryWasFound) {
    Project({});
    new SInsertPlaylistAttachment(mDoc, 1190);
    // The flag is static and shared with other tests, so its value is saved here and put back at
    // the end.
    const SInt32 found = SITunesParser::g_bITunesExists;
    for (const SInt32 exists : {0, 1}) {
        SITunesParser::g_bITunesExists = exists;
        // The attachment was made before the flag changed, so this also shows that the flag is
        // consulted at each status request.
        EXPECT_EQ(Enabled(1190), exists != 0);
    }
    SITunesParser::g_bITunesExists = found;
}

} // namespace
