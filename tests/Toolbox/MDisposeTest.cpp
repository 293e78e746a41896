/*
 * Checks that the owners of Memory Manager handles and pointers free what they hold at the end of
 * their scope, by comparing the heap's bytes in use before and after.
 */
#include "Toolbox/MDisposeHandle.h"
#include "Toolbox/MDisposePtr.h"

#include <gtest/gtest.h>

namespace {

// A handle type of its own, as colour tables and image descriptions have.
struct Record {
    SInt32 count;
    SInt32 values[3];
};
using RecordHandle = Record**;

TEST(MDisposeHandle, DisposesOfItsHandle) {
    Size inUse = MacMemory::HeapBytesInUse();
    {
        MDisposeHandle<char**> bytes(NewHandle(100));
        MDisposeHandle<RecordHandle> record(
            reinterpret_cast<RecordHandle>(NewHandle(sizeof(Record))));
        // Holding null is allowed, and its destructor then has nothing to free.
        MDisposeHandle<char**> none(nullptr);
        EXPECT_EQ(bytes.GetSize(), 100);
        // The size is that of the block, 4 + 3 * 4 = 16 bytes, not that of the handle.
        EXPECT_EQ(record.GetSize(), SInt32(sizeof(Record)));
        (*static_cast<RecordHandle>(record))->count = 3;
        record.Lock();
        EXPECT_NE(HGetState(reinterpret_cast<Handle>(static_cast<RecordHandle>(record))) &
                      kHandleLockedMask,
                  0);
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
}

TEST(MDisposeHandle, DetachLeavesTheHandleToTheCaller) {
    Handle h = NewHandle(8);
    {
        MDisposeHandle<char**> owner(h);
        // Without this the owner would free h at the closing brace, and the calls after it would
        // use a handle that is gone.
        owner.Detach();
        EXPECT_EQ(static_cast<char**>(owner), nullptr);
    }
    EXPECT_EQ(GetHandleSize(h), 8);
    DisposeHandle(h);
}

TEST(MDisposePtr, DisposesOfItsBlock) {
    Size inUse = MacMemory::HeapBytesInUse();
    {
        Ptr p = NewPtr(64);
        MDisposePtr<char*> block(p);
        EXPECT_EQ(static_cast<char*>(block), p);
        MDisposePtr<char*> none(nullptr);
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
}

} // namespace
