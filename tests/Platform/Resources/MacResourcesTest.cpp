/*
 * Exercises the resource calls on forks built in memory. Opening a fork puts it on top of a chain
 * and makes it current; plain lookups search from the current file downwards, while the calls with
 * a 1 in their names stay in the current file. Most steps make one call and then read ResError,
 * which tells of the latest call and so has to be read before the next one. Writes end up in a
 * WriteLog, whose last fork can be opened again to check what was stored. Name comparison is also
 * checked against Python's Mac Roman decoding.
 */
#include "Platform/Resources/MacResources.h"

#include "ResourcesFixture.h"
#include "Support/CaseNames.h"
#include "Support/DebianPython.h"

#include <cstring>
#include <set>
#include <sstream>

namespace {

using DebianPython::Hex;

// The text must already begin with its length byte, written as an octal escape: "\12upper ONLY"
// has 10 characters. Nothing is copied, so the text has to outlive the use of the pointer.
ConstStr255Param P(const char* text) {
    return reinterpret_cast<ConstStr255Param>(text);
}

// Two files: "lower" opened first, "upper" opened on top of it.
class ResourceChainTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        // The order matters: the file opened last becomes the current one. ID 128 is in both
        // files, so it shows which of them answered.
        mLower = Open({{'TEST', 128, "Shared", 0, "lower 128"},
                       {'TEST', 129, nullptr, 0, "lower 129"},
                       {'OTHR', 1, nullptr, 0, "other"}});
        mUpper = Open(
            {{'TEST', 128, nullptr, 0, "upper 128"}, {'TEST', 130, "Upper only", 0, "upper 130"}});
    }

    SInt16 mLower = 0;
    SInt16 mUpper = 0;
};

TEST_F(ResourceChainTest, LaterFileShadowsEarlierAndGet1StaysInCurrent) {
    EXPECT_EQ(CurResFile(), mUpper);
    Handle shadowing = GetResource('TEST', 128);
    EXPECT_EQ(HandleText(shadowing), "upper 128");
    EXPECT_EQ(HomeResFile(shadowing), mUpper);
    EXPECT_EQ(HandleText(GetResource('TEST', 129)), "lower 129") << "searched down the chain";
    // The lookup just above found this ID in the lower file, so the failure shows that the search
    // stops at the current file.
    EXPECT_EQ(Get1Resource('TEST', 129), nullptr);
    EXPECT_EQ(ResError(), resNotFound);

    UseResFile(mLower);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(HandleText(GetResource('TEST', 128)), "lower 128");
    EXPECT_EQ(GetResource('TEST', 130), nullptr) << "files above the current one are not searched";
    EXPECT_EQ(ResError(), resNotFound);
}

TEST_F(ResourceChainTest, IndexesAndCountsRunDownFromCurrentFile) {
    EXPECT_EQ(CountResources('TEST'), 4);
    EXPECT_EQ(Count1Resources('TEST'), 2);
    // The current file's resources come first in their own order, then those of the file below.
    // The shadowed "lower 128" is still counted and has its own index.
    const char* expected[] = {"upper 128", "upper 130", "lower 128", "lower 129"};
    for (SInt16 i = 1; i <= 4; ++i)
        EXPECT_EQ(HandleText(GetIndResource('TEST', i)), expected[i - 1]);
    // Indexes start at 1, so with four resources 0 and 5 are the nearest values outside.
    for (SInt16 outside : {0, 5, -1}) {
        EXPECT_EQ(GetIndResource('TEST', outside), nullptr);
        EXPECT_EQ(ResError(), resNotFound);
        EXPECT_EQ(Get1IndResource('TEST', outside), nullptr);
    }

    UseResFile(mLower);
    EXPECT_EQ(CountResources('TEST'), 2);
    EXPECT_EQ(Count1Types(), 2);
    ResType type = 0;
    Get1IndType(&type, 2);
    EXPECT_EQ(type, ResType('OTHR'));
    Get1IndType(&type, 3);
    // The variable held 'OTHR' from the call before, so zero shows that the call clears it when
    // the index is too large.
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(ResError(), resNotFound);
}

