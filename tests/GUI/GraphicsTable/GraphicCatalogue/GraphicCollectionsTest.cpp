// The collections start-up opens: the collection table of a folder collection, the program's
// own graphics folder made beside the application, and the disc scan that keeps one volume
// collection per mounted volume (and the desktop collection) in the registry.

#include "CollectionFixture.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicDiskAttachment.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVolumeGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "GUI/Sites/SSite.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Core/MacEvents.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Framework/LListener.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MVolumeIterator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::WriteFile;

class GraphicCollectionsTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        fs::create_directories(Work() / "app");
        WriteFile(Work() / "app" / "Brindlemark", "program");
    }
    MFileSpec Application() const { return In(Work() / "app", "Brindlemark"); }

    // The table as names of folders by id.
    static std::map<SInt32, std::string> Names(const SBMGraphicCollection& collection) {
        std::map<SInt32, std::string> names;
        for (const auto& [id, folder] : collection.GetCollectionTable())
            names[id] = ToolboxFileTest::NameOf(*folder);
        return names;
    }
};

struct TableCase {
    const char* name;
    const char* text;
    std::map<SInt32, std::string> entries;
};

class CollectionTables : public GraphicCollectionsTest,
                         public testing::WithParamInterface<TableCase> {};

// The table beside a folder collection's graphics, read when the collection is made.
TEST_P(CollectionTables, ReadWhatStandsBeforeTheFirstMalformedLine) {
    const TableCase& c = GetParam();
    fs::create_directories(Work() / "app" / "Graphics" / "Animals" / "Cats");
    WriteFile(Work() / "app" / "Graphics" / "Collections.txt", c.text);
    SBMDefaultGraphicCollection collection(Application());
    EXPECT_EQ(Names(collection), c.entries);
    const SInt32 animals = MFileSpec(Folder(Work() / "app" / "Graphics" / "Animals")).GetDirID();
    for (const auto& [id, folder] : collection.GetCollectionTable())
        EXPECT_EQ(folder->Directory(), ToolboxFileTest::NameOf(*folder) == "Cats"
                                           ? animals
                                           : collection.GetFolder()->GetDirID())
            << id;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CollectionTables,
    testing::Values(
        TableCase{"TwoFolders", "1=:Animals\n2=Borders\n", {{1, "Animals"}, {2, "Borders"}}},
        TableCase{"LetterLineEndsTheTable", "1=Animals\nx=Cats\n3=Dogs\n", {{1, "Animals"}}},
        TableCase{"LaterIdWins", "4=Old\n4=New\n", {{4, "New"}}},
        TableCase{"LastLineWithoutNewline", " -7 = Signs", {{-7, " Signs"}}},
        TableCase{"IdTooLarge", "1=A\n99999999999=B\n", {{1, "A"}}},
        TableCase{"SubFolderPath", "3=:Animals:Cats\n", {{3, "Cats"}}},
        TableCase{"OutsideFoldersPassedOver",
                  "1=::etc\n2=Computer:etc\n3=:a::b\n5=:Missing:Sub\n4=Kept\n",
                  {{4, "Kept"}}},
        TableCase{"Empty", "", {}}, TableCase{"NoSeparatorOrName", "12", {}}),
    DescribedCaseName{});

// The program's graphics folder is made beside the application when missing; the collection
// is permanent and refers to its graphics by relative paths; a folder without a table knows no
// ids.
TEST_F(GraphicCollectionsTest, DefaultCollectionMakesItsFolderBesideTheApplication) {
    SBMDefaultGraphicCollection collection(Application());
    EXPECT_TRUE(fs::is_directory(Work() / "app" / "Graphics"));
    EXPECT_TRUE(collection.IsPermanent());
    EXPECT_TRUE(collection.UsesRelativePaths());
    EXPECT_TRUE(collection.GetCollectionTable().empty());
    Site site = {};
    EXPECT_EQ(collection.FindGraphic(&site), nullptr);
}

// A file where the graphics folder should be: logged, and the collection is made all the same,
// without a table, so start-up goes on with its registry.
TEST_F(GraphicCollectionsTest, FileInPlaceOfTheFolderLeavesACollectionWithoutIt) {
    WriteFile(Work() / "app" / "Graphics", "1=:Animals\n");
    std::unique_ptr<SBMDefaultGraphicCollection> collection;
    EXPECT_NO_THROW(collection = std::make_unique<SBMDefaultGraphicCollection>(Application()));
    EXPECT_NE(ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                  .find("GUI/Graphics Table/SBMDefaultGraphicCollection, Line 60"),
              std::string::npos);
    EXPECT_TRUE(collection->GetCollectionTable().empty());
}

