// The guard of a Quartz context begun on a port: whatever happens in between, the context is
// ended and its state put back, so the port takes a new context afterwards.

#include "GUI/Document/StPortCGContext.h"

#include "Platform/QuickDraw/QDOffscreen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(StPortCGContext, AFailureInBetweenLeavesThePortFreeForTheNextContext) {
    const Rect bounds = {0, 0, 4, 4};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    try {
        StPortCGContext context(world);
        ASSERT_NE(context.Get(), nullptr);
        CGContextSetLineWidth(context.Get(), 7);
        throw std::runtime_error("a drawing failed");
    } catch (const std::runtime_error&) {
    }
    CGContextRef next = nullptr;
    EXPECT_EQ(QDBeginCGContext(world, &next), noErr) << "the first context was ended";
    EXPECT_EQ(QDEndCGContext(world, &next), noErr);
    {
        StPortCGContext context(world);
        EXPECT_TRUE(context.End());
        EXPECT_TRUE(context.End()) << "ending twice ends once";
        EXPECT_EQ(context.Get(), nullptr);
    }
    StPortCGContext none(nullptr);
    EXPECT_EQ(none.Get(), nullptr);
    DisposeGWorld(world);
}

} // namespace
