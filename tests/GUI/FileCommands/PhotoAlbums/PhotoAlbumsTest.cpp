// The photo albums as a graphics collection, over album files that Python's plistlib writes
// and pictures the tests make: the categories of the albums with the pictures found on disk,
// the building stopped part-way leaving nothing behind, and a picture placed from an album
// copied among the favourite graphics.

#include "GUI/FileCommands/LibraryXML/PlistFiles.h"
#include "GUI/FileCommands/PhotoAlbums/SBMIPhotoCategoryView.h"
#include "GUI/FileCommands/PhotoAlbums/SBMIPhotoGraphicCollection.h"
#include "GUI/FileCommands/PhotoAlbums/VolumeName.h"
#include "GUI/FileCommands/PhotoLibrary/SIPhotoParser.h"
#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Files/ApplicationResources.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace PlistFiles;
using ToolboxFileTest::ReadFile;
using NodeList = SCollectionCategory::NodeList;

struct Album {
    std::string name;
    std::vector<std::string> keys;
};

// The album file of the albums and of the pictures' paths by key.
std::string Library(const std::vector<Album>& albums,
                    const std::map<std::string, std::string>& paths) {
    std::vector<std::string> albumDicts;
    for (const Album& album : albums) {
        std::vector<std::string> keys;
        for (const std::string& key : album.keys)
            keys.push_back(Quoted(key));
        albumDicts.push_back(Dict({{"AlbumName", Quoted(album.name)},
                                   {"PhotoCount", std::to_string(album.keys.size())},
                                   {"KeyList", Array(keys)}}));
    }
    std::vector<std::pair<std::string, std::string>> images;
    for (const auto& [key, path] : paths)
        images.push_back(
            {key, Dict({{"ImagePath", Quoted(path)}, {"ThumbPath", Quoted(path + ".thumb")}})});
    return PlistOf(
        Dict({{"List of Albums", Array(albumDicts)}, {"Master Image List", Dict(images)}}));
}

using CatalogueNodes::NameOf;

// Each album category as its name and its graphics, "name: a, b", sorted.
std::vector<std::string> Albums(SCollectionCategory& view) {
    std::vector<std::string> albums;
    if (!view.IsLoaded()) return albums;
    for (SCollectionNode* node : *view.GetSubCategories()) {
        auto* album = dynamic_cast<SCollectionCategory*>(node);
        album->LoadSubNodes();
        std::string text = NameOf(album) + ":";
        for (const SCollectionNode* graphic : *album->GetSubResources())
            text += (text.back() == ':' ? " " : ", ") + NameOf(graphic);
        EXPECT_TRUE(album->GetSubCategories()->empty());
        albums.push_back(text);
    }
    std::sort(albums.begin(), albums.end());
    return albums;
}

class PhotoAlbumsTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        fs::create_directories(Pictures());
        for (const char* name : {"beach.png", "12:30 party.jpg", "gone.png", kLongName})
            ToolboxFileTest::WriteFile(Pictures() / name, name == std::string("12:30 party.jpg")
                                                              ? CollectionFixture::kJPEG
                                                              : CollectionFixture::kPNG);
        ToolboxFileTest::WriteFile(Pictures() / "notes.xyz", "no picture");
    }

    fs::path Pictures() const { return Work() / "Pictures"; }
    fs::path LibraryFile() const {
        return Home() / "Pictures" / "iPhoto Library" / "AlbumData.xml";
    }
    std::string Picture(const std::string& name) const { return (Pictures() / name).string(); }
    void Write(const std::vector<Album>& albums, const std::map<std::string, std::string>& paths) {
        WriteFile(LibraryFile(), Library(albums, paths));
    }
    bool ViewLogged() const {
        return ReadFile(Home() / "Documents" / "BMErrorLog.txt").find("SBMIPhotoCategoryView") !=
               std::string::npos;
    }

    // 70 bytes: longer than a name the files layer shows whole.
    static constexpr const char* kLongName =
        "a picture of the whole family on the terrace in the evening light.png";
};

