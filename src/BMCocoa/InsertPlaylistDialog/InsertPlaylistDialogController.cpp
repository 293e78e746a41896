/*
 * Runs a modal dialog that turns a chosen playlist, artist or album into names and a track text.
 * The setters fill the lists, and loadNib must follow them because it fills the tables once.
 * Selecting a row leads through onTableView to updateTrackInformation, which parses the tracks
 * into m_tracks and adds up their times; the option buttons later compose the text again from
 * those stored tracks. Import passes the visible fields and the text to m_callbackText as Mac
 * Roman strings, and failures reach the same callback as a code with a null text.
 */
#include "BMCocoa/InsertPlaylistDialog/InsertPlaylistDialogController.h"

#include "BMCocoa/BMCocoaConstants.h"
#include "BMCocoa/DialogSupport/BMNib.h"

#include <cstring>

namespace {

using namespace InsertPlaylistText;

// The index is the tab number that the code passes around, so the order here must stay playlists,
// artists, albums.
constexpr const char* kTableIds[] = {"tableViewPlaylists", "tableViewArtists", "tableViewAlbums"};
// The index becomes nFormat: onImport tests for 2, the last entry.
constexpr const char* kFormIds[] = {"buttonCellInsertSingle", "buttonCellInsertSingleReturn",
                                    "buttonCellInsertMultiple"};
// The fields' type sizes: the names at 12 points, the track information at 10.
constexpr const char* kFieldStyle = "entry { font-size: 12pt; } textview { font-size: 10pt; }";

// Counts and copies UTF-16 units, so a character outside the basic plane takes two places. The
// text must not be null; the setters check that before they call.
Text TextOf(CFStringRef text) {
    Text characters(size_t(CFStringGetLength(text)), u'\0');
    if (!characters.empty())
        CFStringGetCharacters(text, CFRangeMake(0, CFIndex(characters.size())),
                              reinterpret_cast<UniChar*>(characters.data()));
    return characters;
}

// A lone surrogate makes the conversion return null, which ends as an empty string; g_free accepts
// the null.
std::string UTF8Of(const Text& text) {
    gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()),
                                  glong(text.size()), nullptr, nullptr, nullptr);
    std::string result = utf8 != nullptr ? utf8 : "";
    g_free(utf8);
    return result;
}

// Null and invalid UTF-8 both give an empty text. The count comes from GLib in UTF-16 units,
// without the terminating NUL.
Text TextOfUTF8(const char* utf8) {
    glong count = 0;
    gunichar2* characters =
        g_utf8_to_utf16(utf8 != nullptr ? utf8 : "", -1, nullptr, &count, nullptr);
    Text text = characters != nullptr ? Text(reinterpret_cast<char16_t*>(characters), size_t(count))
                                      : Text();
    g_free(characters);
    return text;
}

// The text as a NUL-terminated Mac Roman string in a zeroed buffer of the dialog's size; none
// when it is too long for it or a character has no Mac Roman form.
std::optional<std::array<char, kBufferSize>> MacRoman(const Text& text) {
    // Mac Roman takes one byte per character, so a text as long as the buffer would leave no place
    // for the NUL.
    if (text.size() >= kBufferSize) return std::nullopt;
    std::array<char, kBufferSize> buffer{};
    CFStringRef string = CFStringCreateWithCharacters(
        nullptr, reinterpret_cast<const UniChar*>(text.data()), CFIndex(text.size()));
    // The conversion fails instead of putting a substitute for a character the encoding lacks.
    // Several callers rely on this and use the function purely as a test, ignoring the bytes.
    const bool made =
        string != nullptr && CFStringGetCString(string, buffer.data(), CFIndex(buffer.size()),
                                                kCFStringEncodingMacRoman);
    if (string != nullptr) CFRelease(string);
    if (!made) return std::nullopt;
    return buffer;
}

// Gives -1 when nothing is selected. The tables are flat lists, so the first index of the path is
// the row.
int SelectedRow(GtkTreeView* table) {
    GtkTreeModel* model = nullptr;
    GtkTreeIter iter;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(table), &model, &iter))
        return -1;
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    // The index array belongs to the path, so the row is copied out before the path is freed.
    const int row = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return row;
}

