/*
 * Pins down how descriptors, lists and records hold their data: what is copied, how items are
 * numbered and keyed, and which error each kind of misuse gives. The tests share a fixture that
 * notes the number of descriptors in use when it is built and compares it at teardown, so each
 * test must dispose of what it creates or gets back. Long and LongOf wrap and unwrap a 32-bit
 * number, which lets the tests follow single items through insertion, replacement, duplication and
 * deletion.
 */
#include "Platform/AppleEvents/AEDataModel.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Counts the descriptor data alive when the test starts and insists nothing leaked.
class AEDataModelTest : public ::testing::Test {
protected:
    // The comparison is with the count at the start, not with zero, so descriptors left over from
    // elsewhere in the process do not fail this test.
    void TearDown() override { EXPECT_EQ(AEDescriptorsInUse(), mInUse); }

    // The caller owns the descriptor returned and has to dispose of it, or TearDown reports it as
    // leaked.
    static AEDesc Long(SInt32 value) {
        AEDesc desc;
        EXPECT_EQ(AECreateDesc(typeSInt32, &value, sizeof value, &desc), noErr);
        return desc;
    }
    // The size check makes the item's width part of the test: a 16-bit item read without coercion
    // would fail here. The descriptor stays the caller's to dispose of.
    static SInt32 LongOf(const AEDesc& desc) {
        SInt32 value = 0;
        EXPECT_EQ(AEGetDescDataSize(&desc), Size(sizeof value));
        EXPECT_EQ(AEGetDescData(&desc, &value, sizeof value), noErr);
        return value;
    }

    // GoogleTest builds a new fixture for each test, so this is read before the test body creates
    // anything.
    SInt32 mInUse = AEDescriptorsInUse();
};

TEST_F(AEDataModelTest, DescriptorHoldsItsOwnCopyOfTheBytes) {
    char text[] = "abc";
    AEDesc desc;
    ASSERT_EQ(AECreateDesc(typeChar, text, 3, &desc), noErr);
    // Changing the source after creation shows that the descriptor does not point back into this
    // array.
    text[0] = 'X';
    // The zeros end the string after the two bytes copied below.
    char read[8] = {};
    EXPECT_EQ(desc.descriptorType, typeChar);
    EXPECT_EQ(AEGetDescDataSize(&desc), 3);
    EXPECT_EQ(AEGetDescData(&desc, read, 2), noErr); // at most the given size
    EXPECT_STREQ(read, "ab");
    AEDisposeDesc(&desc);
    EXPECT_EQ(desc.descriptorType, typeNull);
    EXPECT_EQ(desc.dataHandle, nullptr);
    EXPECT_EQ(AEDisposeDesc(&desc), noErr); // disposing the null descriptor is harmless
}

// Two kinds of misuse get different errors: a descriptor that names a data type but has no data is
// no descriptor at all, while a sound one of the wrong type is errAEWrongDataType.
TEST_F(AEDataModelTest, BadArgumentsAreRefused) {
    AEDesc desc;
    EXPECT_EQ(AECreateDesc(typeChar, nullptr, 4, &desc), paramErr);
    EXPECT_EQ(AECreateDesc(typeChar, "x", -1, &desc), paramErr);
    // Records come from AECreateList; naming the record type here is refused even with no bytes to
    // copy.
    EXPECT_EQ(AECreateDesc(typeAERecord, nullptr, 0, &desc), errAEWrongDataType);
    AEDesc torn{typeChar, nullptr};
    EXPECT_EQ(AEDuplicateDesc(&torn, &desc), errAENotAEDesc);
    SInt32 count = 0;
    EXPECT_EQ(AECountItems(&torn, &count), errAENotAEDesc);
    AEDesc plain = Long(1);
    EXPECT_EQ(AECountItems(&plain, &count), errAEWrongDataType);
    EXPECT_EQ(AEPutKeyPtr(&plain, 'abcd', typeChar, "x", 1), errAEWrongDataType);
    AEDisposeDesc(&plain);
}

