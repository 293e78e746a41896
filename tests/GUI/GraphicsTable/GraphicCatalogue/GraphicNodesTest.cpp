// The catalogue's nodes of folder entries: which entries become categories or graphics and
// under which names, the formats of picture files, graphic nodes made for a file, and the
// desktop's view.
#include "CollectionFixture.h"

#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopCategoryView.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Files/ApplicationResources.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::WriteFile;

using CatalogueNodes::NameOf;

std::vector<std::string> Names(const SCollectionCategory::NodeList* nodes) {
    std::vector<std::string> names;
    for (const SCollectionNode* node : *nodes)
        names.push_back(NameOf(*node));
    return names;
}

class GraphicNodesTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    }
    void SetType(const fs::path& path, OSType type) {
        MFileSpec spec = In(path.parent_path(), path.filename().string());
        FInfo info{};
        spec.GetFinderInfo(info);
        info.fdType = type;
        spec.SetFinderInfo(info);
    }
};

// Containers become categories by their Finder type or by a name ending in "aex" or "gfx"
// (case counted), folders stay folders whatever their names; a final ".aex" is dropped from
// both (a name that only ends in "aex" keeps it whole), ".gfx" from containers but "Basic
// Shapes.gfx"; picture files are graphics by extension (case
// ignored) or by Finder type.
TEST_F(GraphicNodesTest, EntriesBecomeNodesByTypeAndName) {
    const fs::path edge = Work() / "Edge";
    fs::create_directories(edge / "Clip.aex");
    fs::create_directories(edge / "Photos.gfx");
    fs::create_directories(edge / "Photo.raex");
    CollectionFixture::WriteContainer(edge / "Pictures.aex", {"One"});
    CollectionFixture::WriteContainer(edge / "Borders.gfx", {"Two"});
    CollectionFixture::WriteContainer(edge / "Basic Shapes.gfx", {"Three"});
    CollectionFixture::WriteContainer(edge / "Stamps", {"Four"});
    SetType(edge / "Stamps", FourCC("GRFX"));
    CollectionFixture::WriteContainer(edge / "Upper.GFX", {"Five"});
    WriteFile(edge / "cat.JPG", CollectionFixture::kJPEG);
    WriteFile(edge / "dog", CollectionFixture::kJPEG);
    SetType(edge / "dog", FourCC("JPEG"));
    WriteFile(edge / "notes.txt", "text");

    SBMFolderGraphicCategory category(CollectionFixture::Spec(edge));
    category.LoadSubNodes();
    EXPECT_EQ(Names(category.GetSubCategories()),
              (std::vector<std::string>{"Basic Shapes.gfx", "Borders", "Clip", "Photo.raex",
                                        "Photos.gfx", "Pictures", "Stamps"}));
    EXPECT_EQ(Names(category.GetSubResources()), (std::vector<std::string>{"cat.JPG", "dog"}));
    for (SCollectionNode* node : *category.GetSubResources())
        EXPECT_EQ(static_cast<SBMCollectionGraphic*>(node)->GetData()->Category(), 242);
    for (SCollectionNode* node : *category.GetSubCategories()) {
        const std::string name = NameOf(*node);
        const bool folder = name == "Clip" || name == "Photos.gfx" || name == "Photo.raex";
        EXPECT_EQ(dynamic_cast<SBMFolderGraphicCategory*>(node) != nullptr, folder) << name;
        EXPECT_EQ(static_cast<SCollectionCategory*>(node)->CanHaveSubCategories(), folder);
    }
}

struct FormatCase {
    const char* name;
    OSType type;
    const char* file;
    SInt16 description;
    UInt16 category; // 0: no graphic node
    UInt16 mask;
};

class Formats : public GraphicNodesTest, public testing::WithParamInterface<FormatCase> {};

