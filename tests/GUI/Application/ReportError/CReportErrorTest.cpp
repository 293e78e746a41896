/*
 * These tests drive the class-wide error log through its static calls and check both the values
 * returned and the bytes that reach the log file. The fixture gives each test its own home folder
 * and points HOME at it, so the log is made under that folder's Documents. Because the log's state
 * is static and outlives a test, it is reset before and after each one. A test that starts logging
 * finds two lines already there, the opening line and an empty one, so its own reports begin at
 * index 2.
 */
#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Files/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Puts the log's class-wide state back to how the program starts.
class CReportErrorTestAccess {
public:
    // The disable count starts at 1, not 0, which is why the first DisableErrorReporting in a test
    // returns 2. The path pointer is cleared with the name buffer, so GetErrorFilePath returns
    // null until a path is recorded.
    static void Reset() {
        CReportError::m_bErrorReportingEnabled = 0;
        CReportError::m_nErrorReportingDisableCount = 1;
        CReportError::m_strErrorFileName[0] = '\0';
        CReportError::m_ptszErrorFilename = nullptr;
        CReportError::m_bErrorFilenameInitialized = 0;
    }
};

namespace {

class CReportErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        CReportErrorTestAccess::Reset();
        // Process id and test name together keep parallel runs apart; the removal below clears a
        // folder left by an earlier process with the same id.
        mHome = fs::temp_directory_path() /
                ("bm-log-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mHome);
        fs::create_directories(mHome);
        UseHome(mHome);
    }
    void TearDown() override {
        CReportErrorTestAccess::Reset();
        fs::remove_all(mHome);
    }

    static void UseHome(const fs::path& home) {
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }

    // Built from mHome rather than from HOME, so it still names the first log after a test has
    // pointed HOME elsewhere.
    fs::path LogPath() const { return mHome / "Documents" / "BMErrorLog.txt"; }

