// Graphics handed around as their nodes' reference records: the keys a collection makes for a
// graphic's file and resolves again, the site a record is put into, the status line of a
// graphic and its handing to another collection.
#include "CollectionFixture.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMFileCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/Files.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAERecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Key = SBMGraphicCollection::GraphicFileKey;

// Keys order by type, then by text byte for byte, a missing text first.
TEST(GraphicFileKeys, OrderByTypeThenText) {
    const std::vector<Key> sorted = {Key(1, nullptr), Key(1, "B"), Key(1, "a"),
                                     Key(1, "ab"),    Key(2, "A"), Key(3, "")};
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t k = 0; k < sorted.size(); ++k)
            EXPECT_EQ(sorted[i] < sorted[k], i < k) << i << " " << k;
    const Key copy = sorted[3];
    EXPECT_EQ(static_cast<const char*>(copy.text), static_cast<const char*>(sorted[3].text))
        << "copies share the text";
}

// Graphic keys order by type, then file text, then name, each byte for byte, a missing text
// first; a site's key is its reference type, file text and graphic name.
TEST(GraphicResourceKeys, OrderByTypeFileTextThenName) {
    using ResourceKey = SBMGraphicCollection::GraphicResourceKey;
    const std::vector<ResourceKey> sorted = {
        ResourceKey(1, nullptr, "Z"), ResourceKey(1, "A", nullptr), ResourceKey(1, "A", "B"),
        ResourceKey(1, "A", "a"),     ResourceKey(1, "B", ""),      ResourceKey(2, "", "A")};
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t k = 0; k < sorted.size(); ++k)
            EXPECT_EQ(sorted[i] < sorted[k], i < k) << i << " " << k;

    SSite site(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    site.SetMiscGraphicName("Owl");
    site.SetMiscGraphicFile("12:Sub1:File.gfx");
    site.SetMiscGraphicRefType(GraphicReferenceType(3));
    ResourceKey key(9, "old", "old");
    SBMGraphicCollection(true, nullptr).MakeSiteKey(key, site);
    EXPECT_EQ(key.type, 3);
    EXPECT_STREQ(key.text, "12:Sub1:File.gfx");
    EXPECT_STREQ(key.name, "Owl");
}

// A collection that records what it is asked to import.
class ImportingCollection : public SBMFolderGraphicCollection {
public:
    using SBMFolderGraphicCollection::GetResolvedFiles;
    using SBMFolderGraphicCollection::SBMFolderGraphicCollection;
    void ImportGraphic(SSite& site, const FSSpec& file, const char* name) override {
        imported = {&site, file, name};
    }
    void ImportCollectionIDGraphic(SSite& site, const GraphicFileKey& key,
                                   const unsigned char* folderName, const FSSpec& file,
                                   const char* name) override {
        imported = {&site, file, name, static_cast<const char*>(key.text),
                    std::string(reinterpret_cast<const char*>(folderName + 1), folderName[0])};
    }
    struct Import {
        SSite* site = nullptr;
        FSSpec file{};
        std::string name;
        std::string idKey = {}; // by collection id: the key and the id's folder name
        std::string idFolder = {};
    } imported;
};

// The fixture's collection folder with a collection table naming its folder Library as
// collection 12, seen as a collection that refers to files without relative paths; Library holds
// Sub1/Sub2/File.gfx (the graphic Owl) and Basic Shapes.gfx.
class GraphicReferencesTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        mFolder = CollectionFixture::Build(Work() / "Collection");
        fs::create_directories(mFolder / "Library" / "Sub1" / "Sub2");
        CollectionFixture::WriteContainer(mFolder / "Library" / "Sub1" / "Sub2" / "File.gfx",
                                          {"Owl"});
        CollectionFixture::WriteContainer(mFolder / "Library" / "Basic Shapes.gfx", {"Star"});
        ToolboxFileTest::WriteFile(mFolder / "Collections.txt", "12=:Library\n");
        // Without relative paths, as a disc's collection: its keys are those of every collection.
        mCollection =
            std::make_unique<ImportingCollection>(false, CollectionFixture::Spec(mFolder), false);
        ASSERT_EQ(mCollection->GetCollectionTable().size(), 1u);
    }

    HORef<MFileSpec> File(const std::string& relative) const {
        return CollectionFixture::Spec(mFolder / relative);
    }
    static std::unique_ptr<SSite> GraphicSite() {
        return std::make_unique<SSite>(kGraphicSite, 0, APoint{0, 0}, 10, 10, 1, nullptr);
    }
    static MAERecord ReferenceOf(const SCollectionNode& node) {
        MAERecord record(nullptr, 0);
        node.MakeReference(record);
        return record;
    }

    fs::path mFolder;
    std::unique_ptr<ImportingCollection> mCollection;
};

