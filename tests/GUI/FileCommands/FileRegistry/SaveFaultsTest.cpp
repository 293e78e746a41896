// Saves that fail part way: whatever step of the replacing fails, the old file and its sidecar
// stay byte for byte, the temporary file goes, and the caller hears the file system's answer.
// Also a save with nowhere to make its temporary file, one past a real file size limit, one
// whose temporary folder lies on another file system, and two programs saving files of one
// name at once.

#include "SavedSigns.h"

#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Files/FileFaults.h"
#include "Support/ExternalTool.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using FileFaults::Step;
using ToolboxFileTest::ReadFile;
using ToolboxFileTest::WriteFile;

constexpr const char* kName = "Kept.psn";
const std::string kFork = "print record and merge information";

class SaveFaults : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        RegisterModelTypes();
    }
    void TearDown() override {
        FileFaults::DisarmAll();
        unsetenv("XDG_CACHE_HOME");
        FileTest::TearDown();
    }

    fs::path TemporaryFolder() const { return Home() / ".cache" / "Temporary Items"; }
    MFileSpec Target() const { return In(Work(), kName); }

    // A project saved at the target, with what the document keeps in its resource fork.
    void SaveOldProject() {
        mRegistry.PutDocument(Target(), *SavedSigns::Sign(1));
        MFile fork(Target(), fsRdWrPerm, true);
        fork.Write(kFork.data(), SInt32(kFork.size()));
    }
    // The target and its sidecar as they lie on disk.
    std::string OnDisk() const {
        const fs::path file = Work() / kName, sidecar = Work() / (std::string("._") + kName);
        return (fs::exists(file) ? ReadFile(file) : "<none>") + "|" +
               (fs::exists(sidecar) ? ReadFile(sidecar) : "<none>");
    }
    // What lies in the folder besides the target and its sidecar.
    static std::vector<std::string> Others(const fs::path& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const fs::directory_entry& item : fs::directory_iterator(folder, ec)) {
            const std::string name = item.path().filename().string();
            if (name != kName && name != std::string("._") + kName) names.push_back(name);
        }
        return names;
    }
    void ExpectNothingLeft() const {
        EXPECT_EQ(Others(Work()), std::vector<std::string>{});
        EXPECT_EQ(Others(TemporaryFolder()), std::vector<std::string>{});
    }

    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
};

constexpr SInt64 kLastByte = -1;

struct FaultCase {
    const char* name;
    Step step;
    OSErr error;
    SInt64 byte; // of a write; kLastByte for the file's last
    bool targetExists;
};

class ArmedSave : public SaveFaults, public testing::WithParamInterface<FaultCase> {};

