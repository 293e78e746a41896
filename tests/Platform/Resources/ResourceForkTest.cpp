/*
 * Tests how resource forks are read, written and refused, mostly by Resource Manager calls on
 * whichever file is current. A test starts from the sample list built into bytes or from a new
 * empty fork, changes it, and inspects what the write-back callback recorded in a WriteLog;
 * several then reopen those bytes to confirm the round trip. ReadBack flattens the current file
 * for both ExpectContent and OwnListing, so they must run while that file is open. Two
 * parameterized groups cover the limit on name offsets, cross-checked with fontTools, and damaged
 * forks, which must leave the current file alone.
 */
#include "Platform/Resources/ResourceFork.h"

#include "ResourcesFixture.h"
#include "Support/CaseNames.h"
#include "Support/DebianPython.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

using DebianPython::Hex;

// The first string begins with a NUL, so its length of 10 is passed explicitly; a plain literal
// would end at once. The entries cover a negative ID, the highest ID 32767, an empty resource,
// missing names, and 300 bytes, a length that needs two bytes. Tests below rely on PICT 200 being
// the only PICT.
const std::vector<FixtureResource> kSample = {
    {'STR#', 128, "Messages", resPurgeable, std::string("\0\2\3One\3Two", 10)},
    {'TEXT', -4, nullptr, 0, "hello"},
    {'STR#', 129, nullptr, resProtected | resPreload, ""},
    {'PICT', 200, "picture", resLocked, std::string(300, '\x5A')},
    {'TEXT', 32767, "last", resSysHeap, "x"},
};

// The whole content of the current file, through the Resource Manager's own calls.
std::vector<FixtureResource> ReadBack(std::vector<std::string>& names) {
    std::vector<FixtureResource> found;
    names.clear();
    // Types and resources are indexed from 1, so both loops include the count itself.
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
            Handle h = Get1IndResource(type, i);
            Str255 name;
            SInt16 id = 0;
            ResType gotType = 0;
            GetResInfo(h, &id, &gotType, name);
            EXPECT_EQ(gotType, type);
            names.push_back(PascalText(name));
            // The name pointer stays null because the Str255 dies with this pass; the copied text
            // sits in names at the same index.
            found.push_back({type, id, nullptr, UInt8(GetResAttrs(h)), HandleText(h)});
        }
    }
    return found;
}

// Compares the current file with a list in fixture order. For kSample the regrouped order is STR#
// 128, STR# 129, TEXT -4, TEXT 32767, PICT 200.
void ExpectContent(const std::vector<FixtureResource>& expected) {
    std::vector<std::string> names;
    std::vector<FixtureResource> found = ReadBack(names);
    // The fixture lists types interleaved; the map keeps them grouped in order of appearance.
    std::vector<const FixtureResource*> grouped;
    // An expected resource of a fourth type would be dropped here, so this list has to grow along
    // with the fixture.
    for (ResType type : {'STR#', 'TEXT', 'PICT'}) {
        for (const FixtureResource& r : expected) {
            if (r.type == type) grouped.push_back(&r);
        }
    }
    // Stops on a mismatch, since the loop uses positions in found to index grouped.
    ASSERT_EQ(found.size(), grouped.size());
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].type, grouped[i]->type);
        EXPECT_EQ(found[i].id, grouped[i]->id);
        EXPECT_EQ(names[i], grouped[i]->name ? grouped[i]->name : "");
        EXPECT_EQ(found[i].attributes, grouped[i]->attributes);
        EXPECT_EQ(found[i].data, grouped[i]->data);
    }
}

using ResourceForkTest = ResourcesTest;

TEST_F(ResourceForkTest, ReadsHandMadeFork) {
    Open(kSample);
    EXPECT_EQ(Count1Types(), 3);
    ExpectContent(kSample);
}

TEST_F(ResourceForkTest, WrittenForkReadsBackAndWritesIdentically) {
    SInt16 first = Open(kSample);
    // Starts as an error, so noErr below shows that Serialize set it.
    OSErr err = paramErr;
    std::vector<UInt8> written = MacResources::Serialize(first, &err);
    ASSERT_EQ(err, noErr);
    CloseResFile(first);

    SInt16 second = Open(written);
    ExpectContent(kSample);
    // Equal bytes require the writer to keep the order of types, resources and names it read, and
    // to add nothing that varies between runs.
    EXPECT_EQ(MacResources::Serialize(second, &err), written);
    EXPECT_EQ(err, noErr);
}

