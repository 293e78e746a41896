// The insert-playlist dialog as the program reaches it, through the built bundle, driven at
// its widgets with a text callback of the test's: the tables of the lists received, the
// fields and the Insert button as rows and tabs are chosen, the texts Insert sends (with the
// name fields switched off too), Cancel sending nothing, the one-site-per-line form's limit,
// and the failures reported as codes.

#include "GUI/Panes/BundleHelpers/BundleDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bundle_dialogs;

constexpr const char* kTitle = "Insert Playlist";

using InitFunction = int (*)(void (*)(int, char*));
using HelpFunction = int (*)(void (*)(int));
using StringFunction = int (*)(CFStringRef);
using NoneFunction = int (*)();

// Calls in the order received, as code and text. The codes seen here are 0 for the artist name, 1
// for the album or playlist name, 2 or 3 for the track information depending on the insert form,
// and -192 for a failure.
std::vector<std::pair<int, std::string>> gSent;
std::vector<int> gHelp;

// A failure arrives with a null text, from which a std::string must not be built, so it is
// recorded as "(null)".
void TextCallback(int code, char* text) {
    gSent.push_back({code, text != nullptr ? text : "(null)"});
}

void HelpCallback(int id) {
    gHelp.push_back(id);
}

// A block of tracks as the music library reader writes it: artist, album, name, time each.
std::string Block(const std::vector<std::vector<std::string>>& tracks) {
    // One track {"X", "One", "A", "3:5"} becomes {"X", "One", "A", "3:5"} with the quotes and
    // braces in the text. Further tracks follow after a comma inside the same braces, and no
    // tracks give {}.
    std::string block = "{";
    for (size_t i = 0; i < tracks.size(); ++i)
        block += (i ? ", \"" : "\"") + tracks[i][0] + "\", \"" + tracks[i][1] + "\", \"" +
                 tracks[i][2] + "\", \"" + tracks[i][3] + "\"";
    return block + "}";
}

class InsertPlaylistDialog : public testing::Test {
protected:
    // Without a display gtk_init_check returns false and the test body is skipped. The recorders
    // are globals, so they are emptied here to keep one test's calls out of the next.
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        gSent.clear();
        gHelp.clear();
    }

    // Makes the dialog over the lists; the codes of the setters' results.
    std::vector<int> Make(const std::string& playlists, const std::string& artists,
                          const std::string& albums, const std::string& information) {
        // A braced list is evaluated left to right, so init has run before the help callback is
        // set. The seven results are, by index: init 0, help callback 1, playlists 2, artists 3,
        // albums 4, playlist information 5, loadNib 6.
        std::vector<int> results = {
            Export<InitFunction>("InsertPlaylistDialog_init")(TextCallback),
            Export<HelpFunction>("InsertPlaylistDialog_setHelpCallback")(HelpCallback)};
        const std::pair<const char*, const std::string*> setters[] = {
            {"InsertPlaylistDialog_setPlaylists", &playlists},
            {"InsertPlaylistDialog_setArtists", &artists},
            {"InsertPlaylistDialog_setAlbums", &albums},
            {"InsertPlaylistDialog_setPlaylistInformation", &information}};
        // The string is released as soon as its setter returns, so the dialog cannot count on the
        // caller's reference afterwards.
        for (const auto& [name, text] : setters) {
            CFStringRef string = CFStringCreateFromUTF8(*text);
            results.push_back(Export<StringFunction>(name)(string));
            CFRelease(string);
        }
        results.push_back(Export<NoneFunction>("InsertPlaylistDialog_loadNib")());
        return results;
    }
    // Runs the dialog, doing the steps once its window is shown; the start's result.
    int Run(const std::function<void()>& steps) {
        // The steps have to be arranged before startModal, which does not return until the dialog
        // is closed. For that reason each test's steps end with a click on Insert or Cancel.
        int misses = 0;
        When([] { return ShownWindow(kTitle) != nullptr; }, steps, &misses);
        const int result = Export<NoneFunction>("InsertPlaylistDialog_startModal")();
        EXPECT_EQ(misses, 0);
        Pump();
        return result;
    }

    static GtkWidget* Widget(const char* id) { return WidgetOf(kTitle, id); }
    // The entry owns the returned characters; copying them into a string keeps the result valid
    // after the field changes.
    static std::string Field(const char* id) { return gtk_entry_get_text(GTK_ENTRY(Widget(id))); }
    // The text is read between the buffer's bounds. GTK returns it newly allocated, so it is
    // copied and then freed.
    static std::string TrackText() {
        GtkTextBuffer* buffer =
            gtk_text_view_get_buffer(GTK_TEXT_VIEW(Widget("textFieldTrackInformation")));
        GtkTextIter start, end;
        gtk_text_buffer_get_bounds(buffer, &start, &end);
        gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
        std::string result = text;
        g_free(text);
        return result;
    }
    // Reads column 0 from the first row down. gtk_tree_model_get hands out a copy of a string
    // column, which has to be freed for each row.
    static std::vector<std::string> Rows(const char* table) {
        GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(Widget(table)));
        std::vector<std::string> rows;
        GtkTreeIter iter;
        for (bool more = gtk_tree_model_get_iter_first(model, &iter); more;
             more = gtk_tree_model_iter_next(model, &iter)) {
            gchar* text = nullptr;
            gtk_tree_model_get(model, &iter, 0, &text, -1);
            rows.push_back(text);
            g_free(text);
        }
        return rows;
    }
    // Rows count from 0, and the -1 ends the index list. Selecting through the tree selection
    // emits its changed signal, so the dialog reacts as it would to a user's choice.
    static void Choose(const char* table, int row) {
        GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
        gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(Widget(table))),
                                       path);
        gtk_tree_path_free(path);
    }
    // GTK emits toggled only if the state really changes, so setting a button to the state it
    // already has triggers nothing.
    static void Set(const char* id, bool on) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(Widget(id)), on);
    }
    static bool Sensitive(const char* id) { return gtk_widget_get_sensitive(Widget(id)); }
    static void Click(const char* id) { gtk_button_clicked(GTK_BUTTON(Widget(id))); }
};

