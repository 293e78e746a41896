/*
 * Turns the library's delimited texts into names and tracks, and chosen tracks into the text to
 * insert. Nothing is kept between calls: a block from SplitBlocks goes to one of the TracksOf
 * functions, whose result goes to Compose, with TotalTimeLine supplying the optional last line.
 * Refused input comes back as nullopt.
 */
#include "BMCocoa/InsertPlaylistDialog/InsertPlaylistText.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace InsertPlaylistText {

namespace {

// Takes in the quotes between two fields, so only a block's outer quotes and braces are left for
// trimming.
const Text kFieldSeparator = u"\", \"";

// Gives one piece more than there are separators, so the result is never empty: an empty text
// yields one empty piece.
std::vector<Text> Split(const Text& text, const Text& separator) {
    std::vector<Text> pieces;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != Text::npos; from = at + separator.size())
        pieces.push_back(text.substr(from, at - from));
    pieces.push_back(text.substr(from));
    return pieces;
}

bool IsTrimmed(char16_t c) {
    return c == u'{' || c == u'}' || c == u'"' || c == u' ' || c == u'\t';
}

Text Trimmed(Text text) {
    Trim(text);
    return text;
}

// The tracks of the block that the test chooses, by their trimmed artist and album.
std::optional<Tracks> ChosenTracks(const Text& block,
                                   const std::function<bool(const Text&, const Text&)>& chosen) {
    // Pieces run in fours: artist, album, name, time. An incomplete group at the end is ignored,
    // so an empty block gives no tracks rather than a failure.
    const std::vector<Text> pieces = Split(block, kFieldSeparator);
    Tracks tracks;
    for (size_t at = 0; at + 4 <= pieces.size(); at += 4) {
        if (!chosen(Trimmed(pieces[at]), Trimmed(pieces[at + 1]))) continue;
        // At most kBufferSize - 1 tracks fit; one more refuses the whole choice instead of cutting
        // it short.
        if (tracks.names.size() + 1 >= kBufferSize) return std::nullopt;
        tracks.names.push_back(Trimmed(pieces[at + 2]));
        tracks.times.push_back(Trimmed(pieces[at + 3]));
    }
    return tracks;
}

// Each non-ASCII UTF-16 unit becomes a question mark, at which strtol stops reading.
std::string Narrow(const Text& text) {
    std::string narrow;
    for (char16_t c : text)
        narrow += c < 0x80 ? char(c) : '?';
    return narrow;
}

Text Widen(const std::string& text) {
    return Text(text.begin(), text.end());
}

} // namespace

std::vector<Text> SplitNames(const Text& text) {
    return Split(text, u"\t");
}

// The first block keeps its opening brace and the last its closing one, until the fields are
// trimmed. Empty text counts as one block.
std::optional<std::vector<Text>> SplitBlocks(const Text& text, size_t names) {
    std::vector<Text> blocks = Split(text, u"}{");
    if (blocks.size() != names) return std::nullopt;
    return blocks;
}

size_t Trim(Text& text) {
    size_t start = 0;
    while (start < text.size() && IsTrimmed(text[start]))
        ++start;
    size_t end = text.size();
    while (end > start && IsTrimmed(text[end - 1]))
        --end;
    text = text.substr(start, end - start);
    return text.size();
}

std::optional<Tracks> TracksOfPlaylist(const Text& block) {
    return ChosenTracks(block, [](const Text&, const Text&) { return true; });
}

// The wanted name is trimmed like the fields, or a name that itself ends in a quote or brace would
// never match.
std::optional<Tracks> TracksOfArtist(const Text& block, Text artist) {
    Trim(artist);
    return ChosenTracks(block, [&](const Text& a, const Text&) { return a == artist; });
}

// Only the album is trimmed here; the artist must come already trimmed, as ArtistOnAlbum returns
// it.
std::optional<Tracks> TracksOfArtistOnAlbum(const Text& block, const Text& artist, Text album) {
    Trim(album);
    return ChosenTracks(block,
                        [&](const Text& a, const Text& b) { return a == artist && b == album; });
}

// The album's first track decides, even if later tracks have other artists; empty when no track
// matches.
Text ArtistOnAlbum(const Text& block, Text album) {
    Trim(album);
    const std::vector<Text> pieces = Split(block, kFieldSeparator);
    for (size_t at = 0; at + 4 <= pieces.size(); at += 4)
        if (Trimmed(pieces[at + 1]) == album) return Trimmed(pieces[at]);
    return {};
}

Text TotalTimeLine(const std::vector<Text>& times) {
    long hours = 0, minutes = 0, seconds = 0;
    for (const Text& time : times) {
        const std::vector<Text> parts = Split(time, u":");
        // Text that doesn't start with a number counts as 0.
        auto number = [&](size_t i) { return std::strtol(Narrow(parts[i]).c_str(), nullptr, 10); };
        if (parts.size() >= 3) {
            hours += number(0);
            minutes += number(1);
            seconds += number(2);
        } else if (parts.size() == 2) {
            minutes += number(0);
            seconds += number(1);
        } else {
            seconds += number(0);
        }
    }
    // Seconds carry before minutes, so that their carry can reach the hours: 50:40 and 20:35 add
    // up to 70 minutes 75 seconds, then 71:15, then 1:11:15.
    minutes += seconds / 60;
    seconds %= 60;
    hours += minutes / 60;
    minutes %= 60;
    char line[96];
    if (hours > 0)
        std::snprintf(line, sizeof line, "\nTotal Time: %ld:%ld:%ld", hours, minutes, seconds);
    else
        std::snprintf(line, sizeof line, "\nTotal Time: %ld:%ld", minutes, seconds);
    return Widen(line);
}

std::optional<Text> Compose(const Tracks& tracks, const TrackInformationOptions& options,
                            const Text& totalLine) {
    if (tracks.names.size() != tracks.times.size()) return std::nullopt;
    Text text;
    if (!tracks.names.empty()) {
        const Text end = options.nFormat == 0 ? u" - " : u"\n";
        for (size_t k = 0; k < tracks.names.size(); ++k) {
            const Text& name = tracks.names[k];
            const Text& time = tracks.times[k];
            // One overlong name or time refuses the whole text.
            if (name.size() >= kBufferSize || time.size() >= kBufferSize) return std::nullopt;
            if (options.bTrackNumber) text += Widen(std::to_string(k + 1) + ". ");
            text += name;
            if (options.bTrackTime) text += u" (" + time + u")";
            text += end;
        }
        // Drops the separator after the last track, three characters in the one-line form and one
        // otherwise: "1. A - 2. B - " becomes "1. A - 2. B".
        if (options.nFormat == 0 ? text.size() > 3 : text.size() > 1)
            text.resize(text.size() - (options.nFormat == 0 ? 3 : 1));
    }
    // Added after that cut, since the total line brings its own leading newline.
    if (options.bTotalCDTime) text += totalLine;
    return text;
}

} // namespace InsertPlaylistText