struct ReferenceCase {
    const char* name;
    const char* file;    // below the collection folder
    const char* graphic; // a container's entry, or null for the node a picture file makes
    // A node of this mask and category instead of the one the file makes, when mask is set.
    std::optional<UInt16> mask;
    UInt16 category;
    SInt32 keyType;
    std::string keyText; // "" for a file-specification key, checked against the file
    UInt16 siteKind;
    bool bitmap;
};

class References : public GraphicReferencesTest,
                   public testing::WithParamInterface<ReferenceCase> {};

// Each node's record makes a node of the same graphic again and puts it into a site: the
// graphic's name, its file's key (which resolves back to the file), and the site's kind, bitmap
// flag and category by the graphic's mask; category 255 only marks the site for redrawing.
TEST_P(References, PutTheGraphicIntoTheSite) {
    const ReferenceCase& c = GetParam();
    const HORef<MFileSpec> file = File(c.file);
    std::unique_ptr<SBMCollectionGraphic> node;
    if (c.mask) {
        HORef<SVexResourceModelData> data(new SVexResourceModelData);
        char* name = new char[std::strlen(c.graphic) + 1];
        std::strcpy(name, c.graphic);
        data->SetName(HARef<char>(name));
        data->SetMask(*c.mask);
        data->SetCategory(c.category);
        node = std::make_unique<SBMCollectionGraphic>(file, data);
    } else {
        node.reset(static_cast<SBMCollectionGraphic*>(
            SBMFolderGraphicCategory::MakeGraphicNode(file, c.graphic)));
    }
    ASSERT_NE(node, nullptr);
    const MAERecord record = ReferenceOf(*node);

    const SBMCollectionGraphic copy(record);
    ASSERT_NE(copy.GetFileSpec(), nullptr);
    EXPECT_TRUE(*copy.GetFileSpec() == *file);
    EXPECT_STREQ(copy.GetData()->Name(), node->GetData()->Name());
    EXPECT_EQ(copy.GetData()->Mask(), node->GetData()->Mask());
    EXPECT_EQ(copy.GetData()->Category(), node->GetData()->Category());

    auto site = GraphicSite();
    site->SetBitmap();
    site->SetAlignment(0xFF, 0x11);
    site->SetMiscGraphicCategory(7);
    mCollection->ResolveReference(*site, record);
    EXPECT_STREQ(site->MiscGraphicName(), node->GetData()->Name());
    EXPECT_EQ(SInt32(site->MiscGraphicRefType()), c.keyType);
    const std::string keyText = c.keyText.empty() ? std::to_string(file->Volume()) + ":" +
                                                        std::to_string(file->Directory()) + ":" +
                                                        fs::path(c.file).filename().string()
                                                  : c.keyText;
    EXPECT_EQ(site->MiscGraphicFile(), keyText);
    const HORef<MFileSpec> resolved =
        mCollection->FindFileRef(Key(c.keyType, site->MiscGraphicFile()));
    ASSERT_NE(resolved, nullptr);
    EXPECT_TRUE(*resolved == *file);

    EXPECT_EQ(site->SiteType(), c.siteKind);
    EXPECT_EQ(site->Bitmap(), c.bitmap);
    if (c.category == 255) {
        EXPECT_EQ(site->DoLevel(), kRedoAll);
        EXPECT_EQ(site->MiscGraphicCategory(), 7);
        EXPECT_EQ(site->Alignment(0xFF), 0x11);
    } else {
        EXPECT_EQ(site->MiscGraphicCategory(), node->GetData()->Category());
        EXPECT_EQ(site->Alignment(0xFF), 0xFF);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, References,
    testing::Values(ReferenceCase{"ContainerTwoFoldersBelowCollection12",
                                  "Library/Sub1/Sub2/File.gfx",
                                  "Owl",
                                  {},
                                  246,
                                  3,
                                  "12:Sub1:Sub2:File.gfx",
                                  kGraphicSite,
                                  true},
                    ReferenceCase{"PictureOutsideTheCollections",
                                  "Animals/cat.png",
                                  nullptr,
                                  {},
                                  246,
                                  2,
                                  "",
                                  kGraphicSite,
                                  true},
                    ReferenceCase{"MaskBit2000IsABitmap", "Photos/beach.jpeg", "beach", 0x2000, 242,
                                  2, "", kGraphicSite, true},
                    ReferenceCase{"VectorGraphic", "Animals/dog.gif", "dog", 0x0400, 200, 2, "",
                                  kGraphicSite, false},
                    ReferenceCase{"BasicShapeIsASymbol", "Library/Basic Shapes.gfx", "Star", 0, 1,
                                  3, "12:Basic Shapes.gfx", kSymbolSite, false},
                    ReferenceCase{"BitmapBasicShapeStaysAGraphic", "Library/Basic Shapes.gfx",
                                  "Star", 0x4000, 1, 3, "12:Basic Shapes.gfx", kGraphicSite, true},
                    ReferenceCase{"Category255OnlyRedraws", "Library/Sub1/Sub2/File.gfx", "Owl", 0,
                                  255, 3, "12:Sub1:Sub2:File.gfx", kGraphicSite, true}),
    DescribedCaseName{});

// The site's name-and-file area holds "Basic Shapes.gfx" somewhere, and more than its 16
// bytes are used.
TEST_F(GraphicReferencesTest, BasicShapesByTheSitesNameAndFile) {
    struct Case {
        const char* name;
        const char* file;
        bool basic;
    };
    for (const Case& c :
         {Case{"Star", ":Basic Shapes.gfx", true}, Case{"Star", "", false},
          Case{"x", "12:Basic Shapes.gfx", true}, Case{"Basic Shapes.gfx", "", false},
          Case{"Basic Shapes.gfx", "a", true}, Case{"B", "asic.gfx", false}, Case{"", "", false},
          Case{"Star", ":Basic Shapes.gf", false}}) {
        auto site = GraphicSite();
        site->SetMiscGraphicName(c.name);
        site->SetMiscGraphicFile(c.file);
        EXPECT_EQ(mCollection->IsABasicShape(*site, MAERecord(nullptr, 0)), c.basic)
            << c.name << " / " << c.file;
    }
}

// The keys of files: a path below a base folder, none on another volume or outside the base;
// the file-specification key always; the collection-id key only inside a collection folder.
TEST_F(GraphicReferencesTest, KeysOfFiles) {
    Key key;
    const HORef<MFileSpec> owl = File("Library/Sub1/Sub2/File.gfx");
    ASSERT_TRUE(mCollection->MakeFilePathRefKey(key, owl, File("Library")));
    EXPECT_EQ(key.type, 1);
    EXPECT_STREQ(key.text, ":Sub1:Sub2:File.gfx");
    ASSERT_TRUE(mCollection->MakeFilePathRefKey(key, owl, File("Library/Sub1/Sub2")));
    EXPECT_STREQ(key.text, ":File.gfx");
    EXPECT_FALSE(mCollection->MakeFilePathRefKey(key, owl, File("Animals")));
    EXPECT_FALSE(mCollection->MakeFilePathRefKey(key, File("Animals/cat.png"), File("Library")));
    EXPECT_FALSE(mCollection->MakeCollectionIDRefKey(key, File("Animals/cat.png")));
    ASSERT_TRUE(mCollection->MakeFilePathRefKey(key, owl, HORef<MFileSpec>(nullptr)));
    EXPECT_EQ(fs::path(static_cast<const char*>(key.text)),
              mFolder / "Library" / "Sub1" / "Sub2" / "File.gfx");
    ASSERT_TRUE(mCollection->MakeFileSpecRefKey(key, owl));
    EXPECT_EQ(key.type, 2);
    EXPECT_TRUE(*mCollection->FindFileRef(key) == *owl);
}

struct TextCase {
    const char* name;
    SInt32 type;
    std::string text; // "{folder}" stands for the volume and folder number of Animals
    const char* file; // below the collection folder; null: none
};

class ReferenceTexts : public GraphicReferencesTest,
                       public testing::WithParamInterface<TextCase> {};

// Reference texts of each type resolve to the file they name, looked up from a key and as a
// bare text alike; a bare text that names no file is logged.
TEST_P(ReferenceTexts, ResolveToTheFilesTheyName) {
    const TextCase& c = GetParam();
    const MFileSpec animals = Folder(mFolder / "Animals");
    std::string text = c.text;
    if (const std::size_t at = text.find("{folder}"); at != std::string::npos)
        text.replace(at, 8,
                     std::to_string(animals.Volume()) + ":" + std::to_string(animals.GetDirID()));
    if (const std::size_t at = text.find("{path}"); at != std::string::npos)
        text.replace(at, 6, ColonPath(mFolder));
    const HORef<MFileSpec> byKey = mCollection->FindFileRef(Key(c.type, text.c_str()));
    HARef<char> bare(new char[text.size() + 1]);
    std::strcpy(bare, text.c_str());
    const HORef<MFileSpec> byText =
        mCollection->FindFilenameRef(bare, GraphicReferenceType(c.type));
    for (const HORef<MFileSpec>& found : {byKey, byText}) {
        ASSERT_EQ(found != nullptr, c.file != nullptr) << text;
        if (c.file != nullptr) {
            EXPECT_TRUE(*found == *File(c.file)) << text;
        }
    }
    EXPECT_EQ(mHome->ErrorLogText().find("SBMGraphicCollection") != std::string::npos,
              c.file == nullptr)
        << mHome->ErrorLogText();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReferenceTexts,
    testing::Values(TextCase{"CollectionPath", 3, "12:Sub1:Sub2:File.gfx",
                             "Library/Sub1/Sub2/File.gfx"},
                    TextCase{"UnknownCollectionId", 3, "13:Sub1:Sub2:File.gfx", nullptr},
                    TextCase{"CollectionIdWithoutPath", 3, "12", nullptr},
                    TextCase{"CollectionIdNoNumber", 3, "x12:Sub1:Sub2:File.gfx", nullptr},
                    TextCase{"CollectionFileGone", 3, "12:Sub1:Gone.gfx", nullptr},
                    TextCase{"VolumeFolderAndName", 2, "{folder}:cat.png", "Animals/cat.png"},
                    TextCase{"VolumeFolderNameGone", 2, "{folder}:cow.png", nullptr},
                    TextCase{"VolumeWithoutFolder", 2, "-1:cat.png", nullptr},
                    TextCase{"VolumeNoNumber", 2, "v:2:cat.png", nullptr},
                    TextCase{"FullColonPath", 1, "{path}:Animals:dog.gif", "Animals/dog.gif"},
                    TextCase{"ColonPathGone", 1, "{path}:Animals:cow.gif", nullptr},
                    TextCase{"OtherType", 4, "12:Sub1:Sub2:File.gfx", nullptr},
                    TextCase{"EmptyText", 3, "", nullptr}),
    DescribedCaseName{});

// Files resolved before are looked up by their keys first; a bare text is resolved afresh.
TEST_F(GraphicReferencesTest, ResolvedFilesServeKeysButNotBareTexts) {
    const Key key(3, "12:Sub1:Sub2:File.gfx");
    mCollection->GetResolvedFiles().insert_or_assign(key, File("Animals/cat.png"));
    EXPECT_TRUE(*mCollection->FindFileRef(key) == *File("Animals/cat.png"));
    HARef<char> text(new char[std::strlen(key.text) + 1]);
    std::strcpy(text, key.text);
    EXPECT_TRUE(*mCollection->FindFilenameRef(text, GraphicReferenceType(3)) ==
                *File("Library/Sub1/Sub2/File.gfx"));
}

// A record that is no record, or whose items cannot be read as the graphic's, is thrown with
// the manager's error (a file item that is no whole specification as errAECorruptData) and
// leaves the site as it was; one without a file is thrown as fnfErr.
TEST_F(GraphicReferencesTest, UnreadableRecordsThrowTheirErrors) {
    auto site = GraphicSite();
    site->SetMiscGraphicName("Kept");
    const MAEDesc text(typeChar, "Owl", 3);
    EXPECT_THROWS_CODE(mCollection->ResolveReference(*site, text), errAEWrongDataType);
    MAERecord badMask(nullptr, 0);
    badMask.PutKeyPtr(typeChar, "Owl", 3, SBMCollectionGraphic::keyGraphicName);
    badMask.PutKeyPtr(typeChar, "mask", 4, SBMCollectionGraphic::keyGraphicMask);
    EXPECT_THROWS_CODE(mCollection->ResolveReference(*site, badMask), errAECoercionFail);
    // A file item from elsewhere: cut short, or with a name longer than its field.
    const FSSpec owl = *File("Library/Sub1/Sub2/File.gfx");
    MAERecord short_(nullptr, 0);
    short_.PutKeyPtr(typeFSS, &owl, sizeof owl - 1, SBMCollectionGraphic::keyGraphicFile);
    EXPECT_THROWS_CODE(mCollection->ResolveReference(*site, short_), errAECorruptData);
    FSSpec longName = owl;
    longName.name[0] = 200;
    MAERecord tooLong(nullptr, 0);
    tooLong.PutKeyPtr(typeFSS, &longName, sizeof longName, SBMCollectionGraphic::keyGraphicFile);
    EXPECT_THROWS_CODE(mCollection->ResolveReference(*site, tooLong), errAECorruptData);
    MAERecord noFile(nullptr, 0);
    noFile.PutKeyPtr(typeChar, "Owl", 3, SBMCollectionGraphic::keyGraphicName);
    EXPECT_THROWS_CODE(mCollection->ResolveReference(*site, noFile), fnfErr);
    EXPECT_STREQ(site->MiscGraphicName(), "Kept");
    // A null descriptor names no graphic: a node without name or file.
    const SBMCollectionGraphic none{AEDesc{typeNull, nullptr}};
    EXPECT_EQ(none.GetFileSpec(), nullptr);
    EXPECT_STREQ(none.GetData()->Name(), "");
}

// The status line names the graphic file's kind by item of 'STR#' 1004: a PNG picture 17, a
// graphics container 11, a file that is gone or a record without a file 10.
TEST_F(GraphicReferencesTest, StatusLineNamesTheFilesKind) {
    const HORef<MFileSpec> container = File("Library/Sub1/Sub2/File.gfx");
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(container, &info), noErr);
    info.fdType = FourCC("GRFX");
    ASSERT_EQ(FSpSetFInfo(container, &info), noErr);
    ToolboxFileTest::WriteFile(mFolder / "gone.png", CollectionFixture::kPNG);
    const MAERecord gone = ReferenceOf(SBMFileCollectionGraphic(File("gone.png"), 246, 0x4000));
    fs::remove(mFolder / "gone.png");
    struct Case {
        MAERecord record;
        std::string text;
    };
    const std::vector<Case> cases = {
        {ReferenceOf(SBMFileCollectionGraphic(File("Animals/cat.png"), 246, 0x4000)),
         "PNG Picture"},
        {ReferenceOf(*std::unique_ptr<SCollectionNode>(
             SBMFolderGraphicCategory::MakeGraphicNode(container, "Owl"))),
         "Graphics Collection"},
        {gone, "Graphic"},
        {MAERecord(nullptr, 0), "Graphic"}};
    for (const Case& c : cases) {
        unsigned char text[256] = {3, 'x', 'y', 'z'};
        EXPECT_EQ(mCollection->GetStatusDescriptor(text, c.record), text);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), c.text);
    }
}