// Album One has tracks by both X and Y, and X has tracks on both albums. Choosing by artist and
// choosing by album therefore give different lists.
const std::string kLibrary =
    Block({{"X", "One", "A", "3:5"}, {"Y", "One", "B", "4:10"}, {"X", "Two", "C", "1:0:0"}});
const std::string kParty = Block({{"Y", "One", "B", "4:10"}, {"X", "Two", "C", "1:0:0"}});

TEST_F(InsertPlaylistDialog, ChoosingRowsFillsTheFieldsAndInsertSendsTheTexts) {
    // Two playlist names need two blocks. Joining the blocks directly puts "}{" between them,
    // which is where they are split.
    ASSERT_EQ(Make("Library\tParty", "X\tY", "One\tTwo", kLibrary + kParty),
              (std::vector<int>(7, 0)));
    EXPECT_EQ(Run([&] {
                  // The whole library is not listed.
                  EXPECT_EQ(Rows("tableViewPlaylists"), std::vector<std::string>{"Party"});
                  EXPECT_EQ(Rows("tableViewArtists"), (std::vector<std::string>{"X", "Y"}));
                  EXPECT_FALSE(Sensitive("buttonImport"));
                  Set("buttonTrackNumber", true);
                  Set("buttonTrackTime", true);
                  Set("buttonCellInsertSingle", true);
                  Choose("tableViewPlaylists", 0);
                  EXPECT_EQ(Field("textFieldArtistName"), "Various Artists");
                  EXPECT_EQ(Field("textFieldAlbumOrPlaylistName"), "Party");
                  // Numbers follow the place in the playlist, not in the library: B is second in
                  // the library but first in Party.
                  EXPECT_EQ(TrackText(), "1. B (4:10) - 2. C (1:0:0)");
                  EXPECT_TRUE(Sensitive("buttonImport"));
                  // Another tab resets everything and disables Insert.
                  gtk_notebook_set_current_page(GTK_NOTEBOOK(Widget("tabView")), 1);
                  EXPECT_EQ(Field("textFieldArtistName"), "Artist Name");
                  EXPECT_EQ(TrackText(), "Track Information");
                  EXPECT_FALSE(Sensitive("buttonImport"));
                  // Neither the number nor the time option is set again after the tab change, yet
                  // both still apply to the text below.
                  Choose("tableViewArtists", 0);
                  EXPECT_EQ(Field("textFieldArtistName"), "X");
                  EXPECT_EQ(Field("textFieldAlbumOrPlaylistName"), "All Tracks");
                  Set("buttonTotalCDTime", true);
                  Set("buttonCellInsertMultiple", true);
                  // The text is composed anew when an option changes, without choosing the row
                  // again. The total is 3:5 plus 1:0:0, or 185 + 3600 = 3785 seconds, written
                  // 1:3:5 without padding zeros.
                  EXPECT_EQ(TrackText(), "1. A (3:5)\n2. C (1:0:0)\nTotal Time: 1:3:5");
                  Click("buttonHelp");
                  Click("buttonImport");
              }),
              0);
    // The names come first and the track text last, total line included. Help, clicked before
    // Insert, sends nothing here and leaves the dialog running.
    EXPECT_EQ(
        gSent,
        (std::vector<std::pair<int, std::string>>{
            {0, "X"}, {1, "All Tracks"}, {3, "1. A (3:5)\n2. C (1:0:0)\nTotal Time: 1:3:5"}}));
    EXPECT_EQ(gHelp, std::vector<int>{2902});
}

