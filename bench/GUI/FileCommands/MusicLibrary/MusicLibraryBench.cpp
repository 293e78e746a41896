// Reading a music library of 20,000 tracks and 200 playlists as the Insert Playlist command
// does on every run (the reader made, the file read into its tables, the four texts made, the
// reader gone), beside libxml2 parsing the same file into its own tree alone with the options
// the program's XML parser uses.

#include "Drawlib/PairedReporter.h"

#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kTracks = 20000;
constexpr int kPlaylists = 200;

// A home folder of its own holding the generated library, made once.
class GeneratedLibrary {
public:
    // Writes the whole library and then points HOME at its folder. The stream is local, so it is
    // flushed and closed when the constructor returns, before anyone can read the file.
    GeneratedLibrary() {
        char folder[] = "/tmp/bm-music-library-XXXXXX";
        if (::mkdtemp(folder) == nullptr) std::abort();
        mHome = folder;
        mFile = mHome / "Music" / "iTunes" / "iTunes Music Library.xml";
        fs::create_directories(mFile.parent_path());
        std::ofstream out(mFile);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n<dict>\n\t<key>Major Version</key><integer>1</integer>\n"
               "\t<key>Tracks</key>\n\t<dict>\n";
        // Names and times follow from the track number, with artists and albums repeating. Track
        // 900 gets Artist 0, Album 900, track number 4 and a time of 120000 + 33300 = 153300.
        for (int i = 1; i <= kTracks; ++i)
            out << "\t\t<key>" << i << "</key>\n\t\t<dict>\n"
                << "\t\t\t<key>Track ID</key><integer>" << i << "</integer>\n"
                << "\t\t\t<key>Name</key><string>Song number " << i << "</string>\n"
                << "\t\t\t<key>Artist</key><string>Artist " << i % 900 << "</string>\n"
                << "\t\t\t<key>Album</key><string>Album " << i % 1700 << "</string>\n"
                << "\t\t\t<key>Track Number</key><integer>" << i % 14 << "</integer>\n"
                << "\t\t\t<key>Total Time</key><integer>" << 120000 + i * 37 << "</integer>\n"
                << "\t\t</dict>\n";
        out << "\t</dict>\n\t<key>Playlists</key>\n\t<array>\n";
        for (int p = 0; p < kPlaylists; ++p) {
            out << "\t\t<dict>\n\t\t\t<key>Name</key><string>Playlist " << p << "</string>\n"
                << "\t\t\t<key>Playlist ID</key><integer>" << 50000 + p << "</integer>\n"
                << "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n";
            // The remainder plus 1 keeps each ID within 1 to kTracks, so every item refers to a
            // written track. Playlist 0 holds 1, 14, 27 up to 1288; the last item of playlist 199
            // is 1 + 20590 % 20000 = 591. Steps of 13 over 100 items never repeat a track within a
            // playlist.
            for (int i = 0; i < 100; ++i)
                out << "\t\t\t\t<dict><key>Track ID</key><integer>"
                    << 1 + (p * 97 + i * 13) % kTracks << "</integer></dict>\n";
            out << "\t\t\t</array>\n\t\t</dict>\n";
        }
        out << "\t</array>\n</dict>\n</plist>\n";
        setenv("HOME", mHome.c_str(), 1);
    }
    ~GeneratedLibrary() {
        std::error_code ignored;
        fs::remove_all(mHome, ignored);
    }
    const fs::path& File() const { return mFile; }

private:
    fs::path mHome, mFile;
};

// The file is generated on the first call, and both benchmarks read that one copy.
GeneratedLibrary& Library() {
    static GeneratedLibrary library;
    return library;
}

void Reader(benchmark::State& state) {
    // Called before the loop so that generating the file is not timed and HOME is set before the
    // first reader is made.
    Library();
    for (auto _ : state) {
        SITunesParser reader;
        if (!reader.ParseITunesXML()) std::abort();
        CFStringRef texts[4] = {};
        if (!reader.GetITunesInformation(texts[0], texts[1], texts[2], texts[3])) std::abort();
        // The four texts are the caller's to release. This happens inside the timed loop, as does
        // the reader's destruction at the end of each pass.
        for (CFStringRef text : texts)
            CFRelease(text);
    }
    state.counters["file_bytes"] = double(fs::file_size(Library().File()));
}

void Libxml2(benchmark::State& state) {
    const std::string file = Library().File().string();
    for (auto _ : state) {
        // The file is read from disk again in each pass, and the tree is freed within the timing
        // too. XML_PARSE_NONET forbids network access, as the document names its DTD by a web
        // address.
        xmlDocPtr document = xmlReadFile(file.c_str(), nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (document == nullptr) std::abort();
        xmlFreeDoc(document);
    }
}

BENCHMARK(Reader)->Name("MusicLibrary/reader")->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2)->Name("MusicLibrary/libxml2")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Both names must equal those registered above for the pair to find its runs.
    return RunPairedBenchmarks(argc, argv,
                               {{"The reader's walk and texts over libxml2's parse alone",
                                 "MusicLibrary/reader", "MusicLibrary/libxml2"}});
}
