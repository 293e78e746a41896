/*
 * Feeds container files built by ContainerBytes::Build to the reader and compares the entries it
 * gives with the ones the bytes were built from. The round trip also sends those entries through
 * the writer and reads its output again, with AsRead as the model of what reading may change. The
 * damage tests start from a valid file, check that it reads whole, then cut or patch it and expect
 * error 512. Several tests share kThreeEntries, and the patch offsets are worked out from its name
 * and data lengths, so changing an entry there moves them.
 */
#include "GUI/Serialization/ContainerTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ContainerTest;

constexpr UInt32 kTHMB = 'THMB';
constexpr UInt32 kPICT = 'PICT';

// What the reader gives for the entries stored in the file: data evened to whole units, items
// without data skipped, and no items in version 3 or behind an empty data block (whose record
// cannot point at them).
std::vector<Entry> AsRead(const File& file) {
    std::vector<Entry> out;
    for (Entry e : file.entries) {
        // Lengths count units of two bytes, so "12345" comes back as six bytes, the last a zero.
        if (e.data.size() % 2) e.data.push_back('\0');
        if (file.version < 4 || e.data.empty()) e.items.clear();
        // Only items marked noData go; one whose data is merely empty stays, as ItemWithEmptyData
        // expects.
        std::erase_if(e.items, [](const Item& item) { return item.noData; });
        // The unit count says how a name is stored, not what is read: a case sets it to 32 to
        // store 64 bytes with no NUL. The expected entry must not carry it into the comparison.
        e.nameUnits = 0;
        out.push_back(e);
    }
    return out;
}

// Covers two items under one tag told apart by id, data and items of odd length, and bytes with an
// embedded zero, which is why the last string is given its length. Must stand above
// kContainerCases, whose rows copy it while the globals are initialised from top to bottom.
const std::vector<Entry> kThreeEntries = {
    {"Birthday card", 32, 0x0010, 12, "stream", {{kTHMB, 512, "jpeg!"}, {kTHMB, 256, "tiny"}}},
    {"odd", 4, 0x0001, 0, "12345", {{kPICT, 7, "pic"}}},
    {"Graphic", 0x0002, 3, 9, std::string("\0\xFF\x10\x80", 4), {}},
};

struct ContainerCase {
    const char* name;
    File file;
    // Whether the writer gives the same bytes back (little-endian).
    bool sameBytes;
};

