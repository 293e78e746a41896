/*
 * Exercises the File Manager's catalog calls on a small real folder, checking what they answer
 * against what lies on disk. SetUp fills the work folder and notes its volume and directory ID;
 * Indexed turns those into a parameter block, which a test passes to the get call and sometimes,
 * edited, to the set call. The block is both input and output: a get overwrites the directory ID,
 * so it has to be put back before the block is used again. Facts that POSIX has no place for, such
 * as type and creator, go through an AppleDouble sidecar named with a leading "._".
 */
#include "FilesTestSupport.h"

#include "Platform/Files/AppleDouble.h"
#include "Platform/Files/CatalogFacts.h"

#include <cstring>
#include <set>
#include <sys/stat.h>

namespace {

using namespace FilesTest;

// Four items lie on disk but three count as entries: the sidecar belongs to c-file.txt, which has
// an empty data fork, so a type or resource fork found for it can only have come from the sidecar.
class CatalogCallsTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directories(Work() / "b-folder");
        WriteFile(Work() / "a-file", "12345");
        WriteFile(Work() / "c-file.txt", "");
        WriteFile(Work() / "._c-file.txt", ReadFile(DataFile("note.txt.AppleDouble")));
        FolderOf(Work(), mVolume, mWork);
    }
    // The index picks the kind of lookup: 1 and up counts through the folder's entries, 0 looks up
    // the name passed in, and -1 asks about the folder itself. The block keeps a pointer to the
    // caller's buffer, so name must outlive it; for an indexed lookup the call writes the found
    // name there.
    CInfoPBRec Indexed(SInt16 index, Str63 name) {
        CInfoPBRec pb{};
        pb.hFileInfo.ioNamePtr = name;
        pb.hFileInfo.ioVRefNum = mVolume;
        pb.hFileInfo.ioDirID = mWork;
        pb.hFileInfo.ioFDirIndex = index;
        return pb;
    }
    SInt16 mVolume = 0;
    SInt32 mWork = 0;
};