template <void (InsertPlaylistDialogController::*Action)()>
void Connect(GObject* object, const char* signal, InsertPlaylistDialogController* self) {
    g_signal_connect_swapped(object, signal,
                             G_CALLBACK(+[](InsertPlaylistDialogController* c) { (c->*Action)(); }),
                             self);
}

} // namespace

// The controller is shared from the start, before it has a window. m_window stays null until
// loadNib succeeds, and the methods that need the window test it.
InsertPlaylistDialogController::InsertPlaylistDialogController() {
    MakeShared();
}

InsertPlaylistDialogController::~InsertPlaylistDialogController() {
    mRun.Stop();
    if (m_window != nullptr) gtk_widget_destroy(GTK_WIDGET(m_window));
}

// A null text tells the callback that the code is a failure, as opposed to the codes 0 to 3 that
// Send passes with a text. Without a callback a failure shows only in the return values.
void InsertPlaylistDialogController::Report(int code) {
    if (m_callbackText != nullptr) m_callbackText(code, nullptr);
}

// The selection handler of the tables is the one that tests this flag. The former value is put
// back, so a nested call leaves the outer one quiet.
template <typename Work> void InsertPlaylistDialogController::Quietly(Work work) {
    const bool was = mQuiet;
    mQuiet = true;
    work();
    mQuiet = was;
}

// A null callback is refused and leaves the one set earlier in place.
bool InsertPlaylistDialogController::setHelpCallback(HelpCallback callback) {
    if (callback == nullptr) return false;
    onHelpCallback = callback;
    return true;
}

bool InsertPlaylistDialogController::setPlaylists(CFStringRef text) {
    // The comma reports first and then yields false; the pattern recurs in the functions below.
    // The list set earlier is kept.
    if (text == nullptr) return Report(kSetPlaylists), false;
    m_arrayRefPlaylists = SplitNames(TextOf(text));
    return true;
}

bool InsertPlaylistDialogController::setArtists(CFStringRef text) {
    if (text == nullptr) return Report(kSetArtists), false;
    m_arrayRefArtists = SplitNames(TextOf(text));
    return true;
}

bool InsertPlaylistDialogController::setAlbums(CFStringRef text) {
    if (text == nullptr) return Report(kSetAlbums), false;
    m_arrayRefAlbums = SplitNames(TextOf(text));
    return true;
}

// Passes the number of playlists to SplitBlocks, so setPlaylists has to come first. When the split
// fails, the blocks set earlier stay.
bool InsertPlaylistDialogController::setPlaylistInformation(CFStringRef text) {
    const auto blocks =
        text != nullptr ? SplitBlocks(TextOf(text), m_arrayRefPlaylists.size()) : std::nullopt;
    if (!blocks) return Report(kSetPlaylistInformation), false;
    m_arrayRefPlaylistInformation = *blocks;
    return true;
}

