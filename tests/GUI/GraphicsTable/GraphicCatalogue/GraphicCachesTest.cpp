// The caches of a graphics collection: sites' graphic data shared and purgeable between uses,
// JPEG and PNG pictures as shared images scaled to their budget, and thumbnails in a list
// bounded by its budget.
#include "CollectionFixture.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SiteThumbnailDrawing.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/GraphicsExport/GraphicsExport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Support/PNGBytes.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

constexpr UInt16 kPNGCategory = 246, kEPSCategory = 200;

// A collection whose relative path keys name files of its folder, and which notes the key
// texts it was asked to resolve.
class FolderCollection : public SBMGraphicCollection {
public:
    explicit FolderCollection(fs::path folder)
        : SBMGraphicCollection(true, nullptr), mFolder(std::move(folder)) {}
    HORef<MFileSpec> FindFileRef(const GraphicFileKey& key) const override {
        const std::string text = key.text != nullptr ? static_cast<const char*>(key.text) : "";
        asked.push_back(text);
        if (key.type != 1 || text.empty() || text[0] != ':') return HORef<MFileSpec>(nullptr);
        std::string colon = "Computer";
        for (const fs::path& part : mFolder.relative_path())
            colon += ":" + part.string();
        colon += text;
        HORef<MFileSpec> file(new MFileSpec(colon.c_str()));
        return MFileSpec::GetConstructorStatus() ? file : HORef<MFileSpec>(nullptr);
    }
    mutable std::vector<std::string> asked;

private:
    fs::path mFolder;
};

// A container of vector graphics of the category, each of its own bytes.
void WriteGraphics(const fs::path& path, const std::vector<std::string>& names, UInt16 category) {
    std::vector<ContainerTest::Entry> entries;
    for (const std::string& name : names)
        entries.push_back(
            {name, CollectionFixture::kGraphicEntry, 0x0400, category, "vector " + name, {}});
    SInt32 result = -1;
    WriteFile(path, ContainerTest::Write(ContainerTest::Models(entries), 5, result));
    ASSERT_EQ(result, 0);
}

class GraphicCachesTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        mCollection = new FolderCollection(Work());
        mRegistry.emplace(mCollection);
    }
    void TearDown() override {
        mRegistry.reset();
        SiteThumbnailDrawing::sDraw = nullptr;
        FileTest::TearDown();
    }
    // A graphic site of the graphic in the collection's folder (a relative path key).
    static SSite Site(const char* name, const char* file, UInt16 category) {
        SSite site(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
        site.SetMiscGraphicName(name);
        site.SetMiscGraphicFile(file);
        site.SetMiscGraphicRefType(GraphicReferenceType(1));
        site.SetMiscGraphicCategory(category);
        return site;
    }
    static SSite Picture(const char* name) {
        return Site(name, (std::string(":") + name).c_str(), kPNGCategory);
    }
    void WritePNG(const std::string& name, std::uint32_t width, std::uint32_t height) {
        WriteFile(Work() / name, TestPNG::Solid(width, height, {0, 128, 255}));
    }
    // A grey JPEG picture, through the program's JPEG exporter.
    void WriteJPEG(const std::string& name, size_t width, size_t height) {
        std::vector<UInt8> pixels(width * height * 4, 0x80);
        CGDataProviderRef provider =
            CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        CGImageRef image =
            CGImageCreate(width, height, 8, 32, width * 4, space, kCGImageAlphaNoneSkipFirst,
                          provider, nullptr, false, kCGRenderingIntentDefault);
        const MFileSpec file = In(Work(), name);
        GraphicsExportComponent exporter = nullptr;
        ASSERT_EQ(OpenADefaultComponent(GraphicsExporterComponentType, kQTFileTypeJPEG, &exporter),
                  noErr);
        GraphicsExportSetInputCGImage(exporter, image);
        GraphicsExportSetOutputFile(exporter, &file);
        unsigned long written = 0;
        EXPECT_EQ(GraphicsExportDoExport(exporter, &written), noErr);
        CloseComponent(exporter);
        CGImageRelease(image);
        CGColorSpaceRelease(space);
        CGDataProviderRelease(provider);
    }
    bool Logged(int line) const {
        return ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                   .find("SBMGraphicCollectionCaches, Line " + std::to_string(line)) !=
               std::string::npos;
    }

    FolderCollection* mCollection = nullptr; // the registry's
    std::optional<SGraphicRegistry> mRegistry;
};