TEST_F(CatalogCallsTest, IndexedEntriesInNameOrderWithoutSidecars) {
    std::vector<std::string> names;
    Str63 name;
    // Only a failing call ends the loop, so its result is checked too: running past the last entry
    // has to give fnfErr, not some other error that would cut the list short.
    for (SInt16 index = 1;; ++index) {
        CInfoPBRec pb = Indexed(index, name);
        if (PBGetCatInfoSync(&pb) != noErr) {
            EXPECT_EQ(pb.hFileInfo.ioResult, fnfErr);
            break;
        }
        names.push_back(std::string(reinterpret_cast<char*>(name + 1), name[0]));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a-file", "b-folder", "c-file.txt"}));
}

TEST_F(CatalogCallsTest, FileAndFolderFacts) {
    Str63 name;
    CInfoPBRec file = Indexed(1, name);
    ASSERT_EQ(PBGetCatInfoSync(&file), noErr);
    EXPECT_EQ(file.hFileInfo.ioFlAttrib & kioFlAttribDirMask, 0);
    EXPECT_EQ(file.hFileInfo.ioFlLgLen, 5);
    EXPECT_EQ(file.hFileInfo.ioFlParID, mWork);
    // The bound lies in the late 1990s when counted from 1904, while a count from 1970 would stay
    // far below it for a file written now. It is also beyond the signed 32-bit range, hence the
    // unsigned literal.
    EXPECT_GT(file.hFileInfo.ioFlMdDat, 3'000'000'000u) << "seconds since 1904";

    CInfoPBRec folder = Indexed(2, name);
    ASSERT_EQ(PBGetCatInfoSync(&folder), noErr);
    EXPECT_NE(folder.dirInfo.ioFlAttrib & kioFlAttribDirMask, 0);
    EXPECT_EQ(folder.dirInfo.ioDrParID, mWork);
    EXPECT_EQ(folder.dirInfo.ioDrNmFls, 0);
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    FolderOf(Work() / "b-folder", vRefNum, dirID);
    EXPECT_EQ(folder.dirInfo.ioDrDirID, dirID);

    // Entry 3 is c-file.txt; the creator and the 3-byte resource fork are read from its sidecar.
    CInfoPBRec typed = Indexed(3, name);
    ASSERT_EQ(PBGetCatInfoSync(&typed), noErr);
    EXPECT_EQ(typed.hFileInfo.ioFlFndrInfo.fdCreator, FourCC("ttxt"));
    EXPECT_EQ(typed.hFileInfo.ioFlRLgLen, 3);

    CInfoPBRec self = Indexed(-1, name);
    ASSERT_EQ(PBGetCatInfoSync(&self), noErr);
    EXPECT_EQ(self.dirInfo.ioDrDirID, mWork);
    // The folder's own count leaves the sidecar out, just as the indexed listing does: 3, not 4.
    EXPECT_EQ(self.dirInfo.ioDrNmFls, 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "work");
}

TEST_F(CatalogCallsTest, LockedIsAFileWithoutWritePermission) {
    fs::permissions(Work() / "a-file", fs::perms::owner_write, fs::perm_options::remove);
    // The literal is split after the length byte because a hex escape takes every hex digit that
    // follows; joined, the "a" of the name would become part of the number.
    Str63 name = "\x06"
                 "a-file";
    CInfoPBRec pb = Indexed(0, name);
    ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
    EXPECT_NE(pb.hFileInfo.ioFlAttrib & kioFlAttribLockedMask, 0);
}

// Folders use up no index here: 1 gives a-file and 2 gives c-file.txt, although b-folder sorts
// between them. Were b-folder to fail at index 2 instead, the loop would stop with one name.
TEST_F(CatalogCallsTest, IndexedFileCallSkipsFolders) {
    std::vector<std::string> names;
    Str63 name;
    for (SInt16 index = 1;; ++index) {
        HParamBlockRec pb{};
        pb.fileParam.ioNamePtr = name;
        pb.fileParam.ioVRefNum = mVolume;
        pb.fileParam.ioDirID = mWork;
        pb.fileParam.ioFDirIndex = index;
        if (PBHGetFInfoSync(&pb) != noErr) break;
        names.push_back(std::string(reinterpret_cast<char*>(name + 1), name[0]));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a-file", "c-file.txt"}));
}

TEST_F(CatalogCallsTest, SetCatInfoWritesTypeAndDate) {
    Str63 name = "\x06"
                 "a-file";
    CInfoPBRec pb = Indexed(0, name);
    ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
    // Reading the catalog must not create a sidecar; this also shows that the type found later was
    // written by the set call.
    EXPECT_FALSE(fs::exists(Work() / "._a-file"));
    pb.hFileInfo.ioFlFndrInfo.fdType = FourCC("PICT");
    // One day back, so that the date read afterwards cannot be the one the file already had.
    pb.hFileInfo.ioFlMdDat -= 86400;
    UInt32 wanted = pb.hFileInfo.ioFlMdDat;
    pb.hFileInfo.ioDirID = mWork; // the get left the file's number there
    ASSERT_EQ(PBSetCatInfoSync(&pb), noErr);
    CInfoPBRec again = Indexed(0, name);
    ASSERT_EQ(PBGetCatInfoSync(&again), noErr);
    EXPECT_EQ(again.hFileInfo.ioFlFndrInfo.fdType, FourCC("PICT"));
    EXPECT_EQ(again.hFileInfo.ioFlMdDat, wanted);
}

// A creation date set is kept in the sidecar's file dates (seconds since 2000 began, GMT) and
// read back from there; a record passed back unchanged, or with no creation date, writes no
// sidecar.
TEST_F(CatalogCallsTest, SetCatInfoKeepsTheCreationDateInTheSidecar) {
    Str63 name = "\x06"
                 "a-file";
    CInfoPBRec pb = Indexed(0, name);
    ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
    pb.hFileInfo.ioDirID = mWork;
    ASSERT_EQ(PBSetCatInfoSync(&pb), noErr);
    pb.hFileInfo.ioFlCrDat = 0;
    ASSERT_EQ(PBSetCatInfoSync(&pb), noErr);
    // Checked after both set calls, the unchanged record and the one with a zero creation date, so
    // neither may have left a sidecar.
    EXPECT_FALSE(fs::exists(Work() / "._a-file"));

    // Ten days, 864000 seconds, before the modification date: a date the file just made could not
    // report by itself.
    const UInt32 wanted = pb.hFileInfo.ioFlMdDat - 10 * 86400;
    pb.hFileInfo.ioFlCrDat = wanted;
    ASSERT_EQ(PBSetCatInfoSync(&pb), noErr);
    CInfoPBRec again = Indexed(0, name);
    ASSERT_EQ(PBGetCatInfoSync(&again), noErr);
    EXPECT_EQ(again.hFileInfo.ioFlCrDat, wanted);

    const std::string bytes = ReadFile(Work() / "._a-file");
    AppleDouble sidecar;
    std::string message;
    ASSERT_EQ(AppleDouble::Parse({reinterpret_cast<const UInt8*>(bytes.data()), bytes.size()},
                                 sidecar, message),
              noErr)
        << message;
    SInt64 created = 0;
    ASSERT_TRUE(sidecar.GetCreated(created));
    EXPECT_EQ(CatalogFacts::MacTime(created), wanted);
    // The dates' own count: seconds since 2000 began.
    const auto* file = reinterpret_cast<const UInt8*>(bytes.data());
    // Reads a big-endian number whatever the host's byte order. The bytes are widened to UInt32
    // before shifting, since a first byte of 0x80 or more would overflow a signed int.
    auto be32 = [](const UInt8* p) {
        return UInt32(p[0]) << 24 | UInt32(p[1]) << 16 | UInt32(p[2]) << 8 | p[3];
    };
    UInt32 offset = 0;
    // Walks the AppleDouble header by hand, independently of the parser: the entry count is the
    // two bytes at 24, and 12-byte descriptors of ID, offset and length start at 26. The second
    // descriptor is thus at 38, with its offset at 42. ID 8 marks the file dates.
    for (std::size_t entry = 0; entry < std::size_t(file[24] << 8 | file[25]); ++entry)
        if (be32(file + 26 + 12 * entry) == 8) offset = be32(file + 26 + 12 * entry + 4);
    ASSERT_NE(offset, 0u) << "a file-dates entry";
    // The creation date comes first in the entry and is signed, so dates before 2000 are negative.
    // Adding 946684800, the Unix time at which 2000 began in GMT, gives the parser's value.
    const SInt32 since2000 = SInt32(be32(file + offset));
    EXPECT_EQ(SInt64(since2000) + 946684800, created);
}

// Dot files are invisible and symbolic links aliases, in the catalog and the Finder
// information alike, links to folders and to files; other items carry neither flag.
TEST_F(CatalogCallsTest, DotFilesAreInvisibleAndLinksAliases) {
    WriteFile(Work() / ".hidden", "x");
    fs::create_directory_symlink(Work() / "b-folder", Work() / "folder-link");
    fs::create_symlink(Work() / "a-file", Work() / "file-link");
    struct Case {
        const char* name;
        UInt16 flags;
    };
    for (const Case& c : {Case{".hidden", kIsInvisible}, Case{"folder-link", kIsAlias},
                          Case{"file-link", kIsAlias}, Case{"a-file", 0}, Case{"b-folder", 0}}) {
        Str63 name;
        name[0] = UInt8(std::strlen(c.name));
        std::memcpy(name + 1, c.name, name[0]);
        CInfoPBRec pb = Indexed(0, name);
        ASSERT_EQ(PBGetCatInfoSync(&pb), noErr) << c.name;
        // The block is a union, so the directory bit decides which view holds the Finder flags.
        const bool folder = (pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask) != 0;
        const UInt16 flags =
            folder ? pb.dirInfo.ioDrUsrWds.frFlags : pb.hFileInfo.ioFlFndrInfo.fdFlags;
        EXPECT_EQ(flags & (kIsInvisible | kIsAlias), c.flags) << c.name;
        // FSpGetFInfo answers for files, so items the catalog reports as folders have only the
        // first check.
        if (folder) continue;
        const FSSpec spec = SpecIn(Work(), c.name);
        FInfo info{};
        ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr) << c.name;
        EXPECT_EQ(info.fdFlags & (kIsInvisible | kIsAlias), c.flags) << c.name;
    }
    // Information written back through a link keeps no alias flag for the file that may
    // later stand in the link's place.
    const FSSpec link = SpecIn(Work(), "file-link");
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(&link, &info), noErr);
    info.fdType = FourCC("TEXT");
    ASSERT_EQ(FSpSetFInfo(&link, &info), noErr);
    // Removes the link itself, not a-file, and leaves the sidecar alone; the new file of the same
    // name then picks up the TEXT type stored there.
    fs::remove(Work() / "file-link");
    WriteFile(Work() / "file-link", "now a file");
    ASSERT_EQ(FSpGetFInfo(&link, &info), noErr);
    EXPECT_EQ(info.fdType, FourCC("TEXT"));
    EXPECT_EQ(info.fdFlags & kIsAlias, 0);
}

TEST_F(CatalogCallsTest, DirectoryIDsStayUniqueAcrossFileSystems) {
    std::set<std::pair<SInt16, SInt32>> seen;
    // These folders can lie on different file systems, where inode numbers may repeat, so the
    // volume and directory ID are compared as a pair. Folders absent on this machine are skipped.
    for (const fs::path& folder : {Work(), Work() / "b-folder", fs::path("/"), fs::path("/dev"),
                                   fs::path("/proc"), fs::path("/dev/shm"), Home()}) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        SInt16 vRefNum = 0;
        SInt32 dirID = 0;
        FolderOf(folder, vRefNum, dirID);
        EXPECT_GT(dirID, 0);
        EXPECT_TRUE(seen.insert({vRefNum, dirID}).second) << folder;
        // A null name stands for the folder itself, so the pair of numbers alone must lead back to
        // the same path.
        FSSpec self{};
        ASSERT_EQ(FSMakeFSSpec(vRefNum, dirID, nullptr, &self), noErr);
        EXPECT_EQ(fs::path(PathOf(self)), folder);
    }
}

} // namespace
