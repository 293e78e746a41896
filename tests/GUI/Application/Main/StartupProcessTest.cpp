// The built program started as a process with a home of its own: its early ends and the
// folders and files start-up leaves behind. The virtual display's X server presses Return
// while the program runs, which answers the caution alert a machine without a default printer
// shows at start-up.

#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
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
    bool sawWindow = false; // a titled window of the program was shown
    int alerts = 0;         // how many alerts (windows without a title) were shown
    std::string errors;
};

// How the program is started and driven.
struct Drive {
    bool display = true;
    std::vector<KeySym> held = {XK_Shift_L}; // pressed before the start, released after it
    bool quit = false;                       // Ctrl+Q once the program's window is shown
    int seconds = 60;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A shown top-level window of the program, or 0; with `titled` only one that has a title
// (alerts have none).
Window FindProgramWindow(Display* x, XWindowAttributes& found, bool titled) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window result = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && result == 0; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        XClassHint hint{};
        if (!XGetClassHint(x, children[i], &hint)) continue;
        const bool ours = hint.res_class != nullptr && std::string(hint.res_class) == "Brindlemark";
        XFree(hint.res_name);
        XFree(hint.res_class);
        char* name = nullptr;
        if (ours &&
            (!titled || (XFetchName(x, children[i], &name) && name != nullptr && *name != '\0'))) {
            result = children[i];
            found = attributes;
        }
        XFree(name);
    }
    XFree(children);
    return result;
}

void Tap(Display* x, KeySym key, bool withControl = false) {
    const KeyCode control = XKeysymToKeycode(x, XK_Control_L);
    if (withControl) XTestFakeKeyEvent(x, control, True, CurrentTime);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), True, CurrentTime);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), False, CurrentTime);
    if (withControl) XTestFakeKeyEvent(x, control, False, CurrentTime);
    XSync(x, False);
}

// The preferences record 'BMpf' 1000 of a resource file, read through the resource layer; with a
// replacement the record is replaced and the file written back. Empty when there is none.
std::vector<UInt8> PreferencesRecord(const fs::path& file,
                                     const std::vector<UInt8>* replacement = nullptr) {
    FSRef ref{};
    FSSpec spec{};
    const std::string path = file.string();
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) != noErr ||
        FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr)
        return {};
    const SInt16 refNum = FSpOpenResFile(&spec, fsRdWrPerm);
    if (refNum == -1) return {};
    std::vector<UInt8> bytes;
    if (Handle record = Get1Resource(FourCC("BMpf"), 1000)) {
        if (replacement != nullptr) {
            SetHandleSize(record, Size(replacement->size()));
            std::copy(replacement->begin(), replacement->end(), *record);
            ChangedResource(record);
        }
        bytes.assign(*record, *record + GetHandleSize(record));
    }
    CloseResFile(refNum);
    return bytes;
}

class StartupProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        mProgramDir = mHome.Root() / "program";
        fs::create_directories(mProgramDir);
        for (const char* name : {"brindlemark", "Brindlemark.rsrc", "BMCocoa.bundle"})
            fs::copy_file(fs::path(BM_PROGRAM_DIR) / name, mProgramDir / name);
        fs::copy(fs::path(BM_PROGRAM_DIR) / "Brindlemark Data", mProgramDir / "Brindlemark Data",
                 fs::copy_options::recursive);
    }

    // Runs the copied program with the keys held at its start and Return pressed now and
    // then, until it ends or the time is up (then it is killed).
    Outcome Run(const Drive& drive = {}) {
        const fs::path errors = mHome.Root() / "stderr.txt";
        Display* x = drive.display ? XOpenDisplay(nullptr) : nullptr;
        if (drive.display) {
            EXPECT_NE(x, nullptr);
            if (x == nullptr) return {};
        }
        const auto press = [&](bool down) {
            for (KeySym key : drive.held)
                XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), down, CurrentTime);
            XSync(x, False);
        };
        if (x != nullptr) press(true);
        const pid_t child = fork();
        if (child == 0) {
            if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
            if (!drive.display) unsetenv("DISPLAY");
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            const std::string program = (mProgramDir / "brindlemark").string();
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        Outcome outcome;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(drive.seconds);
        int status = 0;
        bool released = false;
        std::vector<Window> alertsSeen;
        while (std::chrono::steady_clock::now() < deadline) {
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child) {
                outcome.exited = WIFEXITED(status);
                outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (x == nullptr) continue;
            XWindowAttributes window{};
            const bool titled = FindProgramWindow(x, window, true) != 0;
            if (!titled && FindProgramWindow(x, window, false) == 0) continue;
            // Held until the program shows a window, so a slow start still reads them.
            if (!released) {
                press(false);
                released = true;
            }
            // Keys go to the window under the pointer (there is no window manager).
            XTestFakeMotionEvent(x, -1, window.x + window.width / 2, window.y + window.height / 2,
                                 CurrentTime);
            if (titled) {
                outcome.sawWindow = true;
                if (drive.quit) Tap(x, XK_q, true);
            } else {
                const Window alert = FindProgramWindow(x, window, false);
                if (std::find(alertsSeen.begin(), alertsSeen.end(), alert) == alertsSeen.end())
                    alertsSeen.push_back(alert);
                Tap(x, XK_Return);
            }
        }
        if (!outcome.exited && waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        if (x != nullptr) {
            if (!released) press(false);
            XCloseDisplay(x);
        }
        outcome.errors = ReadAll(errors);
        outcome.alerts = int(alertsSeen.size());
        return outcome;
    }

    // Started without its bundle, which ends start-up at once and logs 829.
    Outcome RunWithoutBundle(const Drive& drive = {}) {
        fs::remove(mProgramDir / "BMCocoa.bundle");
        return Run(drive);
    }

    fs::path PrefsFolder() const { return mHome.Home() / ".config" / "Brindlemark"; }

    TemporaryHome mHome{"startup-process"};
    fs::path mProgramDir;
};

