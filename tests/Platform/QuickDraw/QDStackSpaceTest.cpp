#include "Platform/QuickDraw/QDStackSpace.h"

#include <gtest/gtest.h>

namespace {

// Reaches down the stack by `depth` frames of a kilobyte and measures there.
__attribute__((noinline)) SInt32 SpaceAt(int depth) {
    volatile char frame[1024];
    frame[0] = char(depth);
    if (depth == 0) return StackSpace() + frame[0];
    return SpaceAt(depth - 1) + frame[0] * 0;
}

TEST(QDStackSpace, ShrinksAsTheStackGrows) {
    SInt32 here = StackSpace();
    EXPECT_GT(here, 16 * 1024);
    EXPECT_LT(SpaceAt(16), here);
}

} // namespace
