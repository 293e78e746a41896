// The photo library reader: any bytes as the album file are read, or refused, without a crash
// or a leak; every album read has its name and keys, and every key of an album asks the image
// map for its paths, which, when found, are two strings.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "GUI/FileCommands/PhotoLibrary/SIPhotoParser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFiles::Scratch scratch("PhotoLibrary");
    const std::filesystem::path home = scratch / "home";
    const std::filesystem::path file = home / "Pictures" / "iPhoto Library" / "AlbumData.xml";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    setenv("HOME", home.c_str(), 1);

    SIPhotoParser reader;
    reader.ParseIPhotoXML();
    CFMutableArrayRef albums = CFArrayCreateMutable(nullptr, 0, nullptr);
    FUZZ_CHECK(reader.GetAlbums(albums), "no albums for an array");
    FUZZ_CHECK(size_t(CFArrayGetCount(albums)) == SIPhotoParser::m_albumVector.size(),
               "the albums given are not the list");
    for (CFIndex i = 0; i < CFArrayGetCount(albums); ++i) {
        const auto* album = static_cast<const SIPhotoAlbum*>(CFArrayGetValueAtIndex(albums, i));
        CFStringRef name = nullptr;
        FUZZ_CHECK(album->GetAlbumName(name) && name != nullptr, "an album without a name");
        int count = -1;
        album->GetNumberOfKeys(count);
        FUZZ_CHECK(count >= 0, "a negative number of keys");
        for (int k = 0; k < count; ++k) {
            int key = 0;
            FUZZ_CHECK(album->GetKey(k, key), "a key of the album missing");
            CFStringRef path = nullptr, thumb = nullptr;
            if (reader.GetPaths(key, path, thumb))
                FUZZ_CHECK(path != nullptr && thumb != nullptr, "a picture without its paths");
        }
    }
    CFRelease(albums);
    return 0;
}