// JPEG and PNG pictures come back at most 4915200 bytes: larger ones scaled by the square root of
// the budget over their size (sides truncated), decoded at that size even where the whole picture
// would be too large to decode; a header claiming more than 2^28 pixels gives no image.
TEST_F(GraphicCachesTest, FullImagesAreScaledToTheirBudget) {
    struct Case {
        const char* name;
        std::uint32_t width, height;
        size_t expectWidth, expectHeight;
    };
    for (const Case& c :
         {Case{"square.png", 2000, 2000, 1108, 1108}, Case{"small.png", 1000, 1000, 1000, 1000},
          Case{"camera.png", 6000, 4000, 1357, 905}}) {
        WritePNG(c.name, c.width, c.height);
        SSite site = Picture(c.name);
        const CGImageAutoRef image = mCollection->FindCGGraphic(&site.GetSite());
        ASSERT_NE(image.Get(), nullptr) << c.name;
        EXPECT_EQ(CGImageGetWidth(image.Get()), c.expectWidth) << c.name;
        EXPECT_EQ(CGImageGetHeight(image.Get()), c.expectHeight) << c.name;
        EXPECT_LE(SBMGraphicCollection::CalcImageSize(image.Get()), 4915200) << c.name;
        EXPECT_EQ(site.GetSite().cgImage.Get(), image.Get()) << "the site keeps its image";
    }
    WriteFile(Work() / "huge.png", TestPNG::Claiming(20000, 20000));
    SSite huge = Picture("huge.png");
    EXPECT_EQ(mCollection->FindCGGraphic(&huge.GetSite()).Get(), nullptr);
    EXPECT_TRUE(Logged(63));
}

// Sites of one graphic share its image, which the cache lets go with the last of them. An
// image something else still holds is not taken back: its entry stays and the log says so.
TEST_F(GraphicCachesTest, ImagesLiveWhileASiteHoldsThem) {
    WritePNG("cat.png", 40, 30);
    SSite first = Picture("cat.png");
    SSite second = Picture("cat.png");
    CGImageRef shared = mCollection->FindCGGraphic(&first.GetSite()).Get();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(mCollection->FindCGGraphic(&second.GetSite()).Get(), shared);
    EXPECT_EQ(CFGetRetainCount(shared), 3) << "the cache's and the two sites'";

    {
        const CGImageAutoRef other = first.GetSite().cgImage;
        EXPECT_TRUE(mCollection->ReleaseCGGraphic(shared, &first.GetSite()));
        EXPECT_TRUE(Logged(90));
        EXPECT_EQ(mCollection->FindCGGraphic(&first.GetSite()).Get(), shared) << "kept";
    }
    first.GetSite().cgImage.Reset(nullptr, false);
    EXPECT_EQ(CFGetRetainCount(shared), 2);
    second.GetSite().cgImage.Reset(nullptr, false);
    // Only the pointer is compared: the image is gone with its entry.
    EXPECT_FALSE(mCollection->EraseCGGraphicEntry(shared))
        << "the last site let go, so the cache holds no entry";
}

// A collection that goes while a site still shows one of its images logs it and leaves the
// image to the site, which lets it go later on its own.
TEST_F(GraphicCachesTest, ImagesOutliveTheirCollectionWithTheSites) {
    WritePNG("cat.png", 40, 30);
    SSite site = Picture("cat.png");
    CGImageRef image = mCollection->FindCGGraphic(&site.GetSite()).Get();
    ASSERT_NE(image, nullptr);
    mRegistry.reset();
    EXPECT_TRUE(Logged(90));
    EXPECT_EQ(CFGetRetainCount(image), 1) << "the site's alone";
    EXPECT_EQ(CGImageGetWidth(site.GetSite().cgImage.Get()), 40u);
    site.GetSite().cgImage.Reset(nullptr, false);
}

