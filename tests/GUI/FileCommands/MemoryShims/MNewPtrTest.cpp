/*
 * Checks the two pointer wrappers against the heap's count of bytes in use: MPtr views a block and
 * leaves it alone, while MNewPtr allocates one and frees it at the end of its scope. Errors must
 * come out as an LException carrying the memory error's code. The heap limit is shared by the
 * whole process, so it is lowered only for a scope.
 */
#include "GUI/FileCommands/MemoryShims/MNewPtr.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The limit becomes the number of bytes in use at that moment, so no new block fits; -1 takes the
// limit away.
struct HeapFull {
    HeapFull() { MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse()); }
    ~HeapFull() { MacMemory::SetHeapLimit(-1); }
};

TEST(MPtr, CheckOSErrThrowsNonzeroAndAnswersZero) {
    EXPECT_EQ(MPtr::CheckOSErr(noErr), noErr);
    try {
        MPtr::CheckOSErr(memFullErr);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), memFullErr);
    }
}

TEST(MPtr, WrapsWithoutOwning) {
    Ptr block = NewPtr(4);
    Size inUse = MacMemory::HeapBytesInUse();
    {
        MPtr view(block);
        EXPECT_EQ(static_cast<char*>(view), block);
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
    DisposePtr(block);
}

TEST(MNewPtr, AllocatesAndFreesItsBlock) {
    Size inUse = MacMemory::HeapBytesInUse();
    for (bool reserved : {false, true}) {
        MNewPtr block(64, true, reserved);
        ASSERT_NE(static_cast<char*>(block), nullptr);
        EXPECT_EQ(GetPtrSize(block), 64);
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(block[i], 0) << "byte " << i;
    }
    {
        MNewPtr block(16, false, false);
        EXPECT_EQ(GetPtrSize(block), 16);
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
}

TEST(MNewPtr, FailedAllocationThrowsTheMemoryError) {
    struct Case {
        SInt32 size;
        bool fillHeap;
        OSErr expected;
    } cases[] = {{64, true, memFullErr}, {-1, false, paramErr}};
    for (const Case& c : cases) {
        Size inUse = MacMemory::HeapBytesInUse();
        // Only the first case fills the heap, as a size of -1 is refused by itself. The reset
        // lifts the limit before the next case.
        std::optional<HeapFull> full;
        if (c.fillHeap) full.emplace();
        try {
            MNewPtr block(c.size, true, false);
            ADD_FAILURE() << "no exception for size " << c.size;
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), c.expected);
        }
        full.reset();
        EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
    }
}

} // namespace
