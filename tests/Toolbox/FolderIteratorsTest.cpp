/*
 * Exercises the folder, file and volume iterators, the special-folder lookup, the scoped helpers
 * and the Finder services against real files. Each test builds its files under the fixture's
 * temporary work folder or home, wraps the paths in MFileSpec and passes the volume number and
 * directory ID on to the class under test. The scoped helpers are checked by looking at the state
 * before, inside and after a block.
 */
#include "Toolbox/MFolderIterator.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Folders.h"
#include "Toolbox/MCloseFile.h"
#include "Toolbox/MFolder.h"
#include "Toolbox/MSpecialFolder.h"
#include "Toolbox/MVolParms.h"
#include "Toolbox/MVolumeIterator.h"
#include "Toolbox/StFolderIterator.h"
#include "Toolbox/StRestoreVolume.h"
#include "Toolbox/UFinder.h"

#include "FileTestSupport.h"
#include "Support/ThrowsCode.h"

#include <unistd.h>
#include <vector>

namespace {

using namespace ToolboxFileTest;

class FolderIteratorsTest : public FileTest {
protected:
    // An iterator made from a volume and directory stands at the end position, and a copy of it
    // serves as the start. The loop therefore steps before it compares: the first ++ reaches the
    // first entry, or the end at once in an empty folder. Names carry their length in byte 0.
    std::vector<std::string> Names(const fs::path& folder) {
        MFileSpec spec = Folder(folder);
        MFolderIterator end(spec.Volume(), spec.GetDirID());
        std::vector<std::string> names;
        for (MFolderIterator it = end; ++it != end;)
            names.push_back(
                std::string(reinterpret_cast<const char*>(it.Name() + 1), it.Name()[0]));
        return names;
    }
};

TEST_F(FolderIteratorsTest, EmptyFolderAndFolderOfNEntries) {
    fs::create_directories(Work() / "empty");
    EXPECT_TRUE(Names(Work() / "empty").empty());
    for (int n : {1, 5, 40}) {
        fs::path folder = Work() / ("n" + std::to_string(n));
        fs::create_directories(folder);
        for (int i = 0; i < n; ++i)
            WriteFile(folder / ("e" + std::to_string(100 + i)), "");
        EXPECT_EQ(Names(folder).size(), size_t(n));
    }
}

// Entries come in name order, so the walk here is a, b, c, sub and then the end.
TEST_F(FolderIteratorsTest, CopiesContinueOnTheirOwn) {
    fs::create_directories(Work() / "sub");
    for (const char* name : {"a", "b", "c"})
        WriteFile(Work() / name, "");
    MFileSpec spec = Folder(Work());
    MFolderIterator end(spec.Volume(), spec.GetDirID());
    MFolderIterator first = end;
    ++first;
    MFolderIterator second = first;
    ++second;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.Name() + 1), first.Name()[0]), "a");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second.Name() + 1), second.Name()[0]), "b");
    EXPECT_NE(first.Name(), second.Name()) << "each copy has its own name buffer";
    // The parameter block holds a pointer to the name buffer, so a copied iterator must point its
    // block at its own buffer. Otherwise stepping one copy would overwrite the name seen through
    // the other.
    EXPECT_EQ(first->hFileInfo.ioNamePtr, first.Name());
    first = first;
    // From "b", two steps pass "c" and reach the folder "sub"; one more step arrives at the end.
    ++ ++second;
    EXPECT_TRUE(second.IsFolder());
    ++second;
    EXPECT_FALSE(second != end);
    MFileSpec entry(first.Name(), first.Directory(), first.Volume());
    EXPECT_TRUE(entry.Exists());
}

