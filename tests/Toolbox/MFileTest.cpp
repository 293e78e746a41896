/*
 * Exercises opening, reading, writing and copying the data and resource forks of real files in a
 * work folder. The fixture makes a file and hands back only its specification, so a test opens it
 * afresh with the permission it wants to try. Inner blocks end the life of the writers and copiers
 * before the results are read back. Failures are expected as thrown error codes, and the failed
 * copies are followed by a look at what the destination holds.
 */
#include "Toolbox/MFile.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MFileSpec.h"

#include "FileTestSupport.h"
#include "HeapFull.h"
#include "Support/ThrowsCode.h"

namespace {

using namespace ToolboxFileTest;

class MFileTest : public FileTest {
protected:
    MFileSpec Make(const std::string& name, const std::string& data) {
        MFileSpec spec = In(Work(), name);
        spec.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
        // The MFile is a temporary that is gone at the end of this statement, so no writer is left
        // when the caller opens the file.
        MFile(spec, fsRdWrPerm).Write(data.data(), SInt32(data.size()));
        return spec;
    }
};

TEST_F(MFileTest, ReadStopsAtTheEndWithoutThrowing) {
    MFileSpec spec = Make("hundred", std::string(100, 'h'));
    MFile file(spec, fsRdPerm);
    EXPECT_EQ(file.GetLength(), 100);
    // 60 back from the end of 100 puts the mark at 40, so a read of 100 gets 60 bytes and leaves
    // the mark at 100.
    file.SetMark(-60, fsFromLEOF);
    char buffer[100];
    EXPECT_EQ(file.Read(buffer, 100), 60);
    EXPECT_EQ(file.GetMark(), 100);
    EXPECT_THROWS_CODE(file.Write("x", 1), wrPermErr);
    EXPECT_THROWS_CODE(file.SetMark(-1, fsFromStart), posErr);
}

TEST_F(MFileTest, ConstructorThrowsAndLeavesNothingOpen) {
    MFileSpec missing = In(Work(), "missing");
    EXPECT_THROWS_CODE(MFile(missing, fsRdPerm), fnfErr);
    EXPECT_THROWS_CODE(MFile(Folder(Work()), fsRdPerm), notAFileErr);
}

TEST_F(MFileTest, CopyEndsTheDestinationWhereTheCopyEnds) {
    MFileSpec source = Make("source", "short");
    MFileSpec target = Make("target", "a much longer old text");
    {
        // The 2-byte buffer takes the 5 bytes of "short" in several passes. The target held 22
        // bytes, so its last 17 must be cut off.
        MFile from(source, fsRdPerm);
        from.Copy(target, false, 2);
    }
    EXPECT_EQ(ReadFile(Work() / "target"), "short");
}

TEST_F(MFileTest, CopyOfAResourceForkAndOfAnEmptyFork) {
    MFileSpec source = Make("source", "");
    MFileSpec target = Make("target", "");
    {
        MFile fork(source, fsRdWrPerm, true);
        fork.Write("resources", 9);
    }
    {
        MFile from(source, fsRdPerm, true);
        from.Copy(target, true, 4096);
        MFile emptyData(source, fsRdPerm);
        MFile readOnlyTarget(target, fsRdPerm);
        emptyData.Copy(readOnlyTarget, 16); // nothing to write, so no write permission needed
    }
    MFile copied(target, fsRdPerm, true);
    char buffer[16];
    EXPECT_EQ(copied.Read(buffer, 16), 9);
    EXPECT_EQ(std::string(buffer, 9), "resources");
}

// A copy into a file's resource fork that cannot be stored into its sidecar throws, so a
// caller never goes on as if the fork had been carried over; the fork is closed either way.
TEST_F(MFileTest, CopyIntoAForkThatCannotBeStoredThrows) {
    MFileSpec source = Make("source", "");
    MFileSpec target = Make("target", "");
    {
        MFile fork(source, fsRdWrPerm, true);
        fork.Write("resources", 9);
    }
    MFile from(source, fsRdPerm, true);
    {
        // The fault names the target alone and lasts for this block, so reading the source still
        // works and the fork can be opened again below.
        FileFaults::Armed full({FileFaults::Step::ResourceFork, PathOf(target), dskFulErr});
        EXPECT_THROWS_CODE(from.Copy(target, true, 4096), dskFulErr);
    }
    MFile copied(target, fsRdPerm, true);
    EXPECT_EQ(copied.GetLength(), 0);
    copied.Close();
    // The first Close already gave up the fork, so a second one has no open file to name.
    EXPECT_THROWS_CODE(copied.Close(), rfNumErr);
}

TEST_F(MFileTest, CopyRefusesABufferThatCannotBeHad) {
    MFileSpec source = Make("source", "data");
    MFileSpec target = Make("target", "");
    MFile from(source, fsRdPerm);
    MFile to(target, fsRdWrPerm);
    EXPECT_THROWS_CODE(from.Copy(to, 0), paramErr);
    {
        HeapFull full;
        EXPECT_THROWS_CODE(from.Copy(to, 1 << 20), memFullErr);
    }
    // Both refusals come before a byte is written.
    EXPECT_EQ(to.GetLength(), 0);
}

} // namespace
