/*
 * Checks the non-owning view of a handle: size, lock and flags act on the block itself, assignment
 * only redirects the view, and a null handle reads as an empty block.
 */
#include "GUI/GlobalMemory/SHGlobal.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SHGlobal, LooksAtABlockWithoutOwningIt) {
    Handle h = NewHandleClear(12);
    // Counted after the allocation, so an equal count after the scope shows that the view freed
    // nothing.
    Size inUse = MacMemory::HeapBytesInUse();
    {
        SHGlobal global(h);
        EXPECT_EQ(static_cast<char**>(global), h);
        EXPECT_EQ(global.Size(), 12);
        EXPECT_EQ(global.Flags(), 0);
        EXPECT_EQ(global.Lock(), *h);
        EXPECT_EQ(global.Flags(), 0x80);
        // Replaces the state instead of adding to it: 0x80 from Lock goes and only 0x40 is left.
        global.SetFlags(0x40);
        EXPECT_EQ(HGetState(h), SInt8(kHandlePurgeableMask));
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
    EXPECT_EQ(GetHandleSize(h), 12);
    DisposeHandle(h);
}

TEST(SHGlobal, AssignmentLooksAtTheOthersBlock) {
    Handle a = NewHandle(1);
    Handle b = NewHandle(2);
    SHGlobal first(a);
    SHGlobal second(b);
    first = second;
    EXPECT_EQ(static_cast<char**>(first), b);
    EXPECT_EQ(static_cast<char**>(second), b);
    EXPECT_EQ(first.Size(), 2);
    DisposeHandle(a);
    DisposeHandle(b);
}

TEST(SHGlobal, NullHandleIsABlockWithoutStorage) {
    const SHGlobal global(nullptr);
    EXPECT_EQ(static_cast<char**>(global), nullptr);
    EXPECT_EQ(global.Lock(), nullptr);
    EXPECT_EQ(global.Flags(), 0);
    EXPECT_EQ(global.Size(), 0);
    global.SetFlags(0x80);
    EXPECT_EQ(global.Flags(), 0);
}

} // namespace