TEST_F(ResourceChainTest, NamedResourcesIgnoreCase) {
    // The upper file's 128 has no name, so it does not hide the lower one here: the search goes by
    // name, not by ID.
    EXPECT_EQ(HandleText(GetNamedResource('TEST', P("\6shared"))), "lower 128");
    EXPECT_EQ(Get1NamedResource('TEST', P("\6SHARED")), nullptr);
    EXPECT_EQ(HandleText(Get1NamedResource('TEST', P("\12upper ONLY"))), "upper 130");
    // The start of a stored name is not a match; the lengths must agree too.
    EXPECT_EQ(GetNamedResource('TEST', P("\5Share")), nullptr);
    EXPECT_EQ(ResError(), resNotFound);
}

// Python's answer to whether two Mac Roman names are the same with case folded: one line of
// two hex names in, "1" or "0" out.
constexpr const char* kPythonSameName = R"(
import sys
words = open(sys.argv[1]).read().split()
for a, b in zip(words[::2], words[1::2]):
    fold = lambda name: bytes.fromhex(name).decode('mac_roman').lower()
    print(int(fold(a) == fold(b)))
)";

struct NameCase {
    const char* what;
    const char* stored; // Mac Roman
    const char* asked;
    bool found;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

// Opens one file with a single named resource for each case, so whether a handle comes back is the
// whole answer.
class NamedResourceTest : public ResourcesTest, public ::testing::WithParamInterface<NameCase> {};

// Names are Mac Roman and compare with the case of every letter folded, accented ones
// included; an accent still tells two names apart. The answer is also Python's.
TEST_P(NamedResourceTest, FoldsTheCaseOfEveryMacRomanLetter) {
    const NameCase& c = GetParam();
    Open({{'TEST', 1, c.stored, 0, "found"}});
    // Puts the length byte in front. The string is kept in a variable because P only passes on its
    // pointer.
    std::string asked = std::string(1, char(std::strlen(c.asked))) + c.asked;
    EXPECT_EQ(Get1NamedResource('TEST', P(asked.c_str())) != nullptr, c.found);
    EXPECT_EQ(GetNamedResource('TEST', P(asked.c_str())) != nullptr, c.found);
    EXPECT_EQ(ResError(), c.found ? OSErr(noErr) : OSErr(resNotFound));
    // Hex digits carry bytes above 127 as plain ASCII and leave the space free to separate the two
    // names.
    std::string python =
        DebianPython::Output(kPythonSameName, Hex(c.stored) + " " + Hex(c.asked) + "\n");
    EXPECT_EQ(python, c.found ? "1\n" : "0\n") << "Python's answer";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedResourceTest,
    ::testing::Values(NameCase{"ASCII letters", "Shared", "sHARED", true},
                      NameCase{"capital E acute finds small",
                               "\x83"
                               "cole",
                               "\x8E"
                               "COLE",
                               true},
                      NameCase{"small e acute finds capital", "\x8E", "\x83", true},
                      NameCase{"O slash", "\xAF", "\xBF", true},
                      NameCase{"AE ligature", "\xAE", "\xBE", true},
                      NameCase{"OE ligature", "\xCE", "\xCF", true},
                      NameCase{"Y diaeresis", "\xD9", "\xD8", true},
                      NameCase{"A ring", "\x81", "\x8C", true},
                      NameCase{"N tilde",
                               "Espa\x96"
                               "a",
                               "ESPA\x84"
                               "A",
                               true},
                      NameCase{"accent tells apart", "\x8E", "e", false},
                      NameCase{"capital accent tells apart", "\x83", "E", false},
                      NameCase{"dotless i is not I", "\xF5", "I", false},
                      NameCase{"sharp s is not s", "\xA7", "s", false},
                      NameCase{"prefix", "Shared", "Share", false}),
    DescribedCaseName());

using NameLookupTest = ResourcesTest;

// Every one-character name finds the first resource whose name Python folds to the same text.
TEST_F(NameLookupTest, EveryOneCharacterNameFindsWhatPythonFinds) {
    // All names are stored before any pointer into them is taken. Growing the vector moves its
    // strings, and a pointer to a short one could then be left dangling, so the two loops must
    // stay apart.
    std::vector<std::string> names;
    std::vector<FixtureResource> resources;
    // Byte 0 is left out because it would end the C string and leave an empty name.
    for (int c = 1; c < 256; ++c)
        names.push_back(std::string(1, char(c)));
    // The ID is the byte value itself, so it can be compared directly with the number Python
    // prints. For "a", byte 97, the first match is "A", byte 65, and ID 65 is expected.
    for (int c = 1; c < 256; ++c)
        resources.push_back({'TEST', SInt16(c), names[size_t(c - 1)].c_str(), 0, ""});
    Open(resources);
    std::istringstream python(DebianPython::Output(R"(
for x in range(1, 256):
    fold = lambda c: bytes([c]).decode('mac_roman').lower()
    print(next(y for y in range(1, 256) if fold(y) == fold(x)))
)"));
    for (int c = 1; c < 256; ++c) {
        int first = 0;
        python >> first;
        const unsigned char name[2] = {1, UInt8(c)};
        Handle h = Get1NamedResource('TEST', name);
        SInt16 id = 0;
        GetResInfo(h, &id, nullptr, nullptr);
        EXPECT_EQ(id, first) << "name byte " << c;
    }
}

TEST_F(ResourceChainTest, ClosingCurrentFileMakesTheOneBelowCurrent) {
    CloseResFile(mUpper);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(CurResFile(), mLower);
    CloseResFile(mLower);
    // 0 is the system file, which stays open below the files of the test.
    EXPECT_EQ(CurResFile(), 0);
    EXPECT_EQ(GetResource('TEST', 128), nullptr);
    // resNotFound, and not resFNotFound, shows that a file was searched and the resource was
    // missing from it.
    EXPECT_EQ(ResError(), resNotFound) << "the system file is open and holds nothing";
}

TEST_F(ResourceChainTest, ClosingAnotherFileKeepsTheCurrentOne) {
    // The file being closed lies above the current one, so it must leave the chain without moving
    // the current file.
    UseResFile(mLower);
    CloseResFile(mUpper);
    EXPECT_EQ(CurResFile(), mLower);
}

TEST_F(ResourceChainTest, UnknownRefNumFailsInsteadOfUsingAnotherFile) {
    BuiltFork damaged = BuildFork({{'TEST', 128, nullptr, 0, "x"}});
    // With its last byte gone the fork is shorter than its header says, so opening it must fail.
    damaged.bytes.resize(damaged.bytes.size() - 1);
    OSErr err = noErr;
    SInt16 failed = MacResources::OpenFork(damaged.bytes, kReadWrite, nullptr, &err);
    EXPECT_EQ(failed, -1);
    EXPECT_EQ(CurResFile(), mUpper) << "a failed open leaves the current file";

    CloseResFile(mLower);
    SInt16 closed = mLower;
    // Three kinds of bad number: the result of a failed open, one that was valid until its file
    // was closed, and one that no open returned here.
    for (SInt16 unknown : {failed, closed, SInt16(999)}) {
        SCOPED_TRACE(unknown);
        // Choosing an unknown file is remembered as having no usable current file. The lookups,
        // counts and additions below then fail, where falling back to the upper file would find
        // its 'TEST' 128.
        UseResFile(unknown);
        EXPECT_EQ(ResError(), resFNotFound);
        EXPECT_EQ(Get1Resource('TEST', 128), nullptr);
        EXPECT_EQ(ResError(), resFNotFound);
        EXPECT_EQ(GetResource('TEST', 128), nullptr);
        EXPECT_EQ(ResError(), resFNotFound);
        EXPECT_EQ(CountResources('TEST'), 0);
        EXPECT_EQ(Count1Types(), 0);
        EXPECT_EQ(ResError(), resFNotFound);
        Handle data = NewData("stray");
        AddResource(data, 'TEST', 500, nullptr);
        EXPECT_EQ(ResError(), resFNotFound);
        // The handle was not taken over by the failed call, so it still has to be disposed of
        // here.
        DisposeHandle(data);
        UpdateResFile(unknown);
        EXPECT_EQ(ResError(), resFNotFound);
        CloseResFile(unknown);
        EXPECT_EQ(ResError(), resFNotFound);
    }
    // Choosing a valid file again clears the bad state. The two lookups then show that the failed
    // calls changed nothing.
    UseResFile(mUpper);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(Get1Resource('TEST', 500), nullptr) << "nothing was added anywhere";
    EXPECT_EQ(HandleText(Get1Resource('TEST', 128)), "upper 128");
}

using ResourceCallsTest = ResourcesTest;

TEST_F(ResourceCallsTest, RepeatedGetsShareOneResourceHandle) {
    Open({{'TEST', 1, nullptr, 0, "data"}});
    Handle first = Get1Resource('TEST', 1);
    // Looking up by ID through the chain or by index gives the same handle as the first call, so
    // callers share one copy of the data.
    EXPECT_EQ(GetResource('TEST', 1), first);
    EXPECT_EQ(Get1IndResource('TEST', 1), first);
    EXPECT_NE(HGetState(first) & kHandleIsResourceMask, 0);

    ReleaseResource(first);
    EXPECT_EQ(ResError(), noErr);
    // The released handle is not used again; a new lookup loads the data afresh.
    Handle again = Get1Resource('TEST', 1);
    EXPECT_EQ(HandleText(again), "data");
    EXPECT_EQ(HomeResFile(again), CurResFile());
}

TEST_F(ResourceCallsTest, DetachedHandleBelongsToTheCaller) {
    SInt16 refNum = Open({{'TEST', 1, nullptr, 0, "keep"}});
    Handle detached = Get1Resource('TEST', 1);
    // Detaching cuts the handle's link to the file but leaves the resource in the file, so a later
    // lookup makes a second handle.
    DetachResource(detached);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(HGetState(detached) & kHandleIsResourceMask, 0);
    EXPECT_EQ(HomeResFile(detached), -1);
    EXPECT_EQ(ResError(), resNotFound);
    Handle fresh = Get1Resource('TEST', 1);
    EXPECT_NE(fresh, detached);
    CloseResFile(refNum);
    // Closing a file frees the handles that belong to it; the detached one must survive and is
    // disposed of by the test.
    EXPECT_EQ(HandleText(detached), "keep");
    DisposeHandle(detached);
}

TEST_F(ResourceCallsTest, ResLoadOffGivesEmptyHandlesUntilLoaded) {
    Open({{'TEST', 1, nullptr, resLocked, "lazy"}});
    // This switch is global, so it is turned on again below before the test goes on.
    SetResLoad(false);
    EXPECT_FALSE(LMGetResLoad());
    Handle h = Get1Resource('TEST', 1);
    ASSERT_NE(h, nullptr);
    // The handle exists but its data has not been read: the master pointer is null.
    EXPECT_EQ(*h, nullptr);
    // An explicit load reads the data although automatic loading is still off.
    LoadResource(h);
    SetResLoad(true);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(HandleText(h), "lazy");
    // The resLocked attribute takes effect on the handle once its data is there.
    EXPECT_NE(HGetState(h) & kHandleLockedMask, 0);

    Handle plain = NewHandle(1);
    LoadResource(plain);
    EXPECT_EQ(ResError(), resNotFound);
    DisposeHandle(plain);
}

TEST_F(ResourceCallsTest, AddAndRemoveResources) {
    auto log = std::make_shared<WriteLog>();
    // The log receives what is written, so the test can count the writes.
    Open({{'TEST', 1, nullptr, resProtected, "guarded"}}, log);
    Handle added = NewData("added");
    AddResource(added, 'NEW ', 7, P("\4Name"));
    ASSERT_EQ(ResError(), noErr);
    // The file takes over the very handle it was given instead of a copy, so the caller must no
    // longer dispose of it.
    EXPECT_EQ(Get1Resource('NEW ', 7), added);
    EXPECT_EQ(GetResAttrs(added), resChanged);

    Handle duplicate = NewData("dup");
    // Type and ID are already taken in this file. The refused handle stays with the caller, who
    // disposes of it below.
    AddResource(duplicate, 'NEW ', 7, nullptr);
    EXPECT_EQ(ResError(), addResFailed);
    AddResource(added, 'NEW ', 8, nullptr);
    EXPECT_EQ(ResError(), addResFailed) << "already a resource";
    AddResource(nullptr, 'NEW ', 9, nullptr);
    EXPECT_EQ(ResError(), addResFailed);
    DisposeHandle(duplicate);

    ReleaseResource(added);
    // Releasing would lose data that exists only in memory, so it is refused until the resource
    // has been written.
    EXPECT_EQ(ResError(), resAttrErr) << "changed resources stay until written";
    WriteResource(added);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(log->writes, 1);
    // Writing clears resChanged, the one attribute that adding had set.
    EXPECT_EQ(GetResAttrs(added), 0);

    RemoveResource(added);
    EXPECT_EQ(ResError(), noErr);
    // Once removed, the handle is an ordinary one again and belongs to the caller.
    EXPECT_EQ(HGetState(added) & kHandleIsResourceMask, 0);
    EXPECT_EQ(Get1Resource('NEW ', 7), nullptr);
    DisposeHandle(added);

    RemoveResource(Get1Resource('TEST', 1));
    EXPECT_EQ(ResError(), rmvResFailed) << "protected";
}

TEST_F(ResourceCallsTest, ResourceInfoAndAttributes) {
    Open({{'TEST', 1, "One", 0, "1"}, {'TEST', 2, nullptr, 0, "2"}}, std::make_shared<WriteLog>());
    Handle one = Get1Resource('TEST', 1);
    SetResInfo(one, 3, P("\5Three"));
    ASSERT_EQ(ResError(), noErr);
    SInt16 id = 0;
    ResType type = 0;
    Str255 name;
    GetResInfo(one, &id, &type, name);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(type, ResType('TEST'));
    EXPECT_EQ(PascalText(name), "Three");
    // The renumbered resource keeps its handle, so pointers held elsewhere still lead to it.
    EXPECT_EQ(Get1Resource('TEST', 3), one);

    // Giving a resource the ID it already has is no clash with itself.
    SetResInfo(one, 3, nullptr);
    GetResInfo(one, nullptr, nullptr, name);
    EXPECT_EQ(PascalText(name), "Three") << "a null name keeps the name";
    SetResInfo(one, 2, nullptr);
    EXPECT_EQ(ResError(), resAttrErr) << "ID of another resource";

    // resChanged is dropped from the attributes that are set; marking a change is left to
    // ChangedResource.
    SetResAttrs(one, resPurgeable | resChanged);
    EXPECT_EQ(GetResAttrs(one), resPurgeable) << "only ChangedResource marks a change";
    ChangedResource(one);
    EXPECT_EQ(GetResAttrs(one), resPurgeable | resChanged);
    UpdateResFile(CurResFile());
}

// Partial reads and writes of resources that were got without their data, as colour profiles
// are stored in a project's fork.
TEST_F(ResourceCallsTest, PartialAccessWithoutLoading) {
    auto log = std::make_shared<WriteLog>();
    SInt16 refNum = Open({{'rprf', 128, nullptr, 0, "abcdef"}}, log);
    // Loading is off just for this lookup, which gives a handle without data. The partial calls
    // below work on the stored bytes.
    SetResLoad(false);
    Handle stored = Get1Resource('rprf', 128);
    SetResLoad(true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, nullptr);
    EXPECT_EQ(GetResourceSizeOnDisk(stored), 6);

    char read[4] = {'-', '-', '-', '-'};
    // Three bytes from offset 2 are "cde". The fourth character of the buffer guards against
    // reading too much.
    ReadPartialResource(stored, 2, read, 3);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(std::string(read, 4), "cde-");
    struct Range {
        SInt32 offset, count;
    };
    // The resource has 6 bytes: 4 + 3 reaches 7, and offset 7 is past the end even for a count of
    // zero. Reading must leave the buffer untouched, and reading and writing report different
    // errors.
    for (Range outside : {Range{4, 3}, Range{7, 0}, Range{-1, 1}, Range{0, -1}}) {
        std::memset(read, '-', sizeof read);
        ReadPartialResource(stored, outside.offset, read, outside.count);
        EXPECT_EQ(ResError(), inputOutOfBounds) << outside.offset << "+" << outside.count;
        WritePartialResource(stored, outside.offset, "wxyz", outside.count);
        EXPECT_EQ(ResError(), writingPastEnd) << outside.offset << "+" << outside.count;
        EXPECT_EQ(std::string(read, 4), "----");
    }

    // Grows the resource from 6 to 9 bytes. Writing at offset 7 then leaves byte 6 unwritten, and
    // it comes back as zero after reopening.
    SetResourceSize(stored, 9);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(GetResourceSizeOnDisk(stored), 9);
    WritePartialResource(stored, 7, "XY", 2);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(log->writes, 0) << "kept until the file is updated";

    SetResLoad(false);
    // A resource added with an empty handle starts at size 0, so it must be resized before a
    // partial write can fit.
    Handle empty = NewEmptyHandle();
    AddResource(empty, 'rprf', 129, nullptr);
    Handle added = Get1Resource('rprf', 129);
    SetResLoad(true);
    EXPECT_EQ(GetResourceSizeOnDisk(added), 0);
    SetResourceSize(added, 2);
    WritePartialResource(added, 0, "ok", 2);
    EXPECT_EQ(ResError(), noErr);
    // Closing the file writes both changed resources in a single write, which the log then holds
    // as a complete fork.
    CloseResFile(refNum);
    ASSERT_EQ(log->writes, 1);

    Open(log->last);
    // The length is given explicitly because the zero byte would otherwise end the text after
    // "abcdef".
    EXPECT_EQ(HandleText(Get1Resource('rprf', 128)), std::string("abcdef\0XY", 9));
    EXPECT_EQ(HandleText(Get1Resource('rprf', 129)), "ok");
    EXPECT_EQ(GetResourceSizeOnDisk(nullptr), -1);
    EXPECT_EQ(ResError(), resNotFound);
}

TEST_F(ResourceCallsTest, PartialWritesNeedAWritableFile) {
    // The last argument opens the file without permission to write, so both changes below are
    // refused and the data stays whole.
    Open({{'rprf', 128, nullptr, 0, "abc"}}, nullptr, 1);
    Handle stored = Get1Resource('rprf', 128);
    WritePartialResource(stored, 0, "x", 1);
    EXPECT_EQ(ResError(), wrPermErr);
    SetResourceSize(stored, 1);
    EXPECT_EQ(ResError(), wrPermErr);
    EXPECT_EQ(HandleText(stored), "abc");
}

TEST_F(ResourceCallsTest, UniqueIDsAvoidUsedIDs) {
    // The lower file uses the IDs 0, 6, 12 ... below 30000, the upper one 3, 9, 15 ...
    OSErr err = noErr;
    for (SInt16 first : {0, 3}) {
        // Each new fork becomes the current file, so the IDs of this round go into it.
        MacResources::NewFork(kReadWrite, Logger(std::make_shared<WriteLog>()), &err);
        for (SInt32 id = first; id < 30000; id += 6) {
            AddResource(NewHandle(0), 'uniq', SInt16(id), nullptr);
            ASSERT_EQ(ResError(), noErr);
        }
    }
    // The remainder tells the files apart: 12 % 6 is 0 and belongs to the lower file, 15 % 6 is 3
    // and belongs to the upper one.
    auto usedBy = [](SInt16 id, int first) { return id < 30000 && id % 6 == first; };

    std::set<SInt16> seen;
    for (int i = 0; i < 300; ++i) {
        // This call looks at the current file alone, so an ID used in the lower file is a valid
        // answer and is not checked for.
        SInt16 one = Unique1ID('uniq');
        EXPECT_FALSE(usedBy(one, 3)) << one;
        SInt16 any = UniqueID('uniq');
        EXPECT_GE(any, 0);
        EXPECT_FALSE(usedBy(any, 0) || usedBy(any, 3)) << any;
        seen.insert(any);
    }
    // None of the returned IDs is added to a file, so more than one value shows that the call does
    // not simply repeat the first free ID.
    EXPECT_GT(seen.size(), 1u);
}

struct IndexedString {
    SInt16 list;
    SInt16 index;
    const char* expected;
};

// Makes a readable test name. gtest allows only letters, digits and underscores there, so -1
// becomes "minus_1".
std::string ListAndIndex(const IndexedString& c) {
    return "list_" + std::to_string(c.list) + "_index_" + (c.index < 0 ? "minus_" : "") +
           std::to_string(c.index < 0 ? -c.index : c.index);
}

void PrintTo(const IndexedString& c, std::ostream* os) {
    *os << ListAndIndex(c);
}

class GetIndStringTest : public ResourcesTest,
                         public ::testing::WithParamInterface<IndexedString> {};

TEST_P(GetIndStringTest, GivesTheStringOrAnEmptyOne) {
    // A list starts with a 16-bit count, followed by strings that each begin with a length byte.
    // This one holds three: "One", an empty string and "Three", 2 + 4 + 1 + 6 = 13 bytes. The
    // explicit lengths keep the zero bytes inside the data.
    Open({{'STR#', 128, nullptr, 0, std::string("\0\3\3One\0\5Three", 13)},
          {'STR#', 129, nullptr, 0, std::string("\0\5\2ok\7", 6)},  // count claims more
          {'STR#', 130, nullptr, 0, std::string("\0\1\310abc", 6)}, // length past the end
          {'STR#', 131, nullptr, 0, std::string("\0", 1)}});
    Str255 text;
    // A nonzero length is put in first, so a call that left the buffer alone would not pass for
    // one that returned an empty string.
    text[0] = 9;
    GetIndString(text, GetParam().list, GetParam().index);
    EXPECT_EQ(PascalText(text), GetParam().expected);
}

// In list 129 the second string claims 7 bytes and has none, and the third does not exist although
// the count says 5. List 130 claims 200 bytes where 3 remain, list 131 is too short to hold a
// count, and list 999 is not in the file. Each of these must give an empty string.
INSTANTIATE_TEST_SUITE_P(Lists, GetIndStringTest,
                         ::testing::Values(IndexedString{128, 1, "One"}, IndexedString{128, 2, ""},
                                           IndexedString{128, 3, "Three"},
                                           IndexedString{128, 0, ""}, IndexedString{128, 4, ""},
                                           IndexedString{128, -1, ""}, IndexedString{999, 1, ""},
                                           IndexedString{129, 1, "ok"}, IndexedString{129, 2, ""},
                                           IndexedString{129, 3, ""}, IndexedString{130, 1, ""},
                                           IndexedString{131, 1, ""}),
                         [](const auto& info) { return ListAndIndex(info.param); });

TEST_F(ResourceCallsTest, GetStringReadsStrResource) {
    Open({{'STR ', 5, nullptr, 0, "\5Hello"}});
    StringHandle text = GetString(5);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(PascalText(*text), "Hello");
    EXPECT_EQ(GetString(6), nullptr);
}

} // namespace