    // Returns the lines without their CR LF, keeping empty ones: "ab\r\n\r\n" gives "ab" and "". A
    // missing file gives no lines.
    std::vector<std::string> LogLines() const {
        std::ifstream in(LogPath(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        std::vector<std::string> lines;
        std::string text = all.str();
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
            // EXPECT_NE does not stop the loop, and npos + 2 wraps round to 1, so without this
            // break an unterminated last line would be searched for ever.
            if (end == std::string::npos) break;
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    fs::path mHome;
};

TEST_F(CReportErrorTest, OffWritesNothing) {
    CReportError::ReportError("a.cpp", 1);
    CReportError::ReportError("a.cpp", 2, UInt32(5));
    CReportError::ReportError("message", "a.cpp", 3);
    CReportError::ReportError("text");
    EXPECT_EQ(CReportError::ErrorReportingIsOn(), 0);
    EXPECT_EQ(CReportError::GetErrorFilePath(), nullptr);
    EXPECT_FALSE(fs::exists(LogPath()));
    // While logging is off the result is 0, not the 5 characters that "12345" would take.
    EXPECT_EQ(CReportError::TraceError("%d", 12345), 0);
}

TEST_F(CReportErrorTest, TurningOnStartsAFreshFile) {
    fs::create_directories(mHome / "Documents");
    std::ofstream(LogPath()) << "old contents\r\n";
    CReportError::InitErrorReporting();
    EXPECT_NE(CReportError::ErrorReportingIsOn(), 0);
    ASSERT_NE(CReportError::GetErrorFilePath(), nullptr);
    EXPECT_EQ(fs::path(CReportError::GetErrorFilePath()), LogPath());
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Error log file opened:   ", 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), std::string("Error log file opened:   ").size());
    EXPECT_EQ(lines[1], "");

    CReportError::ReportError("a.cpp", 1);
    CReportError::InitErrorReporting(); // a second call changes nothing
    // Two opening lines and one report make 3; a second start that emptied the file again would
    // leave 2.
    EXPECT_EQ(LogLines().size(), 3u);
}

TEST_F(CReportErrorTest, FailureLinesCarrySourceLineAndMessage) {
    CReportError::InitErrorReporting();
    CReportError::ReportError("GUI/Sites/SSite.cpp", 120);
    CReportError::ReportError("GUI/Sites/SSite.cpp", 121, UInt32(0));
    // UInt32(-34) wraps to 4294967262, yet the log must show it as the signed -34.
    CReportError::ReportError("GUI/Sites/SSite.cpp", 122, UInt32(-34));
    CReportError::ReportError("Disk full", "GUI/Sites/SSite.cpp", 123);
    CReportError::ReportError(nullptr, 124);
    CReportError::ReportError(static_cast<const char*>(nullptr));
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 7u);
    const char* expected[] = {
        ": GUI/Sites/SSite.cpp, Line 120: Unknown error",
        ": GUI/Sites/SSite.cpp, Line 121: Error number = 0",
        ": GUI/Sites/SSite.cpp, Line 122: Error number = -34",
        ": GUI/Sites/SSite.cpp, Line 123: Disk full",
        ": GUI/Application/ReportError, Line 124: Unknown error",
    };
    for (int i = 0; i < 5; ++i) {
        const std::string& line = lines[2 + i];
        EXPECT_NE(line.find(expected[i]), std::string::npos) << line;
        // The check above has already found a space in the line, so this one fails only when the
        // line begins with it.
        EXPECT_NE(line.find(' '), 0u) << "the line starts with the date";
    }
}

TEST_F(CReportErrorTest, LocatingFillsTheFileSpecificationAskedFor) {
    struct Row {
        bool truncate;
        const char* before;
        std::size_t sizeAfter;
    } rows[] = {{false, nullptr, 0}, {false, "kept\r\n", 6}, {true, "emptied\r\n", 0}};
    for (const Row& row : rows) {
        // Each row starts without a Documents folder, so the first row also shows that locating
        // the log creates both folder and file.
        fs::remove_all(mHome / "Documents");
        if (row.before != nullptr) {
            fs::create_directories(mHome / "Documents");
            std::ofstream(LogPath(), std::ios::binary) << row.before;
        }
        FSSpec spec{};
        ASSERT_TRUE(CReportError::OpenErrorLogFile(row.truncate, &spec));
        // The name is a Pascal string: the first byte holds the length, 14 here, and the
        // characters follow without a terminator.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]),
                  "BMErrorLog.txt");
        FSRef ref;
        ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
        UInt8 path[2048];
        ASSERT_EQ(FSRefMakePath(&ref, path, sizeof path), noErr);
        EXPECT_EQ(fs::path(reinterpret_cast<const char*>(path)), LogPath());
        EXPECT_EQ(fs::file_size(LogPath()), row.sizeAfter);
        EXPECT_STREQ(CReportError::GetErrorFilePath(), LogPath().c_str());
    }
}

TEST_F(CReportErrorTest, NestingCountDoesNotSwitchLogging) {
    EXPECT_EQ(CReportError::DisableErrorReporting(), 2);
    EXPECT_EQ(CReportError::DisableErrorReporting(), 3);
    CReportError::InitErrorReporting();
    CReportError::ReportError("a.cpp", 1);
    // The count stands at 3 here, yet the report is still written: 2 + 1 lines.
    EXPECT_EQ(LogLines().size(), 3u);
    EXPECT_EQ(CReportError::EnableErrorReporting(), 2);
    EXPECT_EQ(CReportError::EnableErrorReporting(), 1);
    EXPECT_EQ(CReportError::EnableErrorReporting(), 0);
    // The count stops at 0 instead of going negative.
    EXPECT_EQ(CReportError::EnableErrorReporting(), 0);
    CReportError::TerminateErrorReporting();
    // From 0 this would return 1; the 2 shows that terminating put the count back to 1.
    EXPECT_EQ(CReportError::DisableErrorReporting(), 2);
    EXPECT_EQ(CReportError::ErrorReportingIsOn(), 0);
}

TEST_F(CReportErrorTest, RecordedPathOnlyChangesWithAPath) {
    EXPECT_EQ(CReportError::SetErrorFilePath(nullptr), nullptr);
    EXPECT_EQ(CReportError::GetErrorFilePath(), nullptr);
    const char* path = "/tmp/somewhere.txt";
    EXPECT_EQ(CReportError::SetErrorFilePath(path), path);
    // A null argument is handed back as the result but leaves the recorded path alone, as the next
    // check shows.
    EXPECT_EQ(CReportError::SetErrorFilePath(nullptr), nullptr);
    EXPECT_STREQ(CReportError::GetErrorFilePath(), path);
}

TEST_F(CReportErrorTest, DeletedLogIsMadeAgainWithoutOpeningLine) {
    CReportError::InitErrorReporting();
    fs::remove(LogPath());
    CReportError::ReportError("a.cpp", 9);
    std::vector<std::string> lines = LogLines();
    // A single line means the report recreated the file itself, without the two opening lines.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("a.cpp, Line 9"), std::string::npos);
}

TEST_F(CReportErrorTest, LogThatCannotBeLocatedNeverReachesCaller) {
    CReportError::InitErrorReporting();
    // The Documents folder of the new home is a plain file, so the log cannot be located there;
    // the report of that failure must not locate again without end, and both lines go to the
    // last recorded path.
    fs::path other = mHome / "other";
    fs::create_directories(other);
    std::ofstream(other / "Documents") << "not a folder";
    UseHome(other);
    EXPECT_NO_THROW(CReportError::ReportError("b.cpp", 7));
    UseHome(mHome);
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    // The failure to locate the log is written first, from inside the caller's report, so it comes
    // before the b.cpp line.
    EXPECT_NE(lines[2].find("GUI/Application/ReportError, Line 362"), std::string::npos)
        << lines[2];
    EXPECT_NE(lines[3].find("b.cpp, Line 7"), std::string::npos) << lines[3];
}

TEST_F(CReportErrorTest, NoLogAnywhereDropsLines) {
    // With Documents a plain file from the start, no path is ever recorded, so there is no earlier
    // log to fall back on.
    std::ofstream(mHome / "Documents") << "not a folder";
    EXPECT_NO_THROW(CReportError::InitErrorReporting());
    EXPECT_NE(CReportError::ErrorReportingIsOn(), 0)
        << "logging is on even when the file is missing";
    EXPECT_NO_THROW(CReportError::ReportError("c.cpp", 1));
    EXPECT_EQ(CReportError::GetErrorFilePath(), nullptr);
}

TEST_F(CReportErrorTest, TraceFormatsButWritesNothing) {
    CReportError::InitErrorReporting();
    // The result is the formatted length: "ab-42" has 5 characters. The 600 characters below are
    // cut to 511.
    EXPECT_EQ(CReportError::TraceError("%s-%d", "ab", 42), 5);
    std::string longText(600, 'x');
    EXPECT_EQ(CReportError::TraceError("%s", longText.c_str()), 511);
    EXPECT_EQ(LogLines().size(), 2u);
}

} // namespace
