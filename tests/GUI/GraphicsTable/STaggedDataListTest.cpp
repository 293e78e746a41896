/*
 * Fills a list through Set, then reads it back by tag and by position to pin down replacement,
 * insertion order, sizes and the answers for absent blocks.
 */
#include "GUI/GraphicsTable/STaggedDataList.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The handle is as long as the text without its terminating zero, so a block's size equals the
// string's length: "second!" gives 7.
Handle Bytes(const char* text) {
    Handle handle = NewHandle(Size(std::strlen(text)));
    std::memcpy(*handle, text, std::strlen(text));
    return handle;
}

TEST(STaggedDataList, SetReplacesTheBlockOfATagAndAppendsNewOnes) {
    STaggedDataList list;
    EXPECT_EQ(list.TotalSize(), 0);
    list.Set('THMB', 512, Bytes("first"));
    list.Set('THMB', 256, Bytes("ab"));
    list.Set('PICT', 512, Bytes("pict"));
    // A block still shared keeps its bytes when the list replaces it.
    const HORef<SHGlobal> held = list.Data('THMB', 512);
    const Handle second = Bytes("second!");
    // Type and ID together form the key: this replaces the block at index 0 and leaves 'THMB' 256
    // alone, so the count stays 3.
    list.Set('THMB', 512, second);

    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].Type(), UInt32('THMB'));
    EXPECT_EQ(list[0].ID(), 512);
    EXPECT_EQ(list[1].ID(), 256);
    EXPECT_EQ(list[2].Type(), UInt32('PICT'));
    EXPECT_EQ(list.DataHandle('THMB', 512), second);
    EXPECT_EQ(list.Size('THMB', 512), 7);
    EXPECT_EQ(held->Size(), 5);
    EXPECT_EQ(std::memcmp(**held, "first", 5), 0);
    // The replaced five bytes of "first" no longer count, although held keeps them alive.
    EXPECT_EQ(list.TotalSize(), 7 + 2 + 4);
}

TEST(STaggedDataList, MissingBlocksAnswerNothing) {
    STaggedDataList list;
    list.Set('THMB', 128, Bytes("x"));
    list.Set('none', 1, nullptr);
    EXPECT_EQ(list.DataHandle('THMB', 64), nullptr);
    EXPECT_EQ(static_cast<SHGlobal*>(list.Data('PICT', 128)), nullptr);
    EXPECT_EQ(list.Size('THMB', 64), 0);
    // A block without data counts nothing.
    EXPECT_EQ(list.Size('none', 1), 0);
    EXPECT_EQ(list.TotalSize(), 1);
    list.CleanUp();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.begin(), list.end());
}

} // namespace
