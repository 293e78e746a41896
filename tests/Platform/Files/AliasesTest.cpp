/*
 * Makes an alias to a file, then moves, renames or deletes the file, or cuts the record short, and
 * checks what resolving the alias finds. The fixture creates the target in a folder of its own and
 * keeps one alias handle, which the tests fill with NewAlias and read through Resolve. Resolving
 * may use the stored path, the file's identity, or a position relative to another file, and
 * reports whether the target was found somewhere new.
 */
#include "Platform/Files/Aliases.h"

#include "Platform/Files/Folders.h"
#include "Platform/Memory/MacMemory.h"

#include "FilesTestSupport.h"

namespace {

using namespace FilesTest;

class AliasesTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::create_directories(Work() / "docs");
        mTarget = SpecIn(Work() / "docs", "target");
        ASSERT_EQ(FSpCreate(&mTarget, 0, 0, -1), noErr);
    }
    void TearDown() override {
        // The handle belongs to the test once NewAlias has made it. It stays null when a test made
        // no alias.
        if (mAlias != nullptr) DisposeHandle(reinterpret_cast<Handle>(mAlias));
        TempFolderTest::TearDown();
    }
    // Gives the found path, or an empty string on failure, when the reason is in err.
    std::string Resolve(const FSSpec* from, Boolean& changed, OSErr& err) {
        FSSpec found{};
        err = ResolveAlias(from, mAlias, &found, &changed);
        return err == noErr ? PathOf(found) : "";
    }
    FSSpec mTarget{};
    AliasHandle mAlias = nullptr;
};

TEST_F(AliasesTest, ResolvesByPathThenByInodeInItsFolderAndTheTrash) {
    ASSERT_EQ(NewAlias(nullptr, &mTarget, &mAlias), noErr);
    EXPECT_EQ((**mAlias).aliasSize, GetHandleSize(reinterpret_cast<Handle>(mAlias)));
    // Starts as true so that the false expected below must have been written by the call.
    Boolean changed = true;
    OSErr err;
    EXPECT_EQ(Resolve(nullptr, changed, err), (Work() / "docs" / "target").string());
    EXPECT_FALSE(changed);

    // A Pascal string: the first byte is the length, 7 for "renamed". The escape ends before the
    // r, which is not a hexadecimal digit.
    Str255 renamed = "\x07renamed";
    ASSERT_EQ(FSpRename(&mTarget, renamed), noErr);
    EXPECT_EQ(Resolve(nullptr, changed, err), (Work() / "docs" / "renamed").string());
    EXPECT_TRUE(changed);

    FSSpec now = SpecIn(Work() / "docs", "renamed");
    FSSpec trash{};
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    ASSERT_EQ(FindFolder(kOnSystemDisk, kTrashFolderType, kCreateFolder, &vRefNum, &dirID), noErr);
    // With no name given, the result describes the Trash folder itself, as FSpCatMove needs for
    // its destination.
    ASSERT_EQ(FSMakeFSSpec(vRefNum, dirID, nullptr, &trash), noErr);
    ASSERT_EQ(FSpCatMove(&now, &trash), noErr);
    EXPECT_EQ(Resolve(nullptr, changed, err),
              (Home() / ".local/share/Trash/files/renamed").string());
    EXPECT_TRUE(changed);

    fs::remove(Home() / ".local/share/Trash/files/renamed");
    Resolve(nullptr, changed, err);
    EXPECT_EQ(err, fnfErr);
}

TEST_F(AliasesTest, RelativeToAFileFollowsAMovedFolder) {
    FSSpec from = SpecIn(Work() / "docs", "project");
    ASSERT_EQ(FSpCreate(&from, 0, 0, -1), noErr);
    ASSERT_EQ(NewAlias(&from, &mTarget, &mAlias), noErr);
    // The full path in the record is now stale, but project and target still lie side by side, so
    // the way from one to the other holds.
    fs::rename(Work() / "docs", Work() / "moved");
    FSSpec movedFrom = SpecIn(Work() / "moved", "project");
    Boolean changed = false;
    OSErr err;
    EXPECT_EQ(Resolve(&movedFrom, changed, err), (Work() / "moved" / "target").string());
    EXPECT_TRUE(changed);
}

TEST_F(AliasesTest, DamagedRecordsAndMissingTargetsAreRefused) {
    FSSpec missing = SpecIn(Work(), "missing");
    EXPECT_EQ(NewAlias(nullptr, &missing, &mAlias), fnfErr);
    EXPECT_EQ(mAlias, nullptr);
    ASSERT_EQ(NewAlias(nullptr, &mTarget, &mAlias), noErr);
    Handle h = reinterpret_cast<Handle>(mAlias);
    // Three bytes fewer than the size the record states for itself. The later cut to 4 bytes
    // leaves only the start of the record.
    SetHandleSize(h, GetHandleSize(h) - 3);
    Boolean changed;
    OSErr err;
    Resolve(nullptr, changed, err);
    EXPECT_EQ(err, paramErr);
    SetHandleSize(h, 4);
    Resolve(nullptr, changed, err);
    EXPECT_EQ(err, paramErr);
}

TEST_F(AliasesTest, TheRecordTellsItsItemsNameAlsoWhenTheItemIsGone) {
    ASSERT_EQ(NewAlias(nullptr, &mTarget, &mAlias), noErr);
    // Both names must now come from the record, since the file can no longer be asked.
    ASSERT_EQ(std::remove(PathOf(mTarget).c_str()), 0);
    Str63 name = {};
    EXPECT_EQ(GetAliasInfo(mAlias, asiAliasName, name), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), "target");
    EXPECT_EQ(GetAliasInfo(mAlias, asiParentName, name), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), "docs");
    EXPECT_EQ(GetAliasInfo(mAlias, 7, name), paramErr);
    SetHandleSize(reinterpret_cast<Handle>(mAlias), 4);
    EXPECT_EQ(GetAliasInfo(mAlias, asiAliasName, name), paramErr);
    // A refused call leaves an empty name, not the "docs" read earlier.
    EXPECT_EQ(name[0], 0);
}

} // namespace