// Finds and checks the widgets, takes over the initial options, fills the tables and connects the
// signals last, so that none of this setting up runs an action. Each way of failing reports
// kLoadNib and returns false.
bool InsertPlaylistDialogController::loadNib() {
    if (!gtk_init_check(nullptr, nullptr)) return Report(kLoadNib), false;
    GtkBuilder* nib = BMLoadNib("InsertPlaylistDialog");
    if (nib == nullptr) return Report(kLoadNib), false;
    auto object = [nib](const char* id) { return gtk_builder_get_object(nib, id); };
    auto toggle = [&](const char* id) {
        GObject* found = object(id);
        return GTK_IS_TOGGLE_BUTTON(found) ? GTK_TOGGLE_BUTTON(found) : nullptr;
    };
    m_buttonAlbumOrPlaylistName = toggle("buttonAlbumOrPlaylistName");
    m_buttonArtistName = toggle("buttonArtistName");
    m_buttonTotalCDTime = toggle("buttonTotalCDTime");
    m_buttonTrackNumber = toggle("buttonTrackNumber");
    m_buttonTrackTime = toggle("buttonTrackTime");
    bool complete = m_buttonAlbumOrPlaylistName && m_buttonArtistName && m_buttonTotalCDTime &&
                    m_buttonTrackNumber && m_buttonTrackTime;
    for (size_t i = 0; i < m_formCells.size(); ++i)
        complete = (m_formCells[i] = toggle(kFormIds[i])) != nullptr && complete;
    for (size_t i = 0; i < m_tables.size(); ++i) {
        GObject* table = object(kTableIds[i]);
        m_tables[i] = GTK_IS_TREE_VIEW(table) ? GTK_TREE_VIEW(table) : nullptr;
        complete = complete && m_tables[i] != nullptr;
    }
    GObject *cancel = object("buttonCancel"), *help = object("buttonHelp"),
            *import = object("buttonImport"), *matrix = object("matrix"), *tabs = object("tabView"),
            *album = object("textFieldAlbumOrPlaylistName"),
            *artist = object("textFieldArtistName"), *tracks = object("textFieldTrackInformation"),
            *window = object("window");
    complete = complete && GTK_IS_BUTTON(cancel) && GTK_IS_BUTTON(help) && GTK_IS_BUTTON(import) &&
               GTK_IS_WIDGET(matrix) && GTK_IS_NOTEBOOK(tabs) && GTK_IS_ENTRY(album) &&
               GTK_IS_ENTRY(artist) && GTK_IS_TEXT_VIEW(tracks) && GTK_IS_WINDOW(window);
    if (!complete) {
        // GTK holds its own reference on a top-level window, so the builder's release would not
        // remove it.
        if (GTK_IS_WIDGET(window)) gtk_widget_destroy(GTK_WIDGET(window));
        g_object_unref(nib);
        m_window = nullptr;
        return Report(kLoadNib), false;
    }
    m_buttonCancel = GTK_BUTTON(cancel);
    m_buttonHelp = GTK_BUTTON(help);
    m_buttonImport = GTK_WIDGET(import);
    m_matrix = GTK_WIDGET(matrix);
    m_tabView = GTK_NOTEBOOK(tabs);
    m_textFieldAlbumOrPlaylistName = GTK_ENTRY(album);
    m_textFieldArtistName = GTK_ENTRY(artist);
    m_textFieldTrackInformation = GTK_TEXT_VIEW(tracks);
    m_window = GTK_WINDOW(window);
    g_object_unref(nib);

    // The provider is attached to each field's own style context, which limits the sizes to these
    // three widgets. The contexts keep their own references, so the local one is released
    // afterwards.
    GtkCssProvider* style = gtk_css_provider_new();
    gtk_css_provider_load_from_data(style, kFieldStyle, -1, nullptr);
    for (GtkWidget* field :
         {GTK_WIDGET(m_textFieldAlbumOrPlaylistName), GTK_WIDGET(m_textFieldArtistName),
          GTK_WIDGET(m_textFieldTrackInformation)})
        gtk_style_context_add_provider(gtk_widget_get_style_context(field),
                                       GTK_STYLE_PROVIDER(style),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(style);

    // The starting options are whatever the window's description has switched on, read here
    // because the toggle handlers run only on a later change.
    m_trackInformationOptions.bTrackNumber = gtk_toggle_button_get_active(m_buttonTrackNumber);
    m_trackInformationOptions.bTrackTime = gtk_toggle_button_get_active(m_buttonTrackTime);
    m_trackInformationOptions.bTotalCDTime = gtk_toggle_button_get_active(m_buttonTotalCDTime);
    for (size_t i = 0; i < m_formCells.size(); ++i)
        if (gtk_toggle_button_get_active(m_formCells[i]))
            m_trackInformationOptions.nFormat = int(i);
    m_strTotalCDTime.clear();
    FillTables();

    for (int tab = 0; tab < 3; ++tab) {
        // The signal passes only the selection, so the tab number travels on it as attached data
        // and one handler can serve all three tables.
        g_object_set_data(G_OBJECT(gtk_tree_view_get_selection(m_tables[size_t(tab)])), "tab",
                          GINT_TO_POINTER(tab));
        g_signal_connect(gtk_tree_view_get_selection(m_tables[size_t(tab)]), "changed",
                         G_CALLBACK(+[](GtkTreeSelection* selection, gpointer self) {
                             auto* controller = static_cast<InsertPlaylistDialogController*>(self);
                             // resetUI clears the selections quietly. Without this test, clearing
                             // a selected row would reach onTableView with no row and report a
                             // failure.
                             if (controller->mQuiet) return;
                             controller->onTableView(
                                 GPOINTER_TO_INT(g_object_get_data(G_OBJECT(selection), "tab")));
                         }),
                         this);
    }
    // The page number is taken from the signal because GTK sends it before the notebook has
    // finished switching, when its current page can still be the old one.
    g_signal_connect(m_tabView, "switch-page",
                     G_CALLBACK(+[](GtkNotebook*, GtkWidget*, guint page, gpointer self) {
                         static_cast<InsertPlaylistDialogController*>(self)->tabViewDidSelect(
                             int(page));
                     }),
                     this);
    for (size_t i = 0; i < m_formCells.size(); ++i) {
        // The form's index is attached to the button in the same way as the tab number above.
        g_object_set_data(G_OBJECT(m_formCells[i]), "form", GINT_TO_POINTER(int(i)));
        g_signal_connect(m_formCells[i], "toggled",
                         G_CALLBACK(+[](GtkToggleButton* cell, gpointer self) {
                             // Choosing a radio button also toggles the one let go; only the
                             // button now active may act.
                             if (!gtk_toggle_button_get_active(cell)) return;
                             static_cast<InsertPlaylistDialogController*>(self)->onInsertForm(
                                 GPOINTER_TO_INT(g_object_get_data(G_OBJECT(cell), "form")));
                         }),
                         this);
    }
    using C = InsertPlaylistDialogController;
    Connect<&C::onTrackNumber>(G_OBJECT(m_buttonTrackNumber), "toggled", this);
    Connect<&C::onTrackTime>(G_OBJECT(m_buttonTrackTime), "toggled", this);
    Connect<&C::onTotalCDTime>(G_OBJECT(m_buttonTotalCDTime), "toggled", this);
    Connect<&C::onArtistName>(G_OBJECT(m_buttonArtistName), "toggled", this);
    Connect<&C::onAlbumOrPlaylistName>(G_OBJECT(m_buttonAlbumOrPlaylistName), "toggled", this);
    Connect<&C::onImport>(G_OBJECT(m_buttonImport), "clicked", this);
    Connect<&C::onCancel>(G_OBJECT(m_buttonCancel), "clicked", this);
    Connect<&C::onHelp>(G_OBJECT(m_buttonHelp), "clicked", this);
    g_signal_connect(m_window, "delete-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) {
                         static_cast<InsertPlaylistDialogController*>(self)->onCancel();
                         return TRUE; // the window stays for the controller to take down
                     }),
                     this);
    return true;
}

