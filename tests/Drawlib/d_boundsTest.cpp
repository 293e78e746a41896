/*
 * Checks brush sizes, the drawing bounds kept in theMainDevice, and the visibility tests that work
 * from the current port's clip. The two kinds of bounds differ at their edges: a line may lie on
 * the right and bottom bounds, while rectangles are tested half-open. The clip tests need a
 * current port, which the fixture's world supplies; the last test takes the port away.
 */
#include "Drawlib/d_bounds.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_device.h"
#include "Platform/QuickDraw/RegionTestSupport.h"

namespace {

using BoundsTest = DrawlibTest;

TEST_F(BoundsTest, PackedBrushSizes) {
    const UInt32 b = BrushSizeFromDimensions(3, 5);
    // The height is in the upper 16 bits and the width in the lower 16.
    EXPECT_EQ(b, 0x00050003u);
    EXPECT_EQ(BrushSizeWidth(b), 3);
    EXPECT_EQ(BrushSizeHeight(b), 5);
    EXPECT_EQ(BuildBrushSize(9), BrushSizeFromDimensions(9, 9));
    EXPECT_EQ(FixBrushAspectRatio(BrushSizeFromDimensions(7, 3)), BuildBrushSize(3));
    // The smaller side is used for both. 0xFFFF must compare as 65535; read as a signed -1 it
    // would win over 2.
    EXPECT_EQ(FixBrushAspectRatio(BrushSizeFromDimensions(2, 0xFFFF)), BuildBrushSize(2));
}

TEST_F(BoundsTest, TheDevicesBrush) {
    EXPECT_EQ(GetBrushSize(), BuildBrushSize(1)); // the null device's
    BrushWithOval(BrushSizeFromDimensions(4, 6));
    EXPECT_EQ(theMainDevice.brushWidth, 4);
    EXPECT_EQ(theMainDevice.brushHeight, 6);
    EXPECT_EQ(GetBrushSize(), BrushSizeFromDimensions(4, 6));
    BrushWithOval(0);
    EXPECT_EQ(GetBrushSize(), BuildBrushSize(1));
    // Each side is raised to at least 1 by itself, so the height of 8 is kept.
    BrushWithOval(BrushSizeFromDimensions(0, 8));
    EXPECT_EQ(GetBrushSize(), BrushSizeFromDimensions(1, 8));
}

TEST_F(BoundsTest, DrawingBounds) {
    SetDrawingBounds(10, 20, 110, 220);
    EXPECT_EQ(Edges(theMainDevice.drawingBounds), std::make_tuple(10, 20, 110, 220));
    SetDrawingRect(MakeRect(-5, -6, 7, 8));
    EXPECT_EQ(Edges(theMainDevice.drawingBounds), std::make_tuple(-5, -6, 7, 8));
}

// One end point outside the bounds is enough for out to be 1.
struct LineCase {
    SInt16 x0, y0, x1, y1;
    SInt16 out;
};

TEST_F(BoundsTest, LinesOutOfBounds) {
    SetDrawingBounds(10, 20, 110, 220);
    const LineCase cases[] = {
        {10, 20, 110, 220, 0}, // both corners, right and bottom included
        {50, 50, 111, 50, 1},  // one unit past the right edge
        {50, 50, 50, 221, 1},  {9, 50, 50, 50, 1}, {50, 19, 50, 50, 1}, {50, 50, 60, 60, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineOutOfBounds(c.x0, c.y0, c.x1, c.y1), c.out)
            << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
}

constexpr Rect kClipSquare = {3, 3, 5, 7}; // top, left, bottom, right

// The visible area comes from the current port's clip.
class ClipBoundsTest : public DrawlibTest {
protected:
    // A 100 by 100 world clipped to two rectangles: (10, 20)-(30, 40) and (50, 5)-(60, 25).
    ClipBoundsTest() : mWorld(MakeRect(0, 0, 100, 100)) {
        // SetClip acts on the current port, so mWorld has to be constructed before this body runs.
        // SetClip copies the region, so the local one may go away at the end.
        TestRgn clip({MakeRect(10, 20, 30, 40), MakeRect(50, 5, 60, 25)});
        SetClip(clip);
    }
    DeviceWorld mWorld;
};

TEST_F(ClipBoundsTest, TheBoundsAreThoseOfTheClipRegion) {
    Rect r;
    GetDrawingBoundsInRect(&r);
    // The box around both rectangles: left is the smaller of 10 and 50, top of 20 and 5, right the
    // larger of 30 and 60, bottom of 40 and 25.
    EXPECT_EQ(Edges(r), std::make_tuple(10, 5, 60, 40));
    GetDrawingBoundsInRectangle(&r);
    EXPECT_EQ(Edges(r), std::make_tuple(10, 5, 60, 40));
    SInt16 left, top, right, bottom;
    GetDrawingBounds(&left, &top, &right, &bottom);
    EXPECT_EQ(std::make_tuple(left, top, right, bottom), std::make_tuple(10, 5, 60, 40));
}

TEST_F(ClipBoundsTest, RectanglesMeetingTheBoundingBoxAreVisible) {
    struct Case {
        Rect r;
        SInt16 visible;
    };
    // Only the box is tested, not the region's shape, and edges that merely touch do not count. A
    // right edge of 10 misses the box's left of 10, while 11 overlaps it by one unit.
    const Case cases[] = {
        {MakeRect(35, 30, 45, 35), 1}, // between the two rectangles, inside the box
        {MakeRect(0, 0, 10, 100), 0},  // ends where the box begins
        {MakeRect(0, 0, 11, 6), 1},    {MakeRect(60, 0, 70, 100), 0},
        {MakeRect(0, 40, 100, 50), 0}, {MakeRect(59, 39, 61, 41), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectangleVisible(c.r), c.visible) << testing::PrintToString(Edges(c.r));
}

TEST_F(ClipBoundsTest, TheBrushReachesHalfItsSizeBeyondTheRectangle) {
    struct Case {
        Rect r;
        UInt16 width, height;
        SInt16 visible;
    };
    // Half the brush is a whole number, rounded down. For the right edge at 8, width 5 reaches 8 +
    // 2 = 10, which only touches the box, and width 6 reaches 11, which enters it. In the last
    // case 62 - 3 = 59 lies inside the right edge of 60.
    const Case cases[] = {
        {MakeRect(0, 20, 8, 30), 3, 1, 0},   // right edge 2 left of the box, half width 1
        {MakeRect(0, 20, 8, 30), 6, 1, 1},   // half width 3
        {MakeRect(0, 20, 8, 30), 5, 1, 0},   // half width 2: reaches the box's edge only
        {MakeRect(20, 42, 30, 50), 1, 4, 0}, // top 2 below the box, half height 2
        {MakeRect(20, 42, 30, 50), 1, 6, 1},
        {MakeRect(62, 10, 70, 20), 7, 0, 1}, // left 2 right of the box (right is exclusive)
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrushedRectangleVisible(c.r, BrushSizeFromDimensions(c.width, c.height)),
                  c.visible)
            << testing::PrintToString(Edges(c.r)) << " brush " << c.width << "x" << c.height;
}

TEST_F(ClipBoundsTest, ReadingTheClipAlsoClipsTheQuartzContext) {
    DeviceWorld quartz(MakeRect(0, 0, 12, 12), DeviceWorld::kQuartz);
    ClipRect(&kClipSquare);
    Rect r;
    // The read stands between ClipRect and the fill because it is the step under test. The fill
    // asks for the whole 12 by 12 area, so the picture shows the clip alone: columns 3 to 6 of
    // rows 3 and 4, counted from the top.
    GetDrawingBoundsInRect(&r);
    EXPECT_EQ(Edges(r), Edges(kClipSquare));
    CGContextFillRect(quartz.Context(), CGRectMake(0, 0, 12, 12));
    EXPECT_EQ(quartz.Picture(MakeRect(0, 0, 12, 12)), "............\n"
                                                      "............\n"
                                                      "............\n"
                                                      "...####.....\n"
                                                      "...####.....\n"
                                                      "............\n"
                                                      "............\n"
                                                      "............\n"
                                                      "............\n"
                                                      "............\n"
                                                      "............\n"
                                                      "............\n");
}

// This test has no fixture, so it resets the library's state itself, and it puts the saved port
// back for whatever runs next.
TEST(ClipBoundsWithoutPortTest, NothingIsVisible) {
    ResetDrawlibState();
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(nullptr);
    // Starts non-zero, so the zeros below show that the call wrote an empty rectangle.
    Rect r = MakeRect(1, 2, 3, 4);
    GetDrawingBoundsInRect(&r);
    EXPECT_EQ(Edges(r), std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(RectangleVisible(MakeRect(10, 10, 20, 20)), 0);
    SetPort(saved);
}

} // namespace
