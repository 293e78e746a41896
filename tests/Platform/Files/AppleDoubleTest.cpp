/*
 * Checks reading and writing of AppleDouble sidecars, the "._" files that keep a file's Finder
 * information and resource fork beside its data. Some tests call Parse and Serialize on bytes
 * directly; others put a sidecar on disk and go through the File Manager calls. Small helpers
 * assemble sidecars field by field, so that entry counts, offsets and lengths can be set to values
 * that ordinary writing would not give. A recurring rule is that a sidecar that cannot be read or
 * rewritten gives an error, while its bytes and the data fork stay as they were.
 */
#include "Platform/Files/AppleDouble.h"

#include "FilesTestSupport.h"
#include "Support/CaseNames.h"

namespace {

using namespace FilesTest;

std::vector<UInt8> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A stored sidecar with type TEXT, creator ttxt and the resource fork "abc", used both as expected
// output and as input.
std::string Fixture() {
    return ReadFile(DataFile("note.txt.AppleDouble"));
}

// Big-endian fields for hand-made sidecars.
std::string Be32(UInt32 v) {
    // The most significant byte comes first whatever the byte order of the machine.
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// 26 bytes: magic number, version, 16 filler bytes and a 16-bit entry count. The count is written
// as given, so a test can claim more entries than follow.
std::string Header(UInt16 count) {
    return Be32(0x00051607) + Be32(0x00020000) + std::string(16, '\0') +
           std::string{char(count >> 8), char(count)};
}

// 12 bytes for each entry. The offset counts from the start of the sidecar, not from the end of
// the list.
std::string Descriptor(UInt32 id, UInt32 offset, UInt32 length) {
    return Be32(id) + Be32(offset) + Be32(length);
}

class AppleDoubleTest : public TempFolderTest {};

TEST_F(AppleDoubleTest, SidecarWeWriteIsTheStandardLayout) {
    FSSpec spec = SpecIn(Work(), "note.txt");
    ASSERT_EQ(FSpCreate(&spec, FourCC("ttxt"), FourCC("TEXT"), -1), noErr);
    SInt16 refNum = 0;
    ASSERT_EQ(FSpOpenRF(&spec, fsRdWrPerm, &refNum), noErr);
    SInt32 count = 3;
    ASSERT_EQ(FSWrite(refNum, &count, "abc"), noErr);
    ASSERT_EQ(FSClose(refNum), noErr);
    // Compared byte for byte, so entry order, offsets and padding are held fixed as well as the
    // contents.
    EXPECT_EQ(ReadFile(Work() / "._note.txt"), Fixture());
}

TEST_F(AppleDoubleTest, ParseAndSerializeGiveTheSameBytes) {
    std::string fixture = Fixture();
    AppleDouble document;
    std::string message;
    ASSERT_EQ(AppleDouble::Parse(Bytes(fixture), document, message), noErr);
    FInfo info;
    FXInfo extended;
    document.GetFinderInfo(info, extended);
    EXPECT_EQ(info.fdType, FourCC("TEXT"));
    EXPECT_EQ(info.fdCreator, FourCC("ttxt"));
    EXPECT_EQ(document.ResourceFork(), Bytes("abc"));
    std::vector<UInt8> written;
    ASSERT_EQ(document.Serialize(written, message), noErr);
    EXPECT_EQ(written, Bytes(fixture));
}

TEST_F(AppleDoubleTest, ForeignSidecarOpensWithItsForks) {
    WriteFile(Work() / "brought.txt", "data");
    WriteFile(Work() / "._brought.txt", Fixture());
    FSSpec spec = SpecIn(Work(), "brought.txt");
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    EXPECT_EQ(info.fdCreator, FourCC("ttxt"));
    SInt16 refNum = 0;
    ASSERT_EQ(FSpOpenRF(&spec, fsRdPerm, &refNum), noErr);
    char buffer[8] = {};
    SInt32 count = sizeof buffer;
    // Asks for 8 bytes where the fork has 3: the call reports the end of the file but still
    // delivers the 3 and sets count to them.
    EXPECT_EQ(FSRead(refNum, &count, buffer), eofErr);
    EXPECT_EQ(std::string(buffer, size_t(count)), "abc");
    EXPECT_EQ(FSClose(refNum), noErr);
}

TEST_F(AppleDoubleTest, EntriesOfOtherKindsSurviveARewrite) {
    // A comment entry (4) and a Finder information entry longer than 32 bytes, as the old
    // platform wrote with extended attributes after the record.
    std::string finder = "TEXTttxt" + std::string(24, '\0') + "ATTRtail";
    // The data starts at 62, after 26 bytes of header and 3 descriptors of 12. The Finder entry is
    // 8 + 24 + 8 = 40 bytes long, which puts the comment at 102 and the empty fork at 107.
    std::string sidecar = Header(3) + Descriptor(9, 62, UInt32(finder.size())) +
                          Descriptor(4, 62 + UInt32(finder.size()), 5) +
                          Descriptor(2, 67 + UInt32(finder.size()), 0) + finder + "hello";
    WriteFile(Work() / "kept.txt", "");
    WriteFile(Work() / "._kept.txt", sidecar);
    FSSpec spec = SpecIn(Work(), "kept.txt");
    FInfo info{};
    info.fdType = FourCC("BMxx");
    info.fdCreator = FourCC("HVBM");
    // Replaces type and creator only. The tail of the Finder entry and the comment entry must come
    // through the rewrite.
    ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
    std::string rewritten = ReadFile(Work() / "._kept.txt");
    EXPECT_NE(rewritten.find("BMxxHVBM"), std::string::npos);
    EXPECT_NE(rewritten.find("ATTRtail"), std::string::npos);
    EXPECT_NE(rewritten.find("hello"), std::string::npos);
}

// A sidecar of `others` empty comment entries (ID 4, kept as they are), with or without Finder
// information and a resource fork "abc".
std::string SidecarWithEntries(size_t others, bool finder, bool fork) {
    // The two flags count as 0 or 1.
    size_t count = others + finder + fork;
    std::string descriptors, data;
    // The first byte after the descriptor list. It moves on only past entries that have data.
    UInt32 offset = UInt32(AppleDouble::kHeaderSize + count * AppleDouble::kDescriptorSize);
    if (finder) {
        descriptors += Descriptor(AppleDouble::kFinderInfoID, offset, 32);
        data += "TEXTttxt" + std::string(24, '\0');
        offset += 32;
    }
    for (size_t i = 0; i < others; ++i)
        descriptors += Descriptor(4, 0, 0);
    if (fork) {
        descriptors += Descriptor(AppleDouble::kResourceForkID, offset, 3);
        data += "abc";
    }
    return Header(UInt16(count)) + descriptors + data;
}

// One sidecar to build, and the entry count expected after parsing and writing it again.
struct EntryCountCase {
    const char* what;
    size_t others;
    bool finder, fork;
    size_t written; // the entry count written, or 0 when the sidecar cannot be written
};

// GoogleTest finds this by the argument's type and prints the description in place of the raw
// bytes of the struct.
void PrintTo(const EntryCountCase& c, std::ostream* os) {
    *os << c.what;
}

class SidecarEntryCountTest : public ::testing::TestWithParam<EntryCountCase> {};

// Writing adds the Finder information and the resource fork when they are missing; a count
// that would not fit the 16-bit field is refused rather than wrapped, which would lose the
// fork and every other entry.
TEST_P(SidecarEntryCountTest, IsWrittenWhole) {
    const EntryCountCase& c = GetParam();
    AppleDouble document;
    std::string message;
    ASSERT_EQ(AppleDouble::Parse(Bytes(SidecarWithEntries(c.others, c.finder, c.fork)), document,
                                 message),
              noErr)
        << message;
    // Starts with a byte in it, so that the check for an empty result shows that a refused write
    // clears it.
    std::vector<UInt8> written = {1};
    OSErr err = document.Serialize(written, message);
    if (c.written == 0) {
        EXPECT_EQ(err, paramErr);
        EXPECT_NE(message.find("entries"), std::string::npos) << message;
        EXPECT_TRUE(written.empty());
        return;
    }
    ASSERT_EQ(err, noErr);
    ASSERT_GE(written.size(), AppleDouble::kHeaderSize);
    // The count is the last field of the header, at bytes 24 and 25, high byte first.
    EXPECT_EQ((written[24] << 8) | written[25], int(c.written));
    AppleDouble again;
    ASSERT_EQ(AppleDouble::Parse(written, again, message), noErr) << message;
    EXPECT_EQ(again.ResourceFork(), c.fork ? Bytes("abc") : std::vector<UInt8>{});
    FInfo info;
    FXInfo extended;
    again.GetFinderInfo(info, extended);
    // Finder information that was missing is added with zeros, so its type reads back as 0.
    EXPECT_EQ(info.fdType, c.finder ? FourCC("TEXT") : 0u);
}

// The limit is 65535 entries. With 65533 others, both kept or added entries still fit exactly;
// with 65534 others, the two bring the count to 65536 and writing is refused, whichever of them
// was there before.
INSTANTIATE_TEST_SUITE_P(
    Cases, SidecarEntryCountTest,
    ::testing::Values(EntryCountCase{"others fill the count", 65535, false, false, 0},
                      EntryCountCase{"others and the fork fill the count", 65534, false, true, 0},
                      EntryCountCase{"others and the Finder information fill the count", 65534,
                                     true, false, 0},
                      EntryCountCase{"room for what is added", 65533, false, false, 65535},
                      EntryCountCase{"full with both kept", 65533, true, true, 65535},
                      EntryCountCase{"room for one more", 65532, true, true, 65534}),
    DescribedCaseName());

TEST_F(AppleDoubleTest, ASidecarThatCannotBeRewrittenStaysAsItWas) {
    // Already 65535 entries with its fork, so adding the missing Finder information would need one
    // too many.
    std::string sidecar = SidecarWithEntries(65534, false, true);
    WriteFile(Work() / "full.txt", "data");
    WriteFile(Work() / "._full.txt", sidecar);
    FSSpec spec = SpecIn(Work(), "full.txt");
    FInfo info{};
    info.fdType = FourCC("BMxx");
    EXPECT_EQ(FSpSetFInfo(&spec, &info), ioErr);
    EXPECT_NE(Files::LastErrorMessage().find("._full.txt"), std::string::npos);
    EXPECT_EQ(ReadFile(Work() / "._full.txt"), sidecar);

    SInt16 refNum = 0;
    ASSERT_EQ(FSpOpenRF(&spec, fsRdWrPerm, &refNum), noErr);
    SInt32 count = 3;
    ASSERT_EQ(FSWrite(refNum, &count, "xyz"), noErr);
    // The write itself succeeds; the failure shows at the close, so a caller must check that
    // result to learn that the fork was not saved.
    EXPECT_EQ(FSClose(refNum), ioErr);
    EXPECT_EQ(ReadFile(Work() / "._full.txt"), sidecar);
}

// Bytes of a malformed sidecar, which both the parser and the file calls must refuse.
struct DamagedCase {
    const char* what;
    std::string bytes;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.what;
}

// Needs the temporary folder as well as a parameter, so it takes the parameter interface beside
// the folder fixture.
class DamagedSidecarTest : public TempFolderTest,
                           public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSidecarTest, IsRefusedAndTheDataForkStaysReadable) {
    AppleDouble document;
    std::string message;
    EXPECT_EQ(AppleDouble::Parse(Bytes(GetParam().bytes), document, message), paramErr);
    EXPECT_FALSE(message.empty());

    WriteFile(Work() / "file.txt", "payload");
    WriteFile(Work() / "._file.txt", GetParam().bytes);
    FSSpec spec = SpecIn(Work(), "file.txt");
    FInfo info;
    EXPECT_EQ(FSpGetFInfo(&spec, &info), ioErr);
    EXPECT_NE(Files::LastErrorMessage().find("._file.txt"), std::string::npos);
    SInt16 refNum = 0;
    EXPECT_EQ(FSpOpenRF(&spec, fsRdPerm, &refNum), ioErr);
    EXPECT_EQ(FSpSetFInfo(&spec, &info), ioErr);
    // The data fork is a file of its own, so it opens although the sidecar beside it is refused.
    ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &refNum), noErr);
    char buffer[16];
    SInt32 count = sizeof buffer;
    EXPECT_EQ(FSRead(refNum, &count, buffer), eofErr);
    EXPECT_EQ(std::string(buffer, size_t(count)), "payload");
    FSClose(refNum);
    CInfoPBRec pb{};
    pb.hFileInfo.ioNamePtr = spec.name;
    pb.hFileInfo.ioVRefNum = spec.vRefNum;
    pb.hFileInfo.ioDirID = spec.parID;
    EXPECT_EQ(PBGetCatInfoSync(&pb), noErr) << "listings go on past a damaged sidecar";
    // The type is still given as TEXT although none could be read from the sidecar.
    EXPECT_EQ(pb.hFileInfo.ioFlFndrInfo.fdType, FourCC("TEXT"));
}

