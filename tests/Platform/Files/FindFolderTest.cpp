/*
 * Checks that FindFolder maps Mac folder types to the user's folders under HOME and the XDG
 * settings, making them only when asked. Found turns the volume and directory ID it answers back
 * into a path to compare. The last test follows a file into the trash and out again, watching the
 * record kept beside it. The tests rely on the temporary HOME starting without these folders.
 */
#include "Platform/Files/Folders.h"

#include "FilesTestSupport.h"

#include <sys/stat.h>

namespace {

using namespace FilesTest;

class FindFolderTest : public TempFolderTest {
protected:
    // Gives an empty path when the folder is not found, with the reason in err if the caller wants
    // it.
    fs::path Found(OSType type, bool create, OSErr* err = nullptr) {
        SInt16 vRefNum = 0;
        SInt32 dirID = 0;
        OSErr result = FindFolder(kOnSystemDisk, type, create, &vRefNum, &dirID);
        if (err != nullptr) *err = result;
        if (result != noErr) return {};
        FSSpec spec{};
        EXPECT_EQ(FSMakeFSSpec(vRefNum, dirID, nullptr, &spec), noErr);
        return PathOf(spec);
    }
};

TEST_F(FindFolderTest, UserFoldersUnderHome) {
    struct Row {
        OSType type;
        fs::path expected;
    } rows[] = {
        {kPreferencesFolderType, Home() / ".config"},
        {kTemporaryFolderType, Home() / ".cache" / "Temporary Items"},
        {kDesktopFolderType, Home() / "Desktop"},
        {kDocumentsFolderType, Home() / "Documents"},
        {kTrashFolderType, Home() / ".local" / "share" / "Trash" / "files"},
    };
    // The order matters: the first call must find nothing and make nothing, and only then does the
    // second create the folder.
    for (const Row& row : rows) {
        OSErr err;
        EXPECT_EQ(Found(row.type, false, &err), fs::path()) << "missing and not to be made";
        EXPECT_EQ(err, fnfErr);
        EXPECT_EQ(Found(row.type, true), row.expected);
    }
    struct stat st;
    ASSERT_EQ(::stat((Home() / ".cache" / "Temporary Items").c_str(), &st), 0);
    // The mask 077 covers the group's and others' permissions; none may be set.
    EXPECT_EQ(st.st_mode & 077, 0u) << "temporary items are private";
    // Only the "files" folder was asked for; "info", which holds the records of trashed items, has
    // to be made along with it.
    EXPECT_TRUE(fs::is_directory(Home() / ".local" / "share" / "Trash" / "info"));
    EXPECT_EQ(Found(kCurrentUserFolderType, false), Home());
    OSErr err;
    Found(FourCC("zzzz"), true, &err);
    EXPECT_EQ(err, fnfErr);
}

TEST_F(FindFolderTest, XdgSettingsAreFollowed) {
    setenv("XDG_CONFIG_HOME", (mRoot / "config").c_str(), 1);
    fs::create_directories(mRoot / "config");
    // $HOME is written literally, so whoever reads the setting must expand it.
    WriteFile(mRoot / "config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    EXPECT_EQ(Found(kPreferencesFolderType, true), mRoot / "config");
    EXPECT_EQ(Found(kDocumentsFolderType, true), Home() / "Papers");
    FSRef ref;
    // Succeeds without creating because the lookup before it has already made Papers.
    ASSERT_EQ(FSFindFolder(kUserDomain, kDocumentsFolderType, kDontCreateFolder, &ref), noErr);
    UInt8 path[1024];
    ASSERT_EQ(FSRefMakePath(&ref, path, sizeof path), noErr);
    EXPECT_EQ(fs::path(reinterpret_cast<char*>(path)), Home() / "Papers");
    // The environment belongs to the whole process and would otherwise carry over into later
    // tests.
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(FindFolderTest, MovingIntoTheTrashRecordsWhereTheItemCameFrom) {
    fs::path trash = Found(kTrashFolderType, true);
    fs::create_directories(Work() / "My Folder");
    FSSpec doc = SpecIn(Work() / "My Folder", "doc 100%.txt");
    ASSERT_EQ(FSpCreate(&doc, 0, FourCC("TEXT"), -1), noErr);
    FSSpec trashFolder = SpecIn(trash.parent_path(), "files");
    ASSERT_EQ(FSpCatMove(&doc, &trashFolder), noErr);

    std::string info = ReadFile(trash.parent_path() / "info" / "doc 100%.txt.trashinfo");
    std::string path = (Work() / "My Folder").string();
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u);
    // The recorded path is percent-encoded: a space becomes %20 and the percent sign %25, so "doc
    // 100%.txt" reads "doc%20100%25.txt". The record's own file name stays unencoded.
    EXPECT_NE(info.find("/My%20Folder/doc%20100%25.txt\n"), std::string::npos) << info;
    EXPECT_NE(info.find("DeletionDate="), std::string::npos);

    FSSpec inTrash = SpecIn(trash, "doc 100%.txt");
    CInfoPBRec pb{};
    pb.hFileInfo.ioNamePtr = inTrash.name;
    pb.hFileInfo.ioVRefNum = inTrash.vRefNum;
    pb.hFileInfo.ioDirID = inTrash.parID;
    ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
    SInt16 vRefNum = 0;
    SInt32 folderID = 0;
    FolderOf(Work() / "My Folder", vRefNum, folderID);
    // The original folder is also offered the Mac way, as the directory ID in fdPutAway.
    EXPECT_EQ(pb.hFileInfo.ioFlXFndrInfo.fdPutAway, folderID);

    FSSpec back = SpecIn(Work(), "My Folder");
    ASSERT_EQ(FSpCatMove(&inTrash, &back), noErr);
    // Moving the item out of the trash must take its record away too.
    EXPECT_FALSE(fs::exists(trash.parent_path() / "info" / "doc 100%.txt.trashinfo"));
}

} // namespace
