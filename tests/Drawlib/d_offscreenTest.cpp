/*
 * Opens the offscreen device with a block of flags and checks what the block decides: the depth
 * index, clipping, and whether a grey is drawn as a colour or a pattern. The drawing tests open a
 * QuickDraw world, draw through the device's calls and read pixels back from the world Open
 * returns. They also check that the port's clip and pen are as before, since the device draws in a
 * port it shares with its caller.
 */
#include "Drawlib/d_offscreen.h"

#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_bounds.h"

#include <set>

namespace {

using OffscreenTest = ScreenDeviceTest;

struct OpenCase {
    ScreenDeviceFlags flags;
    SInt16 index;
    UInt8 noClip, allBlack;
};

TEST_F(OffscreenTest, TheBlockGivesOneScreenOfItsDepth) {
    // Depths 8 and 32 share index 3, and a set first flag gives index 1 whatever the depth. In the
    // last case the low byte of 0x101 is 1 and that of 0x200 is 0, so a plain test for nonzero
    // would wrongly expect allBlack.
    const OpenCase cases[] = {
        {{0, 0, 0, 8}, 3, 0, 0},         {{0, 0, 0, 32}, 3, 0, 0},
        {{0, 0, 0, 4}, 2, 0, 0},         {{1, 0, 0, 8}, 1, 0, 0}, // monochrome
        {{0, 0x101, 0x200, 8}, 3, 1, 0},                          // low bytes only
    };
    for (const OpenCase& c : cases) {
        // A copy, as the case is const and Open takes a pointer it could write through.
        ScreenDeviceFlags flags = c.flags;
        Open(kOffscreenDevice, MakeRect(0, 0, 10, 10), DeviceWorld::kQuickDraw, &flags);
        const DrawDevice& d = theMainDevice;
        EXPECT_EQ(d.offscreenDepthIndex, c.index) << c.flags.depth;
        EXPECT_EQ(d.depthIndex, c.index);
        EXPECT_EQ(d.screens[0].depthIndex, c.index);
        EXPECT_EQ(d.screenCount, 1);
        EXPECT_EQ(d.mixedDepths, 0);
        EXPECT_EQ(d.noClip, c.noClip);
        EXPECT_EQ(d.allBlack, c.allBlack);
    }
}

// Gathers the distinct pixels of r: one for a solid colour, several for a pattern.
std::set<UInt32> PixelsOf(DeviceWorld& world, const Rect& r) {
    std::set<UInt32> pixels;
    for (SInt16 v = r.top; v < r.bottom; ++v)
        for (SInt16 h = r.left; h < r.right; ++h)
            pixels.insert(world.At(h, v));
    return pixels;
}

// In colour a grey is its palette colour; monochrome (depth index 1) draws it as a pattern.
TEST_F(OffscreenTest, TheDepthChoosesColoursOrPatterns) {
    // Two pixels in from the box's edges, so that only its interior is counted.
    const Rect inside = MakeRect(12, 12, 28, 28);
    ScreenDeviceFlags colour = {0, 0, 0, 8}, mono = {1, 0, 0, 8};
    DeviceWorld& inColour =
        Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw, &colour);
    DrawWithDrawingColor(9);
    ASSERT_EQ(TestPolylist::Box(10, 10, 30, 30).Fill(), kDrawDone);
    EXPECT_EQ(PixelsOf(inColour, inside), (std::set<UInt32>{0x808080}));
    DeviceWorld& inMono =
        Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw, &mono);
    DrawWithDrawingColor(9);
    ASSERT_EQ(TestPolylist::Box(10, 10, 30, 30).Fill(), kDrawDone);
    // The sets must be equal, so both black and white have to occur and no grey may.
    EXPECT_EQ(PixelsOf(inMono, inside), (std::set<UInt32>{kBlackPixel, kWhitePixel}));
}

