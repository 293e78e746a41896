/*
 * Checks how FSMakeFSSpec turns a volume, a directory ID and a name or colon path into a file
 * specification, and that the specification leads back to the right item on disk. Make performs
 * the call and hands back both record and result, since a missing last item gives an error and a
 * usable record together. PathOf and NameOf then read the record, the first through a file
 * reference, so it answers an empty string for an item that does not exist. Later tests cover name
 * conversion between Mac Roman and the disk, and names the file calls must refuse.
 */
#include "FilesTestSupport.h"

#include <sys/stat.h>

namespace {

using namespace FilesTest;

// The colon path of a POSIX path: the volume name, then the components.
std::string ColonPath(const fs::path& path) {
    std::string colon = "Computer";
    // Dropping the root leaves only the named parts: "/tmp/x" becomes "Computer:tmp:x", and "/"
    // alone becomes "Computer".
    for (const fs::path& part : path.relative_path())
        colon += ":" + part.string();
    return colon;
}

// The text may have at most 255 bytes, because its length is stored in one byte ahead of the
// characters.
FSSpec Make(SInt16 vRefNum, SInt32 dirID, const std::string& text, OSErr& err) {
    Str255 name;
    name[0] = UInt8(text.size());
    std::memcpy(name + 1, text.data(), text.size());
    FSSpec spec{};
    err = FSMakeFSSpec(vRefNum, dirID, name, &spec);
    return spec;
}

class FSMakeFSSpecTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directories(Work() / "sub" / "deeper");
        WriteFile(Work() / "sub" / "file.txt", "x");
        FolderOf(Work(), mVolume, mWork);
        FolderOf(Work() / "sub", mVolume, mSub);
    }
    SInt16 mVolume = 0;
    SInt32 mWork = 0, mSub = 0;
};

TEST_F(FSMakeFSSpecTest, ExistingAndMissingItems) {
    OSErr err;
    FSSpec spec = Make(mVolume, mSub, "file.txt", err);
    EXPECT_EQ(err, noErr);
    EXPECT_EQ(spec.vRefNum, mVolume);
    EXPECT_EQ(spec.parID, mSub);
    EXPECT_EQ(NameOf(spec), "file.txt");
    EXPECT_EQ(PathOf(spec), (Work() / "sub" / "file.txt").string());

    spec = Make(mVolume, mSub, "new.txt", err);
    EXPECT_EQ(err, fnfErr) << "a missing last item still fills the record";
    EXPECT_EQ(spec.parID, mSub);
    EXPECT_EQ(NameOf(spec), "new.txt");
    EXPECT_EQ(PathOf(spec), "") << "no reference to an item that does not exist";

    // The result tells which part is missing: a folder on the way gives dirNFErr, the last item
    // alone fnfErr.
    Make(mVolume, mSub, ":nowhere:new.txt", err);
    EXPECT_EQ(err, dirNFErr);
}

TEST_F(FSMakeFSSpecTest, FolderIDsAndTheFolderItself) {
    struct stat st;
    ASSERT_EQ(::stat((Work() / "sub").c_str(), &st), 0);
    // An inode number that fits in a positive 32-bit ID is used unchanged; for larger ones nothing
    // is claimed here.
    if (st.st_ino <= 0x7FFFFFFF) {
        EXPECT_EQ(UInt64(mSub), UInt64(st.st_ino));
    }
    SInt16 rootVolume = 0;
    SInt32 rootID = 0;
    FolderOf("/", rootVolume, rootID);
    EXPECT_EQ(rootVolume, -1);
    EXPECT_EQ(rootID, 2);

    OSErr err;
    // An empty name means the folder itself, which is described as an entry of its parent: parent
    // ID mWork, name "sub". The root follows the same pattern, with 1 as the parent ID of volume
    // roots.
    FSSpec folder = Make(mVolume, mSub, "", err);
    EXPECT_EQ(err, noErr);
    EXPECT_EQ(folder.parID, mWork);
    EXPECT_EQ(NameOf(folder), "sub");
    FSSpec root = Make(-1, 2, "", err);
    EXPECT_EQ(err, noErr);
    EXPECT_EQ(root.parID, 1);
    EXPECT_EQ(NameOf(root), "Computer");
    EXPECT_EQ(PathOf(root), "/");
    // A root folder is also its volume's name in the roots' parent, as its specification
    // names it: the catalog finds it there as folder 2.
    FSSpec again = Make(-1, 1, "Computer", err);
    EXPECT_EQ(err, noErr);
    EXPECT_EQ(again.parID, 1);
    EXPECT_EQ(NameOf(again), "Computer");
    CInfoPBRec pb{};
    pb.dirInfo.ioNamePtr = again.name;
    pb.dirInfo.ioVRefNum = again.vRefNum;
    // Goes in as the roots' parent, 1, and comes back as the ID of the folder found, 2.
    pb.dirInfo.ioDrDirID = again.parID;
    ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
    EXPECT_EQ(pb.dirInfo.ioDrDirID, 2);
    Make(-1, 1, "No Such Volume", err);
    EXPECT_EQ(err, nsvErr);
    Make(-7, 1, "Computer", err);
    EXPECT_EQ(err, nsvErr) << "the name of another volume";
}

