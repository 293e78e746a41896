/*
 * Exercises the handle and pointer calls of the memory layer: resizing, locking, state flags,
 * copying, accounting and the answers to bad input. Most calls report through MemError(), which
 * has to be read before another memory call replaces it. The heap's byte count and limit are
 * shared by the whole process, so the tests measure from the count they find and dispose of what
 * they make.
 */
#include "Platform/Memory/MacMemory.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Leaves room for the given number of bytes beyond those in use now, so a test does not depend on
// what is already allocated. The destructor sets -1, which ends the limit for later tests.
struct HeapLimit {
    explicit HeapLimit(Size limit) { MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse() + limit); }
    ~HeapLimit() { MacMemory::SetHeapLimit(-1); }
};

TEST(MacMemory, HandleKeepsSizeAndContentsAcrossResize) {
    Handle h = NewHandleClear(4);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetHandleSize(h), 4);
    EXPECT_EQ(std::memcmp(*h, "\0\0\0\0", 4), 0);
    std::memcpy(*h, "abcd", 4);
    SetHandleSize(h, 1000);
    EXPECT_EQ(MemError(), noErr);
    EXPECT_EQ(GetHandleSize(h), 1000);
    EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);
    SetHandleSize(h, 2);
    EXPECT_EQ(GetHandleSize(h), 2);
    EXPECT_EQ(std::memcmp(*h, "ab", 2), 0);
    DisposeHandle(h);
}

// A locked block may shrink and grow again within its first 16 bytes. Growth to 1 << 20 would need
// a move, so it fails and leaves both size and address as they were.
TEST(MacMemory, LockedHandleDoesNotMove) {
    Handle h = NewHandle(16);
    HLock(h);
    char* before = *h;
    SetHandleSize(h, 8);
    EXPECT_EQ(MemError(), noErr);
    SetHandleSize(h, 16);
    EXPECT_EQ(MemError(), noErr);
    SetHandleSize(h, 1 << 20);
    EXPECT_EQ(MemError(), memFullErr);
    EXPECT_EQ(GetHandleSize(h), 16);
    EXPECT_EQ(*h, before);
    DisposeHandle(h);
}

TEST(MacMemory, StateByteRoundTrips) {
    Handle h = NewHandle(1);
    EXPECT_EQ(HGetState(h), 0);
    HLock(h);
    HPurge(h);
    SInt8 state = HGetState(h);
    EXPECT_EQ(state, SInt8(kHandleLockedMask | kHandlePurgeableMask));
    HUnlock(h);
    HNoPurge(h);
    EXPECT_EQ(HGetState(h), 0);
    // One call brings back both flags from the saved byte, which lets code lock a handle for a
    // while and then restore its former state.
    HSetState(h, state);
    EXPECT_EQ(HGetState(h), state);
    DisposeHandle(h);
}

TEST(MacMemory, FullHeapFailsAndTemporaryMemoryStillWorks) {
    HeapLimit limit(100);
    EXPECT_EQ(NewHandle(200), nullptr);
    EXPECT_EQ(MemError(), memFullErr);
    EXPECT_EQ(NewPtr(200), nullptr);
    // Starts at 1 so that noErr below proves the call wrote its result. Temporary memory is not
    // held to the limit: 200 bytes succeed where only 100 are left.
    OSErr err = 1;
    Handle temp = TempNewHandle(200, &err);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(err, noErr);
    EXPECT_TRUE(IsTempHandle(temp));
    TempDisposeHandle(temp, &err);
    EXPECT_EQ(err, noErr);
}