// An image goes back to the collection whose cache holds it, though another collection comes
// first in the registry.
TEST_F(GraphicCachesTest, ImagesGoBackToTheCollectionThatHoldsThem) {
    fs::create_directories(Work() / "second");
    WriteFile(Work() / "second" / "owl.png", TestPNG::Solid(8, 8, {1, 2, 3}));
    auto* second = new FolderCollection(Work() / "second");
    mRegistry->AddSubNode(second);
    SSite site = Picture("owl.png");
    CGImageRef image = mRegistry->FindCGGraphic(&site.GetSite()).Get();
    ASSERT_NE(image, nullptr);
    site.GetSite().cgImage.Reset(nullptr, false);
    // Only the pointer is compared: the image is gone with its entry.
    EXPECT_FALSE(second->EraseCGGraphicEntry(image)) << "erased when the site let go";
}

// Data blocks: none for PNG sites (served as images), shared by key, purgeable between uses
// and loaded again once purged.
TEST_F(GraphicCachesTest, DataBlocksArePurgeableBetweenUses) {
    WritePNG("cat.png", 4, 4);
    SSite png = Picture("cat.png");
    EXPECT_EQ(mCollection->FindGraphic(&png.GetSite()), nullptr);
    EXPECT_NE(mCollection->FindCGGraphic(&png.GetSite()).Get(), nullptr);

    WriteGraphics(Work() / "Flowers.gfx", {"Rose"}, kEPSCategory);
    SSite rose = Site("Rose", ":Flowers.gfx", kEPSCategory);
    Handle data = mCollection->FindGraphic(&rose.GetSite());
    ASSERT_NE(data, nullptr);
    const std::string bytes(*data, GetHandleSize(data));
    EXPECT_EQ(bytes.rfind("vector Rose", 0), 0u);
    EXPECT_EQ(HGetState(data) & kHandlePurgeableMask, 0);
    EXPECT_EQ(mCollection->FindGraphic(&rose.GetSite()), data) << "shared";
    EXPECT_TRUE(mCollection->ReleaseGraphic(data, &rose.GetSite()));
    EXPECT_NE(HGetState(data) & kHandlePurgeableMask, 0);

    EmptyHandle(data); // what the memory manager does to a purgeable block
    Handle again = mCollection->FindGraphic(&rose.GetSite());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::string(*again, GetHandleSize(again)), bytes);
    EXPECT_EQ(HGetState(again) & kHandlePurgeableMask, 0);
}

// The key of a vector graphic's container gains ".gfx" when its file text lacks it (not that of
// a bitmap site), and any basic shape's is the collection's one basic shapes container; a site
// whose key is cached already is served without resolving it.
TEST_F(GraphicCachesTest, SitesAreLookedUpUnderTheirContainersNames) {
    WriteGraphics(Work() / "Borders.gfx", {"Vine"}, 300);
    WriteGraphics(Work() / "Basic Shapes.gfx", {"Star"}, 100);
    struct Case {
        const char* name;
        const char* file;
        UInt16 category;
        bool bitmap;
        const char* asked; // null: served from the cache
    };
    for (const Case& c :
         {Case{"Vine", ":Borders", 300, false, ":Borders.gfx"},
          Case{"Vine", ":Borders.gfx", 300, false, nullptr},
          Case{"Vine", ":Borders", 300, true, ":Borders"},
          Case{"Star", ":Basic Shapes:Star", kEPSCategory, false, ":Basic Shapes.gfx"},
          Case{"Star", ":Basic Shapes", 100, false, nullptr}}) {
        SSite site = Site(c.name, c.file, c.category);
        if (c.bitmap) site.SetInternalStatusFlag(kSiteBitmap);
        mCollection->asked.clear();
        Handle data = mCollection->FindGraphic(&site.GetSite());
        EXPECT_EQ(data != nullptr, !c.bitmap) << c.file;
        EXPECT_EQ(mCollection->asked, c.asked != nullptr ? std::vector<std::string>{c.asked}
                                                         : std::vector<std::string>{})
            << c.file;
        EXPECT_STREQ(site.MiscGraphicFile(), c.file) << "the site is unchanged";
        mCollection->ReleaseGraphic(data, &site.GetSite());
    }
}

