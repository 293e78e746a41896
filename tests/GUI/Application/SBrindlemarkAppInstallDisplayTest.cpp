// The first-launch installation through the built dialog bundle: discs are folders of the
// test's own, named to the volume table; the install, progress and quit dialogs are answered
// at their widgets while their modal runs turn. A fifo on a disc holds the copying at a known
// point, so that the progress dialog can be cancelled while the copying runs.

#include "GUI/Application/SBrindlemarkApp.h"

#include "GUI/Application/ClassRegistration/SRegisterPPClasses.h"
#include "GUI/Application/ErrorReporter/SErrorReporter.h"
#include "GUI/Application/ProgramFileSupport.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Panes/BundleHelpers/BundleDialogs.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Files/VolumeTable.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace bundle_dialogs;
namespace fs = std::filesystem;

constexpr const char* kInstallTitle = "Install Brindlemark CD Files";
constexpr const char* kErrorTitle = "Brindlemark Error";
constexpr const char* kProgressTitle = "Installing Brindlemark CD Files";
constexpr const char* kQuitTitle = "Quit Brindlemark?";
const char* const kDiscNames[3] = {"Brindlemark Vizovi 3", "Brindlemark Content 1",
                                   "Brindlemark Content 2"};

class InstallApp : public SBrindlemarkApp {
public:
    using SBrindlemarkApp::Initialize;
    using SBrindlemarkApp::MakeMenuBar;
    using SBrindlemarkApp::SBrindlemarkApp;
};

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Keeps the failures Initialize reports, in place of the alert.
class RecordingReporter : public SErrorReporter {
public:
    RecordingReporter() : SErrorReporter(1060, 64) {}
    void ReportError(long code) override { mCodes.push_back(code); }
    std::vector<long> mCodes;
};

// Answers the bundle's dialogs as they come, from a timer that fires inside their runs.
class Script {
public:
    std::deque<bool> installOK;   // per install dialog shown: OK (true) or Cancel
    std::deque<bool> quitAnswers; // per quit question: Yes (true) or No
    int cancelFifoRuns = 0;       // the first copies held at the fifo are cancelled
    std::string fifo;             // the fifo on a disc, fed whenever the copying waits at it

    std::vector<std::string> prompts; // the install dialogs' texts, as shown
    int quitsAsked = 0;
    int fifoRuns = 0;
    int unexpected = 0;

