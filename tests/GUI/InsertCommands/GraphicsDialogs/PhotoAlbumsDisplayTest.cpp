// The photo albums in the graphics dialog on the virtual display, over an album file that
// Python's plistlib writes and pictures the test makes: the first dialog of the run registers
// the albums' collection, whose picture double-clicked is copied among the favourite graphics
// of the program's own collection; a later dialog makes no second collection.

#include "BrowseDialogsSupport.h"

#include "GUI/FileCommands/LibraryXML/PlistFiles.h"
#include "GUI/FileCommands/PhotoAlbums/SBMIPhotoGraphicCollection.h"
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"

#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Menus/Menus.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace BrowseTest;
using namespace PlistFiles;

// The album file of albums (a name and the keys of its pictures) over the pictures by key.
std::string Library(const std::vector<std::pair<std::string, std::vector<int>>>& albums,
                    const std::vector<fs::path>& pictures) {
    std::vector<std::string> albumDicts;
    for (const auto& [name, keys] : albums) {
        std::vector<std::string> keyTexts;
        // Keys are written as quoted strings, the same texts that name the entries of the image
        // list below.
        for (int key : keys)
            keyTexts.push_back(Quoted(std::to_string(key)));
        // The count is taken from the keys, so the two cannot disagree: an album of {1, 2} gets a
        // PhotoCount of 2.
        albumDicts.push_back(Dict({{"AlbumName", Quoted(name)},
                                   {"PhotoCount", std::to_string(keys.size())},
                                   {"KeyList", Array(keyTexts)}}));
    }
    std::vector<std::pair<std::string, std::string>> images;
    // Picture keys count from 1 while the vector counts from 0, so key 1 is pictures[0] and key 2
    // is pictures[1].
    for (size_t i = 0; i < pictures.size(); ++i)
        images.push_back({std::to_string(i + 1),
                          Dict({{"ImagePath", Quoted(pictures[i])}, {"ThumbPath", Quoted("")}})});
    return PlistOf(
        Dict({{"List of Albums", Array(albumDicts)}, {"Master Image List", Dict(images)}}));
}

// Keeps the order of the nodes and any repeated names, so two albums of one name give two entries;
// the list must not be null.
std::vector<std::string> Names(const SCollectionCategory::NodeList* nodes) {
    std::vector<std::string> names;
    for (const SCollectionNode* node : *nodes)
        names.push_back(NameOf(node));
    return names;
}

class PhotoAlbumsDialogTest : public BrowseDialogTest {
protected:
    void SetUp() override {
        BrowseDialogTest::SetUp();
        TRegistrar<SSnapperDialog>::Register();
        TRegistrar<SGraphicPreviewTable>::Register();
        // The flag is static and outlives a test, so it is cleared before any dialog opens; left
        // true by an earlier test, it would keep this test's first dialog from making the
        // collection.
        SBMIPhotoGraphicCollection::m_bCreated = false;
        const fs::path root = folder.parent_path();
        fs::create_directories(root / "app");
        ToolboxFileTest::WriteFile(root / "app" / "Brindlemark", "program");
        // The old registry goes first: the argument of emplace is evaluated before emplace itself
        // runs, so without this reset the new default collection would be built while the old
        // registry still stood.
        registry.reset();
        primary = nullptr;
        registry.emplace(new SBMDefaultGraphicCollection(
            *CollectionFixture::Spec(root / "app" / "Brindlemark")));
        // The order matters to the albums: beach.png is key 1 and sun.png is key 2.
        pictures = {root / "Pictures" / "beach.png", root / "Pictures" / "sun.png"};
        fs::create_directories(pictures[0].parent_path());
        // Both pictures hold the same bytes, so the tests tell them apart by name and not by
        // content.
        for (const fs::path& picture : pictures)
            ToolboxFileTest::WriteFile(picture, CollectionFixture::kPNG);
        // HOME must be set, since a path cannot be built from a null pointer.
        home = std::getenv("HOME");
        // Only the path is made here; each test writes the file when it wants one, which lets a
        // dialog open with no album file at all.
        libraryFile = home / "Pictures" / "iPhoto Library" / "AlbumData.xml";
    }
    // These statics would otherwise carry over into the next test; the pointer to the last
    // collection is cleared before the base class takes down its part.
    void TearDown() override {
        SGraphicsDialog::m_bFirstPlaceholder = true;
        SBrowseCategoriesDialog::m_pGraphicCollectionLast = nullptr;
        BrowseDialogTest::TearDown();
        SBMIPhotoGraphicCollection::m_bCreated = false;
    }

    // Finds the photo collections among the registry's nodes by their dynamic type; the pointers
    // returned are borrowed, and an empty result means that none was registered.
    std::vector<SBMIPhotoGraphicCollection*> PhotoCollections() const {
        std::vector<SBMIPhotoGraphicCollection*> found;
        for (SCollectionNode* node : *registry)
            if (auto* photos = dynamic_cast<SBMIPhotoGraphicCollection*>(node))
                found.push_back(photos);
        return found;
    }

