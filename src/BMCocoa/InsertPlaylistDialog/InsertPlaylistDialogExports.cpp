/*
 * Gives the insert-playlist dialog a plain C surface. Each function wraps its argument in a lambda
 * that runs on the shared controller, and ExportYesNo turns the controller's yes or no into the
 * int handed back. No state is kept here, so what one call sets is seen by the next only through
 * that controller.
 */
#include "BMCocoa/InsertPlaylistDialog/InsertPlaylistDialogExports.h"

#include "BMCocoa/ExportFrame.h"
#include "BMCocoa/InsertPlaylistDialog/InsertPlaylistDialogController.h"

using Controller = InsertPlaylistDialogController;

int InsertPlaylistDialog_init(void (*callback)(int code, char* text)) {
    return InitWithCallbacks<Controller>([callback](Controller& dialog) {
        // A null callback is skipped, which leaves the controller's own null default.
        if (callback != nullptr) dialog.setCallbackText(callback);
    });
}

int InsertPlaylistDialog_setHelpCallback(void (*callback)(int helpId)) {
    return ForwardToShared<Controller>(-1, [callback](Controller& dialog) {
        return ExportYesNo(dialog.setHelpCallback(callback));
    });
}

int InsertPlaylistDialog_setPlaylists(CFStringRef playlists) {
    return ForwardToShared<Controller>(-1, [playlists](Controller& dialog) {
        return ExportYesNo(dialog.setPlaylists(playlists));
    });
}

int InsertPlaylistDialog_setArtists(CFStringRef artists) {
    return ForwardToShared<Controller>(
        -1, [artists](Controller& dialog) { return ExportYesNo(dialog.setArtists(artists)); });
}

int InsertPlaylistDialog_setAlbums(CFStringRef albums) {
    return ForwardToShared<Controller>(
        -1, [albums](Controller& dialog) { return ExportYesNo(dialog.setAlbums(albums)); });
}

// Comes after setPlaylists, because the number of blocks is checked against the playlist names
// already held.
int InsertPlaylistDialog_setPlaylistInformation(CFStringRef information) {
    return ForwardToShared<Controller>(-1, [information](Controller& dialog) {
        return ExportYesNo(dialog.setPlaylistInformation(information));
    });
}

int InsertPlaylistDialog_loadNib() {
    return ForwardToShared<Controller>(
        -1, [](Controller& dialog) { return ExportYesNo(dialog.loadNib()); });
}

// Blocks while the window runs. The result doesn't tell Insert from Cancel; only the text callback
// does.
int InsertPlaylistDialog_startModal() {
    return ForwardToShared<Controller>(
        -1, [](Controller& dialog) { return ExportYesNo(dialog.startModalLoop()); });
}
