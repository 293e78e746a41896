// The catalogue of a collection folder made by the test, seen through its collection's view:
// what each folder and container lists, where a site's graphic is found, and the special
// categories of border, background and basic-shape sites.
#include "CollectionFixture.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderCategoryView.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Files/ApplicationResources.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using NodeList = SCollectionCategory::NodeList;

std::string NameOf(const SCollectionNode& node) {
    unsigned char name[256];
    node.GetDescriptor(name);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

std::vector<std::string> Names(const NodeList* nodes) {
    std::vector<std::string> names;
    if (nodes == nullptr) return names;
    for (const SCollectionNode* node : *nodes)
        names.push_back(NameOf(*node));
    return names;
}

class CategoryViewTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        mFolder = CollectionFixture::Build(Work() / "Collection");
    }

    // The collection over the fixture; its collection table when text is given.
    SBMFolderGraphicCollection& Collection(const std::string& table = {}) {
        if (!table.empty()) ToolboxFileTest::WriteFile(mFolder / "Collections.txt", table);
        mCollection = std::make_unique<SBMFolderGraphicCollection>(
            false, CollectionFixture::Spec(mFolder), true);
        return *mCollection;
    }
    SBMFolderCategoryView& View() {
        if (mCollection == nullptr) Collection();
        return *dynamic_cast<SBMFolderCategoryView*>(mCollection->GetCategoryView());
    }

    // The category at the path of names below the view, loaded.
    SCollectionCategory* At(const std::vector<std::string>& path) {
        SCollectionCategory* category = &View();
        category->LoadSubNodes();
        for (const std::string& name : path) {
            SCollectionCategory* next = nullptr;
            for (SCollectionNode* node : *category->GetSubCategories())
                if (NameOf(*node) == name) next = dynamic_cast<SCollectionCategory*>(node);
            if (next == nullptr) return nullptr;
            next->LoadSubNodes();
            category = next;
        }
        return category;
    }

    fs::path mFolder;
    std::unique_ptr<SBMFolderGraphicCollection> mCollection;
};

struct ListingCase {
    const char* name;
    std::vector<std::string> path;
    std::vector<std::string> categories;
    std::vector<std::string> graphics;
};

class Listings : public CategoryViewTest, public testing::WithParamInterface<ListingCase> {};

// Hidden files, files of no listed format and links (the folder above among them) are left
// out; the view lists the "Basic Shapes" folder at the top as any other (the outline of the
// catalogue leaves it out there) and the deeper one too; a container lists its graphic entries.
TEST_P(Listings, EachFolderListsItsCategoriesAndGraphicsSorted) {
    const ListingCase& c = GetParam();
    SCollectionCategory* category = At(c.path);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(Names(category->GetSubCategories()), c.categories);
    EXPECT_EQ(Names(category->GetSubResources()), c.graphics);
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, Listings,
    testing::Values(
        ListingCase{"Top", {}, CollectionFixture::kTopCategories, CollectionFixture::kTopGraphics},
        ListingCase{"Animals",
                    {"Animals"},
                    CollectionFixture::kAnimalsCategories,
                    CollectionFixture::kAnimalsGraphics},
        ListingCase{"DeeperBasicShapes",
                    {"Animals", "Farm"},
                    CollectionFixture::kFarmCategories,
                    CollectionFixture::kFarmGraphics},
        ListingCase{"Container", {"Flowers"}, {}, CollectionFixture::kFlowersGraphics},
        ListingCase{"Photos", {"Photos"}, {}, CollectionFixture::kPhotosGraphics}),
    DescribedCaseName{});

} // namespace
