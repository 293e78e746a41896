#pragma once
// One run of the insert-playlist dialog: the music library read, its names and playlist
// information handed to the dialog of the dialog bundle, the dialog run modally, and the texts
// it sent kept for the command. The manager owns every string it holds and releases them when
// it goes.

#include "Platform/Core/MacTypes.h"
#include "Platform/CoreFoundation/CFString.h"

class SQuilloryDoc;

class SInsertPlaylistDialogManager {
public:
    SInsertPlaylistDialogManager() = default;
    ~SInsertPlaylistDialogManager();
    SInsertPlaylistDialogManager(const SInsertPlaylistDialogManager&) = delete;
    SInsertPlaylistDialogManager& operator=(const SInsertPlaylistDialogManager&) = delete;

    // Reads the library and runs the dialog; false (logged) when there is no document or dialog
    // bundle, the library's texts cannot be made, or a function of the bundle is missing or
    // fails. Cancel is a run like Insert: it only sends no texts.
    bool ExecuteInsertPlaylistDialog(const SQuilloryDoc* doc);
    // The texts of the run, the manager's; null where none came.
    void GetText(CFStringRef& artist, CFStringRef& albumOrPlaylist,
                 CFStringRef& trackInformation) const;
    bool IsMultipleTextSites() const { return mMultipleTextSites != 0; }

    // Replaces the text (releasing it) by one without one leading and one trailing tab, each
    // only when there; false (logged) for null.
    static bool TrimTabs(CFStringRef& text);
    // Replaces the text by one without its leading "{" and double quotes and its trailing "}"
    // and double quotes; false (logged) for null.
    static bool TrimChars(CFStringRef* text);

private:
    CFStringRef mAlbums = nullptr;
    CFStringRef mArtists = nullptr;
    CFStringRef mPlaylists = nullptr;
    CFStringRef mPlaylistInformation = nullptr;
    CFStringRef mArtist = nullptr;
    CFStringRef mAlbumOrPlaylist = nullptr;
    CFStringRef mTrackInformation = nullptr;
    SInt32 mMultipleTextSites = 0;
};