// A picture file that is not there is thrown as the file system's error, the site unchanged.
TEST_F(GraphicCollectionsTest, DefaultCollectionThrowsImportOfAMissingFile) {
    SBMDefaultGraphicCollection collection(Application());
    SSite site(kGraphicSite, 0, {0, 0}, 100, 100, 1, nullptr);
    site.SetMiscGraphicFile("before");
    const MFileSpec file = In(Work(), "picture");
    EXPECT_THROWS_CODE(collection.ImportGraphic(site, file, ""), fnfErr);
    EXPECT_STREQ(site.MiscGraphicFile(), "before");
    EXPECT_TRUE(collection.UsesRelativePaths()) << "put back after the throw";
}

// The default and volume collections show their folders through their views, named after
// their folders.
TEST_F(GraphicCollectionsTest, CollectionsListTheirFoldersThroughTheirViews) {
    CollectionFixture::Build(Work() / "app" / "Graphics");
    fs::create_directories(Work() / "media" / "Disc" / "Signs");
    const std::vector<VolumeTable::MountEntry> mounts = {
        {(Work() / "media" / "Disc").string(), true, "iso9660"}};
    VolumeTable::Get().UseMountList(&mounts);
    Volume disc;
    ASSERT_TRUE(VolumeTable::Get().ByName("Disc", disc));
    SBMDefaultGraphicCollection graphics(Application());
    SBMVolumeGraphicCollection volume(disc.vRefNum);
    struct Case {
        SBMGraphicCollection* collection;
        std::string name;
        std::vector<std::string> categories;
    };
    for (const Case& c : {Case{&graphics, "Graphics", CollectionFixture::kTopCategories},
                          Case{&volume, "Disc", {"Signs"}}}) {
        SGraphicCollectionView* view = c.collection->GetCategoryView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetSuperNode(), c.collection);
        unsigned char name[256];
        c.collection->GetDescriptor(name);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), c.name);
        view->LoadSubNodes();
        std::vector<std::string> categories;
        for (SCollectionNode* node : *view->GetSubCategories()) {
            node->GetDescriptor(name);
            categories.emplace_back(reinterpret_cast<char*>(name + 1), name[0]);
        }
        EXPECT_EQ(categories, c.categories) << c.name;
    }
    VolumeTable::Get().UseMountList(nullptr);
}

class Recorder : public LListener {
public:
    void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
    std::vector<MessageT> heard;
};

// The scan puts one collection per mounted volume and the desktop collection into the
// registry; a scan with the same volumes keeps the registered collections and says nothing;
// a resume scans at once; a suspend and a failed mount do not.
TEST_F(GraphicCollectionsTest, DiscScanKeepsOneCollectionPerVolume) {
    SGraphicRegistry registry(new SBMDefaultGraphicCollection(Application()));
    Recorder recorder;
    registry.AddListener(&recorder);
    LAttachable application;
    auto* disks = new SBMGraphicDiskAttachment(&application);

    std::size_t volumes = 0;
    for (MVolumeIterator volume, end; ++volume != end;)
        ++volumes;
    ASSERT_GT(volumes, 0u);
    auto registered = [&registry] {
        std::vector<SCollectionNode*> collections;
        for (SCollectionNode* node : registry.GetSubNodes())
            if (dynamic_cast<SBMVolumeGraphicCollection*>(node) != nullptr)
                collections.push_back(node);
        return collections;
    };
    const std::vector<SCollectionNode*> first = registered();
    EXPECT_EQ(first.size(), volumes);
    EXPECT_TRUE(registry.ContainsSubNode(disks->GetDesktopCollection()));
    for (SCollectionNode* node : first)
        EXPECT_FALSE(static_cast<SGraphicCollection*>(node)->IsPermanent());
    // The desktop and each volume were announced, then the change reported once.
    EXPECT_EQ(recorder.heard.size(), volumes + 2);
    EXPECT_EQ(recorder.heard.back(), msg_GraphicCollectionModified);

    recorder.heard.clear();
    EventRecord event = {};
    event.what = 15; // resume
    event.message = EventMessage(1) << 24 | 1;
    application.ExecuteAttachments(msg_Event, &event);
    event.message = EventMessage(1) << 24; // suspend
    application.ExecuteAttachments(msg_Event, &event);
    event.what = 7; // a failed mount
    event.message = EventMessage(UInt32(-36) << 16);
    application.ExecuteAttachments(msg_Event, &event);
    EXPECT_EQ(registered(), first);
    EXPECT_TRUE(recorder.heard.empty());
    registry.RemoveListener(&recorder);
}

} // namespace
