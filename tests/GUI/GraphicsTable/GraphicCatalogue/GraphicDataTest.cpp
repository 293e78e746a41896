// The data of collection graphics read from their files, and pictures offered to a collection
// for import: which files it takes, and the preview that puts one into a site.
#include "CollectionFixture.h"

#include "GUI/FileCommands/PictureImport/UQuickTime.h"
#include "GUI/FileCommands/PictureImport/VextypeImport.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResCollectionGraphic.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::WriteFile;

// A handle's bytes, the handle disposed of; none for a null handle.
std::optional<std::string> Take(Handle handle) {
    if (handle == nullptr) return std::nullopt;
    std::string bytes = ContainerTest::BytesOf(handle);
    DisposeHandle(handle);
    return bytes;
}

// Pictures.gfx holds the graphics Tulip and Rose (of their own bytes and categories), the entry
// Rose2 that is no graphic, a second graphic named Tulip and the graphic Blank of no bytes;
// bad.gfx has a damaged header; cat.png and notes.xyz are a picture and a file of no format.
class GraphicDataTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        const std::vector<ContainerTest::Entry> entries = {
            {"Tulip", CollectionFixture::kGraphicEntry, 0x4000, 246, "tulip bytes!", {}},
            {"Rose2", CollectionFixture::kOtherEntry, 0, 0, "notes", {}},
            {"Rose", CollectionFixture::kGraphicEntry, 0x0400, 200, "rose", {}},
            {"Tulip", CollectionFixture::kGraphicEntry, 0x4000, 246, "second", {}},
            {"Blank", CollectionFixture::kGraphicEntry, 0x4000, 246, "", {}}};
        SInt32 result = -1;
        WriteFile(Work() / "Pictures.gfx",
                  ContainerTest::Write(ContainerTest::Models(entries), 5, result));
        ASSERT_EQ(result, 0);
        WriteFile(Work() / "bad.gfx", "no container at all, no container at all");
        WriteFile(Work() / "cat.png", CollectionFixture::kPNG);
        WriteFile(Work() / "notes.xyz", "text");
    }
    HORef<MFileSpec> File(const std::string& name) const {
        return HORef<MFileSpec>(new MFileSpec(In(Work(), name)));
    }
    // A container graphic of the file under the name, as a container category makes one.
    HORef<SVexResourceModelData> Named(const char* name, UInt16 category = 246) const {
        HORef<SVexResourceModelData> data(new SVexResourceModelData);
        HARef<char> text(new char[std::strlen(name) + 1]);
        std::strcpy(text, name);
        data->SetName(text);
        data->SetCategory(category);
        return data;
    }
};

// A container graphic's data is the block of the first graphic entry of its name, read anew
// each time; an entry of the name that is no graphic, a missing name, a container that is gone
// or damaged give none.
TEST_F(GraphicDataTest, ContainerGraphicsReadTheirEntrysBlock) {
    struct Case {
        const char* file;
        const char* name;
        std::optional<std::string> bytes;
    };
    for (const Case& c :
         {Case{"Pictures.gfx", "Tulip", "tulip bytes!"}, Case{"Pictures.gfx", "Rose", "rose"},
          Case{"Pictures.gfx", "Blank", ""}, Case{"Pictures.gfx", "Rose2", std::nullopt},
          Case{"Pictures.gfx", "Lily", std::nullopt}, Case{"bad.gfx", "Tulip", std::nullopt},
          Case{"gone.gfx", "Tulip", std::nullopt}}) {
        const SBMVexResCollectionGraphic graphic(File(c.file), Named(c.name));
        EXPECT_EQ(Take(graphic.GetResource()), c.bytes) << c.file << " " << c.name;
        EXPECT_EQ(Take(graphic.GetResource()), c.bytes) << "again: " << c.name;
    }
    const SBMVexResCollectionGraphic noFile(HORef<MFileSpec>(nullptr), Named("Tulip"));
    EXPECT_EQ(noFile.GetResource(), nullptr);
}

