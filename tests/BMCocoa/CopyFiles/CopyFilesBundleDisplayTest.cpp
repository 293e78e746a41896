// The file copying as the program reaches it: its exports start the copying on a thread of its
// own, which reports the end to the finish callback, or its failed steps to the error callback
// without a finish.

#include "GUI/Panes/BundleHelpers/BundleDialogs.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace bundle_dialogs;
namespace fs = std::filesystem;

using InitFunction = int (*)(void (*)(int));
using TextFunction = int (*)(const char*);
using UpdateFunction = int (*)(void (*)(bool*, char*));
using FinishFunction = int (*)(void (*)());
using NoneFunction = int (*)();

// Atomic because the test's thread and the copying thread both use these: the callbacks write the
// count and the thread's id and read the answer while the test polls.
std::atomic<bool> gGoOn{true};
std::atomic<int> gFinished{0};
std::atomic<std::thread::id> gCallbackThread{};
// Guards gErrors, which Error extends on the copying thread while Ended looks at its last entry.
std::mutex gErrorsLock;
std::vector<int> gErrors;

// Answers whether to go on with the test's choice and notes which thread asked.
void Update(bool* goOn, char*) {
    gCallbackThread = std::this_thread::get_id();
    *goOn = gGoOn;
}

void Finish() {
    ++gFinished;
}

void Error(int step) {
    std::lock_guard<std::mutex> lock(gErrorsLock);
    gErrors.push_back(step);
}

// Builds a disc folder with one file in a subfolder and an empty destination, then drives the
// copying through the bundle's exports alone.
class CopyFilesBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        gGoOn = true;
        gFinished = 0;
        gErrors.clear();
        home = std::make_unique<TemporaryHome>("bm-copying");
        disc = home->Root() / "disc" / "Graphics";
        destination = home->Root() / "Graphics";
        fs::create_directories(disc / "Animals");
        std::ofstream(disc / "Animals" / "cat.txt") << "meow";
        fs::create_directories(destination);
    }
    // Starts the copying and waits for its thread to tell its end (finish or 493).
    void Copy() {
        // The error callback goes in first, so that a setter refusing its argument can already
        // report its step.
        ASSERT_EQ(Export<InitFunction>("CopyFiles_init")(Error), 0);
        ASSERT_EQ(Export<TextFunction>("CopyFiles_setDestinationFolder")(destination.c_str()), 0);
        ASSERT_EQ(Export<TextFunction>("CopyFiles_setSourceFolder")(disc.c_str()), 0);
        ASSERT_EQ(Export<UpdateFunction>("CopyFiles_setCallbackUpdate")(Update), 0);
        ASSERT_EQ(Export<FinishFunction>("CopyFiles_setCallbackFinish")(Finish), 0);
        ASSERT_EQ(Export<NoneFunction>("CopyFiles_startThread")(), 0);
        // Gives the thread at most 500 * 10 ms = 5 seconds. Both ends are watched, since a failed
        // run never calls Finish and would otherwise use up the whole wait.
        for (int wait = 0; wait < 500 && gFinished == 0 && !Ended(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(Export<NoneFunction>("CopyFiles_exit")(), 0);
    }
    // Looks for 493 as the last step: a failing pass reports its own step before it, so an error
    // alone does not mean the thread has ended.
    bool Ended() {
        std::lock_guard<std::mutex> lock(gErrorsLock);
        return !gErrors.empty() && gErrors.back() == 493;
    }
    std::unique_ptr<TemporaryHome> home;
    fs::path disc;
    fs::path destination;
};

TEST_F(CopyFilesBundleTest, TheCopyingRunsOnItsOwnThreadAndEndsWithTheFinish) {
    Copy();
    EXPECT_EQ(gFinished, 1);
    EXPECT_TRUE(gErrors.empty());
    EXPECT_NE(gCallbackThread.load(), std::this_thread::get_id());
    EXPECT_TRUE(fs::exists(destination / "Animals" / "cat.txt"));
}

// Update answers false from the start. A stop is no failure: the finish still comes and no step is
// reported.
TEST_F(CopyFilesBundleTest, AStopAtTheFirstPassCopiesNothingAndStillFinishes) {
    gGoOn = false;
    Copy();
    EXPECT_EQ(gFinished, 1);
    EXPECT_TRUE(gErrors.empty());
    EXPECT_FALSE(fs::exists(destination / "Animals"));
}

TEST_F(CopyFilesBundleTest, AMissingDiscFolderFailsTheFolderPassAndTheThreadWithoutAFinish) {
    fs::remove_all(disc);
    Copy();
    EXPECT_EQ(gFinished, 0);
    // The pass's own step comes first and the thread's 493 last.
    EXPECT_EQ(gErrors, (std::vector<int>{304, 493}));
}

// Only init runs before the refusals, and no thread is started. All three setters return -1, but
// just the two folder setters report a step, so the list holds two entries.
TEST_F(CopyFilesBundleTest, NullFoldersAreRefusedWithTheirSteps) {
    ASSERT_EQ(Export<InitFunction>("CopyFiles_init")(Error), 0);
    EXPECT_EQ(Export<TextFunction>("CopyFiles_setDestinationFolder")(nullptr), -1);
    EXPECT_EQ(Export<TextFunction>("CopyFiles_setSourceFolder")(nullptr), -1);
    EXPECT_EQ(Export<UpdateFunction>("CopyFiles_setCallbackUpdate")(nullptr), -1);
    EXPECT_EQ(gErrors, (std::vector<int>{535, 556}));
}

} // namespace
