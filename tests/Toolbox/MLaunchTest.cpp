/*
 * Launches a real program and checks the parameter block that the launch leaves behind, then the
 * codes thrown when a launch fails. The fixture writes a small shell script and turns its path
 * into a file specification. The script leaves a marker file, which a test polls for because the
 * launched program runs on its own. Further marker names would show up if a shell had ever
 * interpreted the program's name.
 */
#include "Toolbox/MLaunch.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A temporary folder with a program that leaves a file "ran" beside itself. Its name is one a
// shell would take apart.
class MLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bm-mlaunch-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the pattern holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        mProgram = mFolder / "run $(touch shell-ran); x.sh";
        // The marker appears by renaming, which is the script's last step. Once it is seen, the
        // script makes nothing more in a folder that is about to be removed.
        std::ofstream(mProgram) << "#!/bin/sh\ntouch \"" << (mFolder / "ran.part").string()
                                << "\"\nmv \"" << (mFolder / "ran.part").string() << "\" \""
                                << (mFolder / "ran").string() << "\"\n";
        fs::permissions(mProgram, fs::perms::owner_all);
        FSRef ref;
        ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(mProgram.c_str()), &ref, nullptr),
                  noErr);
        ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &mSpec, nullptr), noErr);
    }
    void TearDown() override { fs::remove_all(mFolder); }

    // Waits up to 500 times 10 ms, about 5 seconds, and stops as soon as the marker is there. The
    // last look catches one that came during the final sleep.
    bool Ran() const {
        for (int i = 0; i < 500 && !fs::exists(mFolder / "ran"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fs::exists(mFolder / "ran");
    }

    fs::path mFolder, mProgram;
    FSSpec mSpec{};
};

TEST_F(MLaunchTest, LaunchesAtOnceAndKeepsWhatTheProcessManagerReturned) {
    const UInt16 control = launchContinue | launchNoFileFlags;
    const UInt16 file = kHasBundle;
    MLaunch launch(mSpec, nullptr, control, file);
    const LaunchParamBlockRec& block = launch.Block();
    EXPECT_EQ(block.launchBlockID, 0x4C43);
    EXPECT_EQ(block.launchEPBLength, 32u);
    EXPECT_EQ(block.launchControlFlags, control);
    EXPECT_EQ(block.launchFileFlags, file);
    EXPECT_EQ(block.launchAppParameters, nullptr);
    // The block names the object's own copy of the specification.
    auto begin = reinterpret_cast<const char*>(&launch);
    auto at = reinterpret_cast<const char*>(block.launchAppSpec);
    // The address lies inside the object, so it is good only as long as the object lives.
    EXPECT_TRUE(at >= begin && at < begin + sizeof launch);
    EXPECT_EQ(std::memcmp(block.launchAppSpec, &mSpec, sizeof mSpec), 0);
    EXPECT_EQ(block.launchProcessSN.highLongOfPSN, 1u);
    EXPECT_NE(block.launchProcessSN.lowLongOfPSN, 0u);
    EXPECT_TRUE(Ran());
    EXPECT_FALSE(fs::exists(mFolder / "shell-ran")) << "no shell read the file's name";
    // A shell started by the test would run in the current folder, so its marker could turn up
    // here instead.
    EXPECT_FALSE(fs::exists("shell-ran"));
}

TEST_F(MLaunchTest, FailuresAreThrownWithTheProcessManagersResult) {
    FSSpec missing = mSpec;
    // The name is a Pascal string: byte 0 counts the 7 characters that follow, and what is left of
    // the longer old name is ignored.
    missing.name[0] = 7;
    std::memcpy(missing.name + 1, "missing", 7);
    EXPECT_THROWS_CODE(MLaunch(missing, nullptr, launchContinue, 0), fnfErr);
    AppParameters event{};
    event.messageLength = 8;
    EXPECT_THROWS_CODE(MLaunch(mSpec, &event, launchContinue, 0), paramErr);
    // Without the execute bit the file is still found but cannot be run.
    fs::permissions(mProgram, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THROWS_CODE(MLaunch(mSpec, nullptr, launchContinue, 0), permErr);
    EXPECT_FALSE(fs::exists(mFolder / "ran"));
}

} // namespace
