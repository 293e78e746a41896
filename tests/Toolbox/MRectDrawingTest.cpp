/*
 * Draws rectangles and regions into an offscreen world and reads single pixels back. The steps
 * within a test build on each other, as each draws over what the last one left. TearDown makes the
 * saved port current again before disposing of the world, so the current port never refers to a
 * disposed one.
 */
#include "Toolbox/MNewRegion.h"
#include "Toolbox/MRect.h"

#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A small 32-bit world as the current port; new worlds are white.
class DrawingInAWorld : public ::testing::Test {
protected:
    void SetUp() override {
        GetGWorld(&mSavedPort, &mSavedDevice);
        const Rect bounds = {0, 0, 10, 10};
        ASSERT_EQ(NewGWorld(&mWorld, 32, &bounds, nullptr, nullptr, 0), noErr);
        SetGWorld(mWorld, nullptr);
        PenNormal();
    }
    void TearDown() override {
        SetGWorld(mSavedPort, mSavedDevice);
        DisposeGWorld(mWorld);
    }
    // Takes h before v, the reverse of the field order in Rect. A row is GetPixRowBytes long and a
    // pixel takes 4 bytes, so At(5, 2) reads 20 bytes into the third row. The mask drops the top
    // byte, which is not part of the colour.
    UInt32 At(int h, int v) const {
        PixMapHandle pm = GetGWorldPixMap(mWorld);
        UInt32 pixel;
        std::memcpy(&pixel, GetPixBaseAddr(pm) + v * GetPixRowBytes(pm) + 4 * h, 4);
        return pixel & 0xFFFFFF;
    }

    GWorldPtr mWorld = nullptr;
    CGrafPtr mSavedPort = nullptr;
    GDHandle mSavedDevice = nullptr;
};

constexpr UInt32 kWhite = 0xFFFFFF, kBlack = 0;

TEST_F(DrawingInAWorld, RectanglesDrawWithThePortsPen) {
    const MRect r(2, 2, 8, 8);
    r.Frame();
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(7, 5), kBlack) << "the right edge is exclusive";
    EXPECT_EQ(At(5, 5), kWhite) << "framing leaves the inside";
    r.Paint();
    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(At(8, 8), kWhite);
    r.Invert();
    EXPECT_EQ(At(5, 5), kWhite);
    r.Paint();
    r.Erase();
    EXPECT_EQ(At(5, 5), kWhite);
    // The erase above matters: the corner at (2, 2) was black, and only on a white ground does it
    // show that painting skipped it.
    r.PaintRound(4, 4);
    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(At(2, 2), kWhite) << "a rounded corner is left out";
}

TEST_F(DrawingInAWorld, RegionsFrameWithThePortsPen) {
    MNewRegion region(NewRgn());
    // The sides are top 1, left 1, bottom 5, right 9, so (8, 4) is the last pixel inside at the
    // bottom right.
    region = Rect{1, 1, 5, 9};
    region.Frame();
    EXPECT_EQ(At(1, 1), kBlack);
    EXPECT_EQ(At(8, 4), kBlack);
    EXPECT_EQ(At(4, 3), kWhite);
}

} // namespace