// The first case passes its length because the bytes begin with a zero, which would end a C
// string. In "entry list past the end" the header claims 5 entries and 1 follows. In "entry past
// the end" the data would run from 38 to 138 in a sidecar of 41 bytes. In "offset wraps"
// 0xFFFFFFF0 + 0x20 is 0x10 in 32 bits, which looks like a valid end unless the sum is made wider.
// In "entry over the list" offset 4 lies inside the header.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSidecarTest,
    ::testing::Values(
        DamagedCase{"short", std::string("\0\5\26\7", 4)},
        DamagedCase{"magic", Be32(0x12345678) + Be32(0x00020000) + std::string(18, '\0')},
        DamagedCase{"version", Be32(0x00051607) + Be32(0x00030000) + std::string(18, '\0')},
        DamagedCase{"entry list past the end", Header(5) + Descriptor(9, 86, 32)},
        DamagedCase{"entry past the end", Header(1) + Descriptor(2, 38, 100) + "abc"},
        DamagedCase{"offset wraps", Header(1) + Descriptor(2, 0xFFFFFFF0u, 0x20) + "abc"},
        DamagedCase{"entry over the list", Header(1) + Descriptor(2, 4, 3) + "abc"},
        DamagedCase{"repeated fork",
                    Header(2) + Descriptor(2, 50, 1) + Descriptor(2, 51, 1) + "ab"}),
    DescribedCaseName());

} // namespace