const std::vector<InsertPlaylistDialogController::Text>&
InsertPlaylistDialogController::NamesOfTab(int tab) const {
    return tab == kPlaylists ? m_arrayRefPlaylists
           : tab == kArtists ? m_arrayRefArtists
                             : m_arrayRefAlbums;
}

// Five playlist names make four rows, while five artists make five. The test for an empty list
// keeps the unsigned size from wrapping around at 0 - 1.
int InsertPlaylistDialogController::numberOfRowsInTableView(int tab) {
    if (tab < 0 || tab > 2) return Report(kNumberOfRows), 0;
    const size_t names = NamesOfTab(tab).size();
    // The first playlist is the whole library, which is not listed.
    return int(tab == kPlaylists ? (names > 0 ? names - 1 : 0) : names);
}

// Playlist row 0 is name 1, because name 0 is not listed; on the other tabs row and index agree. A
// name that is too long or has no Mac Roman form is reported and gives an empty string, so its row
// still exists and the numbers of the rows after it do not shift.
std::string InsertPlaylistDialogController::objectValue(int tab, int row) {
    const std::vector<Text>& names = NamesOfTab(tab);
    const size_t index = size_t(row) + (tab == kPlaylists ? 1 : 0);
    if (row < 0 || index >= names.size() || !MacRoman(names[index])) return Report(kRowValue), "";
    return UTF8Of(names[index]);
}