TEST_F(ResourceForkTest, WriterLaysOutTheClassicFormat) {
    auto log = std::make_shared<WriteLog>();
    OSErr err = paramErr;
    SInt16 refNum = MacResources::NewFork(kReadWrite, Logger(log), &err);
    ASSERT_EQ(err, noErr);
    AddResource(NewData("xy"), 'TEST', 128, reinterpret_cast<ConstStr255Param>("\1a"));
    ASSERT_EQ(ResError(), noErr);
    // No update comes first, so the single write logged is the one made by closing.
    CloseResFile(refNum);
    ASSERT_EQ(ResError(), noErr);
    ASSERT_EQ(log->writes, 1);

    // Four big-endian longs: data at 256, map at 262, 6 bytes of data, 0x34 = 52 bytes of map. The
    // data is a 4-byte length and two characters, hence 256 + 6 = 262.
    const std::vector<UInt8> header = {0, 0, 1, 0, 0, 0, 1, 6, 0, 0, 0, 6, 0, 0, 0, 0x34};
    const std::vector<UInt8> data = {0, 0, 0, 2, 'x', 'y'};
    // What follows the map's own 16-byte copy of the header. Counting from the start of the map,
    // the type list is at 16 + 12 = 28 and the name list at 28 + 10 + 12 = 50; the 10 in the type
    // entry counts from the type list. Counts are stored less one, so one type and one resource
    // both appear as 0.
    const std::vector<UInt8> map = {
        0, 0,   0,   0,   0,   0,   0, 0, 0, 28, 0, 50, // next map, file, attributes, offsets
        0, 0,   'T', 'E', 'S', 'T', 0, 0, 0, 10,        // one type of one resource
        0, 128, 0,   0,   0,   0,   0, 0, 0, 0,  0, 0,  // id 128, name at 0, data at 0
        1, 'a'};
    std::vector<UInt8> expected = header;
    // Zeros fill the gap between the 16-byte header and the data at 256.
    expected.resize(256, 0);
    expected.insert(expected.end(), data.begin(), data.end());
    expected.insert(expected.end(), header.begin(), header.end());
    expected.insert(expected.end(), map.begin(), map.end());
    EXPECT_EQ(log->last, expected);
}

TEST_F(ResourceForkTest, EmptyForkBytesOpenAsEmptyMap) {
    std::vector<UInt8> empty = MacResources::EmptyForkBytes();
    // The 30 bytes of map are the header copy (16), the fields up to the list offsets (12) and the
    // type count (2).
    EXPECT_EQ(empty.size(), 256u + 30u);
    Open(empty);
    EXPECT_EQ(Count1Types(), 0);
}

TEST_F(ResourceForkTest, EmptyForkIsRefusedUnlessCreated) {
    OSErr err = noErr;
    EXPECT_EQ(MacResources::OpenFork({}, kReadWrite, nullptr, &err), -1);
    EXPECT_EQ(err, eofErr);
    EXPECT_EQ(ResError(), eofErr);

    auto log = std::make_shared<WriteLog>();
    SInt16 refNum = MacResources::NewFork(kReadWrite, Logger(log), &err);
    ASSERT_EQ(err, noErr);
    EXPECT_EQ(CurResFile(), refNum);
    EXPECT_EQ(Count1Types(), 0);
    // Nothing was added, yet a new file counts as changed, so the update writes an empty fork.
    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(log->last, MacResources::EmptyForkBytes());
}

