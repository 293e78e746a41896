/*
 * Checks the Global memory calls as a layer over Memory Manager handles: the block is a handle,
 * and its flags are the handle's state byte, which the tests also read through HGetState.
 * Allocation reports a shortage with null, but reallocation throws the error code itself. Tests
 * that need a full heap lower the process-wide limit for a scope.
 */
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Makes every further allocation in the application heap fail until it goes.
struct HeapFull {
    HeapFull() { MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse()); }
    ~HeapFull() { MacMemory::SetHeapLimit(-1); }
};

// A catch clause converts no integer types, so this takes the error only if it is thrown exactly
// as an OSErr; an int would pass it by and fail the test.
OSErr ReAllocError(char** handle, SInt32 size) {
    try {
        GlobalReAlloc(handle, size, 0);
    } catch (OSErr err) {
        return err;
    }
    return noErr;
}

TEST(MemoryShims, AllocGivesZeroFilledBlockWhateverTheFlags) {
    for (UInt16 flags : {UInt16(0), UInt16(13), UInt16(0xFFFF)}) {
        char** h = GlobalAlloc(flags, 32);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(GlobalSize(h), 32);
        EXPECT_EQ(GlobalFlags(h), 0);
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ((*h)[i], 0) << "byte " << i;
        GlobalFree(h);
    }
}

TEST(MemoryShims, AllocAnswersNullWhenMemoryIsShort) {
    // The limit equals the bytes already in use, so even 16 more are refused.
    HeapFull full;
    EXPECT_EQ(GlobalAlloc(0, 16), nullptr);
    EXPECT_EQ(MemError(), memFullErr);
}

TEST(MemoryShims, NullBlockIsAcceptedWithoutEffect) {
    GlobalFree(nullptr);
    GlobalUnlock(nullptr);
    GlobalSetFlags(nullptr, 0x80);
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
    EXPECT_EQ(GlobalFlags(nullptr), 0);
    EXPECT_EQ(GlobalSize(nullptr), 0);
}

TEST(MemoryShims, LockSetsLockedBitAndEarlierFlagsUnlockAgain) {
    char** h = GlobalAlloc(0, 8);
    UInt16 before = GlobalFlags(h);
    char* p = GlobalLock(h);
    EXPECT_EQ(p, *h);
    // The state byte is reported unsigned: locked is 0x80, not a negative value.
    EXPECT_EQ(GlobalFlags(h), 0x80);
    GlobalSetFlags(h, before);
    EXPECT_EQ(GlobalFlags(h), 0);
    EXPECT_EQ(HGetState(h) & kHandleLockedMask, 0);
    GlobalFree(h);
}

TEST(MemoryShims, SetFlagsUsesOnlyTheLowByte) {
    char** h = GlobalAlloc(0, 8);
    // The high byte is dropped: 0xFF60 is stored as 0x60, the purgeable bit 0x40 with the resource
    // bit 0x20.
    GlobalSetFlags(h, 0xFF00 | 0x40 | 0x20);
    EXPECT_EQ(GlobalFlags(h), 0x60);
    EXPECT_EQ(HGetState(h), SInt8(kHandlePurgeableMask | kHandleIsResourceMask));
    GlobalSetFlags(h, 0xFF00);
    EXPECT_EQ(GlobalFlags(h), 0);
    GlobalFree(h);
}

TEST(MemoryShims, UnlockClearsOnlyTheLockedBit) {
    char** h = GlobalAlloc(0, 8);
    HPurge(h);
    GlobalLock(h);
    // The state goes from 0x40 to 0xC0 with the lock and back to 0x40, so the purgeable bit
    // survives.
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFlags(h), 0x40);
    GlobalFree(h);
}

TEST(MemoryShims, ReAllocKeepsContents) {
    char** h = GlobalAlloc(0, 4);
    std::memcpy(*h, "abcd", 4);
    // The handle stays the same while its block may move, so the contents are read through *h
    // again after each change of size.
    EXPECT_EQ(GlobalReAlloc(h, 4096, 0), h);
    EXPECT_EQ(GlobalSize(h), 4096);
    EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);
    EXPECT_EQ(GlobalReAlloc(h, 2, 0), h);
    EXPECT_EQ(GlobalSize(h), 2);
    EXPECT_EQ(std::memcmp(*h, "ab", 2), 0);
    GlobalFree(h);
}

TEST(MemoryShims, ReAllocThrowsTheMemoryErrorAsAnInteger) {
    char** h = GlobalAlloc(0, 4);
    std::memcpy(*h, "abcd", 4);
    {
        // The limit must be lifted before the next step, so that the failure there comes from the
        // lock and not from a full heap.
        HeapFull full;
        EXPECT_EQ(ReAllocError(h, 1 << 16), memFullErr);
    }
    // A locked block cannot move, so it cannot grow.
    GlobalLock(h);
    EXPECT_EQ(ReAllocError(h, 1 << 16), memFullErr);
    GlobalUnlock(h);
    EXPECT_EQ(ReAllocError(h, -1), paramErr);
    EXPECT_EQ(ReAllocError(nullptr, 8), nilHandleErr);
    // The block is unharmed by the failures.
    EXPECT_EQ(GlobalSize(h), 4);
    EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);
    GlobalFree(h);
}

} // namespace
