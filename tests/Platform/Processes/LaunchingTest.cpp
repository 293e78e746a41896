/*
 * Starts real shell scripts through the launching calls and checks what they were given, what a
 * failure returns and how their end is reported. The fixture writes a script with an awkward name
 * into a fresh temporary folder; the script records its arguments in a file there, and Output
 * waits for that file and reads it. LaunchProgram takes a path and arguments, LaunchApplication a
 * parameter block naming the file by an FSSpec, and LaunchProgramIn adds a working folder and a
 * callback, which needs the GLib main context to be run.
 */
#include "Platform/Processes/Launching.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A temporary folder with a script that writes each of its arguments on a line of its own.
class LaunchingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bm-launch-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // string holds the real folder name only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        // A name a shell would take apart: blanks, quotes and a command substitution.
        mScript = mFolder / "echo args 'quoted' \"$(touch shell-ran)\".sh";
        mOutput = mFolder / "output.txt";
        std::ofstream script(mScript);
        // The script writes to a ".part" file and renames it when done. A rename within one folder
        // is atomic, so once output.txt exists it is complete, which is what Output relies on.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
               << mOutput.string() << ".part\"\nmv \"" << mOutput.string() << ".part\" \""
               << mOutput.string() << "\"\n";
        // The file must be closed before it is launched: this flushes the text, and Linux refuses
        // to execute a file that is open for writing.
        script.close();
        fs::permissions(mScript, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(mFolder); }

    // The script's output, once it has finished writing it.
    std::string Output() {
        // Launching does not wait for the program, so the file is polled for, 500 times 10 ms or
        // about 5 seconds. After that the result is an empty string.
        for (int i = 0; i < 500 && !fs::exists(mOutput); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(mOutput);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The file specification of an existing item.
    static FSSpec SpecOf(const fs::path& path) {
        // Goes from path to FSRef to FSSpec. kFSCatInfoNone asks for no catalog data, as only the
        // specification is wanted.
        FSRef ref;
        FSSpec spec{};
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr),
                  noErr);
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
        return spec;
    }

    // An extended block for the application, as a caller fills it.
    static LaunchParamBlockRec Block(FSSpec* application, AppParameters* parameters = nullptr) {
        // The block keeps the pointers it is given, so the specification and the parameters must
        // outlive it. The preferred size of 99 is a marker: a successful launch sets it to 0, a
        // refused one leaves it at 99.
        LaunchParamBlockRec block{};
        block.launchBlockID = extendedBlock;
        block.launchEPBLength = extendedBlockLen;
        block.launchControlFlags = launchContinue | launchNoFileFlags;
        block.launchAppSpec = application;
        block.launchAppParameters = parameters;
        block.launchPreferredSize = 99;
        return block;
    }

    fs::path mFolder, mScript, mOutput;
};

TEST_F(LaunchingTest, ArgumentsReachTheProgramUntouchedWithoutAShell) {
    ProcessSerialNumber launched{0, 0};
    // Each would change if a shell read it: blanks would split it, quotes would vanish, and the
    // substitution or the semicolon would create shell-ran. The empty last argument must survive
    // too, and gives the blank line at the end of the expected output.
    std::vector<std::string> arguments = {"two words", "it's \"quoted\"", "$(touch shell-ran)",
                                          "; touch shell-ran", ""};
    ASSERT_EQ(LaunchProgram(mScript.string(), arguments, &launched), noErr);
    EXPECT_EQ(launched.highLongOfPSN, 1u);
    EXPECT_NE(launched.lowLongOfPSN, 0u);
    EXPECT_EQ(Output(), "two words\nit's \"quoted\"\n$(touch shell-ran)\n; touch shell-ran\n\n");
    EXPECT_FALSE(fs::exists(mFolder / "shell-ran"));
    // A relative touch acts in the current directory of whichever shell runs it, so the test's own
    // directory is checked as well as the script's folder.
    EXPECT_FALSE(fs::exists("shell-ran"));
}