    Script() { mSource = g_timeout_add(30, Tick, this); }
    ~Script() { g_source_remove(mSource); }

private:
    static gboolean Tick(gpointer data) {
        static_cast<Script*>(data)->Step();
        return G_SOURCE_CONTINUE;
    }
    void Step() {
        if (GtkWidget* ok = WidgetOf(kInstallTitle, "buttonOK")) {
            if (!gtk_widget_get_sensitive(ok)) return; // waiting for the disc
            prompts.push_back(
                gtk_label_get_text(GTK_LABEL(WidgetOf(kInstallTitle, "textFieldInsert"))));
            Answer(installOK, ok, WidgetOf(kInstallTitle, "buttonCancel"));
        } else if (GtkWidget* again = WidgetOf(kErrorTitle, "buttonCancel")) {
            ++unexpected; // the disc was not found: give up
            gtk_button_clicked(GTK_BUTTON(again));
        } else if (GtkWidget* yes = WidgetOf(kQuitTitle, "yesButton")) {
            ++quitsAsked;
            Answer(quitAnswers, yes, WidgetOf(kQuitTitle, "noButton"));
        } else if (ShownWindow(kProgressTitle) != nullptr) {
            if (!fifo.empty()) FeedFifo();
            // A progress dialog that nothing ends would hold the test: it is ended, as a miss.
            if (++mProgressTicks > kProgressTicksAllowed) {
                ++unexpected;
                mProgressTicks = 0;
                Export<int (*)()>("ProgressDialog_endModal")();
            }
            return;
        }
        mProgressTicks = 0;
    }
    static constexpr int kProgressTicksAllowed = 150; // about 5 seconds
    void Answer(std::deque<bool>& answers, GtkWidget* yes, GtkWidget* no) {
        if (answers.empty()) ++unexpected;
        const bool answer = answers.empty() ? false : answers.front();
        if (!answers.empty()) answers.pop_front();
        gtk_button_clicked(GTK_BUTTON(answer ? yes : no));
    }
    // Once the copying waits at the fifo: cancel when asked, then let the copying go on.
    void FeedFifo() {
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return; // not there yet
        ++fifoRuns;
        if (fifoRuns <= cancelFifoRuns)
            gtk_button_clicked(GTK_BUTTON(WidgetOf(kProgressTitle, "cancelButton")));
        const char text[] = "fifo";
        EXPECT_EQ(write(fd, text, 4), 4);
        close(fd);
    }
    guint mSource;
    int mProgressTicks = 0;
};

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        EventsReset();
        MenusHeadless::Reset();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        mPrefs = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mPrefs, -1);
        mHome = std::make_unique<TemporaryHome>("bm-install");
        SRegisterPPClasses();
        mAppFile = MakeProgramFile(mHome->Home());
        ASSERT_NE(mAppFile, nullptr);
        mApp = std::make_unique<InstallApp>(*mAppFile, *mAppFile, mPrefs);
        SBrindlemarkApp::mCocoaBundleRef = DialogBundle();
        CReportError::InitErrorReporting();
        // The graphics folder beside the program, with the marker naming the last file of the
        // third disc.
        Write(Destination() / "Lastfile.txt", "/0folder/f44\n");
    }
    void TearDown() override {
        VolumeTable::Get().UseMountList(nullptr);
        mApp.reset();
        SBrindlemarkApp::mCocoaBundleRef = nullptr;
        SBrindlemarkApp::SetQuit(false);
        SBrindlemarkApp::SetContinueCopyFiles(true);
        SBrindlemarkApp::m_bCocoaUsed = false;
        if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar()) delete bar;
        Pump();
        CReportError::TerminateErrorReporting();
        mHome.reset();
        CloseResFile(mPrefs);
        CloseResFile(mResources);
        MenusHeadless::Reset();
        EventsReset();
    }

    fs::path Destination() const { return mHome->Home() / "Graphics"; }
    fs::path DiscFolder(int disc) const { return mHome->Root() / "media" / kDiscNames[disc - 1]; }
    fs::path Graphics(int disc) const { return DiscFolder(disc) / "Graphics"; }
    // The discs named to the volume table (numbers 1 to 3).
    void Mount(std::initializer_list<int> discs) {
        mMounts.clear();
        for (int disc : discs) {
            fs::create_directories(Graphics(disc));
            mMounts.push_back({DiscFolder(disc).string(), true});
        }
        VolumeTable::Get().UseMountList(&mMounts);
    }
    // Each disc's first item sorts before those of the discs before it, so that the copying's
    // permission pass over the graphics folder ends at the disc's own first item.
    void MakeDiscs() {
        Write(Graphics(1) / "2one.txt", "one");
        Write(Graphics(1) / "2sub" / "a.txt", "alpha");
        Write(Graphics(1) / "2sub" / "deep" / "b.txt", "beta beta");
        Write(Graphics(1) / ".hidden", "hidden");
        Write(Graphics(2) / "1two.txt", "two");
        Write(Graphics(2) / "1dir" / "c.txt", "gamma");
        for (int i = 1; i <= 44; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "f%02d", i);
            Write(Graphics(3) / "0folder" / name, std::string(size_t(i), 'x'));
        }
    }
    // Every item of the disc is in the graphics folder, the same, with the permissions of a
    // user's own data.
    void ExpectCopied(int disc) {
        for (const auto& entry : fs::recursive_directory_iterator(Graphics(disc))) {
            const fs::path relative = fs::relative(entry.path(), Graphics(disc));
            const fs::path copy = Destination() / relative;
            struct stat facts {};
            ASSERT_EQ(stat(copy.c_str(), &facts), 0) << relative;
            if (entry.is_directory()) {
                EXPECT_TRUE(S_ISDIR(facts.st_mode)) << relative;
                EXPECT_EQ(facts.st_mode & 07777, 0755u) << relative;
            } else if (entry.is_regular_file()) {
                EXPECT_EQ(Read(copy), Read(entry.path())) << relative;
                EXPECT_EQ(facts.st_mode & 07777, 0644u) << relative;
            }
        }
    }
    std::string Log() const {
        std::ifstream in(mHome->Home() / "Documents" / "BMErrorLog.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool Logged(int number) const {
        return Log().find("SBrindlemarkAppInstall.cpp, Line " + std::to_string(number) + ":") !=
               std::string::npos;
    }

    SInt16 mResources = -1;
    SInt16 mPrefs = -1;
    std::unique_ptr<TemporaryHome> mHome;
    std::unique_ptr<MFileSpec> mAppFile;
    std::unique_ptr<InstallApp> mApp;
    std::vector<VolumeTable::MountEntry> mMounts;
};

TEST_F(InstallTest, AnInstalledProgramShowsNothing) {
    Write(Destination() / "0folder" / "f44", "last");
    Mount({1, 2, 3});
    Script script;
    mApp->CheckInstallation();
    EXPECT_FALSE(SBrindlemarkApp::m_bCocoaUsed) << "no dialog ran";
    EXPECT_TRUE(script.prompts.empty());
    EXPECT_EQ(Log().find("Line"), std::string::npos) << Log();
}

TEST_F(InstallTest, WithoutTheMarkerNothingIsInstalledAndTheLogSaysSo) {
    fs::remove(Destination() / "Lastfile.txt");
    Mount({1, 2, 3});
    MakeDiscs();
    Script script;
    mApp->CheckInstallation();
    EXPECT_FALSE(SBrindlemarkApp::m_bCocoaUsed) << "no dialog ran";
    EXPECT_TRUE(Logged(SBrindlemarkApp::kNoMarkerError)) << Log();
    EXPECT_FALSE(fs::exists(Destination() / "2one.txt"));
}

