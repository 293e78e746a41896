/*
 * Checks the classes that own Apple event descriptors: plain descriptors, lists, records and
 * addresses. Copies and items put into a container must be duplicates, so the tests change or
 * delete the source and then read the copy. Other tests check which kinds of descriptor each class
 * accepts and which error code a failed coercion or lookup throws. The fixture compares the count
 * of live descriptors before and after each test.
 */
#include "Toolbox/MAEDesc.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MAppleEvent.h"
#include "Toolbox/MPSN.h"

#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class MAEDescTest : public ::testing::Test {
protected:
    // Each test must give back all the descriptors it made, also on the paths where a constructor
    // throws.
    void TearDown() override { EXPECT_EQ(AEDescriptorsInUse(), mInUse); }

    // Checks the size first, because CopyData takes at most four bytes here and would hide longer
    // data.
    static SInt32 LongOf(const MAEDesc& desc) {
        SInt32 v = 0;
        EXPECT_EQ(desc.GetDataSize(), 4);
        desc.CopyData(&v, sizeof v);
        return v;
    }
    static MAEDesc Long(SInt32 v) { return MAEDesc(typeSInt32, &v, sizeof v); }

    SInt32 mInUse = AEDescriptorsInUse();
};

TEST_F(MAEDescTest, DescriptorsOwnTheirDataAndCopiesDuplicate) {
    MAEDesc null;
    EXPECT_EQ(null.GetType(), typeNull);
    EXPECT_EQ(null.GetData(), nullptr);
    MAEDesc a = Long(7);
    MAEDesc b(a);
    EXPECT_NE(a.GetData(), b.GetData());
    EXPECT_EQ(LongOf(b), 7);
    MAEDesc c;
    c = a;
    EXPECT_NE(c.GetData(), a.GetData());
    EXPECT_EQ(LongOf(c), 7);
    AEDataStorage before = c.GetData();
    // Disposing of the old data before duplicating the source would destroy the value here,
    // because both are the same object.
    c = c; // assignment to itself keeps the very same data
    EXPECT_EQ(c.GetData(), before);
    EXPECT_EQ(LongOf(c), 7);
    c = null; // assigning null disposes
    EXPECT_EQ(c.GetType(), typeNull);
}

TEST_F(MAEDescTest, CoercingConstructorsThrowTheManagersCode) {
    SInt16 s = -3;
    // The wanted type comes first, then the type of the data passed in. The two-byte -3 must keep
    // its sign when it becomes four bytes.
    MAEDesc coerced(typeSInt32, typeSInt16, &s, sizeof s);
    EXPECT_EQ(LongOf(coerced), -3);
    MAEDesc again(typeSInt32, MAEDesc(typeSInt16, &s, sizeof s));
    EXPECT_EQ(LongOf(again), -3);
    EXPECT_THROWS_CODE(MAEDesc(typeQDPoint, coerced), errAECoercionFail);
    // A null pointer with a length of three cannot be copied, so the constructor throws paramErr.
    EXPECT_THROWS_CODE(MAEDesc(typeChar, nullptr, 3), paramErr);
    char small[2];
    MAEDesc text(typeChar, "abc", 3);
    text.CopyData(small, sizeof small); // at most the given size
    EXPECT_EQ(std::memcmp(small, "ab", 2), 0);
}

TEST_F(MAEDescTest, ListCopySurvivesTheOriginal) {
    // Allocated with new so that the original can be destroyed before the copy is read.
    MAEList* list = new MAEList(nullptr, 0, false);
    // Index 0 appends, so this and the next put give two items instead of replacing one.
    list->PutDesc(Long(1), 0);
    SInt32 two = 2;
    list->PutPtr(typeSInt32, &two, sizeof two, 0);
    MAEList copy(*list);
    delete list;
    EXPECT_EQ(copy.GetCount(), 2);
    AEKeyword keyword = 0;
    // Fetches item 2 coerced to SInt16 and also reports its keyword through the first argument.
    // Items of a plain list have no keyword, so typeWildCard comes back.
    MAEDesc second(keyword, copy, 2, typeSInt16);
    EXPECT_EQ(second.GetType(), typeSInt16);
    EXPECT_EQ(keyword, typeWildCard);
    // Positions count from 1, so 3 is just past the end of a two-item list.
    EXPECT_THROWS_CODE(MAEDesc(keyword, copy, 3, typeWildCard), errAEIllegalIndex);
}

