#pragma once
// The insert-playlist dialog: the music library's playlists, artists and albums in three tabs;
// choosing one fills the artist and album or playlist name fields and composes the track
// information from the playlist information, in the form and with the options chosen. Insert
// hands the texts to the program's text callback (code 0 the artist, 1 the album or playlist,
// 2 the track information for one site, 3 for one site per line); Cancel sends nothing. Every
// failure goes at once to the text callback as a negative code with no text.

#include "BMCocoa/DialogSupport/BMModalRun.h"
#include "BMCocoa/InsertPlaylistDialog/InsertPlaylistText.h"
#include "BMCocoa/TSharedController.h"
#include "Platform/CoreFoundation/CFString.h"

#include <array>

class InsertPlaylistDialogController : public TSharedController<InsertPlaylistDialogController> {
public:
    using TextCallback = void (*)(int code, char* text);
    using HelpCallback = void (*)(int helpId);
    using Text = InsertPlaylistText::Text;

    // The failures' codes, by the operation that meets them.
    enum : int {
        kInsertMultiple = -165,
        kInsertSingleReturn = -166,
        kInsertSingle = -167,
        kTabChange = -168,
        kArtistOnAlbum = -169,
        kTrim = -170,
        kTableAlbums = -171,
        kTableArtists = -172,
        kTablePlaylists = -173,
        kTrackTime = -174,
        kTrackNumber = -175,
        kTotalTime = -176,
        kImport = -177,
        kHelp = -178,
        kCancel = -179,
        kTotalCDTime = -182,
        kResetUI = -184,
        kUpdateTrackInformation = -185,
        kTrackInformationField = -187,
        kParseArtistAndAlbum = -188,
        kParseArtist = -189,
        kParsePlaylist = -190,
        kTrackArrays = -191,
        kSetPlaylistInformation = -192,
        kSetAlbums = -193,
        kSetArtists = -194,
        kSetPlaylists = -195,
        kStopModal = -196,
        kLoadNib = -197,
        kNumberOfRows = -198,
        kRowValue = -199,
        kStartModal = -200,
    };
    enum Tab : int { kPlaylists = 0, kArtists = 1, kAlbums = 2 };

    // Becomes the shared controller; the window comes with loadNib.
    InsertPlaylistDialogController();
    ~InsertPlaylistDialogController() override;

    void setCallbackText(TextCallback callback) { m_callbackText = callback; }
    bool setHelpCallback(HelpCallback callback);
    bool setPlaylists(CFStringRef text);
    bool setArtists(CFStringRef text);
    bool setAlbums(CFStringRef text);
    // Fails unless it holds as many blocks as there are playlist names.
    bool setPlaylistInformation(CFStringRef text);
    bool loadNib();
    // Runs the window until Insert or Cancel; false when there is no window.
    bool startModalLoop();
    bool stopModalLoop();

    // The tables' rows: the playlists but the first (the whole library), every artist and album.
    int numberOfRowsInTableView(int tab);
    // The row's name as the table shows it; empty (and reported) when it is too long or has no
    // Mac Roman form.
    std::string objectValue(int tab, int row);

    void tabViewDidSelect(int tab);
    bool onTableView(int tab);
    void onTrackNumber();
    void onTrackTime();
    void onTotalCDTime();
    void onArtistName();
    void onAlbumOrPlaylistName();
    void onInsertForm(int format);
    void onImport();
    void onCancel();
    void onHelp();

    GtkWindow* window() const { return m_window; }

private:
    void Report(int code);
    bool updateTrackInformation(const Text& artist);
    bool getTotalCDTime();
    bool setTrackInformationTextField();
    void resetUI();
    void FillTables();
    // Shows the text in the field after the Mac Roman check; false when it has none.
    bool ShowInField(GtkEntry* field, const Text& text);
    // Sends the text with the code through the callback, as a Mac Roman string cut to the
    // buffer; false when it has no Mac Roman form.
    bool Send(int code, const std::string& utf8);
    const std::vector<Text>& NamesOfTab(int tab) const;
    template <typename Work> void Quietly(Work work);

    // The window's parts.
    GtkToggleButton* m_buttonAlbumOrPlaylistName = nullptr;
    GtkToggleButton* m_buttonArtistName = nullptr;
    GtkButton* m_buttonCancel = nullptr;
    GtkButton* m_buttonHelp = nullptr;
    GtkWidget* m_buttonImport = nullptr;
    GtkToggleButton* m_buttonTotalCDTime = nullptr;
    GtkToggleButton* m_buttonTrackNumber = nullptr;
    GtkToggleButton* m_buttonTrackTime = nullptr;
    // The forms' radio buttons, by form: one line, one track per line, one site per line.
    std::array<GtkToggleButton*, 3> m_formCells{};
    GtkWidget* m_matrix = nullptr;
    std::array<GtkTreeView*, 3> m_tables{};
    GtkNotebook* m_tabView = nullptr;
    GtkEntry* m_textFieldAlbumOrPlaylistName = nullptr;
    GtkEntry* m_textFieldArtistName = nullptr;
    GtkTextView* m_textFieldTrackInformation = nullptr;
    GtkWindow* m_window = nullptr;

    std::vector<Text> m_arrayRefPlaylists, m_arrayRefArtists, m_arrayRefAlbums;
    std::vector<Text> m_arrayRefPlaylistInformation;
    std::optional<InsertPlaylistText::Tracks> m_tracks; // none while nothing is chosen
    bool m_bHideArtistName = false;
    bool m_bHideAlbumOrPlaylistName = false;
    TextCallback m_callbackText = nullptr;
    HelpCallback onHelpCallback = nullptr;
    int m_nTab = 0;
    int m_nSelectedRow = -1;
    Text m_strTotalCDTime;
    InsertPlaylistText::TrackInformationOptions m_trackInformationOptions;
    size_t m_nMaxTextSites = InsertPlaylistText::kMaxTextSites;
    BMModalRun mRun;
    bool mQuiet = false;
};