TEST_F(ResourceForkTest, ChangesAreWrittenOnUpdateAndClose) {
    auto log = std::make_shared<WriteLog>();
    SInt16 refNum = Open(kSample, log);
    UpdateResFile(refNum);
    EXPECT_EQ(log->writes, 0) << "nothing changed";

    Handle text = Get1Resource('TEXT', -4);
    SetHandleSize(text, 3);
    ChangedResource(text);
    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(log->writes, 1);
    UpdateResFile(refNum);
    EXPECT_EQ(log->writes, 1) << "written already";

    Handle removed = Get1Resource('PICT', 200);
    RemoveResource(removed);
    ASSERT_EQ(ResError(), noErr);
    // Removal detaches the handle without freeing it. Left undisposed, it would fail the fixture's
    // heap check.
    DisposeHandle(removed);
    // The removal alone counts as a change, so closing writes a second time.
    CloseResFile(refNum);
    EXPECT_EQ(log->writes, 2);

    Open(log->last);
    EXPECT_EQ(HandleText(Get1Resource('TEXT', -4)), "hel");
    EXPECT_EQ(Get1Resource('PICT', 200), nullptr);
    EXPECT_EQ(Count1Types(), 2);
}

TEST_F(ResourceForkTest, FailedWriteBackKeepsTheChanges) {
    auto log = std::make_shared<WriteLog>();
    SInt16 refNum = Open(kSample, log);
    AddResource(NewData("new"), 'TEXT', 1, nullptr);
    // The logger counts a failed call but keeps no bytes, so after both updates writes is 2 and
    // last holds only the retry's fork.
    log->result = dskFulErr;
    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), dskFulErr);
    log->result = noErr;
    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(log->writes, 2);
    // The successful retry cleared the pending change, so closing writes nothing more.
    CloseResFile(refNum);
    EXPECT_EQ(log->writes, 2);
    Open(log->last);
    EXPECT_EQ(HandleText(Get1Resource('TEXT', 1)), "new");
}

TEST_F(ResourceForkTest, ReadOnlyForkRefusesChanges) {
    auto log = std::make_shared<WriteLog>();
    SInt16 refNum = Open(kSample, log, MacResources::kReadPermission);
    Handle text = Get1Resource('TEXT', -4);

    Handle data = NewData("x");
    AddResource(data, 'TEXT', 1, nullptr);
    EXPECT_EQ(ResError(), addResFailed);
    // A refused handle is not taken over by the file, so the test still owns it.
    DisposeHandle(data);
    ChangedResource(text);
    EXPECT_EQ(ResError(), wrPermErr);
    SetResInfo(text, 5, nullptr);
    EXPECT_EQ(ResError(), wrPermErr);
    RemoveResource(text);
    EXPECT_EQ(ResError(), rmvResFailed);
    // The same handle comes back, so the refused removal left the map entry in place.
    EXPECT_EQ(Get1Resource('TEXT', -4), text);

    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), noErr);
    CloseResFile(refNum);
    EXPECT_EQ(log->writes, 0);
}

TEST_F(ResourceForkTest, ReadOnlyMapAttributeRefusesChanges) {
    auto log = std::make_shared<WriteLog>();
    BuiltFork fork = BuildFork(kSample);
    // The attributes word follows the header copy (16), next map (4) and file number (2), hence
    // 22. The file is opened for writing, so the refusal comes from this bit alone.
    fork.PutBE16(fork.map + 22, mapReadOnly);
    SInt16 refNum = Open(fork.bytes, log);
    ChangedResource(Get1Resource('TEXT', -4));
    EXPECT_EQ(ResError(), wrPermErr);
    CloseResFile(refNum);
    EXPECT_EQ(log->writes, 0);
}

TEST_F(ResourceForkTest, DataOffsetsPast24BitsAreRefusedOnWrite) {
    auto log = std::make_shared<WriteLog>();
    OSErr err = noErr;
    SInt16 refNum = MacResources::NewFork(kReadWrite, Logger(log), &err);
    AddResource(NewHandleClear(0xFFFFFB), 'big ', 1, nullptr);
    Handle second = NewData("past");
    AddResource(second, 'big ', 2, nullptr);
    // This one would start at 0xFFFFFF + 4 + 4 = 0x1000007, which needs 25 bits. AddResource
    // accepts it; the update fails before the callback is reached, so no write is counted.
    Handle third = NewData("!");
    AddResource(third, 'big ', 3, nullptr);
    ASSERT_EQ(ResError(), noErr);
    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), dskFulErr);
    EXPECT_FALSE(MacResources::LastErrorMessage().empty());
    EXPECT_EQ(log->writes, 0);

    // The second resource starts at 4 + 0xFFFFFB = 0xFFFFFF, the last offset that fits.
    RemoveResource(third);
    DisposeHandle(third);
    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), noErr) << MacResources::LastErrorMessage();
    CloseResFile(refNum);
    Open(log->last);
    EXPECT_EQ(HandleText(Get1Resource('big ', 2)), "past");
}

