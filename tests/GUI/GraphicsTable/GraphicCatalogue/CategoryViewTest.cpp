// The catalogue of a collection folder made by the test, seen through its collection's view:
// what each folder and container lists, where a site's graphic is found, and the special
// categories of border, background and basic-shape sites.
#include "CollectionFixture.h"

#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderCategoryView.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/VolumeTable.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using NodeList = SCollectionCategory::NodeList;

using CatalogueNodes::NameOf;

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

    // A graphic site whose graphic file the text of the reference type names, with the
    // internal flags.
    static std::unique_ptr<SSite> Site(SInt32 type, const std::string& text, UInt16 flags = 0) {
        auto site = std::make_unique<SSite>(kGraphicSite, flags, APoint{0, 0}, 10, 10, 1, nullptr);
        site->SetMiscGraphicName("graphic");
        site->SetMiscGraphicFile(text.c_str());
        site->SetMiscGraphicRefType(GraphicReferenceType(type));
        return site;
    }
    // The name of the category at the position, or "" for the view's end.
    std::string Found(NodeList::const_iterator position) {
        const NodeList* list = View().GetSubCategories();
        if (list == nullptr) return "(not loaded)";
        return position == list->end() ? "" : NameOf(**position);
    }
    // The colon path of the item, the volume's name first.
    static std::string ColonPath(const fs::path& path) {
        std::string colon = "Computer";
        for (const fs::path& part : path.relative_path())
            colon += ":" + part.string();
        return colon;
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

// The key texts of a file: its colon path (1), its volume, folder number and name (2), the
// collection id 12 of the folder Animals and the colon path inside it (3).
struct SiteCase {
    const char* name;
    SInt32 type;
    // Below the collection folder ('~': below the test's folder), or after a '!' the key text.
    const char* file;
    const char* category;
};

class SiteCategories : public CategoryViewTest, public testing::WithParamInterface<SiteCase> {
protected:
    std::string KeyText(const SiteCase& c) {
        if (c.file[0] == '!') return c.file + 1;
        const fs::path file = c.file[0] == '~' ? Work() / (c.file + 1) : mFolder / c.file;
        if (c.type == 1) return ColonPath(file);
        if (c.type == 2) {
            const MFileSpec spec = In(file.parent_path(), file.filename().string());
            return std::to_string(spec.Volume()) + ":" + std::to_string(spec.Directory()) + ":" +
                   file.filename().string();
        }
        std::string text = "12";
        for (const fs::path& part : fs::relative(file, mFolder / "Animals"))
            text += ":" + part.string();
        return text;
    }
};

// The category of a site's graphic: a picture's folder, a container itself (also when the
// site names it without ".gfx"); none for an unknown id, a missing file or a file outside the
// collection folder. The lookup leaves no lock behind.
TEST_P(SiteCategories, FoundThroughTheCollectionsResolution) {
    const SiteCase& c = GetParam();
    fs::create_directories(Work() / "elsewhere");
    ToolboxFileTest::WriteFile(Work() / "elsewhere" / "away.png", CollectionFixture::kPNG);
    CollectionFixture::WriteContainer(mFolder / "Animals" / "Birds.gfx", {"Owl"});
    Collection("12=:Animals\n");
    const auto site = Site(c.type, KeyText(c));
    EXPECT_EQ(Found(View().GetSiteCategory(*site, {})), c.category);
    EXPECT_FALSE(View().IsLocked());
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceTypes, SiteCategories,
    testing::Values(SiteCase{"CollectionIdDeep", 3, "Animals/Farm/cow.jpg", "Farm"},
                    SiteCase{"CollectionIdTop", 3, "Animals/cat.png", "Animals"},
                    SiteCase{"UnknownCollectionId", 3, "!99:cat.png", ""},
                    SiteCase{"CollectionIdWithoutColon", 3, "!12", ""},
                    SiteCase{"VolumeAndFolder", 2, "Animals/dog.gif", "Animals"},
                    SiteCase{"VolumeAndFolderDeeper", 2, "Animals/Farm/Basic Shapes/star.png",
                             "Basic Shapes"},
                    SiteCase{"MalformedNumbers", 2, "!x:2:dog.gif", ""},
                    SiteCase{"Path", 1, "Photos/beach.jpeg", "Photos"},
                    SiteCase{"ContainerPath", 1, "Flowers.gfx", "Flowers"},
                    SiteCase{"ContainerWithoutExtension", 1, "Flowers", "Flowers"},
                    SiteCase{"ContainerInAFolder", 3, "Animals/Birds.gfx", "Birds"},
                    SiteCase{"MissingFile", 1, "Photos/gone.png", ""},
                    SiteCase{"PathOnNoVolume", 1, "!Nowhere:Photos:beach.jpeg", ""},
                    SiteCase{"EmptyText", 1, "!", ""},
                    SiteCase{"PictureAtTheTop", 1, "sun.bmp", ""},
                    SiteCase{"OutsideTheCollection", 1, "~elsewhere/away.png", ""}),
    DescribedCaseName{});

// A file on another volume than the collection folder's lies in none of its categories.
TEST_F(CategoryViewTest, FilesOfOtherVolumesHaveNoCategory) {
    fs::create_directories(Work() / "media" / "Disc" / "Animals");
    ToolboxFileTest::WriteFile(Work() / "media" / "Disc" / "Animals" / "cat.png",
                               CollectionFixture::kPNG);
    const std::vector<VolumeTable::MountEntry> mounts = {
        {(Work() / "media" / "Disc").string(), true, "iso9660"}};
    VolumeTable::Get().UseMountList(&mounts);
    const auto site = Site(1, "Disc:Animals:cat.png");
    EXPECT_NE(
        Collection().FindFileRef(SBMGraphicCollection::GraphicFileKey(1, "Disc:Animals:cat.png")),
        nullptr);
    EXPECT_EQ(Found(View().GetSiteCategory(*site, {})), "");
    EXPECT_EQ(Found(View().FindCategory(In(Work() / "media" / "Disc", "Animals"))), "");
    VolumeTable::Get().UseMountList(nullptr);
}

// A key the collection resolved before is answered from the resolved files first, whatever its
// text would resolve to; an empty key and an unknown id answer nothing.
class ResolvingCollection : public SBMFolderGraphicCollection {
public:
    using SBMFolderGraphicCollection::SBMFolderGraphicCollection;
    void Remember(const GraphicFileKey& key, const HORef<MFileSpec>& file) {
        GetResolvedFiles().insert_or_assign(key, file);
    }
};

TEST_F(CategoryViewTest, FileKeysResolveTheResolvedFilesFirst) {
    ToolboxFileTest::WriteFile(mFolder / "Collections.txt", "12=:Animals\n");
    ResolvingCollection collection(false, CollectionFixture::Spec(mFolder), true);
    using Key = SBMGraphicCollection::GraphicFileKey;
    EXPECT_EQ(collection.FindFileRef(Key(1, "")), nullptr);
    EXPECT_EQ(collection.FindFileRef(Key(3, nullptr)), nullptr);
    EXPECT_EQ(collection.FindFileRef(Key(3, "13:cat.png")), nullptr);
    EXPECT_EQ(collection.FindFileRef(Key(4, "12:cat.png")), nullptr) << "no such type";
    const HORef<MFileSpec> cat = collection.FindFileRef(Key(3, "12:cat.png"));
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(ToolboxFileTest::NameOf(*cat), "cat.png");
    collection.Remember(Key(3, "12:lion.png"), cat);
    const HORef<MFileSpec> remembered = collection.FindFileRef(Key(3, "12:lion.png"));
    EXPECT_EQ(static_cast<MFileSpec*>(remembered), static_cast<MFileSpec*>(cat));
    EXPECT_EQ(collection.FindFileRef(Key(1, "12:lion.png")), nullptr) << "another type";
}

struct SpecialCase {
    const char* name;
    UInt16 flags;
    const char* category;
    const char* file; // made in the collection folder, empty when none
};

class SpecialCategories : public CategoryViewTest,
                          public testing::WithParamInterface<SpecialCase> {};

// Border, background and basic-shape sites find the container of their kind in the collection
// folder, made as an empty container of graphics when missing and listed from then on; other
// sites find none.
TEST_P(SpecialCategories, AreTheContainersOfTheirKind) {
    const SpecialCase& c = GetParam();
    const auto site = Site(1, ColonPath(mFolder / "sun.bmp"), c.flags);
    EXPECT_EQ(Found(View().GetSiteSpecialCategory(*site)), c.category);
    EXPECT_EQ(Found(View().GetSiteCategory(*site, {})), c.category) << "by the site's kind";
    EXPECT_FALSE(View().IsLocked());
    if (c.file[0] == 0) return;
    const MFileSpec made = In(mFolder, c.file);
    FInfo info{};
    made.GetFinderInfo(info);
    EXPECT_EQ(info.fdType, FourCC("GRFX"));
    SBufferedFile file(made, fsRdPerm, 4096);
    SVexResParser parser(file);
    EXPECT_FALSE(parser.begin() != parser.end()) << "an empty container";
    // Listed again after the view reloads, once.
    View().UnloadSubNodes();
    View().LoadSubNodes();
    EXPECT_EQ(Found(View().GetSiteSpecialCategory(*site)), c.category);
    const std::vector<std::string> names = Names(View().GetSubCategories());
    EXPECT_EQ(std::count(names.begin(), names.end(), c.category), 1);
}

INSTANTIATE_TEST_SUITE_P(
    SiteKinds, SpecialCategories,
    testing::Values(SpecialCase{"Border", kSiteBorder, "Borders", "Borders.gfx"},
                    SpecialCase{"Background", kSiteBackground, "Backgrounds", "Backgrounds.gfx"},
                    SpecialCase{"BasicShape", kSiteBasic, "Basic Shapes.gfx", "Basic Shapes.gfx"},
                    SpecialCase{"Other", 0, "", ""}),
    DescribedCaseName{});

} // namespace
