// Where the category views find a site's graphic: a border named without its extension, a
// container of the same name at the top of a collection folder and in a sub-folder, and the
// clip art of a test desktop (HOME set by the test).

#include "CollectionFixture.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderCategoryView.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Files/ApplicationResources.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using NodeList = SCollectionCategory::NodeList;

class CategoryLookupTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    }
    // A graphic site whose graphic file the colon path of the file names.
    static std::unique_ptr<SSite> SiteOf(const fs::path& file, UInt16 flags = 0) {
        auto site = std::make_unique<SSite>(kGraphicSite, flags, APoint{0, 0}, 10, 10, 1, nullptr);
        std::string colon = "Computer";
        for (const fs::path& part : file.relative_path())
            colon += ":" + part.string();
        site->SetMiscGraphicName("graphic");
        site->SetMiscGraphicFile(colon.c_str());
        site->SetMiscGraphicRefType(GraphicReferenceType(1));
        return site;
    }
    // The category's name at the position, or "" for the end of the view's list.
    static std::string Found(SGraphicCollectionView& view, NodeList::const_iterator position) {
        const NodeList* list = view.GetSubCategories();
        if (list == nullptr || position == list->end()) return "";
        unsigned char name[256];
        (*position)->GetDescriptor(name);
        return std::string(reinterpret_cast<char*>(name + 1), name[0]);
    }
};

// A border site naming "Borders" without ".gfx" finds the container through the retry with
// the extension.
TEST_F(CategoryLookupTest, BorderNamedWithoutExtensionIsFoundThroughTheRetry) {
    const fs::path folder = Work() / "Collection";
    fs::create_directories(folder);
    CollectionFixture::WriteContainer(folder / "Borders.gfx", {"Rope"});
    SBMFolderGraphicCollection collection(false, CollectionFixture::Spec(folder), true);
    SGraphicCollectionView& view = *collection.GetCategoryView();
    EXPECT_EQ(Found(view, view.GetSiteCategory(*SiteOf(folder / "Borders", kSiteBorder), {})),
              "Borders");
    EXPECT_EQ(Found(view, view.GetSiteCategory(*SiteOf(folder / "Frames", kSiteBorder), {})), "");
}

// "Animals.gfx" at the top of the folder and in a sub-folder are each found as Animals, each
// the container itself.
TEST_F(CategoryLookupTest, ContainersOfOneNameAreFoundAtTheTopAndInASubFolder) {
    const fs::path folder = Work() / "Zoo";
    fs::create_directories(folder / "Wild");
    CollectionFixture::WriteContainer(folder / "Animals.gfx", {"Cat"});
    CollectionFixture::WriteContainer(folder / "Wild" / "Animals.gfx", {"Lion"});
    SBMFolderGraphicCollection collection(false, CollectionFixture::Spec(folder), true);
    SGraphicCollectionView& view = *collection.GetCategoryView();
    for (const fs::path& file : {folder / "Animals.gfx", folder / "Wild" / "Animals.gfx"}) {
        const auto position = view.GetSiteCategory(*SiteOf(file), {});
        ASSERT_EQ(Found(view, position), "Animals") << file;
        const auto* container = dynamic_cast<const SBMVexResGraphicCategory*>(*position);
        ASSERT_NE(container, nullptr);
        EXPECT_TRUE(*container->GetContainer() == *CollectionFixture::Spec(file)) << file;
    }
}

// On the desktop a graphic in Desktop/Clip Art/Animals lies in Animals; one directly on the
// desktop lies in no category.
TEST_F(CategoryLookupTest, DesktopGraphicsLieInTheirFoldersCategories) {
    const fs::path desktop = Home() / "Desktop";
    fs::create_directories(desktop / "Clip Art" / "Animals");
    ToolboxFileTest::WriteFile(desktop / "Clip Art" / "Animals" / "lion.png",
                               CollectionFixture::kPNG);
    ToolboxFileTest::WriteFile(desktop / "loose.png", CollectionFixture::kPNG);
    SBMDesktopGraphicCollection collection;
    SGraphicCollectionView& view = *collection.GetCategoryView();
    EXPECT_EQ(Found(view, view.GetSiteCategory(
                              *SiteOf(desktop / "Clip Art" / "Animals" / "lion.png"), {})),
              "Animals");
    EXPECT_EQ(Found(view, view.GetSiteCategory(*SiteOf(desktop / "loose.png"), {})), "");
    EXPECT_FALSE(view.IsLocked());
}

} // namespace
