/*
 * Runs one set of read, write, mark and length checks over both forks of a file, with a bool
 * parameter that picks the call used to open it. The fixture makes a new file in the temporary
 * folder before a test body runs, so the body starts from a file that exists and has no bytes
 * written. A second, unparameterized fixture covers two paths open on one resource fork, and
 * opening things that are not files.
 */
#include "FilesTestSupport.h"

namespace {

using namespace FilesTest;

class ForkCallsTest : public TempFolderTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        mSpec = SpecIn(Work(), "forks");
        ASSERT_EQ(FSpCreate(&mSpec, FourCC("HVBM"), FourCC("BMxx"), -1), noErr);
    }
    // True opens the resource fork and false the data fork. The parameterized tests open through
    // here, so what they expect has to hold for both.
    OSErr Open(SInt8 permission, SInt16& refNum) {
        return GetParam() ? FSpOpenRF(&mSpec, permission, &refNum)
                          : FSpOpenDF(&mSpec, permission, &refNum);
    }
    FSSpec mSpec{};
};

TEST_P(ForkCallsTest, ReadWriteAndMarks) {
    SInt16 refNum = 0;
    ASSERT_EQ(Open(fsRdWrPerm, refNum), noErr);
    std::string hundred(100, 'h');
    SInt32 count = 100;
    ASSERT_EQ(FSWrite(refNum, &count, hundred.data()), noErr);
    SInt32 length = 0, mark = 0;
    EXPECT_EQ(GetEOF(refNum, &length), noErr);
    EXPECT_EQ(length, 100);
    EXPECT_EQ(GetFPos(refNum, &mark), noErr);
    EXPECT_EQ(mark, 100);

    // The mark lands on 100 - 60 = 40. The read then asks for 100 bytes and finds 60: it reports
    // eofErr but still delivers them, and count tells how many.
    ASSERT_EQ(SetFPos(refNum, fsFromLEOF, -60), noErr);
    char buffer[100];
    count = 100;
    EXPECT_EQ(FSRead(refNum, &count, buffer), eofErr) << "a short read at the end";
    EXPECT_EQ(count, 60);

    EXPECT_EQ(SetFPos(refNum, fsFromStart, 150), eofErr);
    GetFPos(refNum, &mark);
    EXPECT_EQ(mark, 100) << "the mark stops at the end";
    // From 100 this would be -1, so the call fails and the mark stays at 100. The next step
    // depends on that: 100 - 10 = 90.
    EXPECT_EQ(SetFPos(refNum, fsFromMark, -101), posErr);
    EXPECT_EQ(SetFPos(refNum, fsFromMark, -10), noErr);
    GetFPos(refNum, &mark);
    EXPECT_EQ(mark, 90);

    // The mark was at 90, past the new end, so shortening the fork pulls it back to 40.
    EXPECT_EQ(SetEOF(refNum, 40), noErr);
    GetEOF(refNum, &length);
    GetFPos(refNum, &mark);
    EXPECT_EQ(length, 40);
    EXPECT_EQ(mark, 40);
    EXPECT_EQ(SetEOF(refNum, -1), paramErr);
    ASSERT_EQ(FSClose(refNum), noErr);

    ASSERT_EQ(Open(fsRdPerm, refNum), noErr);
    GetEOF(refNum, &length);
    EXPECT_EQ(length, 40) << "the fork kept what was written";
    count = 1;
    EXPECT_EQ(FSWrite(refNum, &count, "x"), wrPermErr);
    EXPECT_EQ(SetEOF(refNum, 0), wrPermErr);
    EXPECT_EQ(FSClose(refNum), noErr);
    EXPECT_EQ(FSClose(refNum), rfNumErr);
    EXPECT_EQ(FSRead(refNum, &count, buffer), rfNumErr);
}

TEST_P(ForkCallsTest, OpenFileInformation) {
    SInt16 refNum = 0;
    ASSERT_EQ(Open(fsRdWrPerm, refNum), noErr);
    Str63 name;
    FCBPBRec pb{};
    pb.ioRefNum = refNum;
    pb.ioNamePtr = name;
    ASSERT_EQ(PBGetFCBInfoSync(&pb), noErr);
    EXPECT_EQ(pb.ioFCBParID, mSpec.parID);
    EXPECT_EQ(pb.ioFCBVRefNum, mSpec.vRefNum);
    // Str63 starts with its length byte, so the comparison takes that byte and the name[0]
    // characters after it.
    EXPECT_EQ(std::memcmp(name, mSpec.name, size_t(name[0]) + 1), 0);
    FSClose(refNum);
}

INSTANTIATE_TEST_SUITE_P(Forks, ForkCallsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Resource" : "Data";
                         });

class ForkSharingTest : public TempFolderTest {};

TEST_F(ForkSharingTest, PathsToOneResourceForkSeeEachOthersWrites) {
    FSSpec spec = SpecIn(Work(), "shared");
    ASSERT_EQ(FSpCreate(&spec, 0, 0, -1), noErr);
    SInt16 writer = 0, reader = 0;
    ASSERT_EQ(FSpOpenRF(&spec, fsRdWrPerm, &writer), noErr);
    ASSERT_EQ(FSpOpenRF(&spec, fsRdPerm, &reader), noErr);
    SInt32 count = 4;
    // The writer stays open, so the reader must see the bytes before any close. Each path has its
    // own mark: the writer's is now at 4, while the reader still starts at 0.
    FSWrite(writer, &count, "fork");
    char buffer[4];
    EXPECT_EQ(FSRead(reader, &count, buffer), noErr);
    EXPECT_EQ(std::string(buffer, 4), "fork");
    EXPECT_EQ(FSClose(writer), noErr);
    EXPECT_EQ(FSClose(reader), noErr);
}

TEST_F(ForkSharingTest, OpeningAFolderOrMissingFileFails) {
    fs::create_directories(Work() / "folder");
    FSSpec folder = SpecIn(Work(), "folder"), missing = SpecIn(Work(), "missing");
    SInt16 refNum = 0;
    EXPECT_EQ(FSpOpenDF(&folder, fsRdPerm, &refNum), notAFileErr);
    EXPECT_EQ(FSpOpenRF(&missing, fsRdPerm, &refNum), fnfErr);
    // A failed open leaves the caller's number alone.
    EXPECT_EQ(refNum, 0);
}

} // namespace
