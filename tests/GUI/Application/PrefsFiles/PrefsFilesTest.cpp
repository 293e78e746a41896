/*
 * Checks how a preferences file is made, checked and labelled, using real files in a work folder
 * and resource forks held in memory. CreatePrefsFile makes a missing file, keeps a good one, and
 * renames a damaged one before making a new one in its place; its result carries the error,
 * whether a file was moved and the name it got. AddPrefsFinderWarning then copies a text from the
 * application's resources into the preferences file. The tests share no state beyond the work
 * folder.
 */
#include "GUI/Application/PrefsFiles/PrefsFiles.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/FileBytes.h"
#include "Toolbox/FileTestSupport.h"

#include <unistd.h>

namespace {

using namespace ToolboxFileTest;

constexpr OSType kSignature = 'BMrk';

class PrefsFilesTest : public FileTest {
protected:
    // Builds the file spec anew for each call, so a test does not carry one over from before the
    // file was made or renamed.
    MFileSpec Effects() { return In(Work(), "Effects"); }
};

TEST_F(PrefsFilesTest, AMissingFileIsMadeAndAGoodOneKept) {
    PrefsFileResult made = CreatePrefsFile(Effects(), kSignature);
    EXPECT_EQ(made.result, noErr);
    EXPECT_FALSE(made.movedAside);
    EXPECT_TRUE(Effects().Exists());
    PrefsFileResult again = CreatePrefsFile(Effects(), kSignature);
    EXPECT_EQ(again.result, noErr);
    EXPECT_FALSE(again.movedAside);
}

TEST_F(PrefsFilesTest, ADamagedFileIsKeptAsideAndMadeAfresh) {
    // A file whose resource fork is no resource map.
    ASSERT_EQ(CreatePrefsFile(Effects(), kSignature).result, noErr);
    // The resource fork is stored beside the file under the name with "._" in front. Damaging this
    // sidecar leaves the file itself alone.
    const fs::path sidecar = Work() / "._Effects";
    ASSERT_TRUE(fs::exists(sidecar));
    std::string bytes = ReadFile(sidecar);
    // Makes sure the 40 bytes overwritten next lie inside the file; with fewer, the unsigned
    // subtraction would wrap.
    ASSERT_GT(bytes.size(), 64u);
    for (size_t i = bytes.size() - 40; i < bytes.size(); ++i)
        bytes[i] = char(0xEE);
    WriteFile(sidecar, bytes);

    PrefsFileResult result = CreatePrefsFile(Effects(), kSignature);
    EXPECT_EQ(result.result, noErr);
    ASSERT_TRUE(result.movedAside);
    // The name comes back as a Pascal string, with its length in byte 0.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(result.asideName + 1), result.asideName[0]),
              "Effects (damaged)");
    EXPECT_TRUE(fs::exists(Work() / "Effects (damaged)"));
    // The sidecar moved along with its file and byte for byte, so the damaged contents can still
    // be examined.
    EXPECT_EQ(ReadFile(Work() / "._Effects (damaged)"), bytes);
    // A second damaged copy does not overwrite the first.
    WriteFile(sidecar, bytes);
    result = CreatePrefsFile(Effects(), kSignature);
    EXPECT_TRUE(result.movedAside);
    EXPECT_TRUE(fs::exists(Work() / "Effects (damaged 2)"));
    EXPECT_EQ(CreatePrefsFile(Effects(), kSignature).movedAside, false);
}

TEST_F(PrefsFilesTest, AFolderThatCannotBeWrittenIsAnErrorAndNothingIsMoved) {
    // The superuser can write to the folder in spite of its permissions, so the call would succeed
    // and the test would fail for no reason.
    if (::geteuid() == 0) GTEST_SKIP() << "folder rights do not bind the superuser";
    fs::permissions(Work(), fs::perms::owner_read | fs::perms::owner_exec);
    PrefsFileResult result = CreatePrefsFile(Effects(), kSignature);
    EXPECT_NE(result.result, noErr);
    EXPECT_FALSE(result.movedAside);
    // The folder must be writable again before it can be emptied. The checks above are EXPECT and
    // not ASSERT, so a failure does not skip this line.
    fs::permissions(Work(), fs::perms::owner_all);
}

TEST_F(PrefsFilesTest, TheFinderWarningIsAddedOnceAndTheCurrentFileKept) {
    OSErr err = noErr;
    auto keep = [](const std::vector<UInt8>&) { return noErr; };
    const SInt16 application = MacResources::NewFork(3, keep, &err);
    ASSERT_NE(application, -1);
    // A string list starts with a two-byte count, here 3, followed by Pascal strings. The warning
    // is the third, after two short ones, so taking the wrong entry would show.
    std::vector<UInt8> list = {0, 3, 1, 'a', 1, 'b'};
    const std::string warning = "This file is used by Brindlemark.";
    list.push_back(UInt8(warning.size()));
    list.insert(list.end(), warning.begin(), warning.end());
    Handle strings = NewHandle(Size(list.size()));
    std::memcpy(*strings, list.data(), list.size());
    AddResource(strings, 'STR#', 1000, nullptr);
    const SInt16 prefs = MacResources::NewFork(3, keep, &err);
    ASSERT_NE(prefs, -1);
    // The preferences file, opened last, is current at this point. Making the application's file
    // current lets the test see that it still is after both calls.
    UseResFile(application);

    AddPrefsFinderWarning(prefs);
    AddPrefsFinderWarning(prefs);
    EXPECT_EQ(CurResFile(), application);
    UseResFile(prefs);
    // Counts in the preferences file alone, so the second call neither added another string nor
    // put one elsewhere unnoticed here.
    EXPECT_EQ(Count1Resources('STR '), 1);
    Handle text = Get1Resource('STR ', -16397);
    ASSERT_NE(text, nullptr);
    // The resource is itself a Pascal string: one length byte, 33, then the 33 characters of the
    // warning.
    EXPECT_EQ(std::string(*text, size_t(GetHandleSize(text))), char(warning.size()) + warning);
}

} // namespace