TEST_F(InsertPlaylistDialog, AnAlbumListsItsFirstArtistsTracksAndSwitchedOffNamesAreNotSent) {
    ASSERT_EQ(Make("Library", "X\tY", "One\tTwo", kLibrary), (std::vector<int>(7, 0)));
    EXPECT_EQ(Run([&] {
                  gtk_notebook_set_current_page(GTK_NOTEBOOK(Widget("tabView")), 2);
                  Set("buttonTrackNumber", false);
                  Set("buttonTrackTime", false);
                  Set("buttonCellInsertSingleReturn", true);
                  // Album One holds A by X and B by Y. Its first track is X's, so the artist is X
                  // and B is left out.
                  Choose("tableViewAlbums", 0);
                  EXPECT_EQ(Field("textFieldArtistName"), "X");
                  EXPECT_EQ(TrackText(), "A");
                  Set("buttonArtistName", false);
                  Set("buttonAlbumOrPlaylistName", false);
                  EXPECT_FALSE(gtk_widget_get_visible(Widget("textFieldArtistName")));
                  Click("buttonImport");
              }),
              0);
    // Codes 0 and 1 are missing because both names are switched off. The track text comes with
    // code 2 in this form, where the multiple form above used 3.
    EXPECT_EQ(gSent, (std::vector<std::pair<int, std::string>>{{2, "A"}}));
}

// An artist is chosen first so that there are texts to send; otherwise an empty record would say
// little about Cancel. The modal run returns 0 here just as it does after Insert.
TEST_F(InsertPlaylistDialog, CancelSendsNothing) {
    ASSERT_EQ(Make("Library", "X", "One", kLibrary), (std::vector<int>(7, 0)));
    EXPECT_EQ(Run([&] {
                  gtk_notebook_set_current_page(GTK_NOTEBOOK(Widget("tabView")), 1);
                  Choose("tableViewArtists", 0);
                  Click("buttonCancel");
              }),
              0);
    EXPECT_TRUE(gSent.empty());
}

// Forty tracks may become a site each; forty-one may not.
TEST_F(InsertPlaylistDialog, OneSitePerLineIsOnlyForUpTo40Tracks) {
    for (const int count : {40, 41}) {
        // The tracks are all alike, since only their number matters to the limit.
        std::vector<std::vector<std::string>> tracks(size_t(count), {"X", "One", "T", "1:0"});
        ASSERT_EQ(Make("Library", "X", "One", Block(tracks)), (std::vector<int>(7, 0)));
        EXPECT_EQ(Run([&] {
                      gtk_notebook_set_current_page(GTK_NOTEBOOK(Widget("tabView")), 1);
                      Choose("tableViewArtists", 0);
                      EXPECT_EQ(Sensitive("buttonCellInsertMultiple"), count == 40) << count;
                      Click("buttonCancel");
                  }),
                  0);
    }
}

// Blocks of another number than the names fail with their code; empty lists give an empty
// Playlists table and one empty row in each other.
TEST_F(InsertPlaylistDialog, ReportsItsFailuresAsCodes) {
    // Two names meet a single block, so the information setter, at index 5, returns -1, and the
    // text callback gets -192 with a null text.
    const std::vector<int> results = Make("Library\tParty", "", "", kLibrary);
    EXPECT_EQ(results[5], -1);
    EXPECT_EQ(gSent, (std::vector<std::pair<int, std::string>>{{-192, "(null)"}}));
    gSent.clear();
    // A new init after the failed one starts afresh, and all seven calls succeed.
    ASSERT_EQ(Make("", "", "", ""), (std::vector<int>(7, 0)));
    EXPECT_EQ(Run([&] {
                  // An empty text still splits into one empty name. In the playlists that first
                  // name stands for the library, which is not listed, so no row remains; the other
                  // tables show it as an empty row.
                  EXPECT_TRUE(Rows("tableViewPlaylists").empty());
                  EXPECT_EQ(Rows("tableViewArtists"), std::vector<std::string>{""});
                  EXPECT_EQ(Rows("tableViewAlbums"), std::vector<std::string>{""});
                  Click("buttonCancel");
              }),
              0);
    // A null string is refused with the same -1.
    EXPECT_EQ(Export<StringFunction>("InsertPlaylistDialog_setPlaylists")(nullptr), -1);
}

} // namespace