TEST(MacMemory, AppendingBytesAndHandles) {
    Handle h = nullptr;
    ASSERT_EQ(PtrToHand("ab", &h, 2), noErr);
    EXPECT_EQ(PtrAndHand("cd", h, 2), noErr);
    // A null source is accepted when there are no bytes to copy.
    EXPECT_EQ(PtrAndHand(nullptr, h, 0), noErr);
    // Source and target are the same handle, and growing it may move the block, so the bytes must
    // be read from where they lie after the resize. Four bytes become eight.
    EXPECT_EQ(HandAndHand(h, h), noErr);
    ASSERT_EQ(GetHandleSize(h), 8);
    EXPECT_EQ(std::memcmp(*h, "abcdabcd", 8), 0);
    // HandToHand overwrites its argument with the duplicate, so the original has to stay reachable
    // through h.
    Handle copy = h;
    ASSERT_EQ(HandToHand(&copy), noErr);
    EXPECT_NE(copy, h);
    EXPECT_EQ(std::memcmp(*copy, "abcdabcd", 8), 0);
    DisposeHandle(copy);
    DisposeHandle(h);
    EXPECT_EQ(PtrAndHand("x", nullptr, 1), nilHandleErr);
}

TEST(MacMemory, HeapAccountingReturnsToStart) {
    Size start = MacMemory::HeapBytesInUse();
    Handle h = NewHandle(10);
    SetHandleSize(h, 50);
    Ptr p = NewPtrClear(30);
    EXPECT_EQ(GetPtrSize(p), 30);
    // Counts requested sizes alone: the resized handle's 50 and the pointer's 30 make 80, and the
    // first 10 are no longer counted.
    EXPECT_EQ(MacMemory::HeapBytesInUse(), start + 80);
    DisposePtr(p);
    // Emptying gives up the contents but not the handle, which still has to be disposed of.
    EmptyHandle(h);
    EXPECT_EQ(GetHandleSize(h), 0);
    DisposeHandle(h);
    EXPECT_EQ(MacMemory::HeapBytesInUse(), start);
}

TEST(MacMemory, NullHandleIsAnError) {
    EXPECT_EQ(GetHandleSize(nullptr), 0);
    EXPECT_EQ(MemError(), nilHandleErr);
    HLock(nullptr);
    EXPECT_EQ(MemError(), nilHandleErr);
    EXPECT_EQ(NewHandle(-1), nullptr);
    EXPECT_EQ(MemError(), paramErr);
}

struct MeminfoCase {
    const char* name;
    const char* text;
    SInt32 free;
};

TEST(MacMemory, FreeMemReadsTheAvailableMemoryWithinTheRange) {
    // Kilobytes become bytes, capped at the largest SInt32. 2097151 * 1024 is 2147482624 and still
    // fits; one kilobyte more would be 2^31. A missing or unreadable figure gives the cap, while a
    // real 0 stays 0.
    const MeminfoCase cases[] = {
        {"present", "MemTotal: 8000 kB\nMemFree: 100 kB\nMemAvailable:     2048 kB\n", 2048 * 1024},
        {"first line", "MemAvailable: 1 kB\n", 1024},
        {"none available", "MemAvailable: 0 kB\n", 0},
        {"missing line", "MemTotal: 8000 kB\nMemFree: 100 kB\n", 0x7FFFFFFF},
        {"only a like name", "XMemAvailable: 5 kB\n", 0x7FFFFFFF},
        {"just in range", "MemAvailable: 2097151 kB\n", 2097151 * 1024},
        {"huge", "MemAvailable: 16777216 kB\n", 0x7FFFFFFF},
        {"beyond 64 bits", "MemAvailable: 99999999999999999999999 kB\n", 0x7FFFFFFF},
        {"garbage", "MemAvailable: lots\n", 0x7FFFFFFF},
        {"negative", "MemAvailable: -5 kB\n", 0x7FFFFFFF},
        {"empty", "", 0x7FFFFFFF},
    };
    for (const MeminfoCase& c : cases)
        EXPECT_EQ(MacMemory::AvailableFromMeminfo(c.text), c.free) << c.name;

    EXPECT_GT(FreeMem(), 0);
    // Declared after the unlimited check so that only the calls below see the limit. Of the 1000
    // bytes, 400 are taken and 600 remain.
    HeapLimit limit(1000);
    EXPECT_EQ(FreeMem(), 1000) << "no more than the heap's limit leaves";
    Ptr p = NewPtr(400);
    EXPECT_EQ(FreeMem(), 600);
    DisposePtr(p);
}

} // namespace
