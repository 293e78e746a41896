/*
 * Checks the print settings that SPrintRegistry keeps in static members, and the scope guards that
 * change such a setting for a block and put it back when the block ends. The settings outlive a
 * single test, so a test that changes the tile settings ends by restoring them. Each guard test
 * reads the setting inside the block and again after it.
 */
#include "GUI/Printing/SPrintRegistry.h"

#include "Drawlib/d_settings.h"
#include "GUI/Printing/StMonoState.h"
#include "GUI/Printing/StPrintingState.h"
#include "Toolbox/StReducedColor.h"

#include <gtest/gtest.h>

#include <array>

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

TEST(SPrintRegistry, TheTileRangeToPrintIsEveryTileWhileAllTilesIsSet) {
    SPrintRegistry registry(128);
    EXPECT_EQ(registry.GetPrintID(), 128);
    EXPECT_EQ(SPrintRegistry::AllTiles(), 1);
    SPrintRegistry::SetTileRange(1, 2, 3, 4);
    // Starting from -1 shows up a coordinate the getter leaves unwritten.
    short r0 = -1, c0 = -1, r1 = -1, c1 = -1;
    SPrintRegistry::GetTileRange(r0, c0, r1, c1);
    EXPECT_EQ((std::array<short, 4>{r0, c0, r1, c1}), (std::array<short, 4>{0, 0, 99, 99}));
    SPrintRegistry::GetDisplayTileRange(r0, c0, r1, c1);
    EXPECT_EQ((std::array<short, 4>{r0, c0, r1, c1}), (std::array<short, 4>{1, 2, 3, 4}));
    // Clearing the flag brings back 1, 2, 3, 4, so the override of 0 to 99 never touched the
    // stored range.
    SPrintRegistry::SetAllTiles(0);
    SPrintRegistry::GetTileRange(r0, c0, r1, c1);
    EXPECT_EQ((std::array<short, 4>{r0, c0, r1, c1}), (std::array<short, 4>{1, 2, 3, 4}));
    SPrintRegistry::SetAllTiles(1);
    SPrintRegistry::SetTileRange(0, 0, 99, 99);
}

TEST(PrintStateGuards, PutBackWhatTheyFoundAndNest) {
    {
        StPrintingState outer;
        {
            StPrintingState inner;
            EXPECT_TRUE(SPrintRegistry::Printing());
        }
        // The inner guard must restore the true it found, not plain false.
        EXPECT_TRUE(SPrintRegistry::Printing());
    }
    EXPECT_FALSE(SPrintRegistry::Printing());

    TSDraw_Set_Monochrome(0);
    SPrintRegistry::SetMonochrome(false);
    {
        StMonoState mono;
        TSDraw_Set_Monochrome(1);
        SPrintRegistry::SetMonochrome(true);
    }
    EXPECT_EQ(TSDraw_Monochrome(), 0);
    EXPECT_FALSE(SPrintRegistry::Monochrome());
}

} // namespace
