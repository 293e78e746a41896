/*
 * Checks resource files made and opened through file specs, from creation over adding resources to
 * closing and reading them again. Add and Get work on whichever resource file is current, so a
 * test opens its file before calling them. Other tests cover failed and repeated opens, deleting,
 * and renaming while a file is open.
 */
#include "Platform/Files/ResourceFiles.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include "FilesTestSupport.h"

namespace {

using namespace FilesTest;

constexpr ResType kType = FourCC("TEST");

class ResourceFilesTest : public TempFolderTest {
protected:
    void TearDown() override {
        // Some tests end with a resource file open, so these are closed while the temporary folder
        // still exists.
        MacResources::CloseAll();
        TempFolderTest::TearDown();
    }
    FSSpec NewResFile(const std::string& name) {
        FSSpec spec = SpecIn(Work(), name);
        FSpCreateResFile(&spec, FourCC("HVBM"), FourCC("BMpf"), -1);
        EXPECT_EQ(ResError(), noErr);
        return spec;
    }
    static void Add(const std::string& bytes, SInt16 id) {
        Handle h = NewHandle(Size(bytes.size()));
        // The handle is dereferenced after the allocation and used at once, so no later allocation
        // can move the block in between.
        std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, kType, id, nullptr);
        ASSERT_EQ(ResError(), noErr);
    }
    static std::string Get(SInt16 id) {
        // Get1Resource searches the current file alone, so a resource of the same type and ID in
        // another open file cannot satisfy a test.
        Handle h = Get1Resource(kType, id);
        return h == nullptr ? "<none>" : std::string(*h, size_t(GetHandleSize(h)));
    }
};

TEST_F(ResourceFilesTest, MadeFilledClosedReopenedAndReadBack) {
    FSSpec spec = NewResFile("Preferences");
    SInt16 refNum = FSpOpenResFile(&spec, fsRdWrPerm);
    ASSERT_GT(refNum, 0);
    EXPECT_EQ(CurResFile(), refNum);
    Add("first", 128);
    Add(std::string(1000, 'z'), 129);
    CloseResFile(refNum);
    ASSERT_EQ(ResError(), noErr);

    // The reopened file must supply the resources from disk, as closing released the copies that
    // were added.
    refNum = FSpOpenResFile(&spec, fsRdPerm);
    ASSERT_GT(refNum, 0);
    EXPECT_EQ(Get(128), "first");
    EXPECT_EQ(Get(129), std::string(1000, 'z'));
    CloseResFile(refNum);
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    EXPECT_EQ(info.fdType, FourCC("BMpf"));
}

TEST_F(ResourceFilesTest, FailedOpenLeavesTheCurrentFileAndReportsWhy) {
    FSSpec good = NewResFile("good");
    SInt16 current = FSpOpenResFile(&good, fsRdWrPerm);
    ASSERT_GT(current, 0);

    FSSpec plain = SpecIn(Work(), "plain.txt");
    ASSERT_EQ(FSpCreate(&plain, 0, FourCC("TEXT"), -1), noErr);
    FSSpec badMap = SpecIn(Work(), "badmap");
    ASSERT_EQ(FSpCreate(&badMap, 0, 0, -1), noErr);
    SInt16 refNum = 0;
    ASSERT_EQ(FSpOpenRF(&badMap, fsRdWrPerm, &refNum), noErr);
    SInt32 count = 20;
    FSWrite(refNum, &count, "not a resource map!!");
    FSClose(refNum);
    WriteFile(Work() / "badside", "");
    WriteFile(Work() / "._badside", "garbage");
    FSSpec badSidecar = SpecIn(Work(), "badside");
    FSSpec missing = SpecIn(Work(), "missing");

    struct Row {
        FSSpec* spec;
        // Four different failures: a file with no resource fork, a fork of 20 bytes that is no
        // resource map, a sidecar that cannot be parsed, and no file at all.
        OSErr err;
    } rows[] = {{&plain, eofErr}, {&badMap, mapReadErr}, {&badSidecar, ioErr}, {&missing, fnfErr}};
    for (const Row& row : rows) {
        EXPECT_EQ(FSpOpenResFile(row.spec, fsRdWrPerm), -1);
        EXPECT_EQ(ResError(), row.err) << NameOf(*row.spec);
        // The good file opened first must stay current after each failure.
        EXPECT_EQ(CurResFile(), current);
    }
}

TEST_F(ResourceFilesTest, AnOpenFileIsOpenedOnceAndIsBusy) {
    FSSpec spec = NewResFile("once");
    SInt16 first = FSpOpenResFile(&spec, fsRdWrPerm);
    ASSERT_GT(first, 0);
    // Opening again returns the number already in use, not -1, and the error tells the caller that
    // it is not a new path. One close is therefore enough, as the successful delete below shows.
    EXPECT_EQ(FSpOpenResFile(&spec, fsRdWrPerm), first);
    EXPECT_EQ(ResError(), opWrErr) << "open already";
    EXPECT_EQ(FSpDelete(&spec), fBsyErr);
    CloseResFile(first);
    EXPECT_EQ(FSpDelete(&spec), noErr);
    EXPECT_FALSE(fs::exists(Work() / "._once"));
}

TEST_F(ResourceFilesTest, CreateRefusesAFileThatHasAResourceFork) {
    FSSpec spec = NewResFile("twice");
    // The first call already gave the file a resource fork, so a second one must not replace it
    // with an empty map.
    FSpCreateResFile(&spec, 0, 0, -1);
    EXPECT_EQ(ResError(), dupFNErr);
    FSSpec folderless = SpecIn(Work(), "a:b");
    FSpCreateResFile(&folderless, 0, 0, -1);
    // Any error will do for this name; the test does not fix which one.
    EXPECT_NE(ResError(), noErr);
}

TEST_F(ResourceFilesTest, ChangesAreWrittenOnUpdateAndSurviveARename) {
    FSSpec spec = NewResFile("renamed later");
    SInt16 refNum = FSpOpenResFile(&spec, fsRdWrPerm);
    ASSERT_GT(refNum, 0);
    Add("kept", 200);
    Str255 name = "\x03new";
    ASSERT_EQ(FSpRename(&spec, name), noErr);
    // The added resource is still only in memory when the file changes its name. The update must
    // write to the new place: going by the old path would leave a "._renamed later" behind and
    // lose "kept" from "new".
    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), noErr);
    CloseResFile(refNum);
    EXPECT_FALSE(fs::exists(Work() / "._renamed later"));
    FSSpec now = SpecIn(Work(), "new");
    refNum = FSpOpenResFile(&now, fsRdPerm);
    ASSERT_GT(refNum, 0);
    EXPECT_EQ(Get(200), "kept");
}

} // namespace
