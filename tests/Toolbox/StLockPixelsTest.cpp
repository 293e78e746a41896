/*
 * Checks that StLockPixels refuses null arguments with an exception and gives access to a world's
 * pixel map while it lives.
 */
#include "Toolbox/StLockPixels.h"

#include "Platform/Core/LException.h"

#include <gtest/gtest.h>

namespace {

// Returns the code of the LException thrown by make, or 0 if nothing was thrown; other exception
// types pass through.
ExceptionCode CodeOf(void (*make)()) {
    try {
        make();
    } catch (const LException& e) {
        return e.GetErrorCode();
    }
    return 0;
}

TEST(StLockPixels, NullPixelMapsAndWorldsAreRefused) {
    // The casts choose between the two constructors, which a bare nullptr could not do.
    EXPECT_EQ(CodeOf([] { StLockPixels lock(static_cast<PixMapHandle>(nullptr)); }),
              err_NilPointer);
    EXPECT_EQ(CodeOf([] { StLockPixels lock(static_cast<GWorldPtr>(nullptr)); }), err_NilPointer);
}

TEST(StLockPixels, LocksTheWorldsPixelMapForItsScope) {
    GWorldPtr world = nullptr;
    const Rect bounds = {0, 0, 4, 4};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    {
        StLockPixels lock(world);
        EXPECT_EQ(lock.GetPixMap(), GetGWorldPixMap(world));
        EXPECT_NE(GetPixBaseAddr(lock.GetPixMap()), nullptr);
        // A second lock on the same map must work inside the first.
        StLockPixels again(lock.GetPixMap());
        EXPECT_EQ(again.GetPixMap(), lock.GetPixMap());
    }
    // Both locks have ended by here, so neither outlives the world it refers to.
    DisposeGWorld(world);
}

} // namespace
