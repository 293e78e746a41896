// A graphic node's thumbnails: the collection that puts the graphic into the thumbnail's site
// (the nearest above the node, else the registry's default one), the site it is given, and a
// graphic no collection can put into a site, which has no thumbnail and is logged.
#include "GUI/FileCommands/PreviewTable/SGraphicThumbnailProperty.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Files/ApplicationResources.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder collection that notes the sites it puts graphics into.
class NotingCollection : public SBMFolderGraphicCollection {
public:
    using SBMFolderGraphicCollection::SBMFolderGraphicCollection;
    void ResolveReference(SSite& site, const AEDesc& reference) const override {
        SBMFolderGraphicCollection::ResolveReference(site, reference);
        resolved.push_back({site.MiscGraphicName(), site.SiteType()});
    }
    struct Resolved {
        std::string name;
        UInt16 kind;
    };
    mutable std::vector<Resolved> resolved;
};

class GraphicThumbnailTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        mFolder = CollectionFixture::Build(Work() / "Collection");
    }
    NotingCollection* Collection() {
        return new NotingCollection(false, CollectionFixture::Spec(mFolder), true);
    }
    // The graphic of the name in the category at the path below the collection's view.
    static SCollectionNode* Graphic(SBMGraphicCollection& collection,
                                    const std::vector<std::string>& path, const std::string& name) {
        SCollectionCategory* category = collection.GetCategoryView();
        for (std::size_t level = 0; level <= path.size(); ++level) {
            category->LoadSubNodes();
            if (level == path.size()) break;
            SCollectionCategory* next = nullptr;
            for (SCollectionNode* node : *category->GetSubCategories())
                if (NameOf(*node) == path[level]) next = dynamic_cast<SCollectionCategory*>(node);
            if (next == nullptr) return nullptr;
            category = next;
        }
        for (SCollectionNode* node : *category->GetSubResources())
            if (NameOf(*node) == name) return node;
        return nullptr;
    }
    static std::string NameOf(const SCollectionNode& node) {
        unsigned char text[256];
        node.GetDescriptor(text);
        return std::string(reinterpret_cast<char*>(text + 1), text[0]);
    }

    fs::path mFolder;
};

// A graphic of a collection is put into a graphic site of the thumbnail's size by that
// collection; one outside every collection by the registry's default collection.
TEST_F(GraphicThumbnailTest, TheNearestCollectionPutsTheGraphicIntoTheSite) {
    NotingCollection* fallback = Collection();
    SGraphicRegistry registry(fallback);
    std::unique_ptr<NotingCollection> owner(Collection());
    SCollectionNode* cat = Graphic(*owner, {"Animals"}, "cat.png");
    ASSERT_NE(cat, nullptr);
    auto* large = new SGraphicThumbnailProperty(cat, SThumbnailProperty::kLargeThumb);
    EXPECT_EQ(large->GetCollection(), owner.get());
    HORef<SHGlobal> picture(nullptr);
    large->GetCGThumb(picture);
    EXPECT_EQ(picture, nullptr);
    const HORef<SHGlobal> drawn = large->GetThumb();
    EXPECT_NE(drawn, nullptr) << "the site drawn as sites draw without their data";
    EXPECT_EQ(large->GetThumb(), drawn) << "kept while its block stays";
    ASSERT_EQ(owner->resolved.size(), 2u);
    for (const NotingCollection::Resolved& resolved : owner->resolved) {
        EXPECT_EQ(resolved.name, "cat.png");
        EXPECT_EQ(resolved.kind, kGraphicSite);
    }
    EXPECT_TRUE(fallback->resolved.empty());

    SBMFileCollectionGraphic alone(CollectionFixture::Spec(mFolder / "sun.bmp"), 239, 0x4000);
    auto* small = new SGraphicThumbnailProperty(&alone, SThumbnailProperty::kSmallThumb);
    EXPECT_EQ(small->GetCollection(), nullptr);
    small->GetThumb();
    ASSERT_EQ(fallback->resolved.size(), 1u);
    EXPECT_EQ(fallback->resolved[0].name, "sun.bmp");
}

// A graphic whose record names no file cannot be put into a site: no thumbnail, logged.
TEST_F(GraphicThumbnailTest, AGraphicWithoutFileHasNoThumbnail) {
    SGraphicRegistry registry(Collection());
    HORef<SVexResourceModelData> data(new SVexResourceModelData);
    SBMCollectionGraphic nowhere(HORef<MFileSpec>(nullptr), data);
    auto* thumbnail = new SGraphicThumbnailProperty(&nowhere, SThumbnailProperty::kLargeThumb);
    EXPECT_EQ(thumbnail->GetThumb(), nullptr);
    HORef<SHGlobal> picture(nullptr);
    EXPECT_EQ(thumbnail->GetCGThumb(picture).Get(), nullptr);
    EXPECT_NE(ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                  .find("GUI/File Commands/SGraphicThumbnailProperty, Line 40"),
              std::string::npos);
}

} // namespace
