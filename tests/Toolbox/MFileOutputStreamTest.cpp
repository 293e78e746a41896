// The output stream over a file's data fork: what it writes, in pieces of any size, and the
// failures of the file system it hands on.

#include "Toolbox/MFileOutputStream.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Files/Files.h"
#include "Toolbox/MFileSpec.h"

#include "FileTestSupport.h"
#include "Support/ThrowsCode.h"

#include <string>

namespace {

using namespace ToolboxFileTest;
using FileFaults::Step;

class MFileOutputStreamTest : public FileTest {
protected:
    void TearDown() override {
        FileFaults::DisarmAll();
        FileTest::TearDown();
    }
    MFileSpec Make(const std::string& name, const std::string& data) {
        MFileSpec spec = In(Work(), name);
        spec.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
        MFile(spec, fsRdWrPerm).Write(data.data(), SInt32(data.size()));
        return spec;
    }
    // Bytes that differ from one position to the next.
    static std::string Pattern(std::size_t size) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = char('a' + i * 7 % 26);
        return bytes;
    }
};

// Single characters, short pieces and pieces longer than the buffer arrive in order, and what
// the file held before is gone.
TEST_F(MFileOutputStreamTest, WritesEveryPieceInOrderOverTheOldContents) {
    const std::string pattern = Pattern(200000);
    for (std::size_t bufferSize :
         {std::size_t(1), std::size_t(7), MFileOutputStream::kBufferSize}) {
        SCOPED_TRACE(bufferSize);
        MFileSpec spec = Make("out" + std::to_string(bufferSize), std::string(300000, 'x'));
        MFileOutputStream out(spec, bufferSize);
        std::size_t at = 0;
        for (std::size_t piece : {1, 3, 7, 70000, 1, 65536, 5}) {
            out.put(pattern[at]);
            out.write(pattern.data() + at + 1, std::streamsize(piece - 1));
            at += piece;
        }
        out.write(pattern.data() + at, std::streamsize(pattern.size() - at));
        EXPECT_TRUE(out.good());
        out.Close();
        EXPECT_EQ(out.Error(), noErr);
        EXPECT_EQ(ReadFile(Work() / ("out" + std::to_string(bufferSize))), pattern);
    }
}

struct FailureCase {
    const char* name;
    FileFaults::Fault fault; // the path is filled in
    bool streamFails;        // the writes already fail, before Close
};

class FailingStream : public MFileOutputStreamTest,
                      public testing::WithParamInterface<FailureCase> {};

// The first failure of the file system is the stream's error and Close throws it; the file is
// closed whatever failed, so it can be deleted at once.
TEST_P(FailingStream, HandsOnTheFileSystemsResult) {
    const FailureCase& c = GetParam();
    MFileSpec spec = Make("out", "");
    FileFaults::Fault fault = c.fault;
    fault.pathPrefix = PathOf(spec);
    {
        MFileOutputStream out(spec, 16);
        FileFaults::Armed armed(fault);
        out << Pattern(100);
        out.flush();
        EXPECT_EQ(out.fail(), c.streamFails);
        EXPECT_EQ(out.Error(), c.streamFails ? fault.error : OSErr(noErr));
        EXPECT_THROWS_CODE(out.Close(), fault.error);
        EXPECT_THROWS_CODE(out.Close(), fault.error);
    }
    EXPECT_EQ(FSpDelete(&spec), noErr) << "an open file is busy";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailingStream,
    testing::Values(FailureCase{"DiskFullAtTheStart", {Step::Write, "", dskFulErr, 0}, true},
                    FailureCase{"IOErrorMidway", {Step::Write, "", ioErr, 40}, true},
                    FailureCase{"SyncFails", {Step::Sync, "", ioErr}, false},
                    FailureCase{"CloseFails", {Step::Close, "", ioErr}, false}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(MFileOutputStreamTest, AFileThatCannotBeOpenedThrows) {
    EXPECT_THROWS_CODE(MFileOutputStream(In(Work(), "missing")), fnfErr);
}

} // namespace
