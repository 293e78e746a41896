/*
 * Checks the scoped guards that lock a Mac memory block while they live and put its handle state
 * back when they end. The fixture gives each of its tests a fresh, unlocked 8-byte block, and the
 * tests read the state with HGetState inside and after a guard's scope. Guards are made from an
 * SHGlobal view or straight from the handle, and are nested to show that an inner one leaves the
 * outer's lock in place.
 */
#include "GUI/GlobalMemory/SAGlobal.h"
#include "GUI/GlobalMemory/SPGlobal.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool IsLocked(Handle h) {
    return (HGetState(h) & kHandleLockedMask) != 0;
}

class SAGlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        mHandle = NewHandleClear(8);
        // Seven letters and the closing zero fill the 8 bytes exactly, so the block can be read as
        // a C string.
        std::memcpy(*mHandle, "abcdefg", 8);
    }
    void TearDown() override { DisposeHandle(mHandle); }

    Handle mHandle = nullptr;
};

TEST_F(SAGlobalTest, NestedGuardsOnAnUnlockedBlock) {
    SHGlobal global(mHandle);
    {
        SAGlobal<char> outer(global);
        EXPECT_TRUE(IsLocked(mHandle));
        {
            SAGlobal<char> inner(global);
            EXPECT_EQ(static_cast<char*>(inner), static_cast<char*>(outer));
        }
        EXPECT_TRUE(IsLocked(mHandle)) << "the inner guard must not unlock the outer's block";
    }
    EXPECT_FALSE(IsLocked(mHandle));
}

TEST_F(SAGlobalTest, BlockLockedBeforeStaysLocked) {
    HLock(mHandle);
    { SAGlobal<char> lock{SHGlobal(mHandle)}; }
    EXPECT_TRUE(IsLocked(mHandle));
}

TEST_F(SAGlobalTest, WholeStateIsPutBack) {
    HPurge(mHandle);
    HSetRBit(mHandle);
    // The purge and resource bits are set here and cleared inside the guard's scope, so equality
    // at the end needs the whole state byte put back, not just the lock bit.
    SInt8 before = HGetState(mHandle);
    {
        SAGlobal<char> lock{SHGlobal(mHandle)};
        HNoPurge(mHandle);
        HClrRBit(mHandle);
    }
    EXPECT_EQ(HGetState(mHandle), before);
}

TEST_F(SAGlobalTest, GivesTheBlockAsElements) {
    SAGlobal<char> text{SHGlobal(mHandle)};
    EXPECT_STREQ(static_cast<char*>(text), "abcdefg");
    EXPECT_EQ(text[3], 'd');
    text[0] = 'X';
    EXPECT_EQ((*mHandle)[0], 'X');

    SAGlobal<UInt16> words{SHGlobal(mHandle)};
    EXPECT_EQ(static_cast<void*>(words), static_cast<void*>(*mHandle));
    // A UInt16 element is two bytes wide, so words[1] starts at byte 2 of the block.
    std::memcpy(&words[1], "ZZ", 2);
    EXPECT_EQ((*mHandle)[2], 'Z');
}

TEST_F(SAGlobalTest, GuardMadeFromAHandleKeepsItsOwnView) {
    // The SHGlobal made from the handle is a temporary; the guard must not refer to it later.
    {
        SAGlobal<char> lock(mHandle);
        EXPECT_EQ(lock[1], 'b');
    }
    EXPECT_FALSE(IsLocked(mHandle));
}

TEST_F(SAGlobalTest, UntypedGuardLocksAndRestoresTheSameWay) {
    SHGlobal global(mHandle);
    {
        SPGlobal<char> outer(global);
        EXPECT_EQ(static_cast<void*>(outer), static_cast<void*>(*mHandle));
        { SAGlobal<char> inner(global); }
        EXPECT_TRUE(IsLocked(mHandle));
    }
    EXPECT_FALSE(IsLocked(mHandle));
    HLock(mHandle);
    { SPGlobal<char> lock(global); }
    EXPECT_TRUE(IsLocked(mHandle));
}

TEST(SAGlobal, NullBlockGivesNullAndChangesNothing) {
    SHGlobal none(nullptr);
    SAGlobal<char> typed(none);
    SPGlobal<char> untyped(none);
    EXPECT_EQ(static_cast<char*>(typed), nullptr);
    EXPECT_EQ(static_cast<void*>(untyped), nullptr);
}

} // namespace
