#include "GUI/Printing/SPrintRegistry.h"

#include "Toolbox/StReducedColor.h"

#include <gtest/gtest.h>

namespace {

TEST(StReducedColor, PutsBackTheFlagAsFound) {
    SPrintRegistry::SetReducedColor(7);
    {
        StReducedColor on(true);
        EXPECT_EQ(SPrintRegistry::ReducedColor(), 1);
    }
    EXPECT_EQ(SPrintRegistry::ReducedColor(), 1); // the flag read is kept as true
    SPrintRegistry::SetReducedColor(0);
    {
        StReducedColor on(true);
        EXPECT_NE(SPrintRegistry::ReducedColor(), 0);
    }
    EXPECT_EQ(SPrintRegistry::ReducedColor(), 0);
}

} // namespace