TEST_F(MAEDescTest, NestedRecordsAreCopiedWhole) {
    MAERecord inner(nullptr, 0);
    inner.PutKeyPtr(typeChar, "Basic Shapes.gfx", 16, 'graf');
    MAEList items(nullptr, 0, false);
    items.PutDesc(inner, 0);
    MAERecord outer(nullptr, 0);
    outer.PutKeyPtr(typeSInt16, "\x01\x00", 2, 'gram');
    AEPutKeyDesc(outer, 'itms', items);
    inner.PutKeyPtr(typeChar, "changed", 7, 'graf'); // the copies do not follow

    // Copies through the plain AEDesc base, which must still duplicate the whole nesting: record,
    // list and inner record.
    MAERecord copy(static_cast<const AEDesc&>(outer));
    MAEList gotItems(MAEDesc(copy, 'itms', typeWildCard));
    AEKeyword keyword;
    MAERecord gotInner(MAEDesc(keyword, gotItems, 1, typeAERecord));
    // The name is stored as 16 characters without a terminator; the zeroed buffer supplies one for
    // the string comparison below.
    char name[32] = {};
    DescType type;
    SInt32 size;
    gotInner.GetKeyPtr(type, size, name, sizeof name, typeChar, 'graf');
    EXPECT_EQ(size, 16);
    EXPECT_STREQ(name, "Basic Shapes.gfx");
}

TEST_F(MAEDescTest, ListsAndRecordsAcceptOnlyTheirKinds) {
    MAEList list(nullptr, 0, false);
    MAERecord record(nullptr, 0);
    MAppleEvent event('test', 'test', MAEAddressDesc(MPSN(kCurrentProcess)), -1, 0);
    MAEDesc plain = Long(1);
    // The kinds nest in one direction: an event also passes as a record and a list, and a record
    // as a list, but not the reverse.
    struct {
        const AEDesc& source;
        bool asList, asRecord, asEvent;
    } const cases[] = {
        {list, true, false, false},
        {record, true, true, false},
        {event, true, true, true},
        {plain, false, false, false},
    };
    for (const auto& c : cases) {
        // Turns a refusal into false and checks that its code is paramErr; an exception of another
        // type escapes and fails the test.
        auto accepted = [](auto make) {
            try {
                make();
                return true;
            } catch (const LException& e) {
                EXPECT_EQ(e.GetErrorCode(), paramErr);
                return false;
            }
        };
        EXPECT_EQ(accepted([&] { MAEList l(c.source); }), c.asList);
        EXPECT_EQ(accepted([&] { MAERecord r(c.source); }), c.asRecord);
        EXPECT_EQ(accepted([&] { MAppleEvent e(c.source); }), c.asEvent);
    }
}

TEST_F(MAEDescTest, RecordKeysAnswerPresenceAndThrowWhenFetchedAbsent) {
    MAERecord record(nullptr, 0);
    EXPECT_FALSE(record.HasKey('none'));
    SInt32 v = 5;
    record.PutKeyPtr(typeSInt32, &v, sizeof v, 'five');
    EXPECT_TRUE(record.HasKey('five'));
    DescType type;
    SInt32 size;
    record.GetKeySize(type, size, 'five');
    EXPECT_EQ(type, typeSInt32);
    EXPECT_EQ(size, 4);
    MAEDesc out;
    EXPECT_THROWS_CODE(record.GetKeyDesc(out, typeWildCard, 'none'), errAEDescNotFound);
    EXPECT_THROWS_CODE(record.GetKeySize(type, size, 'none'), errAEDescNotFound);
    // The key exists, so the error is the failed coercion and not errAEDescNotFound.
    EXPECT_THROWS_CODE(MAEDesc(record, 'five', typeQDPoint), errAECoercionFail);
}

TEST_F(MAEDescTest, AddressesHoldTheProcessOrTheSignature) {
    // Braces are needed: with parentheses this line would declare a function instead of an object.
    MAEAddressDesc self{MPSN(kCurrentProcess)};
    EXPECT_EQ(self.GetType(), typeProcessSerialNumber);
    // Filled with nines so that the zero high part checked below must have come from the
    // descriptor.
    ProcessSerialNumber psn{9, 9};
    ASSERT_EQ(self.GetDataSize(), SInt32(sizeof psn));
    self.CopyData(&psn, sizeof psn);
    EXPECT_EQ(psn.highLongOfPSN, 0u);
    EXPECT_EQ(psn.lowLongOfPSN, kCurrentProcess);
    MAEAddressDesc finder(OSType('MACS'));
    EXPECT_EQ(finder.GetType(), typeApplSignature);
    OSType signature = 0;
    finder.CopyData(&signature, sizeof signature);
    EXPECT_EQ(signature, OSType('MACS'));
    MAEAddressDesc copy(static_cast<const AEDesc&>(finder));
    // Assignment replaces the type together with the data, turning a signature address into a
    // process address.
    copy = self;
    EXPECT_EQ(copy.GetType(), typeProcessSerialNumber);
}

} // namespace
