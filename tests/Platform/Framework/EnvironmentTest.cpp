/*
 * Checks a feature that starts on, and turns it back on at the end because the feature set is
 * static and outlives the test.
 */
#include "Platform/Framework/UEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(Environment, PalettesDockUntilTheFeatureIsTurnedOff) {
    EXPECT_TRUE(UEnvironment::HasFeature(UEnvironment::env_PalettesCanDock));
    EXPECT_FALSE(UEnvironment::HasFeature(0x1));
    // A mask of two bits needs both: one set and one clear give false.
    EXPECT_FALSE(UEnvironment::HasFeature(UEnvironment::env_PalettesCanDock | 0x1));
    UEnvironment::SetFeature(UEnvironment::env_PalettesCanDock, false);
    EXPECT_FALSE(UEnvironment::HasFeature(UEnvironment::env_PalettesCanDock));
    UEnvironment::SetFeature(UEnvironment::env_PalettesCanDock, true);
    EXPECT_TRUE(UEnvironment::HasFeature(UEnvironment::env_PalettesCanDock));
}

} // namespace