// Each call also appends a column to the tables, so it belongs to one loading of the window.
void InsertPlaylistDialogController::FillTables() {
    for (int tab = 0; tab < 3; ++tab) {
        GtkTreeView* table = m_tables[size_t(tab)];
        GtkListStore* rows = gtk_list_store_new(1, G_TYPE_STRING);
        // The position -1 appends the row, and the last -1 ends the list of column and value
        // pairs.
        for (int row = 0, count = numberOfRowsInTableView(tab); row < count; ++row)
            gtk_list_store_insert_with_values(rows, nullptr, -1, 0, objectValue(tab, row).c_str(),
                                              -1);
        gtk_tree_view_set_model(table, GTK_TREE_MODEL(rows));
        // The table took its own reference on the model, so the local one is given back.
        g_object_unref(rows);
        gtk_tree_view_append_column(
            table, gtk_tree_view_column_new_with_attributes("", gtk_cell_renderer_text_new(),
                                                            "text", 0, nullptr));
    }
}

// Refuses a text that has no Mac Roman form or is too long before it appears, since Mac Roman is
// what the import callback receives. On false the field keeps its former text.
bool InsertPlaylistDialogController::ShowInField(GtkEntry* field, const Text& text) {
    if (!MacRoman(text)) return false;
    gtk_entry_set_text(field, UTF8Of(text).c_str());
    return true;
}

// Handles a chosen row: fills both name fields, has the tracks parsed and the text composed, and
// enables Import last, after all of that has succeeded. The row is kept in m_nSelectedRow because
// updateTrackInformation works from it and from m_nTab.
bool InsertPlaylistDialogController::onTableView(int tab) {
    static constexpr int kCodes[] = {kTablePlaylists, kTableArtists, kTableAlbums};
    if (tab < 0 || tab > 2 || m_window == nullptr) return false;
    GtkTreeView* table = m_tables[size_t(tab)];
    m_nSelectedRow = SelectedRow(table);
    if (m_nSelectedRow < 0) return Report(kCodes[tab]), false;
    GtkTreePath* path = gtk_tree_path_new_from_indices(m_nSelectedRow, -1);
    gtk_tree_view_scroll_to_cell(table, path, nullptr, FALSE, 0, 0);
    gtk_tree_path_free(path);
    const std::vector<Text>& names = NamesOfTab(tab);
    // The playlist table leaves out name 0, so its row 2 stands for name 3; elsewhere the row is
    // the index.
    const size_t index = size_t(m_nSelectedRow) + (tab == kPlaylists ? 1 : 0);
    if (index >= names.size()) return Report(kCodes[tab]), false;
    Text artist;
    bool shown = false;
    switch (tab) {
    case kPlaylists:
        shown = ShowInField(m_textFieldArtistName, u"Various Artists") &&
                ShowInField(m_textFieldAlbumOrPlaylistName, names[index]);
        break;
    case kArtists:
        shown = ShowInField(m_textFieldArtistName, names[index]) &&
                ShowInField(m_textFieldAlbumOrPlaylistName, u"All Tracks");
        break;
    default:
        // An album's name does not tell its artist, so the artist is looked up in the first block,
        // that of the whole library. The result is shown and also handed on, so that only this
        // artist's tracks on the album are gathered.
        if (m_arrayRefPlaylistInformation.empty()) return Report(kArtistOnAlbum), false;
        artist = ArtistOnAlbum(m_arrayRefPlaylistInformation.front(), names[index]);
        shown = ShowInField(m_textFieldAlbumOrPlaylistName, names[index]) &&
                ShowInField(m_textFieldArtistName, artist);
        break;
    }
    if (!shown) return Report(kCodes[tab]), false;
    if (!updateTrackInformation(artist)) return false;
    gtk_widget_set_sensitive(m_buttonImport, TRUE);
    return true;
}

