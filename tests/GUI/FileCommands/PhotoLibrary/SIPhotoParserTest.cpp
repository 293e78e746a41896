// The photo library's reader over album files that Python's plistlib writes from the tests'
// descriptions: the albums with their keys and the pictures' paths, and as a table the files
// it reads in part or not at all.

#include "GUI/FileCommands/PhotoLibrary/SIPhotoParser.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/LibraryXML/PlistFiles.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PlistFiles;

// The count is written as given, whatever the number of keys, so a file can claim more pictures
// than it lists. Without a name the album gets no AlbumName entry at all.
struct Album {
    std::optional<std::string> name;
    long count;
    std::vector<std::string> keys;
};

// The key is text so that a test can write one that does not fit an int.
struct Image {
    std::string key;
    std::optional<std::string> thumb;
};

// Describes the whole album file as JSON text, which PlistOf turns into the property list. Entries
// such as AlbumId and Caption are there for the reader to pass over; no test compares them.
std::string LibraryJSON(const std::vector<Album>& albums, const std::vector<Image>& images) {
    std::vector<std::string> albumDicts;
    for (const Album& album : albums) {
        std::vector<std::pair<std::string, std::string>> pairs = {{"AlbumId", "1"}};
        if (album.name) pairs.push_back({"AlbumName", Quoted(*album.name)});
        pairs.push_back({"PhotoCount", std::to_string(album.count)});
        std::vector<std::string> keys;
        for (const std::string& key : album.keys)
            keys.push_back(Quoted(key));
        pairs.push_back({"KeyList", Array(keys)});
        albumDicts.push_back(Dict(pairs));
    }
    std::vector<std::pair<std::string, std::string>> imageMap;
    for (const Image& image : images) {
        // The picture's path comes from its key: "11" gives "/photos/11.jpg".
        std::vector<std::pair<std::string, std::string>> pairs = {
            {"Caption", Quoted("Picture " + image.key)},
            {"ImagePath", Quoted("/photos/" + image.key + ".jpg")}};
        if (image.thumb) pairs.push_back({"ThumbPath", Quoted(*image.thumb)});
        imageMap.push_back({image.key, Dict(pairs)});
    }
    return Dict({{"Application Version", Quoted("4.0")},
                 {"List of Albums", Array(albumDicts)},
                 {"Master Image List", Dict(imageMap)}});
}

// A null string reads "(null)", which keeps it apart from an empty one in the comparisons.
std::string Text(CFStringRef text) {
    return text != nullptr ? CFStringToUTF8(text) : "(null)";
}

class PhotoLibrary : public testing::Test {
protected:
    // The temporary home is a member, so it is in place before error reporting starts and is
    // removed only after reporting has ended.
    PhotoLibrary() { CReportError::InitErrorReporting(); }
    ~PhotoLibrary() override { CReportError::TerminateErrorReporting(); }

    void Write(const std::vector<Album>& albums, const std::vector<Image>& images) {
        WriteFile(mHome.Home() / "Pictures" / "iPhoto Library" / "AlbumData.xml",
                  PlistOf(LibraryJSON(albums, images)));
    }
    // The albums' names with their keys, as "name:key,key".
    static std::vector<std::string> Albums(SIPhotoParser& reader) {
        // Made without callbacks, the array neither retains nor releases the albums, so the
        // release at the end frees the array alone. The albums must be succeeding to read even
        // after a parse that returned false.
        CFMutableArrayRef albums = CFArrayCreateMutable(nullptr, 0, nullptr);
        EXPECT_TRUE(reader.GetAlbums(albums));
        std::vector<std::string> described;
        for (CFIndex i = 0; i < CFArrayGetCount(albums); ++i) {
            const auto* album = static_cast<const SIPhotoAlbum*>(CFArrayGetValueAtIndex(albums, i));
            CFStringRef name = nullptr;
            album->GetAlbumName(name);
            std::string text = Text(name) + ":";
            int count = 0;
            album->GetNumberOfKeys(count);
            for (int k = 0; k < count; ++k) {
                int key = 0;
                album->GetKey(k, key);
                text += (k ? "," : "") + std::to_string(key);
            }
            described.push_back(text);
        }
        CFRelease(albums);
        return described;
    }
    // Tells only whether the log names the reader, not how often. Once true it stays true for the
    // rest of the test.
    bool Logged() const { return mHome.ErrorLogText().find("SIPhotoParser") != std::string::npos; }