TEST_F(ResourceForkTest, FullMapRefusesMoreResourcesAndStaysWritable) {
    auto log = std::make_shared<WriteLog>();
    OSErr err = noErr;
    SInt16 refNum = MacResources::NewFork(kReadWrite, Logger(log), &err);
    // Offsets in the map are 16 bits: 28 + 2 + 8 + 12 * 5458 is the last that fits.
    SInt16 added = 0;
    // 38 + 12 * 5458 = 65534 fits in 16 bits, while one more reference would make 65546. Empty,
    // nameless resources make the map the only thing that fills up, and 6000 merely bounds the
    // loop if no refusal comes.
    for (SInt16 id = 0; id < 6000; ++id) {
        Handle h = NewHandle(0);
        AddResource(h, 'full', id, nullptr);
        if (ResError() != noErr) {
            EXPECT_EQ(ResError(), addResFailed);
            DisposeHandle(h);
            break;
        }
        ++added;
    }
    EXPECT_EQ(added, 5458);
    CloseResFile(refNum);
    ASSERT_EQ(ResError(), noErr) << MacResources::LastErrorMessage();
    Open(log->last);
    EXPECT_EQ(Count1Resources('full'), 5458);
}

// What fontTools' resource reader finds in a fork: one line per resource, its type, ID and
// name (hex Mac Roman, "-" for none).
constexpr const char* kFontToolsListing = R"(
import sys
from fontTools.misc.macRes import ResourceReader
reader = ResourceReader(open(sys.argv[1], 'rb'))
for kind in reader.keys():
    for res in reader[kind]:
        name = '-' if res.name is None else res.name.encode('mac_roman').hex()
        print(kind, res.id, name)
)";

// The same listing of the current file, through the Resource Manager's own calls.
std::string OwnListing() {
    std::vector<std::string> names;
    std::vector<FixtureResource> found = ReadBack(names);
    std::string listing;
    for (size_t i = 0; i < found.size(); ++i) {
        // The type code is unpacked from its highest byte down, so it prints in reading order as
        // fontTools prints it.
        const ResType t = found[i].type;
        listing += std::string{char(t >> 24), char(t >> 16), char(t >> 8), char(t)} + " " +
                   std::to_string(found[i].id) + " " + Hex(names[i]) + "\n";
    }
    return listing;
}

// Adds resources whose names fill the name list to `bytes` (each name takes its length and a
// count byte); names of Mac Roman letters beyond ASCII.
void FillNameList(size_t bytes) {
    SInt16 id = 0;
    // Each pass takes at most 256 bytes, a length byte and up to 255 letters. 0x7FFF gives 127
    // full names and one of 254 letters; 0x8000 gives exactly 128 full names.
    while (bytes > 0) {
        size_t length = std::min<size_t>(bytes, 256) - 1;
        std::string name(1, char(length));
        // Letters cycle through 0x80 to 0x9F, starting one further on for each ID.
        for (size_t i = 0; i < length; ++i)
            name += char(0x80 + (id + i) % 0x20);
        AddResource(NewHandle(0), 'name', id++, reinterpret_cast<ConstStr255Param>(name.c_str()));
        ASSERT_EQ(ResError(), noErr);
        bytes -= length + 1;
    }
}