// A picture file's data is the memento the picture import entry makes of it for the graphic's
// category, read anew each time; a file that is gone, a category without a reader and missing
// importers give none. The collection's preview of the picture gives the same memento.
TEST_F(GraphicDataTest, PictureFilesGiveTheirMementos) {
    Handle direct = nullptr;
    ASSERT_EQ(VextypeImportLoad(&direct, *File("cat.png"), 0, 246), 0);
    const std::optional<std::string> memento = Take(direct);
    ASSERT_EQ(memento->size(), 96u);
    const SBMFileCollectionGraphic picture(File("cat.png"), 246, 0x4000);
    EXPECT_EQ(Take(picture.GetResource()), memento);
    EXPECT_EQ(Take(picture.GetResource()), memento);
    EXPECT_EQ(SBMFileCollectionGraphic(File("gone.png"), 246, 0x4000).GetResource(), nullptr);
    EXPECT_EQ(SBMFileCollectionGraphic(File("cat.png"), 201, 0x4000).GetResource(), nullptr);
    UQuickTime::SetQuickTimePresentForTesting(false);
    EXPECT_EQ(picture.GetResource(), nullptr);
    UQuickTime::SetQuickTimePresentForTesting(true);

    SSite site(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    EXPECT_EQ(
        Take(
            SBMGraphicCollection(true, nullptr).LoadImportGraphic(site, *File("cat.png"), nullptr)),
        memento);
    EXPECT_STREQ(site.MiscGraphicName(), "cat.png");
    EXPECT_EQ(site.MiscGraphicCategory(), 246);
    EXPECT_TRUE(site.Bitmap());
}

// A collection imports the files the format table describes, graphics containers included.
TEST_F(GraphicDataTest, ImportsTheFormatsOfTheTable) {
    const SBMGraphicCollection collection(true, nullptr);
    struct Case {
        OSType type;
        const char* file;
        bool importable;
    };
    for (const Case& c : {Case{0, "cat.png", true}, Case{FourCC("GRFX"), "notes.xyz", true},
                          Case{FourCC("EPSF"), "notes.xyz", true}, Case{0, "notes.xyz", false},
                          Case{FourCC("TEXT"), "Pictures.gfx", false}})
        EXPECT_EQ(collection.CanImportGraphicType(c.type, File(c.file)), c.importable) << c.file;
}

struct PreviewCase {
    const char* name;
    const char* file;
    const char* graphic; // null: the container's first
    std::optional<std::string> bytes;
    const char* siteName; // the graphic's name the site takes
    UInt16 category;
};

class Previews : public GraphicDataTest, public testing::WithParamInterface<PreviewCase> {};

// The preview gives the graphic's data and makes the site a bitmap graphic of a path reference
// with the graphic's name and category, its file text as it was; a file that gives no graphic
// leaves the site as it was.
TEST_P(Previews, PutTheGraphicsDataIntoTheSite) {
    const PreviewCase& c = GetParam();
    const SBMGraphicCollection collection(true, nullptr);
    SSite site(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    site.SetMiscGraphicName("Before");
    site.SetMiscGraphicFile("12:Kept.gfx");
    site.SetMiscGraphicRefType(GraphicReferenceType(3));
    site.SetMiscGraphicCategory(7);
    site.SetAlignment(0xFF, 0x11);
    EXPECT_EQ(Take(collection.LoadImportGraphic(site, *File(c.file), c.graphic)), c.bytes);
    EXPECT_STREQ(site.MiscGraphicFile(), "12:Kept.gfx");
    const bool loaded = c.bytes.has_value();
    EXPECT_EQ(site.Bitmap(), loaded);
    EXPECT_STREQ(site.MiscGraphicName(), loaded ? c.siteName : "Before");
    EXPECT_EQ(site.MiscGraphicRefType(), GraphicReferenceType(loaded ? 1 : 3));
    EXPECT_EQ(site.MiscGraphicCategory(), loaded ? c.category : 7);
    EXPECT_EQ(site.Alignment(0xFF), loaded ? 0xFF : 0x11);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Previews,
    testing::Values(PreviewCase{"NamedEntry", "Pictures.gfx", "Rose", "rose", "Rose", 200},
                    PreviewCase{"FirstEntry", "Pictures.gfx", nullptr, "tulip bytes!", "Tulip",
                                246},
                    PreviewCase{"MissingEntry", "Pictures.gfx", "Lily", std::nullopt, "", 0},
                    PreviewCase{"DamagedContainer", "bad.gfx", nullptr, std::nullopt, "", 0},
                    PreviewCase{"FileOfNoFormat", "notes.xyz", nullptr, std::nullopt, "", 0},
                    PreviewCase{"FileThatIsGone", "gone.png", nullptr, std::nullopt, "", 0}),
    DescribedCaseName{});

} // namespace
