/*
 * Clipping and line drawing go through the ASM_ calls, and the result is read back both as the
 * port's clip and as a picture of the pixels. With a Quartz context the clip has to reach the port
 * and the context alike; without one only the port has it. In the pictures # is a painted pixel
 * and . an untouched one.
 */
#include "Drawlib/d_shims.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/DrawlibTestSupport.h"
#include "Platform/QuickDraw/RegionTestSupport.h"

namespace {

class ShimsTest : public DrawlibTest {
protected:
    // A Rect lists top, left, bottom, right: the world is 8 wide and 6 high.
    static constexpr Rect kBounds = {0, 0, 6, 8};

    // The port's clip bounds.
    static Rect ClipBounds() {
        TestRgn clip;
        GetClip(clip);
        Rect r;
        // The result is copied out before r and the clip region go away.
        return *GetRegionBounds(clip, &r);
    }
};

TEST_F(ShimsTest, SettingTheClipAlsoClipsTheContext) {
    DeviceWorld world(kBounds, DeviceWorld::kQuartz);
    // The bounds of these two rectangles together are the whole world, so only the picture can
    // show that the gap between them is clipped too.
    TestRgn clip({MakeRect(0, 0, 2, 2), MakeRect(5, 3, 8, 6)});
    ASM_SetClip(clip);
    EXPECT_EQ(Edges(ClipBounds()), std::make_tuple(0, 0, 8, 6));
    // The fill covers everything, so a pixel left blank was held back by the clip.
    CGContextFillRect(world.Context(), CGRectMake(0, 0, 8, 6));
    EXPECT_EQ(world.Picture(kBounds), "##......\n"
                                      "##......\n"
                                      "........\n"
                                      ".....###\n"
                                      ".....###\n"
                                      ".....###\n");
}

TEST_F(ShimsTest, ClippingToARectangleAlsoClipsTheContext) {
    DeviceWorld world(kBounds, DeviceWorld::kQuartz);
    const Rect r = MakeRect(2, 1, 5, 3);
    ASM_ClipRect(&r);
    EXPECT_EQ(Edges(ClipBounds()), Edges(r));
    CGContextFillRect(world.Context(), CGRectMake(0, 0, 8, 6));
    EXPECT_EQ(world.Picture(kBounds), "........\n"
                                      "..###...\n"
                                      "..###...\n"
                                      "........\n"
                                      "........\n"
                                      "........\n");
}

TEST_F(ShimsTest, WithoutAContextOnlyThePortIsClipped) {
    DeviceWorld world(kBounds);
    const Rect r = MakeRect(2, 1, 5, 3);
    ASM_ClipRect(&r);
    TestRgn read;
    ASM_GetClip(read);
    Rect bounds;
    EXPECT_EQ(Edges(*GetRegionBounds(read, &bounds)), Edges(r));
    ASM_MoveTo(0, 2);
    // The line crosses the full width on row 2, but only columns 2 to 4 lie within the clip.
    ASM_LineTo(7, 2);
    EXPECT_EQ(world.Picture(kBounds), "........\n"
                                      "........\n"
                                      "..###...\n"
                                      "........\n"
                                      "........\n"
                                      "........\n");
}

} // namespace
