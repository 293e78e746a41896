#include "Drawlib/d_bounds.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_device.h"

namespace {

using BoundsTest = DrawlibTest;

TEST_F(BoundsTest, PackedBrushSizes) {
    const UInt32 b = BrushSizeFromDimensions(3, 5);
    EXPECT_EQ(b, 0x00050003u);
    EXPECT_EQ(BrushSizeWidth(b), 3);
    EXPECT_EQ(BrushSizeHeight(b), 5);
    EXPECT_EQ(BuildBrushSize(9), BrushSizeFromDimensions(9, 9));
    EXPECT_EQ(FixBrushAspectRatio(BrushSizeFromDimensions(7, 3)), BuildBrushSize(3));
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
    BrushWithOval(BrushSizeFromDimensions(0, 8));
    EXPECT_EQ(GetBrushSize(), BrushSizeFromDimensions(1, 8));
}

TEST_F(BoundsTest, DrawingBounds) {
    SetDrawingBounds(10, 20, 110, 220);
    EXPECT_EQ(Edges(theMainDevice.drawingBounds), std::make_tuple(10, 20, 110, 220));
    SetDrawingRect(MakeRect(-5, -6, 7, 8));
    EXPECT_EQ(Edges(theMainDevice.drawingBounds), std::make_tuple(-5, -6, 7, 8));
}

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

} // namespace
