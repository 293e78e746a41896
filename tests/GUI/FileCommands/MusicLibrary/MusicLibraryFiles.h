#pragma once
// Music library files for the reader's tests, written by Python's plistlib (an independent
// writer of the property-list format) from a description the tests hold, with the texts the
// reader must give computed from the same description.

#include "GUI/FileCommands/LibraryXML/PlistFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MusicLibraryFiles {

using namespace PlistFiles;

// One track; a field that is none has no key in the track's dictionary.
struct Track {
    std::optional<long> id;
    std::optional<std::string> name, artist, album;
    std::optional<long> time;
};

// One playlist: its name and the IDs of its items (no items array at all when none), with
// further keys and their JSON values before and after the items.
struct Playlist {
    std::string name;
    std::optional<std::vector<long>> items;
    std::vector<std::pair<std::string, std::string>> before = {{"Playlist ID", "7"}};
    std::vector<std::pair<std::string, std::string>> after = {};
};

struct Library {
    std::vector<Track> tracks;
    std::vector<Playlist> playlists;
};

inline std::string TrackJSON(const Track& track) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (track.id) pairs.push_back({"Track ID", std::to_string(*track.id)});
    if (track.name) pairs.push_back({"Name", Quoted(*track.name)});
    if (track.artist) pairs.push_back({"Artist", Quoted(*track.artist)});
    if (track.album) pairs.push_back({"Album", Quoted(*track.album)});
    pairs.push_back({"Track Number", "1"});
    if (track.time) pairs.push_back({"Total Time", std::to_string(*track.time)});
    return Dict(pairs);
}

inline std::string PlaylistJSON(const Playlist& playlist) {
    std::vector<std::pair<std::string, std::string>> pairs = {{"Name", Quoted(playlist.name)}};
    pairs.insert(pairs.end(), playlist.before.begin(), playlist.before.end());
    if (playlist.items) {
        std::vector<std::string> items;
        for (long id : *playlist.items)
            items.push_back(Dict({{"Track ID", std::to_string(id)}}));
        pairs.push_back({"Playlist Items", Array(items)});
    }
    pairs.insert(pairs.end(), playlist.after.begin(), playlist.after.end());
    return Dict(pairs);
}

// The description as the writer's JSON: the tracks under keys of their positions (the reader
// reads the IDs inside them, which may repeat), then the playlists.
inline std::string LibraryJSON(const Library& library) {
    std::vector<std::pair<std::string, std::string>> tracks;
    for (size_t i = 0; i < library.tracks.size(); ++i)
        tracks.push_back({std::to_string(i), TrackJSON(library.tracks[i])});
    std::vector<std::string> playlists;
    for (const Playlist& playlist : library.playlists)
        playlists.push_back(PlaylistJSON(playlist));
    return Dict({{"Major Version", "1"},
                 {"Application Version", Quoted("7.0")},
                 {"Tracks", Dict(tracks)},
                 {"Playlists", Array(playlists)}});
}

inline std::filesystem::path LibraryFile(const std::filesystem::path& home) {
    return home / "Music" / "iTunes" / "iTunes Music Library.xml";
}

inline void WriteLibraryFile(const std::filesystem::path& home, const std::string& bytes) {
    WriteFile(LibraryFile(home), bytes);
}

// The four texts a reader gives of a library whose tracks all have distinct positive IDs and
// every field: names joined by tabs, artists and albums in order of first appearance by ID,
// one block of quoted fields per playlist with items.
struct Texts {
    std::string playlists, artists, albums, information;
};

inline std::string TimeText(long milliseconds) {
    const long s = milliseconds / 1000, m = s / 60, h = m / 60;
    return h > 0 ? std::to_string(h) + ":" + std::to_string(m % 60) + ":" + std::to_string(s % 60)
                 : std::to_string(m) + ":" + std::to_string(s % 60);
}

inline Texts ExpectedTexts(const Library& library) {
    std::map<long, const Track*> byID;
    for (const Track& track : library.tracks)
        byID[*track.id] = &track;
    auto joined = [](const std::vector<std::string>& names) {
        std::string text;
        for (size_t i = 0; i < names.size(); ++i)
            text += (i ? "\t" : "") + names[i];
        return text;
    };
    auto distinct = [&](auto field) {
        std::vector<std::string> names;
        for (const auto& [id, track] : byID)
            if (std::find(names.begin(), names.end(), *(track->*field)) == names.end())
                names.push_back(*(track->*field));
        return names;
    };
    Texts texts;
    std::vector<std::string> playlistNames;
    for (const Playlist& playlist : library.playlists) {
        if (!playlist.items || playlist.items->empty()) continue;
        playlistNames.push_back(playlist.name);
        texts.information += "{";
        for (size_t i = 0; i < playlist.items->size(); ++i) {
            const Track& track = *byID.at((*playlist.items)[i]);
            texts.information += (i ? " \"" : "\"") + *track.artist + "\", \"" + *track.album +
                                 "\", \"" + *track.name + "\", \"" + TimeText(*track.time) + "\"" +
                                 (i + 1 < playlist.items->size() ? "," : "");
        }
        texts.information += "}";
    }
    texts.playlists = joined(playlistNames);
    texts.artists = joined(distinct(&Track::artist));
    texts.albums = joined(distinct(&Track::album));
    return texts;
}

} // namespace MusicLibraryFiles
