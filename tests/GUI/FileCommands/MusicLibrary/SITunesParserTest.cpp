/*
 * Checks how the parser decides whether a music library is present, and how it verifies single
 * nodes of an XML tree. Each fixture test gets a temporary home folder with error reporting on,
 * puts a library file (or nothing, or a folder) at the expected path, calls the parser's static
 * functions, then looks in the error log. The log matters as much as the answer, because some
 * rejections must be logged and others must stay silent. Two tables drive the parameterised tests,
 * one of whole files and one of node checks on a small parsed tree.
 */
#include "GUI/FileCommands/MusicLibrary/SITunesParser.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Searched for as plain text in the error log, so only entries that mention this source name count
// as the parser's own.
const char* const kLogName = "SITunesParser.cpp";

// A complete library with its document type line. That line is needed: the table below expects a
// well-formed plist without one to be refused.
const std::string kLibrary = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                             "<plist version=\"1.0\">\n<dict>\n"
                             "\t<key>Major Version</key><integer>1</integer>\n"
                             "\t<key>Tracks</key>\n\t<dict>\n"
                             "\t\t<key>101</key>\n\t\t<dict>\n"
                             "\t\t\t<key>Track ID</key><integer>101</integer>\n"
                             "\t\t\t<key>Name</key><string>Mrs. Robinson</string>\n"
                             "\t\t\t<key>Artist</key><string>Simon &amp; Garfunkel</string>\n"
                             "\t\t\t<key>Total Time</key><integer>244000</integer>\n"
                             "\t\t</dict>\n\t</dict>\n"
                             "\t<key>Playlists</key>\n\t<array/>\n"
                             "</dict>\n</plist>\n";

fs::path LibraryFile(const fs::path& home) {
    return home / "Music" / "iTunes" / "iTunes Music Library.xml";
}

void WriteLibrary(const fs::path& home, const std::string& bytes) {
    fs::create_directories(LibraryFile(home).parent_path());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the parser opens it.
    std::ofstream(LibraryFile(home), std::ios::binary) << bytes;
}

// A home folder of its own with the error log on.
class MusicLibraryTest : public testing::Test {
protected:
    // The member is built before this body runs and destroyed after the destructor's body, so the
    // home folder exists for as long as error reporting is on.
    MusicLibraryTest() : mHome("SITunesParserTest") { CReportError::InitErrorReporting(); }
    ~MusicLibraryTest() override { CReportError::TerminateErrorReporting(); }

    bool Logged() const { return mHome.ErrorLogText().find(kLogName) != std::string::npos; }

    TemporaryHome mHome;
};

struct LibraryCase {
    const char* name;
    // An empty string is not the same as none: it writes a file of zero bytes.
    std::optional<std::string> bytes; // none: no file
    bool exists;
    bool logged;
};

class LibraryFileCheck : public MusicLibraryTest,
                         public testing::WithParamInterface<LibraryCase> {};

TEST_P(LibraryFileCheck, AnswersAndLogsAsTheFileDeserves) {
    // Tests whether a value is present, not whether it is empty, so the "empty file" case still
    // creates its file.
    if (GetParam().bytes) WriteLibrary(mHome.Home(), *GetParam().bytes);
    EXPECT_EQ(SITunesParser::ITunesXMLExists(), GetParam().exists);
    EXPECT_EQ(Logged(), GetParam().logged) << mHome.ErrorLogText();
}

// Cutting 12 characters removes the closing plist line (9 with its newline) and the last 3 of the
// line before, so the malformed text breaks off at "</dic". Files refused while being parsed leave
// no log entry, while the one that parses but lacks a document type does.
INSTANTIATE_TEST_SUITE_P(
    Files, LibraryFileCheck,
    testing::Values(LibraryCase{"library file", kLibrary, true, false},
                    LibraryCase{"comments and instructions do not count",
                                "<!DOCTYPE plist><!-- exported --><?app x?><plist/>", true, false},
                    LibraryCase{"no file", std::nullopt, false, false},
                    LibraryCase{"empty file", "", false, false},
                    LibraryCase{"malformed", kLibrary.substr(0, kLibrary.size() - 12), false,
                                false},
                    LibraryCase{"not XML at all", "PK\x03\x04 zipped", false, false},
                    LibraryCase{"external entity",
                                "<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                "<plist><string>&x;</string></plist>",
                                false, false},
                    // The document node's check fails with its own line in the log.
                    LibraryCase{"no document type", "<?xml version=\"1.0\"?><plist><dict/></plist>",
                                false, true}),
    DescribedCaseName());

TEST_F(MusicLibraryTest, TheURLNamesTheFileInTheHomeFolder) {
    CFURLRef url = nullptr;
    ASSERT_TRUE(SITunesParser::GetXMLURL(url));
    EXPECT_EQ(CFURLToPath(url), LibraryFile(mHome.Home()).string());
    // The caller owns the URL it was handed and has to release it.
    CFRelease(url);
}

// The library is found wherever the home folder is, blanks and letters outside ASCII included.
TEST_F(MusicLibraryTest, AHomeWithBlanksAndAccentsIsSearched) {
    fs::path home = mHome.Root() / "J\xC3\xBCrgen M\xC3\xBCller";
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    WriteLibrary(home, kLibrary);
    EXPECT_TRUE(SITunesParser::ITunesXMLExists());
    EXPECT_FALSE(Logged());
}

