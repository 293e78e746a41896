/*
 * Copies a two-coloured offscreen world to the screen device and checks where the colours land
 * after scaling, masking and turning. The source is made first and puts the previous port back,
 * then a screen world is opened in one of two modes and the image is drawn into it. Scaling and
 * masking must give the same pixels in both modes; turning works only with a Quartz context, and
 * the failing cases cover a wrong depth, a null source and a missing context.
 */
#include "Drawlib/d_screen_image.h"

#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Platform/QuickDraw/PortTestSupport.h"

namespace {

constexpr UInt32 kRed = 0xFF0000;
constexpr UInt32 kBlue = 0x0000FF;

class ScreenImageTest : public ScreenDeviceTest {
protected:
    // A 20 by 20 world, red on the left (or top) half and blue on the other.
    void MakeSource(bool topAndBottom = false, SInt16 depth = 32) {
        // Painting the source needs it as the current port, so the port found here is kept and set
        // again at the end.
        GrafPtr port;
        GetPort(&port);
        ASSERT_EQ(NewGWorld(&mSource, depth, &kSourceBounds, nullptr, nullptr, 0), noErr);
        SetPort(mSource);
        const Rect red = topAndBottom ? MakeRect(0, 0, 20, 10) : MakeRect(0, 0, 10, 20);
        const Rect blue = topAndBottom ? MakeRect(0, 10, 20, 20) : MakeRect(10, 0, 20, 20);
        Pattern solid;
        GetQDGlobalsBlack(&solid);
        RGBForeColor(&kRedRGB);
        FillRect(&red, &solid);
        RGBForeColor(&kBlueRGB);
        FillRect(&blue, &solid);
        SetPort(port);
    }
    void TearDown() override {
        if (mSource != nullptr) DisposeGWorld(mSource);
        ScreenDeviceTest::TearDown();
    }

    // A QuickDraw Rect in braces is top, left, bottom, right, unlike MakeRect's left, top, right,
    // bottom. For this square at the origin both orders agree.
    static constexpr Rect kSourceBounds = {0, 0, 20, 20};
    GWorldPtr mSource = nullptr;
};

struct ImageCase {
    const char* what;
    Rect source, destination;
    std::vector<std::pair<APoint, UInt32>> pixels;
};

// Both modes draw the source rectangle into the destination, scaled; in Quartz mode too a part
// of the pixels stays a part, and what lies outside them is left out.
TEST_F(ScreenImageTest, TheSourceRectangleIsScaledIntoTheDestination) {
    // In the last case the source asks for columns 10 to 30 but the pixels end at 20. The scale
    // stays 40 / 20 = 2, so the blue half fills columns 0 to 19 and the rest of the destination
    // remains white instead of the blue being stretched over it.
    const ImageCase cases[] = {
        {"whole, doubled",
         MakeRect(0, 0, 20, 20),
         MakeRect(0, 0, 40, 40),
         {{{5, 35}, kRed}, {{35, 35}, kBlue}, {{45, 20}, kWhitePixel}}},
        {"the right half",
         MakeRect(10, 0, 20, 20),
         MakeRect(5, 5, 15, 25),
         {{{6, 6}, kBlue}, {{14, 24}, kBlue}, {{4, 6}, kWhitePixel}, {{16, 6}, kWhitePixel}}},
        {"partly outside the pixels",
         MakeRect(10, 0, 30, 20),
         MakeRect(0, 0, 40, 20),
         {{{2, 10}, kBlue}, {{18, 10}, kBlue}, {{22, 10}, kWhitePixel}, {{38, 10}, kWhitePixel}}},
    };
    MakeSource();
    for (DeviceWorld::Mode mode : {DeviceWorld::kQuickDraw, DeviceWorld::kQuartz}) {
        for (const ImageCase& c : cases) {
            DeviceWorld& world = OpenScreen(MakeRect(0, 0, 50, 50), mode);
            ASSERT_EQ(FlexImage(mSource, &c.source, &c.destination, srcCopy, nullptr), kDrawDone);
            for (auto [at, pixel] : c.pixels)
                EXPECT_EQ(world.At(at.x, at.y), pixel)
                    << c.what << (mode == DeviceWorld::kQuartz ? " Quartz " : " QuickDraw ") << at.x
                    << "," << at.y;
        }
    }
}

TEST_F(ScreenImageTest, TheMaskCutsTheImageInBothModes) {
    MakeSource();
    const Rect all = MakeRect(0, 0, 20, 20), destination = MakeRect(0, 0, 40, 40);
    for (DeviceWorld::Mode mode : {DeviceWorld::kQuickDraw, DeviceWorld::kQuartz}) {
        DeviceWorld& world = OpenScreen(MakeRect(0, 0, 40, 40), mode);
        RgnHandle mask = NewRgn();
        // The mask is in the destination's coordinates and keeps the upper 20 of its 40 rows.
        SetRectRgn(mask, 0, 0, 40, 20);
        ASSERT_EQ(PathFlexImage(mSource, &all, &destination, srcCopy, mask), kDrawDone);
        // The caller still owns the mask and can dispose of it as soon as the call returns.
        DisposeRgn(mask);
        EXPECT_EQ(world.At(5, 5), kRed);
        EXPECT_EQ(world.At(35, 5), kBlue);
        EXPECT_EQ(world.At(5, 30), kWhitePixel);
        EXPECT_EQ(world.At(35, 30), kWhitePixel);
    }
}

TEST_F(ScreenImageTest, QuartzImagesNeedThirtyTwoBitPixels) {
    // The 8-bit depth is the only thing that differs from the sources drawn successfully in Quartz
    // mode above.
    MakeSource(false, 8);
    OpenScreen(MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    const Rect all = MakeRect(0, 0, 20, 20);
    EXPECT_EQ(FlexImage(mSource, &all, &all, srcCopy, nullptr), kDrawFailed);
    EXPECT_EQ(FlexImage(nullptr, &all, &all, srcCopy, nullptr), kDrawFailed);
}

// 0x4000 is a quarter turn clockwise on the screen: the red top goes to the right.
TEST_F(ScreenImageTest, ARotatedImageTurnsAboutTheDestinationsCentre) {
    MakeSource(true);
    const Rect destination = MakeRect(10, 10, 30, 30);
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    ASSERT_EQ(Q_FlexImageRotate(mSource, &destination, srcCopy, nullptr, 0x4000), kDrawDone);
    // The centre is (20, 20). A red point 6 above it, at (20, 14), turns to 6 right of it, at (26,
    // 20); blue goes to the left in the same way.
    EXPECT_EQ(world.At(26, 20), kRed);
    EXPECT_EQ(world.At(14, 20), kBlue);
    EXPECT_EQ(world.At(20, 5), kWhitePixel);
    // Drawn over the first image in the same world. A square turned by a quarter covers the same
    // square, so nothing of the earlier picture shows through.
    ASSERT_EQ(Q_FlexImageRotate(mSource, &destination, srcCopy, nullptr, 0), kDrawDone);
    EXPECT_EQ(world.At(20, 14), kRed);
    EXPECT_EQ(world.At(20, 26), kBlue);
}

TEST_F(ScreenImageTest, RotatedImagesNeedAContext) {
    MakeSource(true);
    // Without a mode argument the world is opened for QuickDraw, and the same call that succeeded
    // in Quartz mode has to fail.
    OpenScreen(MakeRect(0, 0, 40, 40));
    const Rect destination = MakeRect(10, 10, 30, 30);
    EXPECT_EQ(Q_FlexImageRotate(mSource, &destination, srcCopy, nullptr, 0x4000), kDrawFailed);
}

} // namespace