// An image of the mapping's destination size, standing in for the export drawer.
int sDrawn = 0;
CGImageRef DrawStandIn(SSite&, const Mapping& mapping, SInt16 depth) {
    ++sDrawn;
    EXPECT_EQ(depth, 32);
    const auto width = size_t(mapping.rotangle.rect.right);
    const auto height = size_t(mapping.rotangle.rect.bottom);
    void* pixels = std::calloc(width * height, 4);
    CGDataProviderRef provider = CGDataProviderCreateWithData(
        nullptr, pixels, width * height * 4,
        [](void*, const void* data, size_t) { std::free(const_cast<void*>(data)); });
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(width, height, 8, 32, width * 4, space,
                                     kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host,
                                     provider, nullptr, false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(space);
    CGDataProviderRelease(provider);
    return image;
}

// A vector graphic's thumbnail is not made by the lookup: it is drawn once through the site's
// drawing and found in the list afterwards. A PNG picture's is its picture at 65536 bytes.
TEST_F(GraphicCachesTest, ThumbnailsAreDrawnOnceAndFound) {
    SiteThumbnailDrawing::sDraw = DrawStandIn;
    sDrawn = 0;
    WriteGraphics(Work() / "Flowers.gfx", {"Rose"}, kEPSCategory);
    SSite rose = Site("Rose", ":Flowers.gfx", kEPSCategory);
    EXPECT_EQ(mCollection->FindCGGraphicThumb(&rose.GetSite()).Get(), nullptr);
    Mapping mapping{};
    mapping.rotangle.rect = {0, 0, 64, 64};
    const CGImageAutoRef drawn = mCollection->CacheCGGraphicThumb(rose, mapping);
    ASSERT_NE(drawn.Get(), nullptr);
    EXPECT_EQ(CGImageGetWidth(drawn.Get()), 64u);
    EXPECT_EQ(mCollection->FindCGGraphicThumb(&rose.GetSite()).Get(), drawn.Get());
    EXPECT_EQ(sDrawn, 1);
    EXPECT_EQ(mCollection->GetThumbnailBytes(), 64 * 64 * 4);

    WritePNG("cat.png", 1000, 500);
    SSite cat = Picture("cat.png");
    const CGImageAutoRef thumbnail = mCollection->FindCGGraphicThumb(&cat.GetSite());
    ASSERT_NE(thumbnail.Get(), nullptr);
    EXPECT_EQ(CGImageGetWidth(thumbnail.Get()), 181u);
    EXPECT_EQ(CGImageGetHeight(thumbnail.Get()), 90u);
    EXPECT_EQ(sDrawn, 1) << "pictures are not drawn";
    EXPECT_EQ(cat.GetSite().cgImage.Get(), nullptr) << "a thumbnail is not the site's image";
}

// Past the budget the oldest thumbnails go, when the next one is added.
TEST_F(GraphicCachesTest, ThumbnailsPastTheBudgetGoOldestFirst) {
    constexpr SInt32 kThumbnail = 128 * 128 * 4;
    mCollection->SetThumbnailBudget(2 * kThumbnail);
    std::vector<SSite> sites;
    std::vector<CGImageAutoRef> made;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
        WritePNG(name, 256, 256);
        sites.push_back(Picture(name));
        made.push_back(mCollection->FindCGGraphicThumb(&sites.back().GetSite()));
        ASSERT_EQ(CGImageGetWidth(made.back().Get()), 128u) << name;
    }
    EXPECT_EQ(mCollection->GetThumbnailBytes(), 3 * kThumbnail) << "b, c and d";
    EXPECT_EQ(mCollection->FindCGGraphicThumb(&sites[1].GetSite()).Get(), made[1].Get());
    EXPECT_EQ(mCollection->FindCGGraphicThumb(&sites[3].GetSite()).Get(), made[3].Get());
    EXPECT_NE(mCollection->FindCGGraphicThumb(&sites[0].GetSite()).Get(), made[0].Get())
        << "a was removed and is made again";
    EXPECT_EQ(mCollection->GetThumbnailBytes(), 3 * kThumbnail) << "c, d and a";
    EXPECT_NE(mCollection->FindCGGraphicThumb(&sites[1].GetSite()).Get(), made[1].Get())
        << "b was the oldest then";
    EXPECT_TRUE(mCollection->ClearCGThumbnailCache());
    EXPECT_EQ(mCollection->GetThumbnailBytes(), 0);
}

} // namespace