    std::vector<fs::path> pictures;
    fs::path home, libraryFile;
};

TEST_F(PhotoAlbumsDialogTest, AlbumsAreListedAndAPlacedPictureBecomesAFavourite) {
    // Two albums share a name on purpose: both must be listed, neither merged nor renamed.
    WriteFile(libraryFile, Library({{"Trip", {1, 2}}, {"Trip", {1}}}, pictures));
    // The bytes are kept to show at the end that placing a picture leaves the album file as it
    // was.
    const std::string library = ToolboxFileTest::ReadFile(libraryFile);
    // The site is held outside the block so that it can be examined once the dialog is gone.
    HORef<SSite> site = GraphicSite();
    {
        SGraphicsDialog dialog(&app, site, nullptr);
        // Building the dialog is enough to register the collection; it has not been shown or run
        // yet.
        const auto photos = PhotoCollections();
        ASSERT_EQ(photos.size(), 1u);
        const auto& listed = dialog.GetListedCollections();
        EXPECT_NE(std::find(listed.begin(), listed.end(), photos[0]), listed.end());
        LPopupButton* popup = dialog.GetCollectionsPopup();
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> items;
        // Menu items are numbered from 1, so the loop runs up to and including the count.
        for (MenuItemIndex item = 1; item <= CountMenuItems(popup->GetMacMenuH()); ++item) {
            Str255 text;
            GetMenuItemText(popup->GetMacMenuH(), item, text);
            items.push_back(Text(text));
        }
        EXPECT_NE(std::find(items.begin(), items.end(), "iPhoto"), items.end());

        dialog.ListCollection(photos[0]);
        SCollectionCategory* view = dialog.GetGraphicsList()->GetCategory();
        ASSERT_EQ(view, photos[0]->GetCategoryView());
        EXPECT_EQ(Names(view->GetSubCategories()), (std::vector<std::string>{"Trip", "Trip"}));
        // Key 1 comes first in both albums named Trip, so beach.png leads the thumbnails whichever
        // of them is selected.
        Select(dialog, {"Trip"});
        EXPECT_EQ(Names(dialog.GetThumbnails()->GetCategory()->GetSubResources()).front(),
                  "beach.png");
        dialog.GetDialog()->Show();
        // Two clicks on the first cell make the double-click that ends Run with true, without the
        // OK button.
        Clicker clicker(dialog, CellPoint(*dialog.GetThumbnails(), STableCell{1, 1}), 2);
        EXPECT_TRUE(dialog.Run());
        EXPECT_FALSE(clicker.timedOut);
    }
    EXPECT_EQ(std::string(site->MiscGraphicName()), "beach.png");
    EXPECT_TRUE(registry->GetDefaultCollection()->SiteUsesFile(
        *site,
        *CollectionFixture::Spec(home / ".config" / "Brindlemark" / "Favorites 1" / "beach.png")))
        << "the site refers to the copy, not to the photo library";
    // The copy must have the picture's bytes, while the album file and the original picture stay
    // unchanged.
    const fs::path copy = home / ".config" / "Brindlemark" / "Favorites 1" / "beach.png";
    EXPECT_EQ(ToolboxFileTest::ReadFile(copy), CollectionFixture::kPNG);
    EXPECT_EQ(ToolboxFileTest::ReadFile(libraryFile), library);
    EXPECT_EQ(ToolboxFileTest::ReadFile(pictures[0]), CollectionFixture::kPNG);

    // The album file changes; the next dialog reads it but keeps the one collection as built.
    WriteFile(libraryFile, Library({{"Trip", {1}}, {"Home", {1}}, {"Work", {2}}}, pictures));
    // Read afresh, this file would give Trip, Home and Work; the names expected are still Trip and
    // Trip, from the collection the first dialog made.
    SGraphicsDialog second(&app, GraphicSite(), nullptr);
    const auto photos = PhotoCollections();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(Names(photos[0]->GetCategoryView()->GetSubCategories()),
              (std::vector<std::string>{"Trip", "Trip"}));
}

// A dialog without an album file makes no collection and leaves the making to the first
// dialog that reads one.
TEST_F(PhotoAlbumsDialogTest, NoAlbumFileMakesNoCollection) {
    {
        // Nothing has written the album file yet, so this dialog finds none; the block closes it
        // before the next one opens.
        SGraphicsDialog dialog(&app, GraphicSite(), nullptr);
        EXPECT_TRUE(PhotoCollections().empty());
    }
    // Had the flag been set by the dialog that found no file, the second dialog would make no
    // collection either.
    EXPECT_FALSE(SBMIPhotoGraphicCollection::m_bCreated);
    WriteFile(libraryFile, Library({{"Trip", {1}}}, pictures));
    SGraphicsDialog dialog(&app, GraphicSite(), nullptr);
    EXPECT_EQ(PhotoCollections().size(), 1u);
}

} // namespace
