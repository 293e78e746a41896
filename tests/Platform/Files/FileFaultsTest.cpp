// The failures a test can arm in the layer's calls, and FSFlushFork, which makes what was
// written reach the disk.

#include "Platform/Files/FileFaults.h"

#include "FilesTestSupport.h"

#include <functional>

namespace {

using namespace FilesTest;
using FileFaults::Fault;
using FileFaults::Step;

class FileFaultsTest : public TempFolderTest {
protected:
    void TearDown() override {
        FileFaults::DisarmAll();
        TempFolderTest::TearDown();
    }

    // A file with data and a sidecar holding its type and a resource fork.
    FSSpec MakeFile(const std::string& name, const std::string& data, const std::string& rsrc) {
        FSSpec spec = SpecIn(Work(), name);
        EXPECT_EQ(FSpCreate(&spec, FourCC("HVBM"), FourCC("BMxx"), -1), noErr);
        SInt16 refNum = 0;
        EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &refNum), noErr);
        EXPECT_EQ(Write(refNum, data), noErr);
        EXPECT_EQ(FSClose(refNum), noErr);
        EXPECT_EQ(FSpOpenRF(&spec, fsRdWrPerm, &refNum), noErr);
        EXPECT_EQ(Write(refNum, rsrc), noErr);
        EXPECT_EQ(FSClose(refNum), noErr);
        return spec;
    }
    static OSErr Write(SInt16 refNum, const std::string& bytes, SInt32* written = nullptr) {
        SInt32 count = SInt32(bytes.size());
        OSErr err = FSWrite(refNum, &count, bytes.data());
        if (written != nullptr) *written = count;
        return err;
    }
    std::string Path(const std::string& name) const { return (Work() / name).string(); }
    // The file and its sidecar as they lie on disk.
    std::string Bytes(const std::string& name) const {
        std::string sidecar = fs::exists(Work() / ("._" + name)) ? ReadFile(Work() / ("._" + name))
                                                                 : std::string("<no sidecar>");
        return ReadFile(Work() / name) + "|" + sidecar;
    }
};

// A write that reaches the armed byte writes what comes before it and fails; later writes fail
// at once, as on a full disk, while other files and the file after disarming write freely.
TEST_F(FileFaultsTest, AWriteReachingTheArmedByteStopsThere) {
    FSSpec a = MakeFile("a", "", "");
    FSSpec other = MakeFile("other", "", "");
    FileFaults::Arm({Step::Write, Path("a"), ioErr, 5});
    SInt16 refNum = 0, otherRef = 0;
    ASSERT_EQ(FSpOpenDF(&a, fsRdWrPerm, &refNum), noErr);
    ASSERT_EQ(FSpOpenDF(&other, fsRdWrPerm, &otherRef), noErr);
    SInt32 written = -1;
    EXPECT_EQ(Write(refNum, "012", &written), noErr);
    EXPECT_EQ(Write(refNum, "3456", &written), ioErr);
    EXPECT_EQ(written, 2);
    EXPECT_EQ(Write(refNum, "x", &written), ioErr);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(Write(otherRef, "0123456789"), noErr);
    FileFaults::DisarmAll();
    EXPECT_EQ(Write(refNum, "5"), noErr);
    EXPECT_EQ(FSClose(refNum), noErr);
    EXPECT_EQ(FSClose(otherRef), noErr);
    EXPECT_EQ(ReadFile(Work() / "a"), "012345");
    EXPECT_EQ(ReadFile(Work() / "other"), "0123456789");

    FileFaults::Arm({Step::Write, "", dskFulErr, 0});
    ASSERT_EQ(FSpOpenDF(&a, fsRdWrPerm, &refNum), noErr);
    EXPECT_EQ(Write(refNum, "new", &written), dskFulErr);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(FSClose(refNum), noErr);
    EXPECT_EQ(ReadFile(Work() / "a"), "012345");
}

struct StepCase {
    const char* name;
    Step step;
    // Runs the call on file a (b beside it) and answers its result.
    std::function<OSErr(const FSSpec& a, const FSSpec& b)> call;
};

class FaultedStep : public FileFaultsTest, public testing::WithParamInterface<StepCase> {};