// Disc 1 is in the drive already, so only discs 2 and 3 are asked for; each disc's tree lands
// in the graphics folder, every item reported to the update callback, and the progress dialog
// shows the text of every 20th.
TEST_F(InstallTest, AFullRunCopiesEveryDiscAskingOnlyForTheDiscsNotIn) {
    Mount({1, 2, 3});
    MakeDiscs();
    Script script;
    script.installOK = {true, true};
    mApp->CheckInstallation();
    EXPECT_EQ(script.prompts,
              (std::vector<std::string>{"Please insert CD #2.", "Please insert CD #3."}));
    EXPECT_EQ(script.unexpected, 0);
    for (int disc = 1; disc <= 3; ++disc)
        ExpectCopied(disc);
    EXPECT_FALSE(SBrindlemarkApp::GetQuit());
    EXPECT_TRUE(SBrindlemarkApp::m_bCocoaUsed);
    // Disc 3: a question at the start of each pass, the folder, and its 44 files.
    EXPECT_EQ(SBrindlemarkApp::GetRange(), 3 + 1 + 44);
    GtkWidget* shown = WidgetOf(kProgressTitle, "textFieldUpdate", true);
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(shown)), "0folder/f39") << "the 40th report";
    EXPECT_DOUBLE_EQ(gtk_progress_bar_get_fraction(
                         GTK_PROGRESS_BAR(WidgetOf(kProgressTitle, "progressIndicator", true))),
                     40.0 / 31082);
    EXPECT_EQ(Log().find("Line"), std::string::npos) << Log();
    // Installed now: a second check shows nothing.
    SBrindlemarkApp::m_bCocoaUsed = false;
    mApp->CheckInstallation();
    EXPECT_FALSE(SBrindlemarkApp::m_bCocoaUsed);
}

TEST_F(InstallTest, ACancelledCopyThatGoesOnCopiesTheSameDiscAgain) {
    Mount({1, 2, 3});
    MakeDiscs();
    const fs::path fifo = Graphics(1) / "2fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    Script script;
    script.fifo = fifo.string();
    script.cancelFifoRuns = 1;
    script.quitAnswers = {false};
    script.installOK = {true, true};
    mApp->CheckInstallation();
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_EQ(script.quitsAsked, 1);
    EXPECT_EQ(script.fifoRuns, 2) << "disc 1 is copied again from the start";
    EXPECT_EQ(script.prompts,
              (std::vector<std::string>{"Please insert CD #2.", "Please insert CD #3."}));
    EXPECT_EQ(Read(Destination() / "2fifo"), "fifo");
    EXPECT_TRUE(fs::exists(Destination() / "0folder" / "f44"));
    EXPECT_FALSE(SBrindlemarkApp::GetQuit());
}

// Cancelling the request for disc 2 and choosing to quit ends the installation with the quit
// flag, and initialising then ends the run with 9999.
TEST_F(InstallTest, QuittingAtTheSecondDiscEndsInitialising) {
    Mount({1});
    MakeDiscs();
    Script script;
    script.installOK = {false};
    script.quitAnswers = {true};
    RecordingReporter reporter;
    try {
        mApp->Initialize();
        ADD_FAILURE() << "Initialize went on";
    } catch (long code) {
        EXPECT_EQ(code, SBrindlemarkApp::kQuitDuringInstallError);
    }
    EXPECT_EQ(reporter.mCodes, std::vector<long>{SBrindlemarkApp::kQuitDuringInstallError});
    EXPECT_EQ(script.prompts, std::vector<std::string>{"Please insert CD #2."});
    EXPECT_EQ(script.quitsAsked, 1);
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_TRUE(SBrindlemarkApp::GetQuit());
    ExpectCopied(1);
    EXPECT_FALSE(fs::exists(Destination() / "1two.txt"));
}

// A copy that fails ends its progress dialog from the error callback, and the installation
// asks whether to quit, as after a cancel.
TEST_F(InstallTest, AFailedCopyEndsTheProgressDialogAndAsksWhetherToQuit) {
    Mount({1, 2, 3});
    MakeDiscs();
    // A file where the disc's folder goes: its inner folder cannot be made.
    Write(Destination() / "2sub", "in the way");
    Script script;
    script.quitAnswers = {true};
    mApp->CheckInstallation();
    EXPECT_EQ(script.quitsAsked, 1);
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_TRUE(SBrindlemarkApp::GetQuit());
    EXPECT_TRUE(Logged(-304)) << Log();
    EXPECT_TRUE(Logged(-493)) << Log();
    EXPECT_LT(Log().find("Line -304"), Log().find("Line -493"));
}

// Empty discs: each copy ends before its dialog runs, and the dialog still ends.
TEST_F(InstallTest, EmptyDiscsEndTheirProgressDialogs) {
    Mount({1, 2, 3});
    Script script;
    script.installOK = {true, true};
    mApp->CheckInstallation();
    EXPECT_EQ(script.prompts.size(), 2u);
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_FALSE(SBrindlemarkApp::GetQuit());
    EXPECT_EQ(Log().find("Line"), std::string::npos) << Log();
}

} // namespace
