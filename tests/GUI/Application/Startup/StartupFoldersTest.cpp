/*
 * Checks EnsureFolder as the startup folders code offers it: the mode of a new folder, the
 * untouched mode of an existing one, and the errors for a file in its place or a missing parent.
 * SetUp makes the folder and keeps its directory number for comparison with a later call.
 */
#include "GUI/Application/Startup/StartupFolders.h"
#include "Platform/Core/MacErrors.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class StartupFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder = mHome.Root() / "prefs";
        ASSERT_EQ(EnsureFolder(mFolder.string(), 0700, mVol, mDir), noErr);
    }
    TemporaryHome mHome{"startupfolders"};
    fs::path mFolder;
    SInt16 mVol = 0;
    SInt32 mDir = 0;
};

TEST_F(StartupFoldersTest, MakesTheFoldersUsersOnlyAndKeepsAnExistingFoldersMode) {
    struct stat st;
    ASSERT_EQ(::stat(mFolder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A mode other than the 0700 requested next, so that a call which reset it would show.
    fs::permissions(mFolder, fs::perms(0750));
    SInt16 vol = 0;
    SInt32 dir = 0;
    EXPECT_EQ(EnsureFolder(mFolder.string(), 0700, vol, dir), noErr);
    EXPECT_EQ(dir, mDir);
    ASSERT_EQ(::stat(mFolder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
}

TEST_F(StartupFoldersTest, AFileInTheFoldersPlaceIsAnError) {
    const fs::path blocked = mHome.Root() / "blocked";
    // The temporary stream is closed by the end of this statement, so the file already stands in
    // the way.
    std::ofstream(blocked) << "x";
    SInt16 vol = 0;
    SInt32 dir = 0;
    EXPECT_NE(EnsureFolder(blocked.string(), 0755, vol, dir), noErr);
    EXPECT_NE(EnsureFolder((mHome.Root() / "missing" / "inner").string(), 0755, vol, dir), noErr);
}

} // namespace
