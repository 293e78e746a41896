// The built program started as a process with a home of its own: its early ends, the folders
// and files start-up leaves behind, and the caution alert of a machine that cannot print. The
// virtual display's X server presses Return while the program runs, which answers alerts.

#include "ProgramProcess.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace ProgramProcess;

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
    Outcome Run(const Drive& drive = {}) { return mProgram.Run(drive); }

    // Started without its bundle, which ends start-up at once and logs 829.
    Outcome RunWithoutBundle(const Drive& drive = {}) {
        fs::remove(mProgramDir / "BMCocoa.bundle");
        return Run(drive);
    }

    fs::path PrefsFolder() const { return mHome.Home() / ".config" / "Brindlemark"; }

    TemporaryHome mHome{"startup-process"};
    Program mProgram{mHome.Root()};
    const fs::path mProgramDir = mProgram.Dir();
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

TEST_F(StartupProcessTest, FontsThatCannotBeLoadedEndItAfterTheirAlertSavingNothing) {
    ASSERT_EQ(Run({.quit = true}).status, 0);
    std::vector<std::string> before;
    const fs::path files[] = {PrefsFolder() / "Brindlemark Preferences",
                              PrefsFolder() / "._Brindlemark Preferences"};
    for (const fs::path& file : files)
        before.push_back(ReadAll(file));
    ASSERT_FALSE(before[1].empty());

    fs::remove_all(mProgramDir / "Brindlemark Data" / "Fonts");
    const Outcome outcome = Run({.held = {}, .seconds = 40});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.alerts, 1) << "the fonts' alert alone";
    EXPECT_FALSE(outcome.sawWindow);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(ReadAll(files[i]), before[i]) << files[i];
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
    // A folder in the file's place: nothing can be made or opened there.
    fs::remove_all(PrefsFolder());
    fs::create_directories(PrefsFolder() / "Brindlemark Preferences");
    const Outcome outcome = Run();
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.alerts, 1);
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

// Printing to a file is always possible, so a machine without CUPS destinations (the hidden
// ones stand for them) shows no alert; with the file printer hidden too, the caution alert
// shows once and start-up goes on.
struct PrinterCase {
    const char* name;
    const char* hidden;
    int alerts;
};

void PrintTo(const PrinterCase& c, std::ostream* os) {
    *os << c.name;
}

class PrinterAlertTest : public StartupProcessTest,
                         public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PrinterAlertTest, ShowsTheCautionAlertOnlyWhenNothingCanBePrintedTo) {
    const PrinterCase& c = GetParam();
    const Outcome outcome =
        Run({.quit = true, .environment = {{"BRINDLEMARK_HIDE_PRINTERS", c.hidden}}});
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_TRUE(outcome.sawWindow);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.alerts, c.alerts);
    EXPECT_EQ(outcome.errors.find("nor find a printer") != std::string::npos, c.alerts != 0)
        << outcome.errors;
}

const PrinterCase kPrinterCases[] = {
    {"no CUPS destination", "cups", 0},
    {"neither the file printer nor a destination", "file,cups", 1},
};

INSTANTIATE_TEST_SUITE_P(Printers, PrinterAlertTest, ::testing::ValuesIn(kPrinterCases),
                         DescribedCaseName());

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