struct NameListCase {
    const char* what;
    size_t filled; // the name list's bytes before the new resource: where its name would start
    const char* newName; // length-byte string; "\0" for none
    OSErr expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct.
void PrintTo(const NameListCase& c, std::ostream* os) {
    *os << c.what;
}

class NameListLimitTest : public ResourcesTest,
                          public ::testing::WithParamInterface<NameListCase> {};

// Other readers of the format (fontTools among them) take a name's offset as signed, so no
// name is written to start past 0x7FFF; what is written reads the same in fontTools.
TEST_P(NameListLimitTest, NamesStartNoLaterThanOtherReadersReach) {
    const NameListCase& c = GetParam();
    auto log = std::make_shared<WriteLog>();
    OSErr err = noErr;
    SInt16 refNum = MacResources::NewFork(kReadWrite, Logger(log), &err);
    ASSERT_EQ(err, noErr);
    // An ASSERT inside the helper only leaves the helper; this wrapper makes its failure end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(FillNameList(c.filled));
    const SInt16 before = Count1Resources('name');
    Handle added = NewData("new");
    AddResource(added, 'name', 30000, reinterpret_cast<ConstStr255Param>(c.newName));
    // Kept at once, because later Resource Manager calls may replace the error.
    OSErr result = ResError();
    EXPECT_EQ(result, c.expected);
    if (result != noErr) {
        EXPECT_EQ(Count1Resources('name'), before) << "nothing was added";
        EXPECT_EQ(HGetState(added) & kHandleIsResourceMask, 0);
        DisposeHandle(added);
    }
    UpdateResFile(refNum);
    ASSERT_EQ(ResError(), noErr) << MacResources::LastErrorMessage();
    // Has to come before the close, since the listing reads the current file.
    std::string ours = OwnListing();
    CloseResFile(refNum);
    EXPECT_EQ(
        DebianPython::Output(kFontToolsListing, std::string(log->last.begin(), log->last.end())),
        ours);
}

// Only the start of a name counts: at 0x7FFF its letters may run on past the limit. At 0x8000 a
// named resource is refused, but a nameless one takes no place in the list and is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameListLimitTest,
    ::testing::Values(NameListCase{"name at the last offset", 0x7FFF, "\2\x8E\xBF", noErr},
                      NameListCase{"name one past", 0x8000, "\1x", addResFailed},
                      NameListCase{"no name past the limit", 0x8000, "\0", noErr}),
    DescribedCaseName());

// Forks from elsewhere may place names further on: they are read, but not written back.
TEST_F(ResourceForkTest, NamesPastTheLimitAreReadButNotWritten) {
    std::vector<std::string> names;
    std::vector<FixtureResource> resources;
    // With 255 characters and a length byte, name n starts at n * 256, so those from 128 on lie
    // past 0x7FFF. The letter repeats every 26 IDs and the last character every 32, so all 130
    // names differ.
    for (SInt16 id = 0; id < 130; ++id)
        names.push_back(std::string(254, char('a' + id % 26)) + char(0x80 + id % 0x20));
    // A separate loop, because names may reallocate while it grows and that would invalidate
    // pointers already taken from it.
    for (SInt16 id = 0; id < 130; ++id)
        resources.push_back({'name', id, names[size_t(id)].c_str(), 0, "data"});
    auto log = std::make_shared<WriteLog>();
    SInt16 refNum = Open(resources, log);
    std::string last = std::string(1, char(255)) + names.back();
    Handle h = Get1NamedResource('name', reinterpret_cast<ConstStr255Param>(last.c_str()));
    ASSERT_NE(h, nullptr) << "a name at offset " << 129 * 256;
    EXPECT_EQ(HandleText(h), "data");
    // Reading succeeded; marking a change makes the update attempt the write that must be refused.
    ChangedResource(h);
    UpdateResFile(refNum);
    EXPECT_EQ(ResError(), dskFulErr);
    EXPECT_NE(MacResources::LastErrorMessage().find("name list"), std::string::npos);
    EXPECT_EQ(log->writes, 0);
}

TEST_F(ResourceForkTest, SerializeOfUnknownFileFails) {
    OSErr err = noErr;
    EXPECT_TRUE(MacResources::Serialize(-1, &err).empty());
    EXPECT_EQ(err, resFNotFound);
}

// A damaged fork: how to damage the sample, and the result expected.
struct Damage {
    const char* what;
    std::function<void(BuiltFork&)> apply;
    OSErr expected = mapReadErr;
};

void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.what;
}

// Also the first offset outside the map, as the map runs to the end of the bytes.
size_t MapLength(const BuiltFork& f) {
    return f.bytes.size() - f.map;
}

