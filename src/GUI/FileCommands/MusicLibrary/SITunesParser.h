#pragma once
// The reader of the user's music library file, "iTunes Music Library.xml" in the folder
// Music/iTunes of the home folder. Start-up asks once whether the file is there and well-formed
// (ITunesXMLExists) and keeps the answer in g_bITunesExists. The Insert Playlist command makes
// a reader, reads the file into its tables (the tracks by ID, the playlists in file order, the
// distinct artists and albums in order of first appearance) and takes the four texts the
// insert-playlist dialog shows.
//
// The tables are class-wide, so only one reader may be alive at a time; they refer to the
// strings of the parsed document, which the reader keeps until it goes.
//
// Every operation catches its own failures, writes them to the error log and answers false.

#include "Platform/Core/MacTypes.h"
#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include "GUI/FileCommands/MusicLibrary/SITunesTrack.h"

#include <map>
#include <vector>

class SITunesParser {
public:
    // The dictionary values the reader looks up, by the key that precedes each; kind 7 is the
    // dictionary's first value, whatever its key.
    enum ItemKind : int {
        kTrackID = 1,
        kName = 2,
        kArtist = 3,
        kAlbum = 4,
        kTotalTime = 5,
        kTrackNumber = 6,
        kFirstValue = 7,
        kTracks = 8,
        kPlaylists = 9,
    };

    // A name of the playlist, artist or album tables with its track IDs.
    struct NamedTracks {
        CFStringRef name;
        std::vector<SInt32> ids;
    };
    using TrackMap = std::map<SInt32, SITunesTrack*>;
    using NamedList = std::vector<NamedTracks>;

    // Both empty the tables; the destructor first deletes the track records and then lets the
    // document go.
    SITunesParser();
    ~SITunesParser();
    SITunesParser(const SITunesParser&) = delete;
    SITunesParser& operator=(const SITunesParser&) = delete;

    // Reads the library file into the tables: the tracks, then the albums and artists, then
    // the playlists. A step that fails ends the reading; what the steps before it read stays.
    bool ParseITunesXML();
    // New strings, the caller's: the playlist, artist and album names each joined by tabs, and
    // one block "{...}" per playlist holding four quoted fields per track (artist, album, name,
    // time). False (and no strings) when an item's track is missing or incomplete.
    bool GetITunesInformation(CFStringRef& playlists, CFStringRef& artists, CFStringRef& albums,
                              CFStringRef& playlistInformation);
    // "m:s", or "h:m:s" from an hour on, without zero padding; false (logged) when negative.
    static bool ConvertTimeToString(int milliseconds, CFStringRef& text);

    // The first child whose node string is the text (index -1 when none).
    static bool GetIndex(CFTreeRef node, CFStringRef nodeString, int& index);
    // The position of the value whose key is the kind's in a dictionary (index -1 when none).
    static bool GetIndex(CFTreeRef dict, int kind, int& index);
    // The kind's value as the text of its element of that name; the empty text when the key is
    // missing or the value is not such an element. False only when the lookup fails.
    static bool GetItemValue(CFTreeRef dict, int kind, CFStringRef elementName, CFStringRef& text);
    // The same value read as a 32-bit decimal number; 0 for text that is none and for the two
    // values an overflow gives.
    static bool GetItemValue(CFTreeRef dict, int kind, CFStringRef elementName, long& value);

    // Enters a new track under its ID, in place of (and deleting) one of the same ID.
    bool AddTrack(SITunesTrack::_TrackInfo* info);
    bool GetTracks(CFTreeRef tracks);
    bool GetPlaylists(CFTreeRef playlists);
    bool GetAlbums();
    bool GetArtists();

    static TrackMap m_trackMap;
    static NamedList m_playlistMap;
    static NamedList m_artistMap;
    static NamedList m_albumMap;

    // Whether the library file exists, parses, and its document node has exactly two children
    // (the document type declaration and the "plist" element).
    static bool ITunesXMLExists();
    // A new URL of the library file in the user's home folder; false (logged) without a home
    // folder.
    static bool GetXMLURL(CFURLRef& url);

    // The node's child count; -1 (logged) for null.
    static int GetNumberOfChildNodes(CFTreeRef node);
    // The checks of a node, in this order: it exists (else false, not logged); when childCount
    // is 0 or more, it has that many children; it carries its XML node; when nodeType is not
    // -1, the node has that type; when nodeString is given, the node's string equals it. A
    // failed check is logged, a different string only when reportMismatch is true.
    static bool VerifyXMLTreeRef(CFTreeRef node, int nodeType, int childCount,
                                 CFStringRef nodeString, bool reportMismatch);

    // Set once at start-up from ITunesXMLExists; 0 until then.
    static SInt32 g_bITunesExists;

private:
    static void EmptyTables();
    // Deletes the track records, empties the tables and lets the document go.
    static void ReleaseDocument();
    // Groups the tracks by their album or artist into the table.
    static bool GroupTracks(NamedList& table, CFStringRef (SITunesTrack::*field)() const);

    // The document the tables' strings belong to.
    static CFXMLTreeRef sDocument;
};
