#pragma once
// The texts of the insert-playlist dialog, without the toolkit: the program's lists split into
// names and blocks, the tracks of a playlist, an artist or an album read out of a block, the
// total time line and the composed track information. A block holds four quoted fields per
// track (artist, album, name, time) separated by double quote, comma, blank, double quote.

#include <optional>
#include <string>
#include <vector>

namespace InsertPlaylistText {

using Text = std::u16string;

// The longest text (in characters) a table, a field or the program's buffer takes is one less.
constexpr size_t kBufferSize = 2048;
// The most tracks for which the one-site-per-line form may be chosen.
constexpr size_t kMaxTextSites = 40;

// What the track information holds and how it is laid out.
struct TrackInformationOptions {
    bool bTrackNumber = false;
    bool bTrackTime = false;
    bool bTotalCDTime = false;
    // 0 all tracks on one line, 1 one track per line in one site, 2 one site per line.
    int nFormat = 0;
};

struct Tracks {
    std::vector<Text> names;
    std::vector<Text> times;
};

// The pieces between tabs; empty pieces kept (an empty text is one empty piece).
std::vector<Text> SplitNames(const Text& text);
// The blocks of the playlist information, split at "}{"; none unless there are as many as names.
std::optional<std::vector<Text>> SplitBlocks(const Text& text, size_t names);

// Removes "{", "}", double quotes, blanks and tabs from both ends; answers the length left.
size_t Trim(Text& text);

// The tracks of a block: all of them, those of an artist, or those of an artist on an album
// (names compared exactly after trimming). None when the list would reach 2048 tracks.
std::optional<Tracks> TracksOfPlaylist(const Text& block);
std::optional<Tracks> TracksOfArtist(const Text& block, Text artist);
std::optional<Tracks> TracksOfArtistOnAlbum(const Text& block, const Text& artist, Text album);
// The artist of the album's first track in the block; empty when no track has that album.
Text ArtistOnAlbum(const Text& block, Text album);

// "\nTotal Time: m:s", or "h:m:s" from an hour on, of the times summed (each "h:m:s", "m:s" or
// "s"), without zero padding.
Text TotalTimeLine(const std::vector<Text>& times);

// The track information of the tracks in the form of the options, the total time line after it
// when asked for; none when the names and times differ in number or a name or time is too long
// for the buffer.
std::optional<Text> Compose(const Tracks& tracks, const TrackInformationOptions& options,
                            const Text& totalLine);

} // namespace InsertPlaylistText