// Armed for another folder the call succeeds; armed for the file it fails with the armed
// result and leaves both files and their sidecars as they were.
TEST_P(FaultedStep, FailsWithTheArmedResultAndChangesNothing) {
    const StepCase& c = GetParam();
    for (bool matching : {true, false}) {
        SCOPED_TRACE(matching ? "armed for the file" : "armed elsewhere");
        fs::remove_all(Work());
        fs::create_directories(Work());
        FSSpec a = MakeFile("a", "data of a", "rsrc of a");
        FSSpec b = MakeFile("b", "data of b", "rsrc of b");
        const std::string before = Bytes("a") + Bytes("b");
        FileFaults::Armed armed(
            {c.step, matching ? Path("") : (mRoot / "elsewhere").string(), ioErr});
        const OSErr err = c.call(a, b);
        if (matching) {
            EXPECT_EQ(err, ioErr);
            EXPECT_EQ(Bytes("a") + Bytes("b"), before);
            EXPECT_FALSE(fs::exists(Work() / "c"));
        } else {
            EXPECT_EQ(err, noErr);
        }
    }
}

OSErr SyncAfterWriting(const FSSpec& a, const FSSpec&) {
    SInt16 refNum = 0;
    if (OSErr err = FSpOpenDF(&a, fsRdPerm, &refNum)) return err;
    OSErr err = FSFlushFork(refNum);
    FSClose(refNum);
    return err;
}

// The path is closed even when closing fails.
OSErr CloseOnce(const FSSpec& a, const FSSpec&) {
    SInt16 refNum = 0;
    if (OSErr err = FSpOpenDF(&a, fsRdPerm, &refNum)) return err;
    OSErr err = FSClose(refNum);
    return FSClose(refNum) == rfNumErr ? err : OSErr(paramErr);
}

OSErr CreateBeside(const FSSpec& a, const FSSpec&) {
    FSSpec c{};
    FSMakeFSSpec(a.vRefNum, a.parID,
                 reinterpret_cast<const UInt8*>("\x01"
                                                "c"),
                 &c);
    return FSpCreate(&c, FourCC("HVBM"), FourCC("BMxx"), -1);
}

OSErr StoreResourceFork(const FSSpec& a, const FSSpec&) {
    SInt16 refNum = 0;
    if (OSErr err = FSpOpenRF(&a, fsRdWrPerm, &refNum)) return err;
    SInt32 count = 3;
    FSWrite(refNum, &count, "new");
    return FSClose(refNum);
}

OSErr Exchange(const FSSpec& a, const FSSpec& b) {
    return FSpExchangeFiles(&a, &b);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FaultedStep,
    testing::Values(StepCase{"Sync", Step::Sync, SyncAfterWriting},
                    StepCase{"Close", Step::Close, CloseOnce},
                    StepCase{"Create", Step::Create, CreateBeside},
                    StepCase{"ResourceFork", Step::ResourceFork, StoreResourceFork},
                    StepCase{"Exchange", Step::Exchange, Exchange}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// A data fork is synced; a changed resource fork goes into the sidecar at once, before the
// path closes.
TEST_F(FileFaultsTest, FlushForkMakesWhatWasWrittenReachTheFile) {
    FSSpec a = MakeFile("a", "data", "old fork");
    SInt16 data = 0, rsrc = 0;
    ASSERT_EQ(FSpOpenDF(&a, fsRdWrPerm, &data), noErr);
    ASSERT_EQ(FSpOpenRF(&a, fsRdWrPerm, &rsrc), noErr);
    EXPECT_EQ(Write(data, "more"), noErr);
    EXPECT_EQ(Write(rsrc, "new fork"), noErr);
    EXPECT_EQ(FSFlushFork(data), noErr);
    EXPECT_EQ(FSFlushFork(rsrc), noErr);
    EXPECT_NE(ReadFile(Work() / "._a").find("new fork"), std::string::npos);
    EXPECT_EQ(ReadFile(Work() / "a"), "more");
    EXPECT_EQ(FSClose(data), noErr);
    EXPECT_EQ(FSClose(rsrc), noErr);
    EXPECT_EQ(FSFlushFork(data), rfNumErr);
}

} // namespace
