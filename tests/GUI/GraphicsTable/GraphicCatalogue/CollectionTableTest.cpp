// The collection table written back: its lines in id order with each folder's colon path from
// the table's folder, written in the temporary-items folder and exchanged with the old table
// or moved into place; an empty table deletes the file.
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

#include "Platform/Files/FileFaults.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"
#include "Platform/Files/VolumeTable.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

// A graphics folder Graphics with the folders Animals, Animals/Cats and Borders, and a disc
// mounted at Disc with the folder Signs.
class CollectionTableTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        for (const fs::path& folder :
             {Graphics() / "Animals" / "Cats", Graphics() / "Borders", Disc() / "Signs"})
            fs::create_directories(folder);
        mMounts = {{Disc().string(), false, "vfat"}};
        VolumeTable::Get().UseMountList(&mMounts);
    }
    void TearDown() override {
        VolumeTable::Get().UseMountList(nullptr);
        FileTest::TearDown();
    }

    fs::path Graphics() const { return Work() / "Graphics"; }
    fs::path Disc() const { return Work() / "Disc"; }
    // The folder's specification by its path, on the volume it lies on.
    static MFileSpec SpecOf(const fs::path& folder) {
        FSRef ref;
        FSSpec spec{};
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr),
                  noErr);
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
        return MFileSpec(spec);
    }
    // The table file Collections.txt of the folder (there or not).
    static MFileSpec Table(const fs::path& folder) {
        return MFileSpec(ToolboxFileTest::PStr("Collections.txt"), SpecOf(folder).GetDirID(),
                         SpecOf(folder).Volume());
    }
    // The temporary-items folder of the volume the folder lies on.
    static fs::path TemporaryItems(const fs::path& folder) {
        SInt16 volume = 0;
        SInt32 id = 0;
        EXPECT_EQ(
            FindFolder(SpecOf(folder).Volume(), kTemporaryFolderType, kCreateFolder, &volume, &id),
            noErr);
        return PathOf(MFileSpec(nullptr, id, volume));
    }
    // A collection that read the tables of these folders, in turn.
    static std::unique_ptr<SBMGraphicCollection> ReadFrom(const std::vector<fs::path>& folders) {
        auto collection = std::make_unique<SBMGraphicCollection>(true, nullptr);
        for (const fs::path& folder : folders)
            collection->ParseCollectionTable(Table(folder));
        return collection;
    }
    static std::map<SInt32, std::string> PathsOf(const SBMGraphicCollection& collection) {
        std::map<SInt32, std::string> paths;
        for (const auto& [id, folder] : collection.GetCollectionTable())
            paths[id] = PathOf(*folder);
        return paths;
    }

    std::vector<VolumeTable::MountEntry> mMounts;
};

struct FormatCase {
    const char* name;
    std::vector<const char*> read; // the tables read: "graphics" or "disc" with their texts
    std::vector<std::string> texts;
    const char* into; // the folder of the table written, below the work folder
    std::string written;
};

class TableFormats : public CollectionTableTest, public testing::WithParamInterface<FormatCase> {};

// The lines come in id order, each folder's colon path from the written table's folder with
// its leading colon; a folder on another volume or outside that folder gets no line. What is
// written reads back to the entries written.
TEST_P(TableFormats, WriteEachFolderBelowTheTablesFolder) {
    const FormatCase& c = GetParam();
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < c.read.size(); ++i) {
        folders.push_back(std::string(c.read[i]) == "disc" ? Disc() : Graphics());
        WriteFile(folders.back() / "Collections.txt", c.texts[i]);
    }
    const auto collection = ReadFrom(folders);
    const fs::path into = Work() / c.into;
    collection->FormatCollectionTable(Table(into));
    EXPECT_EQ(ReadFile(into / "Collections.txt"), c.written);

    const auto again = ReadFrom({into});
    std::map<SInt32, std::string> expected;
    for (const auto& [id, path] : PathsOf(*collection))
        if (c.written.find(std::to_string(id) + "=") != std::string::npos) expected[id] = path;
    EXPECT_EQ(PathsOf(*again), expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableFormats,
                         testing::Values(FormatCase{"InIdOrderWithLeadingColons",
                                                    {"graphics"},
                                                    {"3=:Animals:Cats\n2=Borders\n1=:Animals\n"},
                                                    "Graphics",
                                                    "1=:Animals\n2=:Borders\n3=:Animals:Cats\n"},
                                         FormatCase{"FolderOnAnotherVolumeLeftOut",
                                                    {"graphics", "disc"},
                                                    {"1=Animals\n", "5=Signs\n"},
                                                    "Graphics",
                                                    "1=:Animals\n"},
                                         FormatCase{
                                             "FolderOnTheGraphicsVolumeLeftOutOfTheDiscsTable",
                                             {"graphics", "disc"},
                                             {"1=Animals\n", "5=Signs\n"},
                                             "Disc",
                                             "5=:Signs\n"},
                                         FormatCase{"FolderAboveTheTableLeftOut",
                                                    {"graphics"},
                                                    {"1=Animals\n2=:Animals:Cats\n4=Borders\n"},
                                                    "Graphics/Animals",
                                                    "2=:Cats\n"}),
                         DescribedCaseName{});

