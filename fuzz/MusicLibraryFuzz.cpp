// The music library reader and the insert-playlist dialog's texts: any bytes as the library
// file are read, or refused, without a crash or a leak; when the texts are made, the playlist
// information is bracketed, and the dialog's splitting, track lists, total time and composing
// run over them, every track list holding a time for each name.

#include "BMCocoa/InsertPlaylistDialog/InsertPlaylistText.h"
#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using namespace InsertPlaylistText;

Text CharactersOf(CFStringRef text) {
    Text characters(size_t(CFStringGetLength(text)), u'\0');
    if (!characters.empty())
        CFStringGetCharacters(text, CFRangeMake(0, CFIndex(characters.size())),
                              reinterpret_cast<UniChar*>(characters.data()));
    return characters;
}

void CheckTracks(const std::optional<Tracks>& tracks) {
    if (!tracks) return;
    FUZZ_CHECK(tracks->names.size() == tracks->times.size(), "names and times apart");
    FUZZ_CHECK(tracks->names.size() < kBufferSize, "a track list too long");
    for (int format : {0, 1, 2}) {
        const auto text =
            Compose(*tracks, {true, true, true, format}, TotalTimeLine(tracks->times));
        FUZZ_CHECK(text.has_value() || !tracks->names.empty(), "no text of no tracks");
    }
}

// What the dialog does with the texts the command hands it.
void RunTheDialogsTexts(CFStringRef playlists, CFStringRef artists, CFStringRef albums,
                        CFStringRef information) {
    const std::vector<Text> names = SplitNames(CharactersOf(playlists));
    const std::vector<Text> artistNames = SplitNames(CharactersOf(artists));
    const std::vector<Text> albumNames = SplitNames(CharactersOf(albums));
    const auto blocks = SplitBlocks(CharactersOf(information), names.size());
    if (!blocks) return;
    for (const Text& block : *blocks)
        CheckTracks(TracksOfPlaylist(block));
    const Text& library = blocks->front();
    CheckTracks(TracksOfArtist(library, artistNames.front()));
    const Text artist = ArtistOnAlbum(library, albumNames.front());
    CheckTracks(TracksOfArtistOnAlbum(library, artist, albumNames.front()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFiles::Scratch scratch("MusicLibrary");
    const std::filesystem::path home = scratch / "home";
    const std::filesystem::path file = home / "Music" / "iTunes" / "iTunes Music Library.xml";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    setenv("HOME", home.c_str(), 1);

    SITunesParser reader;
    reader.ParseITunesXML();
    CFStringRef playlists = nullptr, artists = nullptr, albums = nullptr, information = nullptr;
    if (reader.GetITunesInformation(playlists, artists, albums, information)) {
        FUZZ_CHECK(playlists && artists && albums && information, "a text missing");
        const std::string blocks = CFStringToUTF8(information);
        FUZZ_CHECK(blocks.empty() || (blocks.front() == '{' && blocks.back() == '}'),
                   "the playlist information is not bracketed");
        FUZZ_CHECK(CFStringGetLength(playlists) != 0 || blocks.empty(),
                   "blocks without playlist names");
        RunTheDialogsTexts(playlists, artists, albums, information);
        for (CFStringRef text : {playlists, artists, albums, information})
            CFRelease(text);
    } else {
        FUZZ_CHECK(!playlists && !artists && !albums && !information, "a text of a failure");
    }
    return 0;
}
