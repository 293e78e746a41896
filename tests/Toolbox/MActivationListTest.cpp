/*
 * Checks MActivationList, a fixed number of 16-bit slots counted from 1 that is complete once no
 * slot holds kUnassigned.
 */
#include "Toolbox/MActivationList.h"

#include <gtest/gtest.h>

namespace {

TEST(MActivationList, EmptyListIsComplete) {
    // The cast is needed because a bare 0 could also mean a null list pointer, which the other
    // constructor takes.
    MActivationList empty(UInt16(0));
    EXPECT_EQ(empty.Size(), 0);
    EXPECT_TRUE(empty.Complete());
    MActivationList fromNull(static_cast<const MActivationList*>(nullptr));
    EXPECT_EQ(fromNull.Size(), 0);
    MActivationList fromEmpty(&empty);
    EXPECT_EQ(fromEmpty.Size(), 0);
    EXPECT_TRUE(fromEmpty.Complete());
}

TEST(MActivationList, CompleteOnceEverySlotIsSet) {
    MActivationList list(3);
    EXPECT_EQ(list.Size(), 3);
    for (UInt16 i = 1; i <= 3; ++i)
        EXPECT_EQ(list[i], MActivationList::kUnassigned);
    // Zero is a real value and fills a slot, as does 0xFFFE; slots may be set in any order.
    list[3] = 0;
    list[1] = 7;
    EXPECT_FALSE(list.Complete());
    list[2] = 0xFFFE;
    EXPECT_TRUE(list.Complete());
}

TEST(MActivationList, CopyKeepsCountAndEverySlot) {
    MActivationList list(3);
    list[1] = 10;
    list[3] = 30;
    MActivationList copy(&list);
    // Reads go through a const reference, so the const form of the index operator is covered as
    // well.
    const MActivationList& c = copy;
    EXPECT_EQ(c.Size(), 3);
    EXPECT_EQ(c[1], 10);
    EXPECT_EQ(c[2], MActivationList::kUnassigned);
    EXPECT_EQ(c[3], 30);
    EXPECT_FALSE(c.Complete());
    list[2] = 20; // the copy is its own
    EXPECT_EQ(c[2], MActivationList::kUnassigned);
}

} // namespace
