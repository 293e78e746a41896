// The copying's three passes on their own, over small trees made by the tests: what each
// destination file becomes, what is reported, and the steps that fail.

#include "BMCocoa/CopyFiles/CopyFilesPasses.h"

#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the passes told their callbacks.
std::vector<std::string> gReports;
// The callbacks take no user pointer, so what they are told goes into globals, which SetUp resets
// for each test of the fixture.
std::vector<int> gErrors;
bool gGoOn = true;
int gAsked = 0;

// Serves two kinds of call: a null text only asks whether to go on and is counted, any other text
// is a report and is kept. Both get the same answer through goOn.
void Update(bool* goOn, char* text) {
    if (text == nullptr)
        ++gAsked;
    else
        gReports.emplace_back(text);
    *goOn = gGoOn;
}

void Error(int step) {
    gErrors.push_back(step);
}

// Makes the parent folders as needed and replaces an existing file. The temporary stream closes at
// the end of the statement, so the full size is on the disk before a pass compares it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as an empty string, so absence has to be checked with fs::exists.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the file type, so
// the result compares directly with 0644 or 0755.
mode_t Mode(const fs::path& path) {
    struct stat facts {};
    EXPECT_EQ(stat(path.c_str(), &facts), 0) << path;
    return facts.st_mode & 07777;
}