// The description of a file (also a container's whatever its extension) and the graphic node of
// a picture file, by the first format of its type or of its extension.
TEST_P(Formats, DescribeFilesAndMakeTheirGraphics) {
    const FormatCase& c = GetParam();
    const HORef<MFileSpec> file(new MFileSpec(In(Work(), c.file)));
    EXPECT_EQ(SBMFileCollectionGraphic::FindFileTypeIndex(c.type, file), c.description);
    const std::unique_ptr<SBMFileCollectionGraphic> node(
        SBMFileCollectionGraphic::CreateGraphicNode(c.type, file));
    ASSERT_EQ(node != nullptr, c.category != 0);
    if (node == nullptr) return;
    EXPECT_EQ(node->GetData()->Category(), c.category);
    EXPECT_EQ(node->GetData()->Mask(), c.mask);
    EXPECT_EQ(NameOf(*node), c.file);
    EXPECT_EQ(node->GetFileSpec(), file);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Formats,
    testing::Values(FormatCase{"ContainerNamedPng", FourCC("GRFX"), "x.png", 11, 246, 0x4000},
                    FormatCase{"PngByExtension", 0, "tree.PNG", 17, 246, 0x4000},
                    FormatCase{"JpegByType", FourCC("JPEG"), "cat", 14, 242, 0x4000},
                    FormatCase{"JpegLongExtension", 0, "sky.jpeg", 14, 242, 0x4000},
                    FormatCase{"Eps", 0, "logo.eps", 12, 200, 0x0400},
                    FormatCase{"TypeBeforeExtension", FourCC("GIFf"), "a.tif", 13, 239, 0x4000},
                    FormatCase{"Pct", 0, "old.pct", 15, 244, 0x4000},
                    FormatCase{"Pdf", 0, "page.pdf", 22, 245, 0x4000},
                    FormatCase{"Unknown", FourCC("TEXT"), "notes.txt", 10, 0, 0},
                    FormatCase{"NoExtension", 0, "readme", 10, 0, 0},
                    FormatCase{"DotAtTheEnd", 0, "photo.", 10, 0, 0}),
    DescribedCaseName{});

struct GraphicNodeCase {
    const char* name;
    const char* file;
    const char* graphic; // null: the container's first
    const char* found;   // null: no node
    bool logged;
};

class GraphicNodes : public GraphicNodesTest,
                     public testing::WithParamInterface<GraphicNodeCase> {};

// A graphic node of a picture file or of a container's entry; hidden files, a container
// without the entry and a file of no format make none, only the last logged.
TEST_P(GraphicNodes, AreMadeForFilesAndContainerEntries) {
    const GraphicNodeCase& c = GetParam();
    CollectionFixture::Build(Work() / "Collection");
    const HORef<MFileSpec> file(new MFileSpec(In(Work() / "Collection", c.file)));
    const std::unique_ptr<SBMCollectionGraphic> node(
        SBMFolderGraphicCategory::MakeGraphicNode(file, c.graphic));
    ASSERT_EQ(node != nullptr, c.found != nullptr);
    if (node != nullptr) {
        EXPECT_EQ(NameOf(*node), c.found);
        const bool entry = dynamic_cast<SBMVexResCollectionGraphic*>(node.get()) != nullptr;
        EXPECT_EQ(entry, std::string(c.file) == "Flowers.gfx");
    }
    const std::string log = mHome->ErrorLogText();
    EXPECT_EQ(log.find("SBMFolderGraphicCategory") != std::string::npos, c.logged) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GraphicNodes,
    testing::Values(GraphicNodeCase{"Picture", "sun.bmp", nullptr, "sun.bmp", false},
                    GraphicNodeCase{"FirstEntry", "Flowers.gfx", nullptr, "Tulip", false},
                    GraphicNodeCase{"NamedEntry", "Flowers.gfx", "Rose", "Rose", false},
                    GraphicNodeCase{"EntryThatIsNoGraphic", "Flowers.gfx", "Notes", nullptr, false},
                    GraphicNodeCase{"MissingEntry", "Flowers.gfx", "Lily", nullptr, false},
                    GraphicNodeCase{"HiddenFile", ".hidden.png", nullptr, nullptr, false},
                    GraphicNodeCase{"UnknownFormat", "readme.xyz", nullptr, nullptr, true},
                    GraphicNodeCase{"MissingFile", "gone.png", nullptr, nullptr, true}),
    DescribedCaseName{});

// A container whose header is damaged cannot be listed: the reader's error reaches the caller.
// Damage after the header only shortens the list.
TEST_F(GraphicNodesTest, DamagedContainersFailOrListWhatCameFirst) {
    WriteFile(Work() / "bad.gfx", "not a container at all, not a container at all");
    SBMVexResGraphicCategory bad(HORef<MFileSpec>(new MFileSpec(In(Work(), "bad.gfx"))));
    EXPECT_ANY_THROW(bad.LoadSubNodes());
    EXPECT_EQ(bad.GetSubResources(), nullptr);

    CollectionFixture::WriteContainer(Work() / "cut.gfx", {"Aster", "Broom", "Clover"});
    std::string bytes = ToolboxFileTest::ReadFile(Work() / "cut.gfx");
    ASSERT_NE(bytes.find("Clover"), std::string::npos);
    bytes.resize(bytes.find("Clover") + 2);
    WriteFile(Work() / "cut.gfx", bytes);
    SBMVexResGraphicCategory cut(HORef<MFileSpec>(new MFileSpec(In(Work(), "cut.gfx"))));
    ASSERT_NO_THROW(cut.LoadSubNodes());
    EXPECT_TRUE(cut.IsLoaded());
    EXPECT_EQ(Names(cut.GetSubResources()), (std::vector<std::string>{"Aster", "Broom"}));
}