    TemporaryHome mHome{"SIPhotoParser"};
};

TEST_F(PhotoLibrary, ReadsTheAlbumsAndThePicturesPaths) {
    // The second album has no name and the second picture no thumbnail path; both are allowed and
    // read as empty strings, not as null.
    Write({{"Holidays", 2, {"11", "12"}}, {std::nullopt, 1, {"12"}}},
          {{"11", "/photos/thumbs/11.jpg"}, {"12", std::nullopt}});
    SIPhotoParser reader;
    ASSERT_TRUE(reader.ParseIPhotoXML()) << mHome.ErrorLogText();
    EXPECT_EQ(Albums(reader), (std::vector<std::string>{"Holidays:11,12", ":12"}));
    CFStringRef path = nullptr, thumb = nullptr;
    ASSERT_TRUE(reader.GetPaths(11, path, thumb));
    EXPECT_EQ(Text(path), "/photos/11.jpg");
    EXPECT_EQ(Text(thumb), "/photos/thumbs/11.jpg");
    ASSERT_TRUE(reader.GetPaths(12, path, thumb));
    EXPECT_EQ(Text(thumb), "") << "no thumbnail path";
    EXPECT_FALSE(Logged());
    // An unknown key fails with a log line, so the check that nothing was logged has to come
    // before this call.
    EXPECT_FALSE(reader.GetPaths(13, path, thumb));
    EXPECT_TRUE(Logged());
    // The albums are in a static member of the reader. This one holds two keys, at 0 and 1, so 2
    // is just past the end and -1 before the start.
    const SIPhotoAlbum* album = SIPhotoParser::m_albumVector.front();
    int key = 0;
    EXPECT_FALSE(album->GetKey(2, key));
    EXPECT_FALSE(album->GetKey(-1, key));
}

// A file whose reading stops part-way, with the albums and the number of pictures expected to be
// kept.
struct PartCase {
    const char* name;
    std::vector<Album> albums;
    std::vector<Image> images;
    std::vector<std::string> read; // the albums read before the reading stopped
    size_t pictures;
};

class PhotoLibraryInPart : public PhotoLibrary, public testing::WithParamInterface<PartCase> {};

TEST_P(PhotoLibraryInPart, StopsAtTheMismatchKeepingWhatCameBefore) {
    const PartCase& c = GetParam();
    Write(c.albums, c.images);
    SIPhotoParser reader;
    // The parse reports failure, yet the albums and pictures read before the mismatch can still be
    // asked for.
    EXPECT_FALSE(reader.ParseIPhotoXML());
    EXPECT_EQ(Albums(reader), c.read);
    EXPECT_EQ(SIPhotoParser::m_imageMap.size(), c.pictures);
    EXPECT_TRUE(Logged());
}

// In the first case "Second" claims 3 keys but lists 2, so it is left out whole, and neither
// "Third" nor the picture list is read: one album, 0 pictures. In the second, 99999999999 is above
// 2147483647, the largest 32-bit int, so only picture 11 is kept. In the third, "x1" stops the
// very first album and nothing remains.
INSTANTIATE_TEST_SUITE_P(
    Files, PhotoLibraryInPart,
    testing::Values(PartCase{"a_count_of_3_over_2_keys",
                             {{"First", 1, {"11"}}, {"Second", 3, {"11", "12"}}, {"Third", 0, {}}},
                             {{"11", "t"}},
                             {"First:11"},
                             0},
                    PartCase{"a_key_of_eleven_nines",
                             {{"First", 1, {"11"}}},
                             {{"11", "t"}, {"99999999999", "t"}},
                             {"First:11"},
                             1},
                    PartCase{"a_key_that_is_no_number", {{"First", 1, {"x1"}}}, {}, {}, 0}),
    DescribedCaseName());

// The home has no album file here. That is a plain false without a log line, unlike a file that
// breaks off. A null array is refused too.
TEST_F(PhotoLibrary, NoLibraryIsFalseWithNothingLogged) {
    SIPhotoParser reader;
    EXPECT_FALSE(reader.ParseIPhotoXML());
    EXPECT_FALSE(Logged());
    EXPECT_FALSE(reader.GetAlbums(CFMutableArrayRef(nullptr)));
}

} // namespace
