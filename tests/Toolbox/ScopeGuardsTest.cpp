/*
 * Checks two scope guards that save a value when built and put it back when destroyed: one for a
 * handle's state byte, one for a variable of a chosen type. Both are tested by changing the
 * guarded thing inside a block and reading it after the block has ended.
 */
#include "Toolbox/MRestoreValue.h"
#include "Toolbox/MSetHandleState.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MSetHandleState, PutsTheWholeStateBack) {
    struct Case {
        SInt8 before;
    } cases[] = {{0}, {kHandleLockedMask}, {SInt8(kHandlePurgeableMask | kHandleIsResourceMask)}};
    Handle h = NewHandle(4);
    for (const Case& c : cases) {
        HSetState(h, c.before);
        {
            MSetHandleState<char**> guard(h);
            // After these four calls the lock, purge and resource bits are all clear, so the two
            // cases that start with bits set pass only if the guard restores them.
            HLock(h);
            HNoPurge(h);
            HClrRBit(h);
            HUnlock(h);
        }
        EXPECT_EQ(HGetState(h), c.before);
    }
    DisposeHandle(h);
}

TEST(MSetHandleState, NullHandleIsLeftAlone) {
    { MSetHandleState<char**> guard(nullptr); }
    EXPECT_EQ(MemError(), nilHandleErr) << "only the state was asked for";
}

template <class T> void ExpectRestoredAfterThrow(T original, T changed) {
    T variable = original;
    try {
        MRestoreValue<T> guard(variable);
        // Writing through the guard's reference changes the variable itself, as the next line
        // confirms.
        static_cast<T&>(guard) = changed;
        EXPECT_EQ(variable, changed);
        throw std::runtime_error("leave the scope");
    } catch (const std::runtime_error&) {
    }
    // Unwinding destroyed the guard before the handler was entered, so the original value must be
    // back by now.
    EXPECT_EQ(variable, original);
}

TEST(MRestoreValue, RestoresWhenTheScopeEnds) {
    int depth = 1;
    {
        MRestoreValue<int> guard(depth);
        depth = 5;
        EXPECT_EQ(static_cast<int&>(guard), 5);
    }
    EXPECT_EQ(depth, 1);
}

TEST(MRestoreValue, RestoresWhenAnExceptionLeavesTheScope) {
    char text[] = "ab";
    ExpectRestoredAfterThrow<int>(7, -3);
    ExpectRestoredAfterThrow<unsigned short>(0xFFFF, 0);
    ExpectRestoredAfterThrow<char*>(text, text + 1);
    ExpectRestoredAfterThrow<char*>(nullptr, text);
}

} // namespace