void PrintTo(const ContainerCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the file by value, so the shared case keeps its own byte order.
File WithOrder(File file, bool bigEndian) {
    file.bigEndian = bigEndian;
    return file;
}

// The rows marked false lose something on the way: an item without data, an area no record can
// point at, or the last byte of a 64-byte name. In LongNames both names fill 32 units: 63 letters
// and a NUL make 64 bytes, while 62 and a NUL make 63, padded to 64.
const ContainerCase kContainerCases[] = {
    {"Empty", {5, false, {}}, true},
    {"Version3OneEntry", {3, false, {{"Card", 32, 1, 12, "hello!", {}}}}, true},
    {"Version3BigEndian", {3, true, {kThreeEntries[0], kThreeEntries[1]}}, true},
    {"Version4ManyEntries", {4, false, kThreeEntries}, true},
    {"Version4BigEndian", {4, true, kThreeEntries}, true},
    {"Version5ManyEntries", {5, false, kThreeEntries}, true},
    {"Version5BigEndian", {5, true, kThreeEntries}, true},
    {"LongNames",
     {5,
      false,
      {{std::string(63, 'n'), 32, 1, 12, "ab", {}}, {std::string(62, 'm'), 4, 1, 12, "c", {}}}},
     true},
    {"ItemWithEmptyData", {5, false, {{"e", 32, 1, 12, "x", {{kTHMB, 128, ""}}}}}, true},
    {"ItemsWithoutDataSkipped",
     {5, true, {{"n", 32, 1, 12, "xy", {{kPICT, 1, "", true}, {kTHMB, 2, "ok"}}}}},
     false},
    {"ItemsBehindEmptyDataUnreachable",
     {5,
      false,
      {{"a", 32, 1, 12, "", {{kTHMB, 512, "lost"}}},
       {"b", 8, 2, 12, "kept", {{kTHMB, 128, "seen"}}}}},
     false},
    {"StoredNameOfAllUnitsWithoutNul",
     {5, false, {{std::string(64, 'w'), 32, 1, 12, "d", {}, 32}}},
     false},
};

class ContainerRoundTrip : public ContainerFileTest,
                           public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(ContainerRoundTrip, ReadsWritesAndReadsAgain) {
    const ContainerCase& c = GetParam();
    const std::vector<Entry> expected = AsRead(c.file);
    // Starts nonzero, so a Read that leaves it alone cannot pass for success.
    SInt32 result = -1;
    const Entries entries = Read(ContainerBytes::Build(c.file), result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Snapshots(entries), expected);

    const std::string written = Write(entries, c.file.version, result);
    ASSERT_EQ(result, 0);
    if (c.sameBytes) {
        // The writer's output is little-endian whatever order the source had, so a big-endian case
        // is compared with its entries built anew in the other order.
        EXPECT_EQ(written, ContainerBytes::Build(WithOrder(c.file, false)));
    }
    // A stored name the writer cannot keep whole comes back cut to what it can store.
    std::vector<Entry> again = expected;
    // Taking the smaller size keeps resize from padding short names with NULs: 64 letters become
    // 63, while "odd" stays at 3.
    for (Entry& e : again)
        e.name.resize(std::min<size_t>(e.name.size(), 63));
    EXPECT_EQ(ReadWhole(written), again);
}

INSTANTIATE_TEST_SUITE_P(Files, ContainerRoundTrip, ::testing::ValuesIn(kContainerCases),
                         DescribedCaseName{});

// Every cut of a valid file in either order, header to last item byte, is refused.
TEST_F(ContainerFileTest, EveryTruncationIsRefused) {
    std::vector<Entry> entries = kThreeEntries;
    // With this item a version 5 file ends in item bytes, so the cuts reach into them; version 3
    // has no items and ends in the last entry's data.
    entries.back().items = {{kTHMB, 64, "even"}};
    for (bool bigEndian : {false, true})
        for (UInt16 version : {3, 5}) {
            const std::string bytes = ContainerBytes::Build({version, bigEndian, entries});
            // The uncut file must read, or the refusals below would say nothing about the cuts.
            ASSERT_EQ(ReadWhole(bytes).size(), 3u);
            for (size_t length = 0; length < bytes.size(); ++length) {
                SInt32 result = 0;
                Read(bytes.substr(0, length), result);
                EXPECT_EQ(result, 512) << "version " << version << (bigEndian ? " big" : " little")
                                       << "-endian cut to " << length << " bytes";
            }
        }
}

// A patch of the bytes of a valid file at an offset.
struct DamageCase {
    const char* name;
    size_t offset;
    std::string bytes;
    // Entries read before the damage, which stay in the list.
    size_t entriesBefore;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// The offsets of the three-entry version 5 little-endian file.
constexpr size_t kSecondRecord = 6 + 16 + 2 * 7;
// The second record starts at 6 + 16 + 14 = 36, so this one is at 36 + 16 + 4 = 56: sixteen fixed
// bytes, then "odd" and its NUL.
constexpr size_t kThirdRecord = kSecondRecord + 16 + 2 * 2;
// 56 + 16 + 8 = 80, right behind the last name. A two-byte length in units comes first, then the
// data.
constexpr size_t kFirstData = kThirdRecord + 16 + 2 * 4;
// 80 + 2 + 6 = 88, past the length field and the bytes of "stream"; the item count is here.
constexpr size_t kFirstArea = kFirstData + 2 + 6;

// Patches with a zero byte need the string constructor that takes a length, as a plain literal
// would end at the zero. A name's unit count is byte 15 of its record, and 0x21 is 33, one over
// the limit. An item's size lies 12 bytes into the area, behind count, tag and id, and FE FF FF FF
// reads as -2. The data length 0x7FFF breaks the limit itself; 0x7000 is within it but runs past
// the end of the file.
const DamageCase kDamageCases[] = {
    {"BadMagic", 0, "\xF1\x0D", 0},
    {"MagicOfNeitherOrder", 0, "\x0D\x0D", 0},
    {"Version2", 2, std::string("\x02\x00", 2), 0},
    {"Version6", 2, std::string("\x06\x00", 2), 0},
    {"NegativeCount", 4, "\xFF\xFF", 0},
    {"CountBeyondTheFile", 4, std::string("\x00\x40", 2), 0},
    {"FirstNameOver32Units", kSecondRecord - 2 * 7 - 1, "\x21", 0},
    {"LaterNameOver32Units", kSecondRecord + 15, "\x21", 1},
    {"LastNameOver32Units", kThirdRecord + 15, "\x21", 2},
    {"DataOffsetBeyondTheFile", kSecondRecord, std::string("\x00\x00\x01\x00", 4), 1},
    {"DataLengthOver0x7FFE", kFirstData, "\xFF\x7F", 0},
    {"DataLengthBeyondTheFile", kFirstData, std::string("\x00\x70", 2), 0},
    {"TaggedOffsetBeyondTheFile", 6 + 10, std::string("\x00\x00\x00\x10", 4), 0},
    {"ItemCountBeyondTheArea", kFirstArea, std::string("\x00\x00\x00\x01", 4), 0},
    {"ItemSizeBelowMinusOne", kFirstArea + 12, "\xFE\xFF\xFF\xFF", 0},
    {"ItemSizeBeyondTheFile", kFirstArea + 12, std::string("\x00\x00\x01\x00", 4), 0},
};

class DamagedContainer : public ContainerFileTest,
                         public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedContainer, IsReportedNotTakenForTheEnd) {
    const DamageCase& c = GetParam();
    std::string bytes = ContainerBytes::Build({5, false, kThreeEntries});
    ASSERT_EQ(ReadWhole(bytes).size(), 3u);
    // Overwrites as many bytes as it puts in, so the file keeps its length and the other offsets
    // still hold.
    bytes.replace(c.offset, c.bytes.size(), c.bytes);
    SInt32 result = 0;
    EXPECT_EQ(Read(bytes, result).size(), c.entriesBefore);
    EXPECT_EQ(result, 512);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedContainer, ::testing::ValuesIn(kDamageCases),
                         DescribedCaseName{});

// The given name replaces the stored one and is taken as it stands: its .psn stays, though that
// ending is stripped from a stored name.
TEST_F(ContainerFileTest, ParseWithANameTakesOnlyTheFirstEntryUnderIt) {
    SInt32 result = -1;
    const Entries entries =
        Read(ContainerBytes::Build({5, false, kThreeEntries}), result, "Renamed.psn");
    EXPECT_EQ(result, 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_STREQ(entries[0]->Name(), "Renamed.psn");
    EXPECT_EQ(BytesOf(*entries[0]->Data()), "stream");
    EXPECT_EQ(entries[0]->ExtraData().Count(), 2);
}

TEST_F(ContainerFileTest, ListingLeavesDataAndItemsUnreadUntilAsked) {
    ToolboxFileTest::WriteFile(Work() / "container",
                               ContainerBytes::Build({5, true, kThreeEntries}));
    SBufferedFile file(In(Work(), "container"), fsRdPerm, 4096);
    SVexResParser parser(file);
    EXPECT_EQ(parser.Order(), ByteOrder::BigEndian);
    EXPECT_EQ(parser.GetHeader().version, 5);
    Entries entries;
    ASSERT_EQ(parser.Parse(entries, false, false), 0);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_STREQ(entries[1]->Name(), "odd");
    // The file does hold data and an item for "odd", so the null block and the zero count show
    // they were skipped, not absent.
    EXPECT_EQ(entries[1]->Data(), SVexResourceModelData::NullHandle());
    EXPECT_EQ(entries[1]->ExtraData().Count(), 0);
    // Records read one by one still find their data, whatever the reads between did.
    std::vector<std::string> names;
    for (auto it = parser.begin(), end = parser.end(); it != end; ++it) {
        // ParseResData hands the block over through this pointer, and the caller deletes it.
        SHGlobal* block = nullptr;
        ASSERT_EQ(parser.ParseResData(block, *it), 0);
        delete block;
        names.emplace_back(it->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Birthday card", "odd", "Graphic"}));
}

struct NameCase {
    const char* what;
    std::string stored;
    std::string read;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

class DocumentExtension : public ContainerFileTest,
                          public ::testing::WithParamInterface<NameCase> {};

// Endings match by exact case, one at most is taken off, and a name that is nothing but an ending
// stays, so it is not left empty.
TEST_P(DocumentExtension, IsStrippedOnlyWhenInTheTable) {
    const NameCase& c = GetParam();
    const std::vector<Entry> read =
        ReadWhole(ContainerBytes::Build({5, false, {{c.stored, 32, 1, 12, "d", {}}}}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, c.read);
}

INSTANTIATE_TEST_SUITE_P(Names, DocumentExtension,
                         ::testing::Values(NameCase{"Greeting", "Card.pgc", "Card"},
                                           NameCase{"LastInTable", "x.pph", "x"},
                                           NameCase{"Capitals", "Card.PGC", "Card.PGC"},
                                           NameCase{"NotInTable", "Card.txt", "Card.txt"},
                                           NameCase{"EndingAlone", ".psn", ".psn"},
                                           NameCase{"LongestName", std::string(59, 'l') + ".sgc",
                                                    std::string(59, 'l')},
                                           NameCase{"OnlyTheLastEnding", "a.pgc.psn", "a.pgc"}),
                         DescribedCaseName{});

TEST_F(ContainerFileTest, AStoredNameWithoutNulIsKeptWholeAndLogged) {
    // 60 + 4 = 64 bytes fill the 32 units and leave no place for a NUL. Such a name keeps even an
    // ending that is in the table.
    const std::string name = std::string(60, 'z') + ".psn";
    const std::vector<Entry> read =
        ReadWhole(ContainerBytes::Build({5, false, {{name, 32, 1, 12, "d", {}, 32}}}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, name);
    // The match includes a source position in SVexResParser.cpp, so an edit that moves the logging
    // statement there must change this text too.
    EXPECT_NE(ToolboxFileTest::ReadFile(Home() / "Documents" / "BMErrorLog.txt")
                  .find("GUI/Serialization/SVexResParser.cpp, Line 213"),
              std::string::npos);
}

} // namespace