// Picks the block to search: playlist row 0 has block 1, as block 0 is the whole library, and
// artists and albums are both searched for in block 0. With three blocks, playlist row 2 would ask
// for block 3 and fail. The artist is used on the albums tab only.
bool InsertPlaylistDialogController::updateTrackInformation(const Text& artist) {
    const size_t block = m_nTab == kPlaylists ? size_t(m_nSelectedRow) + 1 : 0;
    if (m_nSelectedRow < 0 || block >= m_arrayRefPlaylistInformation.size())
        return Report(kUpdateTrackInformation), false;
    const Text& information = m_arrayRefPlaylistInformation[block];
    std::optional<Tracks> tracks;
    // Each kind of parse has its own code. A failed parse reports that code first and then the
    // general one of this function.
    int failure = kParsePlaylist;
    switch (m_nTab) {
    case kPlaylists:
        tracks = TracksOfPlaylist(information);
        break;
    case kArtists:
        tracks = TracksOfArtist(information, m_arrayRefArtists[size_t(m_nSelectedRow)]);
        failure = kParseArtist;
        break;
    default:
        tracks =
            TracksOfArtistOnAlbum(information, artist, m_arrayRefAlbums[size_t(m_nSelectedRow)]);
        failure = kParseArtistAndAlbum;
        break;
    }
    if (!tracks) {
        Report(failure);
        return Report(kUpdateTrackInformation), false;
    }
    // Stored only after a successful parse, so a failure leaves the tracks of the previous choice.
    m_tracks = std::move(tracks);
    // The total comes first, because composing the text takes m_strTotalCDTime as its input.
    if (!getTotalCDTime() || !setTrackInformationTextField())
        return Report(kUpdateTrackInformation), false;
    return true;
}

// Without a choice there are no tracks: the sum is of none and the text holds no track.
bool InsertPlaylistDialogController::getTotalCDTime() {
    m_strTotalCDTime = TotalTimeLine(m_tracks ? m_tracks->times : std::vector<Text>{});
    return true;
}

// Composes the whole text again from m_tracks and the current options, so it serves a new choice
// and each option button alike. The field is written last: when a check fails, it keeps its former
// text.
bool InsertPlaylistDialogController::setTrackInformationTextField() {
    const Tracks tracks = m_tracks.value_or(Tracks{});
    if (tracks.names.size() != tracks.times.size() || m_window == nullptr)
        return Report(kTrackInformationField), false;
    GtkWidget* multiple = GTK_WIDGET(m_formCells[2]);
    // The third form can be picked only while the number of tracks does not exceed
    // m_nMaxTextSites; exactly that many are still allowed.
    gtk_widget_set_sensitive(multiple, tracks.names.size() <= m_nMaxTextSites);
    // Reads the form from the buttons themselves, so callers need not pass it.
    for (size_t i = 0; i < m_formCells.size(); ++i)
        if (gtk_toggle_button_get_active(m_formCells[i]))
            m_trackInformationOptions.nFormat = int(i);
    // Names and times are tested one by one before composing, so a single unusable entry stops the
    // whole text.
    for (size_t i = 0; i < tracks.names.size(); ++i)
        if (!MacRoman(tracks.names[i]) || !MacRoman(tracks.times[i]))
            return Report(kTrackInformationField), false;
    const auto text = Compose(tracks, m_trackInformationOptions, m_strTotalCDTime);
    if (!text) return Report(kTrackInformationField), false;
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(m_textFieldTrackInformation),
                             UTF8Of(*text).c_str(), -1);
    gtk_widget_queue_draw(GTK_WIDGET(m_textFieldTrackInformation));
    return true;
}

// The option is stored before the text is composed, because Compose reads it from there; the next
// two handlers work alike. A failure gives two codes, the text field's own and then the button's.
void InsertPlaylistDialogController::onTrackNumber() {
    m_trackInformationOptions.bTrackNumber = gtk_toggle_button_get_active(m_buttonTrackNumber);
    if (!setTrackInformationTextField()) Report(kTrackNumber);
}

void InsertPlaylistDialogController::onTrackTime() {
    m_trackInformationOptions.bTrackTime = gtk_toggle_button_get_active(m_buttonTrackTime);
    if (!setTrackInformationTextField()) Report(kTrackTime);
}

void InsertPlaylistDialogController::onTotalCDTime() {
    m_trackInformationOptions.bTotalCDTime = gtk_toggle_button_get_active(m_buttonTotalCDTime);
    if (!setTrackInformationTextField()) Report(kTotalTime);
}

// The flag is turned over with each toggle and does more than hide the field: onImport leaves out
// a hidden name. The same holds for the album or playlist name below.
void InsertPlaylistDialogController::onArtistName() {
    m_bHideArtistName = !m_bHideArtistName;
    gtk_widget_set_visible(GTK_WIDGET(m_textFieldArtistName), !m_bHideArtistName);
}

void InsertPlaylistDialogController::onAlbumOrPlaylistName() {
    m_bHideAlbumOrPlaylistName = !m_bHideAlbumOrPlaylistName;
    gtk_widget_set_visible(GTK_WIDGET(m_textFieldAlbumOrPlaylistName), !m_bHideAlbumOrPlaylistName);
}