TEST_F(StartupProcessTest, WithoutADisplayItSaysSoAndFails) {
    const Outcome outcome = Run({.display = false, .held = {}, .seconds = 30});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("no display"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(fs::exists(PrefsFolder()));
}

TEST_F(StartupProcessTest, ShowsItsWindowMakesItsFilesAndEndsCleanlyOnQuit) {
    const Outcome outcome = Run({.quit = true});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_TRUE(outcome.sawWindow);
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

TEST_F(StartupProcessTest, ASecondStartRestoresWhatTheFirstSaved) {
    const Outcome first = Run({.quit = true});
    ASSERT_EQ(first.status, 0) << first.errors;
    std::vector<UInt8> record = PreferencesRecord(PrefsFolder() / "Brindlemark Preferences");
    ASSERT_GE(record.size(), 8u);
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(record[1], 14); // the version
    // Values no first start chooses: the year of new calendars, the click sounds and the
    // canvas's backing store (the last byte). Were they not restored at the second start, its
    // save would put the defaults back.
    record[5] = 2031 >> 8;
    record[6] = 2031 & 0xFF;
    record[7] = UInt8(!record[7]);
    record.back() = UInt8(!record.back());
    ASSERT_FALSE(PreferencesRecord(PrefsFolder() / "Brindlemark Preferences", &record).empty());

    const Outcome second = Run({.quit = true});
    ASSERT_TRUE(second.exited) << second.errors;
    EXPECT_EQ(second.status, 0) << second.errors;
    EXPECT_EQ(PreferencesRecord(PrefsFolder() / "Brindlemark Preferences"), record);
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
    fs::remove_all(mProgramDir / "Brindlemark Data");
    std::ofstream(mProgramDir / "Brindlemark Data") << "a file in the folder's place";
    const Outcome outcome = Run();
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("data folder"), std::string::npos) << outcome.errors;
    EXPECT_NE(mHome.ErrorLogText().find("data folder"), std::string::npos);
    // The user's preferences are left alone.
    EXPECT_FALSE(fs::exists(PrefsFolder() / "Brindlemark Preferences"));
}

TEST_F(StartupProcessTest, APreferencesFileThatCannotBeOpenedIsShownAndEndsStartUp) {
    // The alerts of a start that goes through (a machine without a default printer has one).
    const int usual = Run({.quit = true}).alerts;
    // A folder in the file's place: nothing can be made or opened there.
    fs::remove_all(PrefsFolder());
    fs::create_directories(PrefsFolder() / "Brindlemark Preferences");
    const Outcome outcome = Run();
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.alerts, usual + 1);
    EXPECT_NE(outcome.errors.find("Failed to open preferences file"), std::string::npos)
        << outcome.errors;
    EXPECT_TRUE(fs::is_directory(PrefsFolder() / "Brindlemark Preferences"));
}

TEST_F(StartupProcessTest, ADamagedPreferencesFileIsMovedAsideAndTheProgramRuns) {
    fs::create_directories(PrefsFolder());
    std::ofstream(PrefsFolder() / "Brindlemark Preferences") << "";
    std::ofstream(PrefsFolder() / "._Brindlemark Preferences", std::ios::binary)
        << "damaged beyond reading";
    const Outcome outcome = Run({.quit = true});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_TRUE(outcome.sawWindow);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The damaged fork is kept beside under another name.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(PrefsFolder()))
        kept = kept || (entry.path().filename() != "._Brindlemark Preferences" &&
                        ReadAll(entry.path()) == "damaged beyond reading");
    EXPECT_TRUE(kept);
    EXPECT_NE(ReadAll(PrefsFolder() / "._Brindlemark Preferences").find("Brindlemark"),
              std::string::npos);
    EXPECT_NE(outcome.errors.find("damaged"), std::string::npos) << outcome.errors;
}

struct ModifierCase {
    const char* name;
    std::vector<KeySym> held;
    bool logged;
};

void PrintTo(const ModifierCase& c, std::ostream* os) {
    *os << c.name;
}

class ErrorLogSwitchTest : public StartupProcessTest,
                           public ::testing::WithParamInterface<ModifierCase> {};

TEST_P(ErrorLogSwitchTest, OnlyShiftAloneAtLaunchTurnsOnTheErrorLog) {
    const ModifierCase& c = GetParam();
    const Outcome outcome = RunWithoutBundle({.held = c.held});
    if (std::find(c.held.begin(), c.held.end(), XK_Caps_Lock) != c.held.end()) {
        // Caps Lock stays locked after its release: unlock it again.
        Display* x = XOpenDisplay(nullptr);
        ASSERT_NE(x, nullptr);
        Tap(x, XK_Caps_Lock);
        XCloseDisplay(x);
    }
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("829"), std::string::npos) << outcome.errors;
    EXPECT_EQ(mHome.ErrorLogText().find("829") != std::string::npos, c.logged)
        << mHome.ErrorLogText();
}

const ModifierCase kModifierCases[] = {
    {"Shift alone", {XK_Shift_L}, true},
    {"no key", {}, false},
    {"Shift and Control", {XK_Shift_L, XK_Control_L}, false},
    {"Shift and Caps Lock", {XK_Shift_L, XK_Caps_Lock}, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, ErrorLogSwitchTest, ::testing::ValuesIn(kModifierCases),
                         DescribedCaseName());

} // namespace