// Two albums of one name are two categories; a picture deleted after the album file was
// written is left out with a log line, so an album of deleted pictures is empty; a name with
// ':' and a long name are found through the files layer, the long one shortened as it shows
// long names. The categories outlive the reader's tables.
TEST_F(PhotoAlbumsTest, AlbumsListTheirPicturesFoundOnDisk) {
    Write({{"Trip", {"1", "2", "3"}}, {"Trip", {"4"}}, {"Lost", {"3"}}, {"Odd", {"5", "6"}}},
          {{"1", Picture("beach.png")},
           {"2", Picture("12:30 party.jpg")},
           {"3", Picture("gone.png")},
           {"4", Picture(kLongName)},
           {"5", Picture("notes.xyz")},
           {"6", ""}});
    fs::remove(Pictures() / "gone.png");
    SBMIPhotoGraphicCollection collection;
    EXPECT_TRUE(SBMIPhotoGraphicCollection::m_bCreated);
    EXPECT_FALSE(collection.IsPermanent());
    EXPECT_EQ(NameOf(&collection), "iPhoto");
    auto& view = *dynamic_cast<SBMIPhotoCategoryView*>(collection.GetCategoryView());
    {
        SIPhotoParser reader;
        ASSERT_TRUE(reader.ParseIPhotoXML());
        view.LoadSubNodes();
    }
    ASSERT_TRUE(view.IsLoaded());
    const std::vector<std::string> albums = Albums(view);
    ASSERT_EQ(albums.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(albums.begin(), albums.begin() + 3),
              (std::vector<std::string>{"Lost:", "Odd:", "Trip: 12/30 party.jpg, beach.png"}));
    const std::string shortened = "Trip: " + std::string(kLongName).substr(0, 40);
    EXPECT_EQ(albums[3].substr(0, shortened.size()), shortened) << albums[3];
    EXPECT_NE(albums[3].find('#'), std::string::npos) << albums[3];
    EXPECT_LE(albums[3].size(), std::string("Trip: ").size() + 63);
    EXPECT_TRUE(ViewLogged()) << "the deleted picture and the file of no format";
    const SSite site(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    EXPECT_EQ(view.GetSiteSpecialCategory(site), view.GetSubCategories()->end());
    EXPECT_EQ(view.FindCategory(MFileSpec(Folder(Pictures()))), view.GetSubCategories()->end());
}

// A building that stops part-way removes the categories it made and leaves the view unloaded;
// the next request, over a good album file, builds each album once.
struct StopCase {
    const char* name;
    std::string key;  // of the second album's picture
    std::string path; // of that picture; none: no path is stored for the key
    bool stored;
};

class StoppedBuilding : public PhotoAlbumsTest, public testing::WithParamInterface<StopCase> {};

TEST_P(StoppedBuilding, LeavesNoCategoryBehind) {
    const StopCase& c = GetParam();
    std::map<std::string, std::string> paths = {{"1", Picture("beach.png")}};
    if (c.stored) paths[c.key] = c.path;
    Write({{"First", {"1"}}, {"Second", {"1", c.key}}}, paths);
    SBMIPhotoGraphicCollection collection;
    SCollectionCategory& view = *collection.GetCategoryView();
    SIPhotoParser reader;
    ASSERT_TRUE(reader.ParseIPhotoXML());
    view.LoadSubNodes();
    EXPECT_FALSE(view.IsLoaded());
    EXPECT_EQ(view.CountSubNodes(), 0u) << "no album left from the stopped building";
    EXPECT_TRUE(ViewLogged());

    Write({{"First", {"1"}}, {"Second", {"1"}}}, {{"1", Picture("beach.png")}});
    ASSERT_TRUE(reader.ParseIPhotoXML());
    view.LoadSubNodes();
    EXPECT_EQ(Albums(view), (std::vector<std::string>{"First: beach.png", "Second: beach.png"}));
}

INSTANTIATE_TEST_SUITE_P(Causes, StoppedBuilding,
                         testing::Values(StopCase{"a_path_over_255_characters", "2",
                                                  "/" + std::string(255, 'p'), true},
                                         StopCase{"a_key_without_paths", "2", "", false},
                                         StopCase{"a_negative_key", "-2", "/tmp/x.png", true}),
                         DescribedCaseName());

// A picture placed from an album goes to the default collection, which copies it among the
// favourite graphics; the photo library's file and picture stay as they were.
TEST_F(PhotoAlbumsTest, PlacedPictureIsCopiedAmongTheFavourites) {
    Write({{"Trip", {"1"}}}, {{"1", Picture("beach.png")}});
    const std::string library = ReadFile(LibraryFile());
    fs::create_directories(Work() / "app");
    ToolboxFileTest::WriteFile(Work() / "app" / "Brindlemark", "program");
    SGraphicRegistry registry(new SBMDefaultGraphicCollection(In(Work() / "app", "Brindlemark")));
    auto* photos = new SBMIPhotoGraphicCollection;
    photos->SetSuperNode(&registry);
    SIPhotoParser reader;
    ASSERT_TRUE(reader.ParseIPhotoXML());
    SCollectionCategory* view = photos->GetCategoryView();
    view->LoadSubNodes();
    ASSERT_EQ(view->GetSubCategories()->size(), 1u);
    auto* album = dynamic_cast<SCollectionCategory*>(view->GetSubCategories()->front());
    album->LoadSubNodes();
    ASSERT_EQ(album->GetSubResources()->size(), 1u);
    MAERecord reference(nullptr, 0);
    album->GetSubResources()->front()->MakeReference(reference);
    SSite site(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    photos->ExportGraphic(site, SGraphicRegistry::TheGraphicCollection(), reference);

    const fs::path copy = Home() / ".config" / "Brindlemark" / "Favorites 1" / "beach.png";
    EXPECT_EQ(ReadFile(copy), CollectionFixture::kPNG);
    EXPECT_EQ(std::string(site.MiscGraphicName()), "beach.png");
    EXPECT_EQ(ReadFile(LibraryFile()), library);
    EXPECT_EQ(ReadFile(Pictures() / "beach.png"), CollectionFixture::kPNG);
}

TEST(VolumeName, IsTheStartUpVolumesAsTheFilesLayerNamesIt) {
    HFSUniStr255 name{};
    ASSERT_TRUE(GetVolumeName(name));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(name.unicode), name.length),
              u"Computer");
}

} // namespace