// Header longs are data offset at 0, map offset at 4, data length at 8 and map length at 12. In
// the map, 24 and 26 hold the offsets of the type and name lists. Some values target arithmetic: a
// map length of 0xFFFFFFFF added to the map offset wraps in 32 bits and could look small. A type
// count of 0x7FFF means 32768 entries of 8 bytes, and typeList + 10 is the second entry, 2 + 8.
const Damage kDamages[] = {
    {"empty", [](BuiltFork& f) { f.bytes.clear(); }, eofErr},
    {"shorter than the header", [](BuiltFork& f) { f.bytes.resize(10); }},
    {"data past the end", [](BuiltFork& f) { f.PutBE32(8, UInt32(f.bytes.size())); }},
    {"data offset past the end", [](BuiltFork& f) { f.PutBE32(0, 0xFFFFFFF0); }},
    {"map past the end", [](BuiltFork& f) { f.PutBE32(4, UInt32(f.bytes.size() - 10)); }},
    {"map length wraps", [](BuiltFork& f) { f.PutBE32(12, 0xFFFFFFFF); }},
    {"map too short", [](BuiltFork& f) { f.PutBE32(12, 20); }},
    {"type list outside map", [](BuiltFork& f) { f.PutBE16(f.map + 24, UInt16(MapLength(f))); }},
    {"type list inside map header", [](BuiltFork& f) { f.PutBE16(f.map + 24, 4); }},
    {"name list outside map", [](BuiltFork& f) { f.PutBE16(f.map + 26, 0xFFF0); }},
    {"type count overflows map", [](BuiltFork& f) { f.PutBE16(f.typeList, 0x7FFF); }},
    {"reference count overflows map", [](BuiltFork& f) { f.PutBE16(f.typeList + 6, 0xFFFE); }},
    {"reference list past map", [](BuiltFork& f) { f.PutBE16(f.typeList + 8, 0xFFF0); }},
    {"name offset past name list", [](BuiltFork& f) { f.PutBE16(f.references + 2, 0x7000); }},
    {"name runs past map", [](BuiltFork& f) { f.bytes.at(f.names) = 250; }},
    {"data offset past data",
     [](BuiltFork& f) {
         // The data offset is the 24-bit value in bytes 5 to 7 of a reference, so these two writes
         // make it 0xFFFFFF.
         f.bytes.at(f.references + 5) = 0xFF;
         f.PutBE16(f.references + 6, 0xFFFF);
     }},
    {"data length past data", [](BuiltFork& f) { f.PutBE32(16, 0x7FFFFFFF); }},
    {"type listed twice", [](BuiltFork& f) { f.PutBE32(f.typeList + 10, 'STR#'); }},
};

class DamagedForkTest : public ResourcesTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedForkTest, IsRefusedAndLeavesTheCurrentFile) {
    // Opened first, so there is a current file that the refused fork could disturb.
    SInt16 good = Open(kSample);
    BuiltFork fork = BuildFork(kSample);
    GetParam().apply(fork);
    OSErr err = noErr;
    EXPECT_EQ(MacResources::OpenFork(fork.bytes, kReadWrite, nullptr, &err), -1);
    EXPECT_EQ(err, GetParam().expected);
    EXPECT_EQ(ResError(), GetParam().expected);
    EXPECT_FALSE(MacResources::LastErrorMessage().empty());
    EXPECT_EQ(CurResFile(), good);
    EXPECT_EQ(HandleText(Get1Resource('TEXT', -4)), "hello");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedForkTest, ::testing::ValuesIn(kDamages),
                         DescribedCaseName());

TEST_F(ResourceForkTest, EveryTruncationIsRefused) {
    std::vector<UInt8> whole = BuildFork(kSample).bytes;
    // Starts at 1 because no bytes at all give eofErr instead. The map comes last, so every cut
    // removes part of it.
    for (size_t size = 1; size < whole.size(); ++size) {
        std::vector<UInt8> part(whole.begin(), whole.begin() + ptrdiff_t(size));
        OSErr err = noErr;
        EXPECT_EQ(MacResources::OpenFork(part, kReadWrite, nullptr, &err), -1) << size;
        EXPECT_EQ(err, mapReadErr) << size;
    }
}

} // namespace
