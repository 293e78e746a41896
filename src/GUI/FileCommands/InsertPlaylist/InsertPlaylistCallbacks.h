#pragma once
// What the insert-playlist dialog of the dialog bundle calls back: the texts it sends when the
// user inserts (the artist name with code 0, the album or playlist name with 1, the track
// information with 2 for one site or 3 for one site per line), its failures as negative codes,
// and its help. The texts stay in the globals below until the command takes them; a later text
// of the same code replaces (and releases) the earlier.

#include "Platform/Core/MacTypes.h"
#include "Platform/CoreFoundation/CFString.h"

extern CFStringRef g_strRefArtistInsertPlaylist;
extern CFStringRef g_strRefAlbumOrPlaylistInsertPlaylist;
extern CFStringRef g_strRefTrackInformationInsertPlaylist;
// 1 after the track information came for one site per line, 0 after it came for one site.
extern SInt32 g_bMultipleTextSites;

// The text is a NUL-terminated Mac Roman string. A null or empty text, an unknown code or a
// text that makes no string is logged and changes nothing; a negative code is only logged.
void InsertPlaylistDialogCallbackText(int code, char* text);
// Shows the help page of the id.
void InsertPlaylistDialogHelpCallBack(int helpId);

// Releases the three texts and clears the globals.
void ResetInsertPlaylistTexts();