// The desktop view holds the desktop's root; a folder below the desktop finds its category by
// walking up, a graphic directly on the desktop none; the desktop has no special categories.
TEST_F(GraphicNodesTest, DesktopViewListsTheDesktopFolder) {
    const fs::path desktop = Home() / "Desktop";
    fs::create_directories(desktop / "Clip Art" / "Animals");
    WriteFile(desktop / "Clip Art" / "Animals" / "cat.png", CollectionFixture::kPNG);
    WriteFile(desktop / "sun.png", CollectionFixture::kPNG);
    SBMDesktopCategoryView view;
    const SCollectionNodeLock lock(&view);
    view.LoadSubNodes();
    ASSERT_EQ(Names(view.GetSubCategories()), std::vector<std::string>{"Desktop"});
    EXPECT_EQ(NameOf(view), "Desktop");
    auto* root = static_cast<SCollectionCategory*>(view.GetSubCategories()->front());
    root->LoadSubNodes();
    EXPECT_EQ(Names(root->GetSubCategories()), std::vector<std::string>{"Clip Art"});
    EXPECT_EQ(Names(root->GetSubResources()), std::vector<std::string>{"sun.png"});

    const auto end = view.GetSubCategories()->end();
    const auto animals = view.FindCategory(In(desktop / "Clip Art", "Animals"));
    ASSERT_NE(animals, end);
    EXPECT_EQ(NameOf(**animals), "Animals");
    EXPECT_EQ(view.FindCategory(In(desktop, "Clip Art")) != end, true);
    EXPECT_EQ(view.FindCategory(In(Work(), "Elsewhere")), end);
    SSite site(kGraphicSite, kSiteBorder, APoint{0, 0}, 10, 10, 1, nullptr);
    EXPECT_EQ(view.GetSiteSpecialCategory(site), end);
}

// Through the desktop collection a site's graphic below the desktop is found in its folder's
// category, one directly on the desktop in none.
TEST_F(GraphicNodesTest, DesktopCollectionFindsTheCategoriesOfSitesGraphics) {
    const fs::path desktop = Home() / "Desktop";
    fs::create_directories(desktop / "Clip Art" / "Animals");
    WriteFile(desktop / "Clip Art" / "Animals" / "cat.png", CollectionFixture::kPNG);
    WriteFile(desktop / "sun.png", CollectionFixture::kPNG);
    SBMDesktopGraphicCollection collection;
    SGraphicCollectionView& view = *collection.GetCategoryView();
    struct Case {
        fs::path folder;
        const char* file;
        const char* category;
    };
    for (const Case& c : {Case{desktop / "Clip Art" / "Animals", "cat.png", "Animals"},
                          Case{desktop, "sun.png", ""}}) {
        const MFileSpec file = In(c.folder, c.file);
        const std::string text =
            std::to_string(file.Volume()) + ":" + std::to_string(file.Directory()) + ":" + c.file;
        SSite site(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
        site.SetMiscGraphicName(c.file);
        site.SetMiscGraphicFile(text.c_str());
        site.SetMiscGraphicRefType(GraphicReferenceType(2));
        const auto found = view.GetSiteCategory(site, {});
        EXPECT_EQ(found == view.GetSubCategories()->end() ? "" : NameOf(**found), c.category)
            << c.file;
        EXPECT_FALSE(view.IsLocked());
    }
}

// The special folders of the user (the desktop among them) are never listed, though other
// folders beside them are.
TEST_F(GraphicNodesTest, SpecialFoldersAreNotListed) {
    fs::create_directories(Home() / "Desktop");
    fs::create_directories(Home() / "Pictures");
    SBMFolderGraphicCategory home(CollectionFixture::Spec(Home()));
    home.LoadSubNodes();
    const std::vector<std::string> names = Names(home.GetSubCategories());
    EXPECT_EQ(std::count(names.begin(), names.end(), "Desktop"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Pictures"), 1);
}

// A desktop folder that is missing is not made; the root lists nothing and logs why.
TEST_F(GraphicNodesTest, MissingDesktopIsNotMade) {
    SBMDesktopCategoryView view;
    view.LoadSubNodes();
    auto* root = static_cast<SCollectionCategory*>(view.GetSubCategories()->front());
    root->LoadSubNodes();
    EXPECT_TRUE(root->IsLoaded());
    EXPECT_TRUE(root->GetSubCategories()->empty());
    EXPECT_FALSE(fs::exists(Home() / "Desktop"));
    EXPECT_NE(mHome->ErrorLogText().find("SBMDesktopRoot"), std::string::npos);
}

} // namespace