// The format must be 0 to 2 and serves only to pick the error code, as the text function reads the
// chosen form from the buttons.
void InsertPlaylistDialogController::onInsertForm(int format) {
    static constexpr int kCodes[] = {kInsertSingle, kInsertSingleReturn, kInsertMultiple};
    if (!setTrackInformationTextField()) Report(kCodes[format]);
}

void InsertPlaylistDialogController::tabViewDidSelect(int tab) {
    // A repeated signal for the current tab must not wipe the choice and its text.
    if (tab == m_nTab) return;
    m_nTab = tab;
    resetUI();
}

// Returns the dialog to the state without a choice: placeholder texts, no tracks, no total, and
// Import disabled until a row has been taken successfully.
void InsertPlaylistDialogController::resetUI() {
    if (m_window == nullptr) return Report(kResetUI);
    Quietly([&] {
        for (GtkTreeView* table : m_tables)
            gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(table));
    });
    m_nSelectedRow = -1;
    gtk_entry_set_text(m_textFieldArtistName, "Artist Name");
    gtk_entry_set_text(m_textFieldAlbumOrPlaylistName, "Album/Playlist Name");
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(m_textFieldTrackInformation),
                             "Track Information", -1);
    m_tracks.reset();
    m_strTotalCDTime.clear();
    gtk_widget_set_sensitive(m_buttonImport, FALSE);
}

// Cuts a long text to one unit less than the buffer, where MacRoman by itself would refuse it. The
// bytes lie in a local buffer, so the pointer is valid only during the callback. The callback must
// not be null; onImport checks that.
bool InsertPlaylistDialogController::Send(int code, const std::string& utf8) {
    Text text = TextOfUTF8(utf8.c_str());
    if (text.size() >= kBufferSize) text.resize(kBufferSize - 1);
    auto bytes = MacRoman(text);
    if (!bytes) return false;
    m_callbackText(code, bytes->data());
    return true;
}

// Sends the artist as code 0, the album or playlist name as 1, and the track text as 3 for the
// third form or 2 for the others. The texts are read from the widgets, so edits made there are
// included.
void InsertPlaylistDialogController::onImport() {
    if (m_callbackText == nullptr || m_window == nullptr) return;
    GtkTextIter start, end;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(m_textFieldTrackInformation);
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* tracks = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    const std::string trackText = tracks != nullptr ? tracks : "";
    g_free(tracks);
    // A hidden field counts as sent. The chain stops at the first text that can't be converted;
    // then kImport is reported and the dialog stays open.
    const bool sent = (m_bHideArtistName || Send(0, gtk_entry_get_text(m_textFieldArtistName))) &&
                      (m_bHideAlbumOrPlaylistName ||
                       Send(1, gtk_entry_get_text(m_textFieldAlbumOrPlaylistName))) &&
                      Send(m_trackInformationOptions.nFormat == 2 ? 3 : 2, trackText);
    if (!sent) return Report(kImport);
    stopModalLoop();
}

// Also runs when the window is closed. Without a running loop two codes are reported, kStopModal
// and then kCancel.
void InsertPlaylistDialogController::onCancel() {
    if (!stopModalLoop()) Report(kCancel);
}

void InsertPlaylistDialogController::onHelp() {
    if (onHelpCallback == nullptr) return Report(kHelp);
    onHelpCallback(nHelpIDInsertPlaylistDialog);
}

// Needs a window from loadNib. The window is only hidden after the run, so the controller can be
// run again with its fields intact.
bool InsertPlaylistDialogController::startModalLoop() {
    if (m_window == nullptr) return Report(kStartModal), false;
    mRun.Run(m_window);
    gtk_widget_hide(GTK_WIDGET(m_window));
    return true;
}

// Hides the window without destroying it, which is left to the destructor. The test for a running
// loop makes a second stop a reported failure.
bool InsertPlaylistDialogController::stopModalLoop() {
    if (!mRun.IsRunning()) return Report(kStopModal), false;
    mRun.Stop();
    if (m_window != nullptr) gtk_widget_hide(GTK_WIDGET(m_window));
    return true;
}
