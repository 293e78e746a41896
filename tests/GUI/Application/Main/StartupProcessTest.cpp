// The built program started as a process with a home of its own: its early ends and the
// folders and files start-up leaves behind. The virtual display's X server presses Return
// while the program runs, which answers the caution alert a machine without a default printer
// shows at start-up.

#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    bool exited = false;
    int status = -1;
    std::string errors;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class StartupProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        mProgramDir = mHome.Root() / "program";
        fs::create_directories(mProgramDir);
        for (const char* name : {"brindlemark", "Brindlemark.rsrc", "BMCocoa.bundle"})
            fs::copy_file(fs::path(BM_PROGRAM_DIR) / name, mProgramDir / name);
    }

    // Runs the copied program with Shift held (the error log on) and Return pressed now and
    // then, until it ends or the time is up (then it is killed).
    Outcome Run(bool withDisplay = true, int seconds = 60) {
        const fs::path errors = mHome.Root() / "stderr.txt";
        Display* x = withDisplay ? XOpenDisplay(nullptr) : nullptr;
        if (withDisplay) {
            EXPECT_NE(x, nullptr);
            if (x == nullptr) return {};
        }
        const KeyCode shift = x != nullptr ? XKeysymToKeycode(x, XK_Shift_L) : 0;
        const KeyCode ret = x != nullptr ? XKeysymToKeycode(x, XK_Return) : 0;
        if (x != nullptr) {
            XTestFakeKeyEvent(x, shift, True, CurrentTime);
            XSync(x, False);
        }
        const pid_t child = fork();
        if (child == 0) {
            if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
            if (!withDisplay) unsetenv("DISPLAY");
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            const std::string program = (mProgramDir / "brindlemark").string();
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        Outcome outcome;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        bool released = false;
        while (std::chrono::steady_clock::now() < deadline) {
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child) {
                outcome.exited = WIFEXITED(status);
                outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (x != nullptr) {
                if (!released) {
                    // Held long enough for start-up to read it.
                    XTestFakeKeyEvent(x, shift, False, CurrentTime);
                    released = true;
                }
                XTestFakeKeyEvent(x, ret, True, CurrentTime);
                XTestFakeKeyEvent(x, ret, False, CurrentTime);
                XSync(x, False);
            }
        }
        if (!outcome.exited && waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        if (x != nullptr) {
            XTestFakeKeyEvent(x, shift, False, CurrentTime);
            XCloseDisplay(x);
        }
        outcome.errors = ReadAll(errors);
        return outcome;
    }

    fs::path PrefsFolder() const { return mHome.Home() / ".config" / "Brindlemark"; }

    TemporaryHome mHome{"startup-process"};
    fs::path mProgramDir;
};

TEST_F(StartupProcessTest, WithoutADisplayItSaysSoAndFails) {
    const Outcome outcome = Run(false, 30);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("no display"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(fs::exists(PrefsFolder()));
}

TEST_F(StartupProcessTest, MakesItsFoldersAndFilesAndEndsCleanly) {
    const Outcome outcome = Run();
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(fs::is_directory(mProgramDir / "Brindlemark Data"));
    struct stat st;
    ASSERT_EQ(::stat(PrefsFolder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::exists(PrefsFolder() / "Brindlemark Preferences"));
    EXPECT_TRUE(fs::exists(PrefsFolder() / "Brindlemark Effects"));
    // Both files were written back at teardown: each has its resource fork (the Finder
    // warning) in its sidecar.
    EXPECT_NE(ReadAll(PrefsFolder() / "._Brindlemark Preferences").find("Brindlemark"),
              std::string::npos);
    EXPECT_NE(ReadAll(PrefsFolder() / "._Brindlemark Effects").find("Brindlemark"),
              std::string::npos);
}

TEST_F(StartupProcessTest, WithoutTheBundleItFailsWith829) {
    fs::remove(mProgramDir / "BMCocoa.bundle");
    // One in the working directory is never used.
    fs::copy_file(fs::path(BM_PROGRAM_DIR) / "BMCocoa.bundle", mHome.Root() / "BMCocoa.bundle");
    const fs::path saved = fs::current_path();
    fs::current_path(mHome.Root());
    const Outcome outcome = Run();
    fs::current_path(saved);
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("829"), std::string::npos) << outcome.errors;
    EXPECT_NE(mHome.ErrorLogText().find("829"), std::string::npos) << mHome.ErrorLogText();
}

TEST_F(StartupProcessTest, ADataFolderThatCannotBeMadeEndsStartUpWithAnError) {
    std::ofstream(mProgramDir / "Brindlemark Data") << "a file in the folder's place";
    const Outcome outcome = Run();
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("data folder"), std::string::npos) << outcome.errors;
    EXPECT_NE(mHome.ErrorLogText().find("data folder"), std::string::npos);
    // The user's preferences are left alone.
    EXPECT_FALSE(fs::exists(PrefsFolder() / "Brindlemark Preferences"));
}

TEST_F(StartupProcessTest, ADamagedPreferencesFileIsMovedAsideAndTheProgramRuns) {
    fs::create_directories(PrefsFolder());
    std::ofstream(PrefsFolder() / "Brindlemark Preferences") << "";
    std::ofstream(PrefsFolder() / "._Brindlemark Preferences", std::ios::binary)
        << "damaged beyond reading";
    const Outcome outcome = Run();
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(ReadAll(PrefsFolder() / "._Brindlemark Preferences (damaged)"),
              "damaged beyond reading");
    EXPECT_NE(ReadAll(PrefsFolder() / "._Brindlemark Preferences").find("Brindlemark"),
              std::string::npos);
    EXPECT_NE(outcome.errors.find("damaged"), std::string::npos) << outcome.errors;
}

} // namespace