TEST_F(FolderIteratorsTest, FileIteratorSkipsFolders) {
    fs::create_directories(Work() / "folder");
    for (const char* name : {"one", "two"})
        WriteFile(Work() / name, "");
    MFileSpec spec = Folder(Work());
    // This iterator fills a block owned by the caller, so ioNamePtr must point at a buffer before
    // the first Next. Next returns false when no files are left, and it has to step over "folder"
    // instead of stopping there.
    StFolderIterator files(spec.Volume(), spec.GetDirID());
    Str63 name;
    HFileParam pb{};
    pb.ioNamePtr = name;
    std::vector<std::string> names;
    while (files.Next(pb))
        names.push_back(std::string(reinterpret_cast<char*>(name + 1), name[0]));
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));
}

TEST_F(FolderIteratorsTest, VolumesStartWithTheRoot) {
    MVolumeIterator end;
    std::vector<SInt16> volumes;
    for (MVolumeIterator it = end; ++it != end;)
        volumes.push_back(it.GetVRefNum());
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes[0], -1);
    MVolParms parms(-1);
    EXPECT_GT(parms.Parms().vMVersion, 0);
    // No volume has the number -300, so the constructor throws instead of giving empty parameters.
    EXPECT_THROWS_CODE(MVolParms(-300), nsvErr);
}

TEST_F(FolderIteratorsTest, UserFoldersUnderHome) {
    MSpecialFolder preferences(kPreferencesFolderType, kOnSystemDisk, true);
    // A null name with a directory ID specifies the directory itself, which lets PathOf give the
    // folder's full path.
    EXPECT_EQ(PathOf(MFileSpec(nullptr, preferences.Directory(), preferences.Volume())),
              (Home() / ".config").string());
    MSpecialFolder temporary(kTemporaryFolderType, kOnSystemDisk, true);
    EXPECT_EQ(PathOf(MFileSpec(nullptr, temporary.Directory(), temporary.Volume())),
              (Home() / ".cache" / "Temporary Items").string());
    EXPECT_THROWS_CODE(MSpecialFolder(kTrashFolderType, -1, false), fnfErr);
    MSpecialFolder desktop(kDesktopFolderType, kUserDomain, true);
    EXPECT_TRUE(fs::is_directory(Home() / "Desktop"));
}

TEST_F(FolderIteratorsTest, DefaultFolderIsRestored) {
    MFolder before;
    {
        // The destructor of keep puts the default folder back, so the change made by HSetVol must
        // lie inside this block. A default-constructed MFolder reads the folder that is current at
        // that moment.
        StRestoreVolume keep;
        MFileSpec work = Folder(Work());
        ASSERT_EQ(HSetVol(nullptr, work.Volume(), work.GetDirID()), noErr);
        MFolder changed;
        EXPECT_EQ(changed.Directory(), work.GetDirID());
    }
    MFolder after;
    EXPECT_EQ(after.Directory(), before.Directory());
}

TEST_F(FolderIteratorsTest, FinderServices) {
    fs::create_directories(Work() / "folder");
    WriteFile(Work() / "file", "");
    MFileSpec folder = In(Work(), "folder"), file = In(Work(), "file");
    EXPECT_EQ(UFinder::GetFolderID(folder, nullptr), folder.GetDirID());
    // An ID of 0 means that the item is not a folder.
    EXPECT_EQ(UFinder::GetFolderID(file, nullptr), 0);

    FSSpec app{};
    ASSERT_EQ(UFinder::GetAppSpec(app), noErr);
    // readlink adds no terminating zero, so the buffer starts zeroed and its last byte is held
    // back from the call.
    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    EXPECT_EQ(PathOf(MFileSpec(app)), std::string(self));

    MFileSpec missing = In(Work(), "missing");
    EXPECT_EQ(UFinder::SendFinderAEOpen(missing), fnfErr) << "no Finder, and no file to open";
}

TEST_F(FolderIteratorsTest, CloseFileClosesAtTheEndOfTheScope) {
    MFileSpec file = In(Work(), "file");
    file.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
    SInt16 refNum = 0;
    file.OpenDF(refNum, fsRdPerm);
    { MCloseFile close(refNum); }
    // The block above has already closed the file, so its number is no longer valid and a second
    // close reports rfNumErr.
    EXPECT_EQ(FSClose(refNum), rfNumErr);
}

} // namespace