// The armed step fails the save with its result; the old file and its sidecar are as they
// were (or there is still no file), and no temporary file is left in either folder.
TEST_P(ArmedSave, LeavesTheOldFileAndNoTemporaryFile) {
    const FaultCase& c = GetParam();
    if (c.targetExists) SaveOldProject();
    const std::string before = OnDisk();
    const SInt64 length = c.targetExists ? SInt64(fs::file_size(Work() / kName)) : 20000;
    FileFaults::Armed armed({c.step, "", c.error, c.byte == kLastByte ? length - 1 : c.byte});
    EXPECT_THROWS_CODE(mRegistry.PutDocument(Target(), *SavedSigns::Sign(2)), c.error);
    FileFaults::DisarmAll();
    EXPECT_EQ(OnDisk(), before);
    ExpectNothingLeft();

    // The next save goes through and keeps the fork.
    mRegistry.PutDocument(Target(), *SavedSigns::Sign(3));
    std::unique_ptr<SQuilloryModel> read = SavedSigns::Empty();
    mRegistry.ParseDocument(*read, Target());
    EXPECT_TRUE(SavedSigns::IsSign(*read, 3));
    if (c.targetExists) {
        MFile fork(Target(), fsRdPerm, true);
        std::string kept(kFork.size(), '\0');
        EXPECT_EQ(fork.Read(kept.data(), SInt32(kept.size())), SInt32(kFork.size()));
        EXPECT_EQ(kept, kFork);
    }
    ExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ArmedSave,
    testing::Values(FaultCase{"DiskFullAtTheFirstByte", Step::Write, dskFulErr, 0, true},
                    FaultCase{"IOErrorMidway", Step::Write, ioErr, 3000, true},
                    FaultCase{"DiskFullAtTheLastByte", Step::Write, dskFulErr, kLastByte, true},
                    FaultCase{"SyncFails", Step::Sync, ioErr, 0, true},
                    FaultCase{"CloseFails", Step::Close, ioErr, 0, true},
                    FaultCase{"NoFileCanBeMade", Step::Create, dskFulErr, 0, true},
                    FaultCase{"ResourceForkCopyFails", Step::ResourceFork, ioErr, 0, true},
                    FaultCase{"ExchangeFails", Step::Exchange, ioErr, 0, true},
                    FaultCase{"NewFileDiskFull", Step::Write, dskFulErr, 100, false},
                    FaultCase{"NewFileSyncFails", Step::Sync, ioErr, 0, false},
                    FaultCase{"NewFileCannotBeMade", Step::Create, ioErr, 0, false}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// A layout is replaced the same way.
TEST_F(SaveFaults, AFailedLayoutSaveLeavesTheOldLayout) {
    mRegistry.PutLayout(Target(), *SavedSigns::Sign(1), FourCC("LAYS"), nullptr);
    const std::string before = OnDisk();
    FileFaults::Armed armed({Step::Write, "", dskFulErr, 10});
    EXPECT_THROWS_CODE(mRegistry.PutLayout(Target(), *SavedSigns::Sign(2), FourCC("LAYS"), nullptr),
                       dskFulErr);
    EXPECT_EQ(OnDisk(), before);
    ExpectNothingLeft();
}

// Without a temporary items folder, or when none can be made in it, the temporary file is
// made beside the target and goes when the save is done.
TEST_F(SaveFaults, WithoutATemporaryFolderTheFileIsMadeBesideTheTarget) {
    SaveOldProject();
    WriteFile(Work() / "plain file", "not a folder");
    for (bool folderMissing : {true, false}) {
        SCOPED_TRACE(folderMissing ? "no folder" : "nothing made in the folder");
        std::optional<FileFaults::Armed> armed;
        if (folderMissing) {
            setenv("XDG_CACHE_HOME", (Work() / "plain file" / "cache").c_str(), 1);
        } else {
            unsetenv("XDG_CACHE_HOME");
            armed.emplace(FileFaults::Fault{Step::Create, TemporaryFolder().string(), ioErr});
        }
        mRegistry.PutDocument(Target(), *SavedSigns::Sign(folderMissing ? 4 : 5));
        armed.reset();
        std::unique_ptr<SQuilloryModel> read = SavedSigns::Empty();
        mRegistry.ParseDocument(*read, Target());
        EXPECT_TRUE(SavedSigns::IsSign(*read, folderMissing ? 4 : 5));
        EXPECT_EQ(Others(Work()), std::vector<std::string>{"plain file"});
        EXPECT_EQ(Others(TemporaryFolder()), std::vector<std::string>{});
    }
}

// Neither the temporary folder nor the target's folder can take a new file: the save fails
// with the file system's answer and never touches the target. The temporary folder is a path
// that cannot be made; the target's folder is read-only, or, for a user whom permissions do
// not stop, refuses through the layer as a read-only folder would.
TEST_F(SaveFaults, WithNowhereToWriteTheSaveFailsAndTheTargetStays) {
    SaveOldProject();
    const std::string before = OnDisk();
    WriteFile(Home() / "plain file", "not a folder");
    setenv("XDG_CACHE_HOME", (Home() / "plain file" / "cache").c_str(), 1);
    std::optional<FileFaults::Armed> refused;
    if (::geteuid() == 0)
        refused.emplace(FileFaults::Fault{Step::Create, Work().string(), afpAccessDenied});
    else
        fs::permissions(Work(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROWS_CODE(mRegistry.PutDocument(Target(), *SavedSigns::Sign(2)), afpAccessDenied);
    fs::permissions(Work(), fs::perms::owner_all);
    EXPECT_EQ(OnDisk(), before);
    EXPECT_EQ(Others(Work()), std::vector<std::string>{});
}

// The temporary folder on another file system than the target: the exchange copies across,
// the sidecar with the fork included, and leaves nothing in either folder.
TEST_F(SaveFaults, ATemporaryFolderOnAnotherFileSystem) {
    std::string pattern = "/dev/shm/bm-save-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) GTEST_SKIP() << "no /dev/shm";
    const fs::path cache = pattern;
    struct stat here, there;
    ::stat(Work().c_str(), &here);
    ::stat(cache.c_str(), &there);
    if (here.st_dev == there.st_dev) {
        fs::remove_all(cache);
        GTEST_SKIP() << "/dev/shm is the file system of the work folder";
    }
    SaveOldProject();
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    mRegistry.PutDocument(Target(), *SavedSigns::Sign(6));
    std::unique_ptr<SQuilloryModel> read = SavedSigns::Empty();
    mRegistry.ParseDocument(*read, Target());
    EXPECT_TRUE(SavedSigns::IsSign(*read, 6));
    MFile fork(Target(), fsRdPerm, true);
    std::string kept(kFork.size(), '\0');
    fork.Read(kept.data(), SInt32(kept.size()));
    EXPECT_EQ(kept, kFork);
    EXPECT_EQ(Others(Work()), std::vector<std::string>{});
    EXPECT_EQ(Others(cache / "Temporary Items"), std::vector<std::string>{});
    fs::remove_all(cache);
}

// The child program's first line of output.
std::string FirstLine(const fs::path& file) {
    const std::string text = ReadFile(file);
    return text.substr(0, text.find('\n'));
}

// A child program saving under a file size limit meets a real EFBIG: it reports a full disk,
// and the old file stays with nothing left behind.
TEST_F(SaveFaults, AProgramPastItsFileSizeLimitKeepsTheOldFile) {
    SaveOldProject();
    const std::string before = OnDisk();
    const fs::path output = mRoot / "child.out";
    EXPECT_FALSE(
        ExternalTool::RunProgram({BM_SAVE_PROJECT_CHILD, Work().string(), kName, "2", "1", "4096"},
                                 std::chrono::seconds(60), output, mRoot / "child.err"))
        << ReadFile(mRoot / "child.err");
    EXPECT_EQ(FirstLine(output), std::to_string(dskFulErr));
    EXPECT_EQ(OnDisk(), before);
    ExpectNothingLeft();
}

// Two programs saving files of one name in two folders over and over at once, through one
// temporary folder: each reads back its own project after every save and ends with it.
TEST_F(SaveFaults, TwoProgramsSavingFilesOfOneNameEachKeepTheirOwn) {
    const fs::path folders[] = {Work() / "first", Work() / "second"};
    bool succeeded[2] = {false, false};
    std::thread runs[2];
    for (int i = 0; i < 2; ++i) {
        fs::create_directories(folders[i]);
        runs[i] = std::thread([&, i] {
            succeeded[i] = ExternalTool::RunProgram(
                {BM_SAVE_PROJECT_CHILD, folders[i].string(), kName, std::to_string(10 + i), "40"},
                std::chrono::seconds(120), mRoot / ("child" + std::to_string(i) + ".out"));
        });
    }
    for (std::thread& run : runs)
        run.join();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(folders[i].string());
        EXPECT_TRUE(succeeded[i]) << FirstLine(mRoot / ("child" + std::to_string(i) + ".out"));
        std::unique_ptr<SQuilloryModel> read = SavedSigns::Empty();
        mRegistry.ParseDocument(*read, In(folders[i], kName));
        EXPECT_TRUE(SavedSigns::IsSign(*read, 10 + i));
        EXPECT_EQ(Others(folders[i]), std::vector<std::string>{});
    }
    EXPECT_EQ(Others(TemporaryFolder()), std::vector<std::string>{});
}

} // namespace