// The list goes from [10] to [10, 20] to [11, 20]. Index 2 is accepted as count plus one when the
// list holds one item, and index 4 is refused when it holds two, because it would leave a gap.
TEST_F(AEDataModelTest, ListIndexesFromOneAndAppendsAtZeroOrCountPlusOne) {
    AEDescList list;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    EXPECT_EQ(list.descriptorType, typeAEList);
    SInt32 v = 10;
    EXPECT_EQ(AEPutPtr(&list, 0, typeSInt32, &v, sizeof v), noErr);
    v = 20;
    EXPECT_EQ(AEPutPtr(&list, 2, typeSInt32, &v, sizeof v), noErr);
    v = 11;
    EXPECT_EQ(AEPutPtr(&list, 1, typeSInt32, &v, sizeof v), noErr); // replaces
    EXPECT_EQ(AEPutPtr(&list, 4, typeSInt32, &v, sizeof v), errAEIllegalIndex);
    EXPECT_EQ(AEPutPtr(&list, -1, typeSInt32, &v, sizeof v), errAEIllegalIndex);
    SInt32 count = 0;
    EXPECT_EQ(AECountItems(&list, &count), noErr);
    EXPECT_EQ(count, 2);

    AEKeyword keyword = 0;
    DescType type = 0;
    SInt32 value = 0;
    Size size = 0;
    EXPECT_EQ(AEGetNthPtr(&list, 1, typeWildCard, &keyword, &type, &value, sizeof value, &size),
              noErr);
    // List items have no keyword, so the wild card is reported in its place.
    EXPECT_EQ(keyword, typeWildCard);
    EXPECT_EQ(type, typeSInt32);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(AEGetNthPtr(&list, 3, typeWildCard, &keyword, &type, &value, 4, &size),
              errAEIllegalIndex);
    AEDesc item;
    // Index 0 means append when putting but names no item when getting.
    EXPECT_EQ(AEGetNthDesc(&list, 0, typeWildCard, &keyword, &item), errAEIllegalIndex);
    EXPECT_EQ(AEDeleteItem(&list, 1), noErr);
    // Deleting closes the gap, so the former second item, 20, is now the first.
    EXPECT_EQ(AEGetNthDesc(&list, 1, typeWildCard, &keyword, &item), noErr);
    EXPECT_EQ(LongOf(item), 20);
    AEDisposeDesc(&item);
    AEDisposeDesc(&list);
}

TEST_F(AEDataModelTest, ReadingAPtrReportsTheWholeSizeAndCopiesOnlyWhatFits) {
    AERecord record;
    ASSERT_EQ(AECreateList(nullptr, 0, true, &record), noErr);
    ASSERT_EQ(AEPutKeyPtr(&record, 'name', typeChar, "Brindlemark", 11), noErr);
    // The call is told of four bytes, and the fifth is a guard: the dash must still be there
    // afterwards, while the reported size is the full 11.
    char buffer[5] = {'-', '-', '-', '-', '-'};
    DescType type = 0;
    Size size = 0;
    EXPECT_EQ(AEGetKeyPtr(&record, 'name', typeWildCard, &type, buffer, 4, &size), noErr);
    EXPECT_EQ(size, 11);
    EXPECT_EQ(std::memcmp(buffer, "Brin-", 5), 0);
    AEDisposeDesc(&record);
}

TEST_F(AEDataModelTest, RecordKeysReplaceInPlaceAndMissingKeysAreNotFound) {
    AERecord record;
    ASSERT_EQ(AECreateList(nullptr, 0, true, &record), noErr);
    EXPECT_EQ(record.descriptorType, typeAERecord);
    SInt16 a = 1, b = 2;
    EXPECT_EQ(AEPutKeyPtr(&record, 'aaaa', typeSInt16, &a, sizeof a), noErr);
    EXPECT_EQ(AEPutKeyPtr(&record, 'bbbb', typeSInt16, &b, sizeof b), noErr);
    // Putting to a key already present changes its value from 1 to 2 and keeps its place, so the
    // count stays 2 and 'aaaa' is still the first item below.
    EXPECT_EQ(AEPutKeyPtr(&record, 'aaaa', typeSInt16, &b, sizeof b), noErr);
    SInt32 count = 0;
    EXPECT_EQ(AECountItems(&record, &count), noErr);
    EXPECT_EQ(count, 2);
    AEKeyword keyword = 0;
    AEDesc first;
    EXPECT_EQ(AEGetNthDesc(&record, 1, typeSInt32, &keyword, &first), noErr);
    EXPECT_EQ(keyword, AEKeyword('aaaa'));
    EXPECT_EQ(LongOf(first), 2); // read by index and coerced
    AEDisposeDesc(&first);

    DescType type = 0;
    Size size = 0;
    EXPECT_EQ(AESizeOfKeyDesc(&record, 'cccc', &type, &size), errAEDescNotFound);
    AEDesc missing;
    EXPECT_EQ(AEGetKeyDesc(&record, 'cccc', typeWildCard, &missing), errAEDescNotFound);
    EXPECT_EQ(AEDeleteKeyDesc(&record, 'aaaa'), noErr);
    // The second deletion fails, which proves that the first removed the key and that no duplicate
    // of it was left.
    EXPECT_EQ(AEDeleteKeyDesc(&record, 'aaaa'), errAEDescNotFound);
    // A record takes items by keyword, so appending by index is refused although reading by index
    // works.
    EXPECT_EQ(AEPutPtr(&record, 0, typeSInt16, &a, sizeof a), errAEWrongDataType);
    AEDisposeDesc(&record);
}