// The new table is written in the temporary-items folder of the table's volume (a file of the
// table's name left there before is replaced) and exchanged with the old one, which stays
// behind there; without an old table the new one is moved into place.
TEST_F(CollectionTableTest, WritesThroughTheTemporaryItemsAndAnExchange) {
    const fs::path temporary = TemporaryItems(Graphics()) / "Collections.txt";
    for (const fs::path& folder : {Graphics(), Disc()}) {
        const fs::path temporary = TemporaryItems(folder) / "Collections.txt";
        WriteFile(temporary, "left from before");
        const std::string old = folder == Disc() ? "1=Signs\n" : "1=Animals\n1=Borders\n";
        WriteFile(folder / "Collections.txt", old);
        ReadFrom({folder})->FormatCollectionTable(Table(folder));
        EXPECT_EQ(ReadFile(folder / "Collections.txt"),
                  folder == Disc() ? "1=:Signs\n" : "1=:Borders\n");
        EXPECT_EQ(ReadFile(temporary), old) << "the old table stays in the temporary items";
        EXPECT_FALSE(fs::exists(folder / "._Collections.txt")) << "a plain text file";
    }
    const fs::path fresh = Graphics() / "Animals";
    WriteFile(Graphics() / "Collections.txt", "7=:Animals:Cats\n");
    ReadFrom({Graphics()})->FormatCollectionTable(Table(fresh));
    EXPECT_EQ(ReadFile(fresh / "Collections.txt"), "7=:Cats\n");
    EXPECT_FALSE(fs::exists(temporary)) << "moved into the table's folder";
}

// An empty table deletes the file, and a missing file is no error.
TEST_F(CollectionTableTest, EmptyTableDeletesTheFile) {
    WriteFile(Graphics() / "Collections.txt", "x=Animals\n");
    const auto collection = ReadFrom({Graphics()});
    ASSERT_TRUE(collection->GetCollectionTable().empty());
    collection->FormatCollectionTable(Table(Graphics()));
    EXPECT_FALSE(fs::exists(Graphics() / "Collections.txt"));
    EXPECT_NO_THROW(collection->FormatCollectionTable(Table(Graphics())));
}

// A table that cannot be written whole or exchanged is thrown with the file system's error
// and leaves the old table as it was; a new table cut short is not left behind either.
TEST_F(CollectionTableTest, FailedWriteOrExchangeKeepsTheOldTable) {
    const std::string old = "1=Animals\n2=Borders\n";
    WriteFile(Graphics() / "Collections.txt", old);
    const auto collection = ReadFrom({Graphics()});
    const fs::path temporary = TemporaryItems(Graphics());
    struct Case {
        FileFaults::Fault fault;
        OSErr error;
    };
    for (const Case& c :
         {Case{{FileFaults::Step::Write, temporary.string(), dskFulErr, 4}, dskFulErr},
          Case{{FileFaults::Step::Exchange, {}, ioErr}, ioErr}}) {
        const FileFaults::Armed fault(c.fault);
        EXPECT_THROWS_CODE(collection->FormatCollectionTable(Table(Graphics())), c.error);
        EXPECT_EQ(ReadFile(Graphics() / "Collections.txt"), old);
        if (c.fault.step == FileFaults::Step::Write) {
            EXPECT_FALSE(fs::exists(temporary / "Collections.txt")) << "the cut table is deleted";
        }
    }
}

} // namespace
