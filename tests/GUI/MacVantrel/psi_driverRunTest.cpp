// Runs of the interpreter through the glue, with Ghostscript: results, stops and what a run
// leaves behind.

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_devices.h"
#include "GUI/MacVantrel/psi_driver.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The hook takes no arguments, so its count and its limit have to live outside it.
int gHookCalls = 0;
int gStopAfter = 0;
// With gStopAfter at 3, calls one to three answer 0 and the fourth answers 1, which stops the run.
unsigned char CountingHook() {
    return ++gHookCalls > gStopAfter ? 1 : 0;
}

// Gives each run a folder of its own, with a place for temporary files and a resource folder, so
// that whatever a run leaves behind can be seen.
class PSIRunTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        OpenRecorder(kPostScriptOnlyDevice);
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char name[] = "/tmp/psi-run-test-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        mRoot = name;
        fs::create_directories(mRoot / "tmp");
        fs::create_directories(mRoot / "PostScript");
        std::ofstream(mRoot / "PostScript" / "startup.ps") << "% nothing to set up\n";
        const char* temporary = std::getenv("TMPDIR");
        mHadTemporary = temporary != nullptr;
        // Copied into a string, because the pointer from getenv may not outlast the setenv that
        // follows.
        if (mHadTemporary) mTemporary = temporary;
        ::setenv("TMPDIR", (mRoot / "tmp").c_str(), 1);
        QL_PSI_Init_Screen(((mRoot / "PostScript").string() + "/").c_str());
        PSI_SetDrawMode(false);
        PSI_ResetObservations();
        gHookCalls = 0;
        gStopAfter = 1 << 30;
    }
    // The time limit, draw mode, resource folder and TMPDIR belong to the whole process, so they
    // are put back for later tests.
    void TearDown() override {
        PSKitSetTimeLimit(30000);
        PSI_SetDrawMode(true);
        QL_PSI_Init_Screen(nullptr);
        if (mHadTemporary)
            ::setenv("TMPDIR", mTemporary.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        fs::remove_all(mRoot);
        RecordingDeviceTest::TearDown();
    }

    // Takes the strings by value because the interpreter's entry wants writable characters. Empty
    // text is passed as null, which makes the run read the file at the path.
    SInt32 Resident(std::string text, std::string path, PSIInterruptHook hook = nullptr) {
        return PSI_Process_Resident(text.empty() ? nullptr : text.data(), text.size(), path.data(),
                                    hook, nullptr, 0.f, 0.f);
    }

    // The interpreter stopped, its process reaped, its folder gone, the configuration set up
    // again with the same resource folder.
    void ExpectStoppedAndSetUpAgain() {
        // With no child at all waitpid gives -1 and ECHILD. A child still running would give 0,
        // and one ended but not reaped would give its process number.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
        EXPECT_TRUE(fs::is_empty(mRoot / "tmp"));
        const stPS_CONFIG& config = PSI_GetConfig();
        ASSERT_NE(config.resourceFolder, nullptr);
        EXPECT_EQ(std::string(config.resourceFolder), (mRoot / "PostScript").string() + "/");
        EXPECT_EQ(config.executionStack, nullptr);
        EXPECT_EQ(config.device, ql_driver);
        EXPECT_EQ(InitializePSIEngine(), 0); // starts afresh: it was stopped
        // Stops the engine just started, so that the next run or check again begins without one.
        EXPECT_EQ(ShutdownPSIEngine(PSI_GetConfig()), 0);
    }

    fs::path mRoot;
    bool mHadTemporary = false;
    std::string mTemporary;
    ErrorLogInTemporaryHome mLog;
};

// PostScript measures y upwards from the foot of the page and Rect downwards from the top: y from
// 20 to 70 becomes top H - 70 and bottom H - 20.
constexpr SInt16 H = SInt16(kPSPageHeight);