TEST_F(AEDataModelTest, NestedCopiesAreIndependentOfTheirSource) {
    AEDescList inner;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &inner), noErr);
    AEDesc one = Long(1);
    ASSERT_EQ(AEPutDesc(&inner, 0, &one), noErr);
    AERecord outer;
    ASSERT_EQ(AECreateList(nullptr, 0, true, &outer), noErr);
    ASSERT_EQ(AEPutKeyDesc(&outer, 'list', &inner), noErr);
    // Changing the inner list afterwards does not reach the record's copy.
    AEDesc two = Long(2);
    ASSERT_EQ(AEPutDesc(&inner, 1, &two), noErr);

    AERecord copy;
    ASSERT_EQ(AEDuplicateDesc(&outer, &copy), noErr);
    // The source goes away before the duplicate is read, so nested data shared between the two
    // would show up in the checks below.
    AEDisposeDesc(&outer);
    AEDesc nested;
    ASSERT_EQ(AEGetKeyDesc(&copy, 'list', typeWildCard, &nested), noErr);
    EXPECT_EQ(nested.descriptorType, typeAEList);
    AEKeyword keyword;
    AEDesc item;
    ASSERT_EQ(AEGetNthDesc(&nested, 1, typeWildCard, &keyword, &item), noErr);
    // Still 1, although the inner list has held 2 since the replacement: the value was fixed when
    // the list was put into the record.
    EXPECT_EQ(LongOf(item), 1);
    EXPECT_NE(nested.dataHandle, inner.dataHandle);

    // A list can be put into itself: the item is a copy taken first.
    ASSERT_EQ(AEPutDesc(&inner, 0, &inner), noErr);
    // The list now holds the number 2 and a copy of its earlier self, hence two items.
    SInt32 count = 0;
    EXPECT_EQ(AECountItems(&inner, &count), noErr);
    EXPECT_EQ(count, 2);
    // Each of these owns separate data, including the nested list and the item read from it. The
    // outer record was disposed of above.
    for (AEDesc* d : {&inner, &one, &two, &copy, &nested, &item})
        AEDisposeDesc(d);
}

// The item read back has no data handle, so disposing of the list alone brings the count back to
// where it began.
TEST_F(AEDataModelTest, NullDescriptorsSurviveAsItems) {
    AEDescList list;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    AEDesc null;
    AEInitializeDesc(&null);
    ASSERT_EQ(AEPutDesc(&list, 0, &null), noErr);
    AEKeyword keyword;
    AEDesc item;
    ASSERT_EQ(AEGetNthDesc(&list, 1, typeWildCard, &keyword, &item), noErr);
    EXPECT_EQ(item.descriptorType, typeNull);
    EXPECT_EQ(item.dataHandle, nullptr);
    AEDisposeDesc(&list);
}

TEST_F(AEDataModelTest, DataOfAListIsRefusedNotRead) {
    AEDescList list;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    char buffer[4];
    // A list reports size 0 because its content is items, not plain bytes; size 0 therefore does
    // not mean that the list is empty.
    EXPECT_EQ(AEGetDescDataSize(&list), 0);
    EXPECT_EQ(AEGetDescData(&list, buffer, sizeof buffer), errAEWrongDataType);
    AEDisposeDesc(&list);
}

} // namespace
