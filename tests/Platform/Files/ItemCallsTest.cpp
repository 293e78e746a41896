/*
 * Checks the calls that create, delete, rename, move and exchange files and folders, and that a
 * file's "._" sidecar follows it through them. The helpers fill and read forks through the same
 * file calls, while the tests look at the disk directly to see which sidecars exist. A typical
 * test makes a file with both forks, applies one call, then reads the forks back under the name
 * they should now have. Refused calls are checked for their error and, in several tests, for
 * leaving the files as they were.
 */
#include "FilesTestSupport.h"

namespace {

using namespace FilesTest;

class ItemCallsTest : public TempFolderTest {
protected:
    // A file with data and a sidecar holding its type and a resource fork.
    FSSpec MakeFile(const fs::path& folder, const std::string& name, const std::string& data,
                    const std::string& rsrc) {
        FSSpec spec = SpecIn(folder, name);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // compiles only in a void function.
        EXPECT_EQ(FSpCreate(&spec, FourCC("HVBM"), FourCC("BMxx"), -1), noErr);
        WriteFork(spec, false, data);
        WriteFork(spec, true, rsrc);
        return spec;
    }
    static void WriteFork(const FSSpec& spec, bool rsrc, const std::string& bytes) {
        SInt16 refNum = 0;
        ASSERT_EQ(rsrc ? FSpOpenRF(&spec, fsRdWrPerm, &refNum)
                       : FSpOpenDF(&spec, fsRdWrPerm, &refNum),
                  noErr);
        SInt32 count = SInt32(bytes.size());
        EXPECT_EQ(FSWrite(refNum, &count, bytes.data()), noErr);
        EXPECT_EQ(FSClose(refNum), noErr);
    }
    // Returns a marker text when the fork cannot be opened, so that a missing file is not mistaken
    // for an empty fork, which gives "".
    static std::string ReadFork(const FSSpec& spec, bool rsrc) {
        SInt16 refNum = 0;
        if ((rsrc ? FSpOpenRF(&spec, fsRdPerm, &refNum) : FSpOpenDF(&spec, fsRdPerm, &refNum)) !=
            noErr)
            return "<unopened>";
        SInt32 length = 0;
        GetEOF(refNum, &length);
        // The buffer is sized from the fork's length first, and the same variable then serves as
        // the byte count, so the read asks for exactly what is there.
        std::string bytes(size_t(length), '\0');
        FSRead(refNum, &length, bytes.data());
        FSClose(refNum);
        return bytes;
    }
};

TEST_F(ItemCallsTest, CreateRefusesAnExistingNameAndMakesNoNeedlessSidecar) {
    FSSpec spec = SpecIn(Work(), "plain.txt");
    ASSERT_EQ(FSpCreate(&spec, 0, FourCC("TEXT"), -1), noErr);
    EXPECT_FALSE(fs::exists(Work() / "._plain.txt")) << "the extension gives the same type";
    EXPECT_EQ(FSpCreate(&spec, 0, FourCC("TEXT"), -1), dupFNErr);
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    EXPECT_EQ(info.fdType, FourCC("TEXT"));

    // Here the type and creator have to be kept with the file, and both must come back as they
    // were given.
    FSSpec typed = SpecIn(Work(), "project.bm");
    ASSERT_EQ(FSpCreate(&typed, FourCC("HVBM"), FourCC("BMgc"), -1), noErr);
    ASSERT_EQ(FSpGetFInfo(&typed, &info), noErr);
    EXPECT_EQ(info.fdType, FourCC("BMgc"));
    EXPECT_EQ(info.fdCreator, FourCC("HVBM"));
}

TEST_F(ItemCallsTest, CreateForgetsTheSidecarOfAFileThatWentAway) {
    // Only the sidecar is put on disk, without its file. If creation kept it, the new old.txt
    // would take over a resource fork that belonged to another file.
    WriteFile(Work() / "._old.txt", ReadFile(DataFile("note.txt.AppleDouble")));
    FSSpec spec = SpecIn(Work(), "old.txt");
    ASSERT_EQ(FSpCreate(&spec, 0, FourCC("TEXT"), -1), noErr);
    EXPECT_EQ(ReadFork(spec, true), "");
}

TEST_F(ItemCallsTest, FoldersAreMadeAndDeletedWhenEmpty) {
    FSSpec folder = SpecIn(Work(), "Folder");
    SInt32 dirID = 0;
    ASSERT_EQ(FSpDirCreate(&folder, -1, &dirID), noErr);
    SInt16 vRefNum = 0;
    SInt32 found = 0;
    FolderOf(Work() / "Folder", vRefNum, found);
    // The number handed out at creation must be the one a later lookup of the same folder gives.
    EXPECT_EQ(found, dirID);
    MakeFile(Work() / "Folder", "inside", "d", "r");
    // A folder that still holds a file is refused with the same error as an open file.
    EXPECT_EQ(FSpDelete(&folder), fBsyErr);
    FSSpec inside = SpecIn(Work() / "Folder", "inside");
    ASSERT_EQ(FSpDelete(&inside), noErr);
    // The sidecar went with its file. The next step puts in one that has no file, to show that it
    // does not count as content.
    EXPECT_FALSE(fs::exists(Work() / "Folder" / "._inside"));
    WriteFile(Work() / "Folder" / "._orphan", "left by another system");
    EXPECT_EQ(FSpDelete(&folder), noErr) << "sidecars alone do not keep a folder";
    EXPECT_FALSE(fs::exists(Work() / "Folder"));
    EXPECT_EQ(FSpDelete(&folder), fnfErr);
}

TEST_F(ItemCallsTest, AnOpenFileIsBusyButUnlinkRemovesItAndItsSidecar) {
    FSSpec spec = MakeFile(Work(), "open", "data", "rsrc");
    SInt16 refNum = 0;
    ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &refNum), noErr);
    EXPECT_EQ(FSpDelete(&spec), fBsyErr);
    // The path is taken while the file exists, since it is used again for the second unlink, which
    // must fail.
    std::string path = PathOf(spec);
    // FSUnlink takes a POSIX path and answers 0 or -1 as unlink does. Unlike FSpDelete it does not
    // refuse an open file.
    EXPECT_EQ(FSUnlink(path.c_str()), 0);
    EXPECT_FALSE(fs::exists(Work() / "open"));
    EXPECT_FALSE(fs::exists(Work() / "._open"));
    char buffer[4];
    SInt32 count = 4;
    EXPECT_EQ(FSRead(refNum, &count, buffer), noErr) << "an open path still reads";
    EXPECT_EQ(FSClose(refNum), noErr);
    EXPECT_EQ(FSUnlink(path.c_str()), -1);
}

