#pragma once
// The insert-playlist dialog's exports, called in this order: make the controller with the
// text callback, hand it the help callback, the playlist, artist and album names and the
// playlist information, load its window and run it once. Each answers 0, or -1 on failure.

#include "BMCocoa/BMCocoaExport.h"
#include "Platform/CoreFoundation/CFString.h"

BMCOCOA_EXPORT int InsertPlaylistDialog_init(void (*callback)(int code, char* text));
BMCOCOA_EXPORT int InsertPlaylistDialog_setHelpCallback(void (*callback)(int helpId));
BMCOCOA_EXPORT int InsertPlaylistDialog_setPlaylists(CFStringRef playlists);
BMCOCOA_EXPORT int InsertPlaylistDialog_setArtists(CFStringRef artists);
BMCOCOA_EXPORT int InsertPlaylistDialog_setAlbums(CFStringRef albums);
BMCOCOA_EXPORT int InsertPlaylistDialog_setPlaylistInformation(CFStringRef information);
BMCOCOA_EXPORT int InsertPlaylistDialog_loadNib();
// 0 once the run has ended, by Insert or Cancel alike; -1 when it cannot start.
BMCOCOA_EXPORT int InsertPlaylistDialog_startModal();
