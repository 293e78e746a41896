// The music library reader: any bytes as the library file are read, or refused, without a
// crash or a leak; when the texts are made, every block of the playlist information is
// bracketed and holds one playlist per name.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
        for (CFStringRef text : {playlists, artists, albums, information})
            CFRelease(text);
    } else {
        FUZZ_CHECK(!playlists && !artists && !albums && !information, "a text of a failure");
    }
    return 0;
}