TEST_F(ItemCallsTest, ResourceForkOfADeletedFileIsNotWrittenBack) {
    FSSpec spec = MakeFile(Work(), "gone", "data", "rsrc");
    SInt16 refNum = 0;
    ASSERT_EQ(FSpOpenRF(&spec, fsRdWrPerm, &refNum), noErr);
    SInt32 count = 3;
    FSWrite(refNum, &count, "new");
    ASSERT_EQ(FSUnlink(PathOf(spec).c_str()), 0);
    // Closing still succeeds although the file is gone. Saving the changed fork at this point
    // would bring back "._gone" as a sidecar without a file.
    EXPECT_EQ(FSClose(refNum), noErr);
    EXPECT_FALSE(fs::exists(Work() / "._gone"));
}

TEST_F(ItemCallsTest, RenameTakesTheSidecarAlong) {
    FSSpec spec = MakeFile(Work(), "before", "data", "rsrc");
    MakeFile(Work(), "taken", "", "");
    // These are Pascal strings with the length in front. "after" is split from its length because
    // a and f are hexadecimal digits: written together, "\x05af" would be read as one escape.
    Str255 taken = "\x05taken",
           after = "\x05"
                   "after",
           bad = "\x02..";
    // Both refusals must leave the file under its old name, as the same spec is used for the
    // rename that succeeds.
    EXPECT_EQ(FSpRename(&spec, taken), dupFNErr);
    EXPECT_EQ(FSpRename(&spec, bad), bdNamErr);
    ASSERT_EQ(FSpRename(&spec, after), noErr);
    EXPECT_FALSE(fs::exists(Work() / "before"));
    EXPECT_FALSE(fs::exists(Work() / "._before"));
    FSSpec renamed = SpecIn(Work(), "after");
    EXPECT_EQ(ReadFork(renamed, false), "data");
    EXPECT_EQ(ReadFork(renamed, true), "rsrc");
}

TEST_F(ItemCallsTest, RenamedFolderKeepsItsIDAndPath) {
    FSSpec folder = SpecIn(Work(), "Old");
    SInt32 dirID = 0;
    ASSERT_EQ(FSpDirCreate(&folder, -1, &dirID), noErr);
    MakeFile(Work() / "Old", "inside", "in", "");
    Str255 name = "\x03New";
    ASSERT_EQ(FSpRename(&folder, name), noErr);
    OSErr err;
    FSSpec inside{};
    Str255 insideName = "\x06inside";
    // The ID dates from before the rename. It must lead to the folder under its new name, so a
    // path remembered from creation would give "Old/inside" and fail.
    err = FSMakeFSSpec(folder.vRefNum, dirID, insideName, &inside);
    EXPECT_EQ(err, noErr);
    EXPECT_EQ(PathOf(inside), (Work() / "New" / "inside").string());
}

