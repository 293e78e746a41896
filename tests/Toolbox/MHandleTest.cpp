/*
 * Checks a thin view on a memory block that the test itself allocates and disposes of. The fixture
 * gives each of its tests a fresh block holding "abcd", and the changes made through the view are
 * read back through the plain handle. Failures are turned from exceptions into codes, so a single
 * table can run them all and compare both the code and the untouched block.
 */
#include "Toolbox/MHandle.h"

#include "Toolbox/HeapFull.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Gives the code of a thrown LException, or noErr if the action returns normally. An exception of
// another type passes through and fails the test.
ExceptionCode ThrownCode(const std::function<void()>& action) {
    try {
        action();
    } catch (const LException& e) {
        return e.GetErrorCode();
    }
    return noErr;
}

// The length comes from the block's size, as the block has no terminating zero.
std::string Contents(Handle h) {
    return std::string(*h, GetHandleSize(h));
}

class MHandleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(PtrToHand("abcd", &mHandle, 4), noErr); }
    void TearDown() override { DisposeHandle(mHandle); }

    Handle mHandle = nullptr;
};

TEST(MHandleCheck, ThrowsEveryNonzeroResult) {
    // The positive 1 is there to show that the check is for nonzero, not for negative.
    for (OSErr err : {OSErr(memFullErr), OSErr(nilHandleErr), OSErr(paramErr), OSErr(1)}) {
        EXPECT_EQ(ThrownCode([err] { MHandle::CheckOSErr(err); }), err);
    }
    EXPECT_NO_THROW(MHandle::CheckOSErr(noErr));
}

TEST_F(MHandleTest, LooksAtTheBlockWithoutOwningIt) {
    // Taken before the views exist: the same figure after they are gone shows that making, copying
    // and destroying them neither kept nor freed memory.
    Size inUse = MacMemory::HeapBytesInUse();
    {
        MHandle view(mHandle);
        MHandle copy(view);
        EXPECT_EQ(static_cast<char**>(copy), mHandle);
        EXPECT_EQ(*copy, *mHandle);
        EXPECT_EQ(copy.GetSize(), 4);
    }
    EXPECT_EQ(MacMemory::HeapBytesInUse(), inUse);
    EXPECT_EQ(Contents(mHandle), "abcd");
}

TEST_F(MHandleTest, LockAndUnlockAreUnpaired) {
    MHandle view(mHandle);
    view.Lock();
    view.Lock();
    EXPECT_NE(HGetState(mHandle) & kHandleLockedMask, 0);
    // One Unlock undoes two Locks, because the lock is a flag in the handle's state and not a
    // count.
    view.Unlock();
    EXPECT_EQ(HGetState(mHandle) & kHandleLockedMask, 0);
}

TEST_F(MHandleTest, SetSizeKeepsContents) {
    MHandle view(mHandle);
    view.SetSize(100000);
    EXPECT_EQ(view.GetSize(), 100000);
    // Growing may move the block, so its address is taken again through the view, not kept from
    // before.
    EXPECT_EQ(std::memcmp(*view, "abcd", 4), 0);
    view.SetSize(3);
    EXPECT_EQ(Contents(mHandle), "abc");
}

TEST_F(MHandleTest, AppendsBytesAndBlocks) {
    MHandle view(mHandle);
    view.AppendBlock("ef", 2);
    EXPECT_EQ(Contents(mHandle), "abcdef");
    view.AppendBlock("zz", 0);
    EXPECT_EQ(Contents(mHandle), "abcdef");
    Handle tail = nullptr;
    ASSERT_EQ(PtrToHand("gh", &tail, 2), noErr);
    // The bytes are copied, so the tail still belongs to the test and is disposed of below.
    view += tail;
    EXPECT_EQ(Contents(mHandle), "abcdefgh");
    DisposeHandle(tail);
    // A block appended to itself doubles.
    view += mHandle;
    EXPECT_EQ(Contents(mHandle), "abcdefghabcdefgh");
}

TEST_F(MHandleTest, FailedChangesThrowAndLeaveTheBlockAsItWas) {
    MHandle view(mHandle);
    MHandle none(nullptr);
    struct Case {
        const char* name;
        std::function<void()> action;
        bool fillHeap;
        OSErr expected;
    } cases[] = {
        {"grow, heap full", [&] { view.SetSize(4096); }, true, memFullErr},
        {"append, heap full", [&] { view.AppendBlock("0123456789", 10); }, true, memFullErr},
        {"append block, heap full", [&] { view += mHandle; }, true, memFullErr},
        {"negative size", [&] { view.SetSize(-1); }, false, paramErr},
        {"negative append", [&] { view.AppendBlock("x", -1); }, false, paramErr},
        {"resize null", [&] { none.SetSize(8); }, false, nilHandleErr},
        {"append to null", [&] { none.AppendBlock("x", 1); }, false, nilHandleErr},
        {"append null block", [&] { view += nullptr; }, false, nilHandleErr},
    };
    // The cases share one block and run in order, so each must leave "abcd" behind for the next to
    // start from.
    for (const Case& c : cases) {
        ExceptionCode code = noErr;
        if (c.fillHeap) {
            // The heap is full only while the action runs and is released at the end of this
            // block, before the results are checked.
            HeapFull full;
            code = ThrownCode(c.action);
        } else {
            code = ThrownCode(c.action);
        }
        EXPECT_EQ(code, c.expected) << c.name;
        EXPECT_EQ(Contents(mHandle), "abcd") << c.name;
    }
}

// Looking at a null handle is allowed and gives null and 0, while resizing it or appending to it
// throws nilHandleErr.
TEST(MHandle, NullHandleHasNoAddress) {
    MHandle none(nullptr);
    EXPECT_EQ(*none, nullptr);
    EXPECT_EQ(none.GetSize(), 0);
}

} // namespace