TEST_F(PSIRunTest, MeasuresTheTextOrWithoutTextTheFileAtThePath) {
    const std::string rectangle = "10 20 moveto 110 20 lineto 110 70 lineto 10 70 lineto fill\n";
    const fs::path file = mRoot / "picture.eps";
    std::ofstream(file) << "30 40 moveto 60 40 lineto 60 50 lineto fill\n";
    const struct {
        const char* name;
        std::string text;
        Rect bounds;
    } cases[] = {
        {"the text", rectangle, {SInt16(H - 70), 10, SInt16(H - 20), 110}},
        {"the text running the file",
         "(" + file.string() + ") run",
         {SInt16(H - 50), 30, SInt16(H - 40), 60}},
        {"no text: the file", "", {SInt16(H - 50), 30, SInt16(H - 40), 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without arming again, the bounds of this case would be joined to those of the one
        // before.
        PSI_ResetObservations();
        EXPECT_EQ(Resident(c.text, file.string()), 0);
        const Rect b = PSI_GetObservedBounds();
        EXPECT_EQ(b.left, c.bounds.left);
        EXPECT_EQ(b.top, c.bounds.top);
        EXPECT_EQ(b.right, c.bounds.right);
        EXPECT_EQ(b.bottom, c.bounds.bottom);
        ExpectStoppedAndSetUpAgain();
    }
}

TEST_F(PSIRunTest, DrawsThroughTheDeviceInDrawMode) {
    PSI_SetDrawMode(true);
    EXPECT_EQ(Resident("0 0 1 setrgbcolor 10 20 moveto 110 20 lineto 110 70 lineto fill",
                       (mRoot / "none.eps").string()),
              0);
    ASSERT_FALSE(RecordingDevice::log.empty());
    EXPECT_EQ(RecordingDevice::log.front().rfind("pathStart", 0), 0u)
        << RecordingDevice::log.front();
    ExpectStoppedAndSetUpAgain();
}

TEST_F(PSIRunTest, EveryEarlyEndFinishesTheInterpreter) {
    // An empty loop never draws, so only the hook between slices or the time limit can end it. The
    // long stroke loop gives the device a chance to ask the hook. A stop by the hook answers 1, an
    // error or the time limit 7.
    const struct {
        const char* name;
        std::string text;
        int stopAfter; // hook calls answered "go on"
        int timeLimit;
        SInt32 result;
    } cases[] = {
        {"an error", "this-is-undefined", 1 << 30, 30000, 7},
        {"the hook between slices", "{ } loop", 3, 30000, 1},
        {"the hook inside the device", "1 1 100000 { 0 0 moveto 1 1 lineto stroke } for", 5, 30000,
         1},
        {"the time limit", "{ } loop", 1 << 30, 300, 7},
        {"a run after them", "0 0 moveto 5 5 lineto stroke", 1 << 30, 30000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gHookCalls = 0;
        gStopAfter = c.stopAfter;
        // Set for each case, or the 300 of the time limit case would carry over to the run after
        // it.
        PSKitSetTimeLimit(c.timeLimit);
        PSI_SetDrawMode(true);
        EXPECT_EQ(Resident(c.text, (mRoot / "none.eps").string(), CountingHook), c.result);
        ExpectStoppedAndSetUpAgain();
    }
}

TEST_F(PSIRunTest, ASystemRunStartsWithTheResourceFoldersStartupFile) {
    std::ofstream(mRoot / "PostScript" / "startup.ps") << "/Box { 0 0 moveto 9 0 lineto "
                                                          "9 9 lineto fill } def\n";
    const fs::path file = mRoot / "uses-startup.ps";
    std::ofstream(file) << "Box\n";
    std::string path = file.string();
    // With no startup file named, the one in the resource folder runs first. Box is defined only
    // there, so a right edge of 9 proves that it ran.
    EXPECT_EQ(PSI_Process(nullptr, path.data()), 0);
    EXPECT_EQ(PSI_GetObservedBounds().right, 9);
    char missing[] = "/no/such/file.ps";
    // A file that cannot be found has an answer of its own, 2, distinct from the 7 of a PostScript
    // error.
    EXPECT_EQ(PSI_Process(path.data(), missing), 2);
    ExpectStoppedAndSetUpAgain();
}

} // namespace
