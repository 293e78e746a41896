/*
 * Checks which heap StTempMem takes its block from, and that the block is given back when the
 * object is destroyed. The application heap's byte count is read before, during and after the
 * object's life: a temporary block must leave it unchanged, an ordinary one must raise it by the
 * block's size. Running out of heap switches to temporary memory, while a bad size is thrown to
 * the caller.
 */
#include "Toolbox/StTempMem.h"

#include "Toolbox/HeapFull.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

namespace {

bool IsLocked(Handle h) {
    return (HGetState(h) & kHandleLockedMask) != 0;
}

TEST(StTempMem, BlockComesFromTheHeapAskedFor) {
    struct Case {
        bool useTemporary;
        bool expectTemporary;
        // Expected rise of the application heap: 256 for an ordinary block, 0 for a temporary one.
        Size heapGrowth;
    } cases[] = {{false, false, 256}, {true, true, 0}};
    for (const Case& c : cases) {
        Size inUse = MacMemory::HeapBytesInUse();
        {
            StTempMem mem(256, c.useTemporary);
            ASSERT_NE(static_cast<char**>(mem), nullptr);
            EXPECT_EQ(GetHandleSize(mem), 256);
            EXPECT_EQ(IsTempHandle(mem), c.expectTemporary);
            EXPECT_EQ(MacMemory::HeapBytesInUse() - inUse, c.heapGrowth);
            mem.Lock();
            EXPECT_TRUE(IsLocked(mem));
            mem.Unlock();
            EXPECT_FALSE(IsLocked(mem));
        }
        EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
    }
}

TEST(StTempMem, FullHeapFallsBackToTemporaryMemory) {
    HeapFull full;
    // Read after HeapFull is built, so whatever that object does to the count is already in the
    // baseline.
    Size inUse = MacMemory::HeapBytesInUse();
    {
        StTempMem mem(4096, false);
        ASSERT_NE(static_cast<char**>(mem), nullptr);
        EXPECT_TRUE(IsTempHandle(mem));
        EXPECT_EQ(GetHandleSize(mem), 4096);
        EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
        // Left locked on purpose of the check below: the destructor has to dispose of a locked
        // block as well.
        mem.Lock();
        EXPECT_TRUE(IsLocked(mem));
    }
    // The leak checker confirms the temporary block was disposed of.
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
}

TEST(StTempMem, OtherErrorsAreThrownWithoutFallingBack) {
    // Past the signed 32-bit range: a bad size, not a lack of memory.
    for (bool useTemporary : {false, true}) {
        try {
            // Both settings are tried, so the error must come through whichever heap is asked
            // first.
            StTempMem mem(0x80000000u, useTemporary);
            ADD_FAILURE() << "no exception";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), paramErr);
        }
    }
}

} // namespace