// The disc's graphics: files at two depths, a hidden file, and private permissions that the
// copies must not keep.
void MakeDisc(const fs::path& disc) {
    Write(disc / "a.txt", "alpha");
    Write(disc / "Animals" / "cat.txt", "meow");
    Write(disc / "Animals" / "Deep" / "dog.txt", "woof");
    Write(disc / ".hidden", "secret");
    // This file becomes 0600 and the folder below 0700, both different from the 0644 and 0755
    // expected of the copies.
    fs::permissions(disc / "a.txt", fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(disc / "Animals" / "Deep", fs::perms::owner_all);
}

// Paths relative to the disc and to the destination alike, spelled as the passes report them, so a
// report can be looked up here directly.
const std::vector<std::string> kFiles = {"a.txt", "Animals/cat.txt", "Animals/Deep/dog.txt",
                                         ".hidden"};

// One row of the table: how the destination is prepared, how Update answers, and what must be
// found and have been reported afterwards.
struct Case {
    const char* name;
    // What the destination holds before the copy.
    std::function<void(const fs::path&)> before;
    // Becomes gGoOn just before the passes run; false asks them to stop at their first question.
    bool goOn;
    // Every file's text afterwards ("" for none).
    std::map<std::string, std::string> after;
    // Files reported by the file pass.
    std::vector<std::string> reported;
    // Files that were there and must be the same files afterwards (not written again).
    std::vector<std::string> untouched = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a case; without it
// the parameter would show as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The texts MakeDisc writes. It must stay above kCases, which copies it and kFiles during static
// initialisation, in the order of definition within the file.
const std::map<std::string, std::string> kCopied = {{"a.txt", "alpha"},
                                                    {"Animals/cat.txt", "meow"},
                                                    {"Animals/Deep/dog.txt", "woof"},
                                                    {".hidden", "secret"}};

// Sizes decide, not contents: "longer" has 6 bytes against the 5 of "alpha" and is replaced, while
// "ALPHA" has 5 and stays. A hidden file already there is left whatever its size, and is reported
// only when it is copied; the other files are reported either way.
const Case kCases[] = {
    {"empty destination gets every file and folder",
     [](const fs::path&) {},
     true,
     kCopied,
     {"a.txt", "Animals/cat.txt", "Animals/Deep/dog.txt", ".hidden"}},
    {"identical files are left and still reported",
     [](const fs::path& d) {
         for (const auto& [file, text] : kCopied)
             Write(d / file, text);
     },
     true,
     kCopied,
     {"a.txt", "Animals/cat.txt", "Animals/Deep/dog.txt"},
     kFiles},
    {"a file of another size is replaced",
     [](const fs::path& d) { Write(d / "a.txt", "longer"); },
     true,
     kCopied,
     {"a.txt", "Animals/cat.txt", "Animals/Deep/dog.txt", ".hidden"}},
    {"a file of the same size is left",
     [](const fs::path& d) { Write(d / "a.txt", "ALPHA"); },
     true,
     {{"a.txt", "ALPHA"},
      {"Animals/cat.txt", "meow"},
      {"Animals/Deep/dog.txt", "woof"},
      {".hidden", "secret"}},
     {"a.txt", "Animals/cat.txt", "Animals/Deep/dog.txt", ".hidden"},
     {"a.txt"}},
    {"a hidden file that is there is left",
     [](const fs::path& d) { Write(d / ".hidden", "another, longer secret"); },
     true,
     {{"a.txt", "alpha"},
      {"Animals/cat.txt", "meow"},
      {"Animals/Deep/dog.txt", "woof"},
      {".hidden", "another, longer secret"}},
     {"a.txt", "Animals/cat.txt", "Animals/Deep/dog.txt"},
     {".hidden"}},
    {"a stop at the first pass copies nothing",
     [](const fs::path&) {},
     false,
     {{"a.txt", ""}, {"Animals/cat.txt", ""}, {"Animals/Deep/dog.txt", ""}, {".hidden", ""}},
     {}},
};

class CopyFilesPassesTest : public ::testing::TestWithParam<Case> {
protected:
    // FailedStepsReportTheirIdentifiers also calls this in its loop, so it has to reset every
    // global and rebuild both trees from the start.
    void SetUp() override {
        gReports.clear();
        gErrors.clear();
        gAsked = 0;
        gGoOn = true;
        home = std::make_unique<TemporaryHome>("bm-copy");
        disc = home->Root() / "disc" / "Graphics";
        destination = home->Root() / "app" / "Graphics";
        MakeDisc(disc);
        fs::create_directories(destination);
    }
    // The files of the file pass's reports, in the order of the copy (the other passes report
    // folders and, in the permission pass, files again).
    std::vector<std::string> FilePassReports(const std::vector<std::string>& reports) {
        // Keeps the first mention of each known file and drops folder names and repeats, so the
        // result can be compared with the case's list.
        std::vector<std::string> files;
        for (const std::string& r : reports)
            if (std::find(kFiles.begin(), kFiles.end(), r) != kFiles.end() &&
                std::find(files.begin(), files.end(), r) == files.end())
                files.push_back(r);
        return files;
    }

    std::unique_ptr<TemporaryHome> home;
    fs::path disc;
    fs::path destination;
};

TEST_P(CopyFilesPassesTest, LeavesTheDestinationAsTheRulesSay) {
    const Case& c = GetParam();
    c.before(destination);
    // A file replaced by a new one normally gets another inode number, which shows a replacement
    // even where the text is the same, so the numbers are noted before the passes run.
    std::map<std::string, ino_t> inodes;
    for (const std::string& file : c.untouched) {
        struct stat facts {};
        ASSERT_EQ(stat((destination / file).c_str(), &facts), 0) << file;
        inodes[file] = facts.st_ino;
    }
    gGoOn = c.goOn;
    CopyFilesPasses passes(disc, destination, Update, Error);
    std::vector<std::string> fileReports;
    // Folders come first, so that each file has a parent to be copied into. The passes return true
    // even when Update stops them, since a stop is no failure.
    ASSERT_TRUE(passes.createFolders());
    ASSERT_TRUE(passes.copyFiles());
    // Taken before the permission pass, which adds reports of its own to gReports.
    fileReports = gReports;
    ASSERT_TRUE(passes.recurseSetFilePermissions(destination));
    EXPECT_TRUE(gErrors.empty());
    for (const auto& [file, text] : c.after) {
        // An empty text stands for a file that must not exist; reading it could not tell a missing
        // file from an empty one.
        if (text.empty()) {
            EXPECT_FALSE(fs::exists(destination / file)) << file;
            continue;
        }
        EXPECT_EQ(Read(destination / file), text) << file;
    }
    for (const auto& [file, inode] : inodes) {
        struct stat facts {};
        ASSERT_EQ(stat((destination / file).c_str(), &facts), 0) << file;
        EXPECT_EQ(facts.st_ino, inode) << file << " was written again";
    }
    std::vector<std::string> expected = c.reported;
    std::vector<std::string> got = FilePassReports(fileReports);
    // Both lists are sorted, so the order in which the pass visits the files does not matter.
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    if (!c.goOn) {
        EXPECT_FALSE(fs::exists(destination / "Animals")) << "no folder is made";
        // After a stop none of the three passes has reported anything, the permission pass
        // included.
        EXPECT_TRUE(gReports.empty());
    }
}

// GoogleTest accepts only letters, digits and underscores in a test's name, and the case names
// contain spaces, so the names come from a generator.
INSTANTIATE_TEST_SUITE_P(Cases, CopyFilesPassesTest, ::testing::ValuesIn(kCases),
                         DescribedCaseName());

// What is made gets the permissions of a user's own data: no one else may change it and
// nothing of it runs, whatever the disc's permissions were.
TEST_F(CopyFilesPassesTest, MadeFoldersAre0755AndCopiedFiles0644) {
    // TEST_F on this parameterised fixture runs once, outside the table, and must not call
    // GetParam, which has no value here.
    CopyFilesPasses passes(disc, destination, Update, Error);
    ASSERT_TRUE(passes.Run());
    EXPECT_EQ(Mode(destination), 0755u);
    EXPECT_EQ(Mode(destination / "Animals"), 0755u);
    EXPECT_EQ(Mode(destination / "Animals" / "Deep"), 0755u);
    for (const std::string& file : kFiles)
        EXPECT_EQ(Mode(destination / file), 0644u) << file;
    // Only calls with a null text are counted, so three passes make at least three.
    EXPECT_EQ(gAsked >= 3, true) << "each pass asks first";
}

TEST_F(CopyFilesPassesTest, FailedStepsReportTheirIdentifiers) {
    struct Failure {
        const char* what;
        std::function<void()> arrange;
        std::vector<int> errors;
    };
    // The lambdas reach disc and destination through the fixture, so they act on the paths SetUp
    // has just set and not on those from when the table was built.
    const Failure failures[] = {
        {"a missing disc folder fails the folder pass",
         [&] { fs::remove_all(disc); },
         {CopyFilesPasses::kCreateFolders}},
        {"a file where a folder goes fails the folder pass",
         [&] { Write(destination / "Animals", "not a folder"); },
         {CopyFilesPasses::kCreateFolders}},
    };
    for (const Failure& f : failures) {
        SetUp();
        f.arrange();
        CopyFilesPasses passes(disc, destination, Update, Error);
        EXPECT_FALSE(passes.Run()) << f.what;
        // The list must match exactly: the folder pass's step once, and nothing from the passes
        // after it.
        EXPECT_EQ(gErrors, f.errors) << f.what;
    }
}

// Only lengths count: "four" and "FOUR" have 4 bytes each and give 0, "five!" has 5 and gives 1. A
// missing file gives -1 and is the one result that also reports a step.
TEST(CopyFilesPassesCompare, SizesOfTwoFiles) {
    TemporaryHome home("bm-compare");
    const fs::path a = home.Root() / "a", b = home.Root() / "b", c = home.Root() / "c";
    Write(a, "four");
    Write(b, "FOUR");
    Write(c, "five!");
    gErrors.clear();
    CopyFilesPasses passes(home.Root(), home.Root(), Update, Error);
    EXPECT_EQ(passes.compareFileSize(a, b), 0);
    EXPECT_EQ(passes.compareFileSize(a, c), 1);
    EXPECT_TRUE(gErrors.empty());
    EXPECT_EQ(passes.compareFileSize(a, home.Root() / "missing"), -1);
    EXPECT_EQ(gErrors, std::vector<int>{CopyFilesPasses::kCompareSizes});
}

} // namespace
