// The command line: the files it names in their order, "--print" asking to print them, "--"
// before names that look like options, options the program does not have refused; and the files'
// specifications, relative names from the working folder, names of nothing and of folders set
// apart.

#include "GUI/Application/Startup/CommandLine.h"

#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The arguments leave out the program's name, which the test puts in front. For a refused line,
// files is empty and print false, even when valid names or "--print" came before the bad option.
struct LineCase {
    const char* name;
    std::vector<const char*> arguments;
    std::vector<std::string> files;
    bool refused;
    bool print = false;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, NameTheFilesInOrderOrAreRefused) {
    const LineCase& c = GetParam();
    std::vector<const char*> argv = {"brindlemark"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine line = ParseCommandLine(int(argv.size()), argv.data());
    // Checked for refused lines too: a.psn before the unknown "--export" must not remain in the
    // result.
    EXPECT_EQ(line.files, c.files);
    // A refusal is known only by a text in error, which is shown if the expectation fails.
    EXPECT_EQ(!line.error.empty(), c.refused) << line.error;
    EXPECT_EQ(line.print, c.print);
}

// Only the first "--" ends the options; a second one is a file name, as is "--print" after it.
const LineCase kLines[] = {
    {"nothing", {}, {}, false},
    {"files in order", {"b.psn", "/tmp/a.pgc"}, {"b.psn", "/tmp/a.pgc"}, false},
    {"a lone dash is a name", {"-"}, {"-"}, false},
    {"names after the end of options",
     {"a.psn", "--", "-x.psn", "--"},
     {"a.psn", "-x.psn", "--"},
     false},
    {"files to print", {"a.psn", "--print", "b.psn"}, {"a.psn", "b.psn"}, false, true},
    {"a print option after the end of options is a name", {"--", "--print"}, {"--print"}, false},
    {"an unknown option", {"--print", "a.psn", "--export", "b.psn"}, {}, true},
    {"a short option", {"-v"}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLines, ::testing::ValuesIn(kLines), DescribedCaseName());

TEST(FilesToOpen, AreTheNamedFilesWithTheOthersSetApart) {
    TemporaryHome home("command-line");
    const fs::path folder = home.Root() / "work";
    // A folder named like a project file, so the name's ending alone cannot decide what is opened.
    fs::create_directories(folder / "Folder.psn");
    std::ofstream(folder / "Sign.psn") << "a";
    std::ofstream(folder / "Card.pgc") << "b";
    // The working folder belongs to the whole process. It is put back right after the call and
    // before the first ASSERT, which could leave the test early.
    const fs::path saved = fs::current_path();
    fs::current_path(folder);
    std::vector<std::string> missing;
    const std::vector<FSSpec> files = FilesToOpen(
        {"Sign.psn", "Gone.psn", (folder / "Card.pgc").string(), "Folder.psn"}, missing);
    fs::current_path(saved);
    ASSERT_EQ(files.size(), 2u);
    // An FSSpec name is a Pascal string: byte 0 is the length, 8 for Sign.psn, and the characters
    // start at byte 1.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(files[0].name + 1), files[0].name[0]),
              "Sign.psn");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(files[1].name + 1), files[1].name[0]),
              "Card.pgc");
    // A relative and an absolute name in one folder must give the same parent.
    EXPECT_EQ(files[0].parID, files[1].parID);
    // Names set apart keep their given spelling and order.
    EXPECT_EQ(missing, (std::vector<std::string>{"Gone.psn", "Folder.psn"}));
}

} // namespace
