/*
 * Checks reading, writing, positioning, cutting and line searching in a file that is accessed
 * through one page held in memory. Each test writes a small data file, opens it with a page size
 * chosen so that the work crosses pages or stays inside one, and compares bytes and marks. Written
 * bytes may still sit in the page, so the disk is looked at after the file object has gone out of
 * scope. The last test makes flushing fail by lowering the process's file size limit.
 */
#include "GUI/Utility/SBufferedFile.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FileRecords.h"
#include "Support/CaseNames.h"
#include "Toolbox/FileTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>

namespace {

using namespace ToolboxFileTest;

class SBufferedFileTest : public FileTest {
protected:
    MFileSpec Written(const std::string& bytes) {
        WriteFile(Work() / "data", bytes);
        return In(Work(), "data");
    }
    std::string OnDisk() const { return ReadFile(Work() / "data"); }
    // The string is cut to the count Read returns, so a short read shows up as a shorter string
    // and the end of the file as an empty one.
    static std::string ReadAll(SBufferedFile& file, SInt32 count) {
        std::string bytes(size_t(count), '\0');
        bytes.resize(size_t(file.Read(bytes.data(), count)));
        return bytes;
    }
};

const std::string kAlphabet = "abcdefghijklmnopqrstuvwxyz";

TEST_F(SBufferedFileTest, ReadsAcrossPagesAndStopsAtTheEnd) {
    // From a page for every byte, through sizes that do not divide the 26 letters, to one page
    // holding the whole file. The results must not depend on it.
    for (SInt32 pageSize : {1, 3, 4, 4096}) {
        SCOPED_TRACE(pageSize);
        SBufferedFile file(Written(kAlphabet), fsRdPerm, pageSize);
        file.SetMark(2, fsFromStart);
        EXPECT_EQ(ReadAll(file, 9), kAlphabet.substr(2, 9));
        EXPECT_EQ(file.GetMark(), 11);
        // Asking for more than is left gives what is left.
        EXPECT_EQ(ReadAll(file, 100), kAlphabet.substr(11));
        EXPECT_EQ(ReadAll(file, 1), "");
        EXPECT_EQ(file.GetMark(), 26);
    }
}

TEST_F(SBufferedFileTest, WritesReachTheFileWhenThePageGoes) {
    {
        SBufferedFile file(Written(kAlphabet), fsRdWrPerm, 4);
        file.SetMark(3, fsFromStart);
        // Six bytes cannot fit a page of four, so this write has to move from page to page, taking
        // the mark from 3 to 9.
        EXPECT_EQ(file.Write("XYZW12", 6), 6);
        // Reading back in the same object sees the page, flushed or not.
        file.SetMark(0, fsFromStart);
        EXPECT_EQ(ReadAll(file, 10), "abcXYZW12j");
        file.SetMark(0, fsFromLEOF);
        EXPECT_EQ(file.Write("++", 2), 2);
        EXPECT_EQ(file.GetLength(), 28);
    }
    EXPECT_EQ(OnDisk(), "abcXYZW12jklmnopqrstuvwxyz++");
}

TEST_F(SBufferedFileTest, RelativeMarksCountFromTheLogicalMark) {
    SBufferedFile file(Written(kAlphabet), fsRdPerm, 8);
    file.SetMark(5, fsFromStart);
    // The read leaves the file's own position at the end of the page, not at 7.
    EXPECT_EQ(ReadAll(file, 2), "fg");
    // The logical mark is 7 after reading "fg" from 5, so three further is 10, the letter k.
    file.SetMark(3, fsFromMark);
    EXPECT_EQ(file.GetMark(), 10);
    EXPECT_EQ(ReadAll(file, 1), "k");
    file.SetMark(-2, fsFromLEOF);
    EXPECT_EQ(ReadAll(file, 5), "yz");
}

TEST_F(SBufferedFileTest, CuttingBelowThePageDropsItsBytes) {
    {
        SBufferedFile file(Written(kAlphabet), fsRdWrPerm, 4);
        file.SetMark(12, fsFromStart);
        file.Write("!!", 2);
        // The "!!" at 12 and 13 may still be waiting in the page. Were that page written out after
        // the cut, the file would grow past 6 again.
        file.SetLength(6);
        EXPECT_EQ(file.GetLength(), 6);
    }
    EXPECT_EQ(OnDisk(), "abcdef");
    {
        // A cut inside the page keeps the page's bytes before it.
        SBufferedFile file(Written(kAlphabet), fsRdWrPerm, 8);
        file.SetMark(2, fsFromStart);
        // Covers bytes 2 to 5; the cut at 4 then keeps the first two marks and drops the other
        // two.
        file.Write("!!!!", 4);
        file.SetLength(4);
    }
    EXPECT_EQ(OnDisk(), "ab!!");
}

struct LineCase {
    const char* name;
    std::string bytes;
    SInt16 flags;
    // Counted from the mark, without the terminator; -1 when no line end is found.
    SInt32 expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class SBufferedFileLineTest : public SBufferedFileTest,
                              public ::testing::WithParamInterface<LineCase> {};

TEST_P(SBufferedFileLineTest, FindsTheLineEndWithoutMovingTheMark) {
    const LineCase& c = GetParam();
    // The leading "#" puts the line at offset 1, so an answer counted from the start of the file
    // would be one too large. Pages of two bytes make the search cross pages.
    SBufferedFile file(Written("#" + c.bytes), fsRdPerm, 2);
    file.SetMark(1, fsFromStart);
    EXPECT_EQ(file.FindEndOfLine(c.flags), c.expected);
    EXPECT_EQ(file.GetMark(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SBufferedFileLineTest,
    ::testing::Values(
        LineCase{"ReturnEnds", "ab\rcd", SBufferedFile::kEndAtReturn, 2},
        LineCase{"LineFeedIgnoredForReturn", "ab\ncd\r", SBufferedFile::kEndAtReturn, 5},
        LineCase{"LineFeedEnds", "abc\nd", SBufferedFile::kEndAtLineFeed, 3},
        LineCase{"EitherEnds", "a\nb\r",
                 SBufferedFile::kEndAtReturn | SBufferedFile::kEndAtLineFeed, 1},
        LineCase{"LastLineWithoutEnd", "abc", SBufferedFile::kEndAtReturn, -1},
        LineCase{"LastLineCountsWithFlag4", "abc",
                 SBufferedFile::kEndAtReturn | SBufferedFile::kEndOfFileEndsLine, 3},
        LineCase{"NoTerminatorRecognised", "A\rB", SBufferedFile::kEndOfFileEndsLine, 3},
        LineCase{"EmptyLine", "\rx", SBufferedFile::kEndAtReturn, 0},
        LineCase{"AtTheEnd", "", SBufferedFile::kEndAtReturn | SBufferedFile::kEndOfFileEndsLine,
                 0}),
    DescribedCaseName{});

TEST_F(SBufferedFileTest, AReadOnlyFileRefusesTheWriteItself) {
    SBufferedFile file(Written(kAlphabet), fsRdPerm, 4);
    // The refusal must come from Write itself rather than from a later flush, and the mark must
    // not have moved.
    try {
        file.Write("x", 1);
        FAIL() << "the write was taken";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), wrPermErr);
    }
    EXPECT_EQ(file.GetMark(), 0);
}

// Holds the process's file size limit low for its lifetime; writes past it fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &mSaved);
        // By default SIGXFSZ ends the process; ignored, it lets the write return its error. Just
        // the soft limit is lowered, so the destructor may raise it again.
        mHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit low = mSaved;
        low.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &mSaved);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    rlimit mSaved{};
    void (*mHandler)(int);
};

TEST_F(SBufferedFileTest, AFailedFlushIsThrownByItsCallAndLoggedAtTheEnd) {
    const std::string big(8192, 'a');
    {
        const MFileSpec spec = Written(big);
        // Set after the 8192-byte file is written, which the limit would not allow, and declared
        // before the file object, so that the object's destructor still runs under the limit.
        FileSizeLimit limit(4096);
        SBufferedFile file(spec, fsRdWrPerm, 16);
        file.SetMark(5000, fsFromStart);
        file.Write("b", 1);
        EXPECT_THROW(file.FlushPage(), LException);
        // The page that could not be written is kept, and a load elsewhere meets it again.
        file.SetMark(0, fsFromStart);
        EXPECT_THROW(ReadAll(file, 1), LException);
        // The destructor tries once more, fails again, and only logs.
    }
    EXPECT_NE(ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                  .find("GUI/Utility/SBufferedFile.cpp, Line"),
              std::string::npos);
    EXPECT_TRUE(OnDisk() == big);
}

} // namespace