// A graphic goes to the target's import with its file and name, one of a numbered folder of
// the source to a folder collection by its collection id and the folder's name; without a
// target nothing is imported. Graphics are never deletable here, and deleting one leaves its
// file.
TEST_F(GraphicReferencesTest, ExportHandsTheGraphicToTheTargetsImport) {
    const HORef<MFileSpec> owl = File("Library/Sub1/Sub2/File.gfx");
    const MAERecord record = ReferenceOf(
        *std::unique_ptr<SCollectionNode>(SBMFolderGraphicCategory::MakeGraphicNode(owl, "Owl")));
    ImportingCollection target(true, CollectionFixture::Spec(mFolder / "Photos"), true);
    auto site = GraphicSite();
    mCollection->ExportGraphic(*site, &target, record);
    EXPECT_EQ(target.imported.site, site.get());
    EXPECT_TRUE(*owl == target.imported.file);
    EXPECT_EQ(target.imported.name, "Owl");
    EXPECT_EQ(target.imported.idKey, "12:Sub1:Sub2:File.gfx");
    EXPECT_EQ(target.imported.idFolder, "Library");
    const HORef<MFileSpec> sun = File("sun.bmp");
    mCollection->ExportGraphic(*site, &target,
                               ReferenceOf(*std::unique_ptr<SCollectionNode>(
                                   SBMFolderGraphicCategory::MakeGraphicNode(sun, nullptr))));
    EXPECT_TRUE(*sun == target.imported.file);
    EXPECT_EQ(target.imported.idKey, "") << "outside the numbered folders";
    EXPECT_THROWS_CODE(mCollection->ExportGraphic(*site, nullptr, record), paramErr);
    EXPECT_FALSE(mCollection->IsReferenceDeletable(record));
    mCollection->DeleteReference(record);
    EXPECT_TRUE(owl->Exists());
}

} // namespace