TEST_F(LaunchingTest, FailuresToStartAreReported) {
    ProcessSerialNumber launched;
    EXPECT_EQ(LaunchProgram("/bin/true", {}, &launched), noErr);
    EXPECT_EQ(LaunchProgram((mFolder / "missing").string(), {}, &launched), fnfErr);
    // Without any execute bit the launch fails even for root, so the result does not depend on who
    // runs the tests.
    fs::permissions(mScript, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(LaunchProgram(mScript.string(), {}, &launched), permErr);
    EXPECT_EQ(LaunchProgram("", {}, &launched), paramErr);
}

TEST_F(LaunchingTest, LaunchingAnApplicationStartsItsFileAndReturnsItsNumber) {
    FSSpec application = SpecOf(mScript);
    LaunchParamBlockRec block = Block(&application);
    ASSERT_EQ(LaunchApplication(&block), noErr);
    EXPECT_EQ(block.launchProcessSN.highLongOfPSN, 1u);
    EXPECT_NE(block.launchProcessSN.lowLongOfPSN, 0u);
    EXPECT_EQ(block.launchPreferredSize, 0u);
    EXPECT_EQ(Output(), "") << "started with no arguments";
    EXPECT_FALSE(fs::exists(mFolder / "shell-ran"));
}

TEST_F(LaunchingTest, LaunchingRefusesWhatItCannotDo) {
    FSSpec application = SpecOf(mScript);
    FSSpec missing = application;
    // The name is a Pascal string: byte 0 holds the length 7 and the letters follow without a
    // terminator. The rest is copied from the real application, so only the name fails to match.
    missing.name[0] = 7;
    std::memcpy(missing.name + 1, "missing", 7);
    AppParameters empty{}, event{};
    // A non-zero message length is what marks an event here; the zeroed parameters in empty are
    // accepted further down.
    event.messageLength = 16;
    struct Row {
        const char* what;
        LaunchParamBlockRec block;
        OSErr result;
    } rows[] = {
        {"not an extended block", Block(&application), paramErr},
        {"no application", Block(nullptr), paramErr},
        {"an event for the application", Block(&application, &event), paramErr},
        {"no such file", Block(&missing), fnfErr},
    };
    // Spoils only this field of an otherwise valid block, so the refusal can come from nothing
    // else.
    rows[0].block.launchBlockID = 0;
    // By reference, because the launch writes to the block and the row must show whether it was
    // touched.
    for (Row& row : rows) {
        EXPECT_EQ(LaunchApplication(&row.block), row.result) << row.what;
        EXPECT_EQ(row.block.launchPreferredSize, 99u) << row.what << ": the block is left alone";
    }
    EXPECT_EQ(LaunchApplication(nullptr), paramErr);

    fs::permissions(mScript, fs::perms::owner_read | fs::perms::owner_write);
    LaunchParamBlockRec block = Block(&application);
    EXPECT_EQ(LaunchApplication(&block), permErr);
    fs::permissions(mScript, fs::perms::owner_all);
    block = Block(&application, &empty);
    EXPECT_EQ(LaunchApplication(&block), noErr) << "parameters without an event";
    EXPECT_EQ(Output(), "");
}

TEST_F(LaunchingTest, OpeningAMissingDocumentFails) {
    EXPECT_EQ(OpenWithDefaultApplication((mFolder / "no such file.txt").string()), fnfErr);
    EXPECT_EQ(OpenWithDefaultApplication(""), fnfErr);
}

// A program started in a folder of its own: it runs there, and its end (an exit status or a
// signal) is told through the main loop, once.
TEST_F(LaunchingTest, AProgramsEndIsToldThroughTheMainLoop) {
    struct Row {
        const char* what;
        const char* body;
        // Holds whether the program exited, its exit status and the signal. Only one of the last
        // two has a meaning: for a signal the status stays 0.
        ProgramEnd end;
    } rows[] = {
        {"success", "exit 0", {true, 0, 0}},
        {"status 3", "exit 3", {true, 3, 0}},
        {"a signal", "kill -TERM $$", {false, 0, SIGTERM}},
    };
    const fs::path work = mFolder / "work folder";
    fs::create_directories(work);
    for (const Row& row : rows) {
        const fs::path program = mFolder / "ends.sh";
        // The temporary stream closes at the end of this statement, so the script is complete and
        // no longer open for writing when it is launched.
        std::ofstream(program) << "#!/bin/sh\npwd > \"" << mOutput.string() << "\"\n"
                               << row.body << "\n";
        fs::permissions(program, fs::perms::owner_all);
        // Removes the previous row's output, which would otherwise pass for this one's.
        fs::remove(mOutput);
        struct Seen {
            int calls = 0;
            ProcessSerialNumber program{};
            ProgramEnd end{};
        } seen;
        // A lambda without captures converts to a plain function pointer, so its results go
        // through refCon. The Seen object must therefore live until the end has been told.
        const ProgramEndProc told = [](const ProcessSerialNumber& psn, const ProgramEnd& end,
                                       void* refCon) {
            auto* into = static_cast<Seen*>(refCon);
            ++into->calls;
            into->program = psn;
            into->end = end;
        };
        ProcessSerialNumber launched{};
        ASSERT_EQ(LaunchProgramIn(program.string(), {}, work.string(), told, &seen, &launched),
                  noErr)
            << row.what;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The callback runs from the main context, so nothing arrives unless it is iterated. The
        // iterations do not block, which lets the deadline of 20 seconds take effect.
        while (seen.calls == 0 && std::chrono::steady_clock::now() < deadline)
            g_main_context_iteration(nullptr, FALSE);
        // Twenty more turns give a wrongly repeated callback the chance to show, so that the count
        // of 1 means something.
        for (int i = 0; i < 20; ++i)
            g_main_context_iteration(nullptr, FALSE);
        EXPECT_EQ(seen.calls, 1) << row.what;
        EXPECT_EQ(seen.program.lowLongOfPSN, launched.lowLongOfPSN) << row.what;
        EXPECT_EQ(seen.end.exited, row.end.exited) << row.what;
        EXPECT_EQ(seen.end.status, row.end.status) << row.what;
        EXPECT_EQ(seen.end.signal, row.end.signal) << row.what;
        EXPECT_EQ(Output(), work.string() + "\n") << row.what;
    }
    // Neither a callback nor a working folder is given, and the missing file is still reported by
    // the call itself.
    ProcessSerialNumber none{};
    EXPECT_EQ(LaunchProgramIn((mFolder / "missing").string(), {}, {}, nullptr, nullptr, &none),
              fnfErr);
}

} // namespace