TEST_F(ItemCallsTest, MoveIntoAFolderNeverReplaces) {
    fs::create_directories(Work() / "dest" / "inner");
    FSSpec spec = MakeFile(Work(), "moving", "data", "rsrc");
    FSSpec dest = SpecIn(Work(), "dest");
    ASSERT_EQ(FSpCatMove(&spec, &dest), noErr);
    FSSpec moved = SpecIn(Work() / "dest", "moving");
    EXPECT_EQ(ReadFork(moved, true), "rsrc");
    EXPECT_FALSE(fs::exists(Work() / "._moving"));

    // A second file with the name just moved. The destination already has one, so the move is
    // refused and the earlier file there keeps its "data".
    FSSpec again = MakeFile(Work(), "moving", "other", "");
    EXPECT_EQ(FSpCatMove(&again, &dest), dupFNErr);
    EXPECT_EQ(ReadFork(moved, false), "data");

    FSSpec inner = SpecIn(Work() / "dest", "inner");
    EXPECT_EQ(FSpCatMove(&dest, &inner), badMovErr) << "a folder cannot go into itself";
    FSSpec missing = SpecIn(Work(), "nowhere");
    // A missing destination is reported as a missing folder, dirNFErr, and not as the fnfErr that
    // deleting a missing item gives.
    EXPECT_EQ(FSpCatMove(&again, &missing), dirNFErr);
}

TEST_F(ItemCallsTest, ExchangeSwapsDataAndSidecarsAndKeepsNames) {
    FSSpec a = MakeFile(Work(), "a", "data of a", "rsrc of a");
    FSSpec b = SpecIn(Work(), "b.txt");
    ASSERT_EQ(FSpCreate(&b, 0, FourCC("TEXT"), -1), noErr);
    WriteFork(b, false, "data of b");
    // The exchange needs one side with a sidecar and one without, so this is confirmed before
    // going on.
    ASSERT_FALSE(fs::exists(Work() / "._b.txt"));
    ASSERT_EQ(FSpExchangeFiles(&a, &b), noErr);
    EXPECT_EQ(ReadFork(a, false), "data of b");
    // File b had no resource fork, so a now has none. The names stay in place and the contents
    // change sides, with the type going along: b.txt becomes BMxx in spite of its extension.
    EXPECT_EQ(ReadFork(a, true), "");
    EXPECT_EQ(ReadFork(b, false), "data of a");
    EXPECT_EQ(ReadFork(b, true), "rsrc of a");
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(&b, &info), noErr);
    EXPECT_EQ(info.fdType, FourCC("BMxx"));
    EXPECT_FALSE(fs::exists(Work() / "._a"));

    fs::create_directories(Work() / "folder");
    FSSpec folder = SpecIn(Work(), "folder");
    EXPECT_EQ(FSpExchangeFiles(&a, &folder), notAFileErr);
    FSSpec missing = SpecIn(Work(), "missing");
    EXPECT_EQ(FSpExchangeFiles(&a, &missing), fnfErr);
}

TEST_F(ItemCallsTest, AFailedExchangeChangesNothing) {
    // A name so long that no sidecar fits beside it: b's sidecar cannot follow its data.
    std::string longName(254, 'a');
    WriteFile(Work() / longName, "data of a");
    FSSpec a = SpecIn(Work(), longName);
    FSSpec b = MakeFile(Work(), "b", "data of b", "rsrc of b");
    // Since b's sidecar cannot be stored beside the long name, the call must fail with both data
    // forks still, or again, in their places.
    EXPECT_EQ(FSpExchangeFiles(&a, &b), bdNamErr);
    EXPECT_EQ(ReadFile(Work() / longName), "data of a");
    EXPECT_EQ(ReadFork(b, false), "data of b");
    EXPECT_EQ(ReadFork(b, true), "rsrc of b");
}

// A plain rename cannot cross file systems, so the exchange has to get the contents over in
// another way. The test needs a writable /dev/shm on a different device from the work folder and
// is skipped otherwise.
TEST_F(ItemCallsTest, ExchangeAcrossFileSystemsOfOneVolume) {
    fs::path shm = "/dev/shm";
    std::error_code ec;
    if (!fs::is_directory(shm, ec) || fs::status(shm).permissions() == fs::perms::none)
        GTEST_SKIP() << "no second file system";
    std::string pattern = (shm / "bm-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) GTEST_SKIP() << "cannot write " << shm;
    fs::path other = pattern;
    struct stat here, there;
    ::stat(Work().c_str(), &here);
    ::stat(other.c_str(), &there);
    // Equal device numbers mean that a rename would do, and the test would prove nothing. The
    // folder just made is removed before skipping.
    if (here.st_dev == there.st_dev) {
        fs::remove_all(other);
        GTEST_SKIP() << "same file system";
    }
    FSSpec a = MakeFile(Work(), "a", "data of a", "rsrc of a");
    FSSpec b = MakeFile(other, "b", "data of b", "rsrc of b");
    EXPECT_EQ(FSpExchangeFiles(&a, &b), noErr);
    EXPECT_EQ(ReadFork(a, false), "data of b");
    EXPECT_EQ(ReadFork(a, true), "rsrc of b");
    EXPECT_EQ(ReadFork(b, false), "data of a");
    EXPECT_EQ(ReadFork(b, true), "rsrc of a");
    // The two entries are "b" and "._b". A temporary copy left behind by the exchange would make
    // it three.
    EXPECT_EQ(std::distance(fs::directory_iterator(other), {}), 2) << "b and its sidecar only";
    fs::remove_all(other);
}

} // namespace