TEST_F(MusicLibraryTest, ALibraryLargerThanTheParserReadsIsAbsentAndLogged) {
    WriteLibrary(mHome.Home(), kLibrary);
    // Growing the file pads it with zero bytes to one byte past the limit. The log check tells
    // this refusal from a malformed file, which is refused silently. Widening before adding 1
    // keeps the sum from overflowing a narrower type.
    fs::resize_file(LibraryFile(mHome.Home()), std::uintmax_t(kCFXMLTreeMaximumDataLength) + 1);
    EXPECT_FALSE(SITunesParser::ITunesXMLExists());
    EXPECT_TRUE(Logged());
}

TEST_F(MusicLibraryTest, AFolderInThePlaceOfTheFileIsAbsent) {
    // Creates a folder at the full path of the XML file itself, not just its parents.
    fs::create_directories(LibraryFile(mHome.Home()));
    EXPECT_FALSE(SITunesParser::ITunesXMLExists());
}

TEST_F(MusicLibraryTest, TheCheckLeavesTheStoredAnswerToItsCaller) {
    WriteLibrary(mHome.Home(), kLibrary);
    // Set to the opposite of the expected answer, so that a check which stored its result here
    // would be noticed.
    SITunesParser::g_bITunesExists = 0;
    EXPECT_TRUE(SITunesParser::ITunesXMLExists());
    EXPECT_EQ(SITunesParser::g_bITunesExists, 0);
}

TEST(MusicLibraryWithoutHome, IsAbsent) {
    TemporaryHome home("SITunesParserTest");
    // Has to follow the construction of the temporary home, so that HOME is unset when the parser
    // looks for it.
    unsetenv("HOME");
    CFURLRef url = nullptr;
    EXPECT_FALSE(SITunesParser::GetXMLURL(url));
    EXPECT_EQ(url, nullptr);
    EXPECT_FALSE(SITunesParser::ITunesXMLExists());
}

// The node checks, on the tree of <plist><dict/><dict/></plist>.
struct NodeCase {
    const char* name;
    int depth; // 0 the document node, 1 the plist element, -1 no node
    // -1 here or in the child count accepts any value, as the "any type any count" case shows.
    int nodeType;
    int childCount;
    const char* nodeString; // null: not compared
    // Governs only a differing name: "wrong child count" passes false and is still logged, whereas
    // "dict" against "plist" is logged with true and silent with false.
    bool reportMismatch;
    bool passes;
    bool logged;
};

class NodeCheck : public MusicLibraryTest, public testing::WithParamInterface<NodeCase> {};

TEST_P(NodeCheck, PassesOrLogsTheFailedCheck) {
    CFXMLTreeRef tree = CFXMLTreeCreateFromBytes("<plist><dict/><dict/></plist>",
                                                 kCFXMLParserAllOptions, kCFXMLNodeCurrentVersion);
    ASSERT_NE(tree, nullptr);
    const NodeCase& c = GetParam();
    // The child is borrowed from the tree, so it is not released separately and is valid only
    // until the tree goes.
    CFTreeRef node = c.depth < 0 ? nullptr : c.depth == 0 ? tree : CFTreeGetChildAtIndex(tree, 0);
    CFStringRef text = c.nodeString != nullptr ? CFStringCreateFromUTF8(c.nodeString) : nullptr;
    EXPECT_EQ(
        SITunesParser::VerifyXMLTreeRef(node, c.nodeType, c.childCount, text, c.reportMismatch),
        c.passes);
    EXPECT_EQ(Logged(), c.logged) << mHome.ErrorLogText();
    CFRelease(text);
    CFRelease(tree);
}

// The document node has type 1 and one child, the plist element type 2 and two children, and each
// failing case departs from that in one respect. Asking for type 6 on the element, for example,
// fails on type alone. Names must match whole and in case, so "plis" and "PLIST" both fail. A
// missing node fails without a log entry even when reporting is requested.
INSTANTIATE_TEST_SUITE_P(
    Checks, NodeCheck,
    testing::Values(NodeCase{"document with one child", 0, 1, 1, nullptr, true, true, false},
                    NodeCase{"element with its name", 1, 2, 2, "plist", true, true, false},
                    NodeCase{"any type any count", 1, -1, -1, nullptr, true, true, false},
                    NodeCase{"no node", -1, 1, 2, nullptr, true, false, false},
                    NodeCase{"wrong child count", 0, 1, 2, nullptr, false, false, true},
                    NodeCase{"wrong type", 1, 6, 2, nullptr, true, false, true},
                    NodeCase{"other name reported", 1, 2, 2, "dict", true, false, true},
                    NodeCase{"other name quiet", 1, 2, 2, "dict", false, false, false},
                    NodeCase{"name differs in case", 1, 2, 2, "PLIST", false, false, false},
                    NodeCase{"name is a prefix", 1, 2, 2, "plis", false, false, false},
                    // The document node has no string to equal any.
                    NodeCase{"document has no name", 0, 1, 1, "", false, false, false}),
    DescribedCaseName());

// Unlike the node check, which fails silently without a node, counting the children of none is
// logged. The result -1 cannot be confused with a node that has no children.
TEST_F(MusicLibraryTest, ChildCountOfNoNodeIsMinusOneAndLogged) {
    EXPECT_EQ(SITunesParser::GetNumberOfChildNodes(nullptr), -1);
    EXPECT_TRUE(Logged());
}

} // namespace