TEST_F(FSMakeFSSpecTest, ColonPaths) {
    std::string full = ColonPath(Work());
    // An empty part between two colons climbs one folder: from sub, "::sub:file.txt" goes up to
    // work and down again, and ":deeper::file.txt" enters deeper and returns to sub. A path
    // starting with a volume name needs no directory ID, hence the 0. The POSIX names ".." and "."
    // do not navigate; they fail. The item is compared only for rows that succeed.
    struct Row {
        std::string path;
        SInt32 dirID;
        OSErr err;
        fs::path item;
    } rows[] = {
        {":sub:file.txt", mWork, noErr, Work() / "sub" / "file.txt"},
        {"file.txt", mSub, noErr, Work() / "sub" / "file.txt"},
        {full + ":sub:file.txt", 0, noErr, Work() / "sub" / "file.txt"},
        {full + ":sub:deeper:", 0, noErr, Work() / "sub" / "deeper"},
        {":deeper::file.txt", mSub, noErr, Work() / "sub" / "file.txt"},
        {"::sub:file.txt", mSub, noErr, Work() / "sub" / "file.txt"},
        {":", mSub, noErr, Work() / "sub"},
        {"Computer:", 0, noErr, "/"},
        {full + ":sub:missing", 0, fnfErr, ""},
        {"NoSuchVolume:x", 0, nsvErr, ""},
        {":..:file.txt", mSub, dirNFErr, ""},
        {":.", mSub, bdNamErr, ""},
    };
    for (const Row& row : rows) {
        OSErr err;
        FSSpec spec = Make(mVolume, row.dirID, row.path, err);
        EXPECT_EQ(err, row.err) << row.path;
        if (err == noErr) {
            EXPECT_EQ(PathOf(spec), row.item.string()) << row.path;
        }
    }
}

TEST_F(FSMakeFSSpecTest, NonAsciiAndLongNamesRoundTripToTheSameFile) {
    // é in Mac Roman is 0x8E; on disk it is UTF-8.
    FSSpec accented = SpecIn(Work(), "caf\x8E.txt");
    ASSERT_EQ(FSpCreate(&accented, 0, FourCC("TEXT"), -1), noErr);
    EXPECT_TRUE(fs::exists(Work() / "caf\xC3\xA9.txt"));
    OSErr err;
    FSSpec again = SpecIn(Work(), "caf\x8E.txt", &err);
    EXPECT_EQ(err, noErr);
    EXPECT_EQ(PathOf(again), (Work() / "caf\xC3\xA9.txt").string());

    // 100 bytes in all, more than the 63 a specification's name can hold. The record must
    // therefore carry a shorter name that still finds the file, both directly and when that short
    // name is looked up afresh.
    std::string longName = std::string(96, 'L') + ".txt";
    WriteFile(Work() / longName, "long");
    FSSpec viaPath = Make(0, 0, ColonPath(Work()) + ":" + longName, err);
    EXPECT_EQ(err, noErr);
    EXPECT_LE(viaPath.name[0], 63);
    EXPECT_EQ(PathOf(viaPath), (Work() / longName).string());
    FSSpec viaShortName = SpecIn(Work(), NameOf(viaPath), &err);
    EXPECT_EQ(err, noErr);
    EXPECT_EQ(PathOf(viaShortName), (Work() / longName).string());
    // A long name that is not on disk cannot be carried by a specification.
    Make(0, 0, ColonPath(Work()) + ":" + std::string(80, 'M'), err);
    EXPECT_EQ(err, bdNamErr);
}

TEST_F(FSMakeFSSpecTest, RecordsWithBadNamesAreRefused) {
    FSSpec spec = SpecIn(Work(), "x");
    SInt16 refNum = 0;
    // These bytes are copied over the record's name, length byte included, after FSMakeFSSpec has
    // run, so the calls below must check the name themselves. "\xC8", for instance, claims 200
    // characters in a field that holds 63.
    for (const std::string& name : {std::string("\xC8"), std::string("\x02.."),
                                    std::string("\x03._x"), std::string("\x03a:b")}) {
        std::memcpy(spec.name, name.data(), name.size());
        EXPECT_EQ(FSpOpenDF(&spec, fsRdPerm, &refNum), bdNamErr);
        EXPECT_EQ(FSpCreate(&spec, 0, 0, -1), bdNamErr);
        EXPECT_EQ(FSpDelete(&spec), bdNamErr);
    }
    // A fresh record is needed, as the loop has overwritten the name in the old one.
    spec = SpecIn(Work(), "x");
    ASSERT_EQ(FSpCreate(&spec, 0, 0, -1), noErr);
    Str255 parent = "\x02..", colon = "\x03a:b";
    EXPECT_EQ(FSpRename(&spec, parent), bdNamErr);
    EXPECT_EQ(FSpRename(&spec, colon), bdNamErr);
    EXPECT_TRUE(fs::exists(Work() / "x"));
}

TEST_F(FSMakeFSSpecTest, SlashInAMacNameIsAColonOnDisk) {
    FSSpec spec = SpecIn(Work(), "1/2 done");
    ASSERT_EQ(FSpCreate(&spec, 0, 0, -1), noErr);
    EXPECT_TRUE(fs::exists(Work() / "1:2 done"));
    // Had the slash been passed to the disk as it is, "1" would have been taken for a folder.
    EXPECT_FALSE(fs::exists(Work() / "1"));
}

} // namespace
