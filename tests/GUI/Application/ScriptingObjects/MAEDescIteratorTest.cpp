// Walking Apple-event lists and records item by item.

#include "GUI/Application/ScriptingObjects/MAEDescIterator.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/StAEDescriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the descriptor's bytes as they are, with the string sized first from the data size.
// Nothing is cut at a terminator, and a descriptor with no data gives an empty string.
std::string TextOf(const MAEDesc& desc) {
    std::string text(size_t(desc.GetDataSize()), '\0');
    desc.CopyData(text.data(), SInt32(text.size()));
    return text;
}

// Index 0 in AEPutPtr appends, so list items keep the order of the calls; the key counts only for
// a record. The ASSERT macros need a void function, and a failure leaves only this helper, not the
// test that called it.
void PutText(AEDescList& list, AEKeyword key, const std::string& text, bool record) {
    if (record)
        ASSERT_EQ(AEPutKeyPtr(&list, key, typeChar, text.data(), Size(text.size())), noErr);
    else
        ASSERT_EQ(AEPutPtr(&list, 0, typeChar, text.data(), Size(text.size())), noErr);
}

TEST(MAEDescIterator, AnEmptyListEndsAtTheFirstAdvance) {
    for (const bool record : {false, true}) {
        StAEDescriptor list;
        ASSERT_EQ(AECreateList(nullptr, 0, record, &list), noErr);
        // The end is made just like a fresh iterator, so one that has not moved yet compares equal
        // to it. Only the result of an advance tells whether there is an item.
        const MAEDescIterator end(list.Get());
        MAEDescIterator item(list.Get());
        EXPECT_TRUE(item == end);
        EXPECT_TRUE(++item == end);
        EXPECT_EQ((*item).GetType(), typeNull);
    }
}

TEST(MAEDescIterator, GivesEachItemWithItsKeyword) {
    const std::vector<std::pair<AEKeyword, std::string>> items = {
        {FourCC("one "), "first"}, {FourCC("two "), "second"}, {FourCC("thre"), "third"}};
    for (const bool record : {false, true}) {
        SCOPED_TRACE(record ? "record" : "list");
        StAEDescriptor list;
        ASSERT_EQ(AECreateList(nullptr, 0, record, &list), noErr);
        for (const auto& [key, text] : items)
            PutText(list.Get(), key, text, record);
        const MAEDescIterator end(list.Get());
        MAEDescIterator item(list.Get());
        std::vector<std::pair<AEKeyword, std::string>> seen;
        // The advance comes before the first read because a new iterator stands before item one.
        // With three items the body runs three times and the fourth advance gives the end.
        while (++item != end)
            seen.emplace_back(item.GetKeyword(), TextOf(*item));
        ASSERT_EQ(seen.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(seen[i].second, items[i].second);
            // A plain list stores no keywords, so only the record's are compared with those put
            // in.
            if (record) {
                EXPECT_EQ(seen[i].first, items[i].first);
            }
        }
        // Past the end it stands at the end with no item.
        EXPECT_EQ((*item).GetType(), typeNull);
    }
}

TEST(MAEDescIterator, ACopyOwnsItsOwnItemAndWalksOnByItself) {
    StAEDescriptor list;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    PutText(list.Get(), 0, "a", false);
    PutText(list.Get(), 0, "b", false);
    MAEDescIterator item(list.Get());
    ++item;
    MAEDescIterator copy = item;
    EXPECT_TRUE(copy == item);
    // Equal iterators stand at the same place, yet each holds its own copy of the item's data, so
    // advancing one leaves the other's item readable.
    EXPECT_NE((*copy).GetData(), (*item).GetData());
    ++item;
    EXPECT_TRUE(copy != item);
    EXPECT_EQ(TextOf(*copy), "a");
    EXPECT_EQ(TextOf(*item), "b");
    copy = item;
    EXPECT_EQ(TextOf(*copy), "b");

    // Iterators over different lists never meet.
    StAEDescriptor other;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &other), noErr);
    // Both are fresh and would be equal over one list; only the lists differ.
    EXPECT_TRUE(MAEDescIterator(other.Get()) != MAEDescIterator(list.Get()));
}

TEST(MAEDescIterator, ADescriptorThatIsNoListIsRefused) {
    StAEDescriptor text;
    ASSERT_EQ(AECreateDesc(typeChar, "abc", 3, &text), noErr);
    EXPECT_THROW(MAEDescIterator{text.Get()}, LException);
}

} // namespace