TEST_F(OffscreenTest, DrawingIsClippedToTheDrawingBoundsUnlessNoClip) {
    for (SInt32 noClip : {0, 1}) {
        ScreenDeviceFlags flags = {0, noClip, 0, 8};
        DeviceWorld& world =
            Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw, &flags);
        // The line at v = 30 lies wholly below these bounds and the box lies partly within them,
        // so (15, 15) is black either way while the other two points depend on noClip.
        SetDrawingRect(MakeRect(0, 0, 20, 20));
        DrawWithDrawingColor(17);
        ASSERT_EQ(DrawLine(5, 30, 35, 30), kDrawDone);
        ASSERT_EQ(TestPolylist::Box(10, 10, 30, 30).Fill(), kDrawDone);
        const UInt32 outside = noClip ? kBlackPixel : kWhitePixel;
        EXPECT_EQ(world.At(10, 30), outside) << noClip;
        EXPECT_EQ(world.At(25, 25), outside) << noClip;
        EXPECT_EQ(world.At(15, 15), kBlackPixel) << noClip;
        // The port's clip is as it was.
        RgnHandle clip = NewRgn();
        GetClip(clip);
        // (30, 30) is outside the drawing bounds, so it would be missing from a clip still
        // narrowed to them.
        EXPECT_TRUE(PtInRgn({30, 30}, clip)) << noClip;
        DisposeRgn(clip);
    }
}

struct OffscreenBrushCase {
    UInt16 width, height;
    bool framed;
};

// The table's brush slot is the screen's (sizes of 0 count as 1); the printer's own brush keeps
// them, so a pen without height draws nothing.
TEST_F(OffscreenTest, TheOwnBrushKeepsSizesOfZero) {
    const OffscreenBrushCase cases[] = {{1, 1, true}, {2, 0, false}, {0, 0, false}, {1, 0, false}};
    const TestPolylist box = TestPolylist::Box(10, 10, 30, 30);
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    // Opens a new world for each size, so a frame drawn by an earlier case can't be taken for this
    // one's.
    for (const OffscreenBrushCase& c : cases) {
        DeviceWorld& world =
            Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw, &flags);
        DrawWithDrawingColor(17);
        ASSERT_EQ(
            OSQ_BrushPolylist(c.width, c.height, box.xs.data(), box.ys.data(), box.counts.data()),
            kDrawDone);
        // (20, 10) lies on the box's top edge, which a pen of height 0 leaves white even at width
        // 2.
        EXPECT_EQ(world.At(20, 10), c.framed ? kBlackPixel : kWhitePixel)
            << c.width << "x" << c.height;
        Point pen;
        GetPortPenSize(world.World(), &pen);
        // The brush's size must not stay in the port's pen.
        EXPECT_EQ(pen, (Point{1, 1}));
    }
    DeviceWorld& world =
        Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw, &flags);
    DrawWithDrawingColor(17);
    // The same 0 x 0 as in the table above, but set through SetBrushSize and drawn through the
    // device table, where it does leave a frame.
    SetBrushSize(0, 0);
    ASSERT_EQ(box.Brush(), kDrawDone);
    EXPECT_EQ(world.At(20, 10), kBlackPixel);
}

TEST_F(OffscreenTest, BrushLinesUseThePortsPen) {
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    DeviceWorld& world =
        Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw, &flags);
    DrawWithDrawingColor(17);
    SetBrushSize(6, 6);
    ASSERT_EQ(BrushLine(5, 10, 35, 10), kDrawDone);
    EXPECT_EQ(world.At(20, 10), kBlackPixel);
    // A brush of 6 centred on the line or hanging below it would reach row 11. White there shows
    // that the size set above is not used.
    EXPECT_EQ(world.At(20, 11), kWhitePixel);
}

TEST_F(OffscreenTest, ImagesGoThroughFlexImageOnly) {
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    Open(kOffscreenDevice, MakeRect(0, 0, 40, 40), DeviceWorld::kQuickDraw, &flags);
    TestWorld source(MakeRect(0, 0, 4, 4));
    source.Fill(kBlueRGB);
    // Makes the device's world the current port again after the source world was made and filled,
    // so that the image lands in mWorld.
    SetPort(mWorld->World());
    const Rect r = MakeRect(0, 0, 4, 4);
    EXPECT_EQ(FlexImage(source, &r, &r, srcCopy, nullptr), kDrawDone);
    EXPECT_EQ(mWorld->At(1, 1), 0x0000FFu);
    // The path version fails on the same arguments with which FlexImage has just succeeded.
    EXPECT_EQ(PathFlexImage(source, &r, &r, srcCopy, nullptr), kDrawFailed);
    EXPECT_EQ(DrawPathQuery(), 0);
}

} // namespace
