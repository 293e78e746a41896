/*
 * Opens, changes and closes resource files given by a plain path, and checks what ends up on disk.
 * Setup puts a small fork with one string list into a folder of its own, and the tests change it,
 * leave it alone or replace it with something unreadable. The results are seen both through the
 * resource calls and by reading the file's bytes and permissions.
 */
#include "Platform/Files/ResourceFiles.h"

#include "Platform/Resources/ResourcesFixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class ResourceFileTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "resfileXXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a modifiable string, and the
        // pattern is afterwards the folder's real path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        mPath = mFolder + "/Resources.rsrc";
        // The list's 8 bytes are a two-byte count of 1, a length byte of 5 and "Hello". The size
        // is passed because the data begins with a null byte.
        WriteFile(BuildFork({{'STR#', 128, nullptr, 0, std::string("\0\1\5Hello", 8)}}).bytes);
        ::chmod(mPath.c_str(), 0644);
    }

    void TearDown() override {
        ResourcesTest::TearDown();
        std::filesystem::remove_all(mFolder);
    }

    void WriteFile(const std::vector<UInt8>& bytes) {
        std::ofstream out(mPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::vector<UInt8> ReadFile() {
        std::ifstream in(mPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string mFolder;
    std::string mPath;
};

TEST_F(ResourceFileTest, ChangesAreWrittenBackToTheFile) {
    // Starting from an error shows that the call itself sets noErr.
    OSErr err = paramErr;
    SInt16 refNum = MacResources::OpenResourceFile(mPath, kReadWrite, &err);
    ASSERT_EQ(err, noErr) << MacResources::LastErrorMessage();
    Str255 text;
    GetIndString(text, 128, 1);
    EXPECT_EQ(PascalText(text), "Hello");
    AddResource(NewData("added"), 'TEXT', 1, nullptr);
    CloseResFile(refNum);
    ASSERT_EQ(ResError(), noErr);

    struct stat info {};
    ASSERT_EQ(::stat(mPath.c_str(), &info), 0);
    // Writing back must keep the permissions set up earlier. The mask drops the file type bits
    // that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), {}), 1)
        << "no temporary file left";

    refNum = MacResources::OpenResourceFile(mPath, MacResources::kReadPermission, &err);
    ASSERT_EQ(err, noErr);
    EXPECT_EQ(HandleText(Get1Resource('TEXT', 1)), "added");
    GetIndString(text, 128, 1);
    EXPECT_EQ(PascalText(text), "Hello");
}

TEST_F(ResourceFileTest, ReadOnlyFileIsNeverWritten) {
    std::vector<UInt8> before = ReadFile();
    OSErr err = paramErr;
    SInt16 refNum = MacResources::OpenResourceFile(mPath, MacResources::kReadPermission, &err);
    ASSERT_EQ(err, noErr);
    Handle data = NewData("x");
    AddResource(data, 'TEXT', 1, nullptr);
    EXPECT_EQ(ResError(), addResFailed);
    // A refused AddResource does not take over the handle, so it still belongs to the test.
    DisposeHandle(data);
    CloseResFile(refNum);
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(ResourceFileTest, FilesThatCannotBeOpenedGiveMinusOne) {
    SInt16 current = CurResFile();
    struct Case {
        std::string path;
        OSErr expected;
    };
    // Emptying the usual file gives the eofErr case, while the damaged one has bytes but no valid
    // map.
    WriteFile({});
    std::string damaged = mFolder + "/damaged";
    std::ofstream(damaged) << "not a resource fork";
    for (const Case& c :
         {Case{mFolder + "/missing", fnfErr}, Case{mPath, eofErr}, Case{damaged, mapReadErr}}) {
        OSErr err = noErr;
        EXPECT_EQ(MacResources::OpenResourceFile(c.path, kReadWrite, &err), -1) << c.path;
        EXPECT_EQ(err, c.expected) << c.path;
        EXPECT_EQ(ResError(), c.expected);
        // A failed open must not change which file the resource calls work on.
        EXPECT_EQ(CurResFile(), current);
    }
}

} // namespace
