/*
 * Turns the C strings the dialog sends into CFStrings and parks them in globals, since the
 * callback has no argument that could carry an object. The manager that runs the dialog resets the
 * globals first, passes these functions to the bundle, and afterwards takes the strings over by
 * setting the globals to null without a release.
 */
#include "GUI/FileCommands/InsertPlaylist/InsertPlaylistCallbacks.h"

#include "GUI/Application/ReportError/LogFailures.h"
#include "GUI/Utility/SDialogHandler.h"

CFStringRef g_strRefArtistInsertPlaylist = nullptr;
CFStringRef g_strRefAlbumOrPlaylistInsertPlaylist = nullptr;
CFStringRef g_strRefTrackInformationInsertPlaylist = nullptr;
SInt32 g_bMultipleTextSites = 0;

namespace {

// Takes over the caller's reference and adds none, so a string passed in must not be released by
// the caller as well.
void Replace(CFStringRef& held, CFStringRef text) {
    if (held != nullptr) CFRelease(held);
    held = text;
}

} // namespace

void InsertPlaylistDialogCallbackText(int code, char* text) {
    LogFailures(__FILE__, [&] {
        if (code < 0) throw code; // the dialog's own failure, by its code
        if (code > 3 || text == nullptr || text[0] == '\0') throw __LINE__;
        CFStringRef string =
            CFStringCreateWithCString(kCFAllocatorDefault, text, kCFStringEncodingMacRoman);
        if (string == nullptr) throw __LINE__;
        switch (code) {
        case 0:
            Replace(g_strRefArtistInsertPlaylist, string);
            break;
        case 1:
            Replace(g_strRefAlbumOrPlaylistInsertPlaylist, string);
            break;
        // Codes 2 and 3 both land here.
        default:
            g_bMultipleTextSites = code == 3 ? 1 : 0;
            Replace(g_strRefTrackInformationInsertPlaylist, string);
            break;
        }
        return true;
    });
}

void InsertPlaylistDialogHelpCallBack(int helpId) {
    SDialogHandler::ShowHelp(SInt16(helpId));
}

void ResetInsertPlaylistTexts() {
    Replace(g_strRefArtistInsertPlaylist, nullptr);
    Replace(g_strRefAlbumOrPlaylistInsertPlaylist, nullptr);
    Replace(g_strRefTrackInformationInsertPlaylist, nullptr);
    g_bMultipleTextSites = 0;
}
