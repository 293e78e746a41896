/*
 * Strokes the workspace's polylist into a real Quartz context and reads pixels back. Most tests
 * put a square into ThePolylist(), prepare the stroke on a DeviceWorld's context and call
 * DrawTheCGPolylist; the last one drives the single path steps in order, from start to stop.
 * Colour and width of the line come from the context, not from the arguments.
 */
#include "Drawlib/d_drawpath_cg.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_quartz.h"

#include <string>

namespace {

// A closed square of device points in the workspace's polylist.
void SetSquare(SInt16 left, SInt16 top, SInt16 side, bool closed) {
    // The corners run from top left by way of top right and bottom right to bottom left, so the
    // closing edge is the left one.
    Outline& p = ThePolylist();
    const SInt16 xs[] = {left, SInt16(left + side), SInt16(left + side), left};
    const SInt16 ys[] = {top, top, SInt16(top + side), SInt16(top + side)};
    for (int i = 0; i < 4; ++i) {
        p.xs[i] = UInt16(xs[i]);
        p.ys[i] = UInt16(ys[i]);
    }
    p.vertexCount = 4;
    p.contourCount = 1;
    p.polygonCounts[0] = 4;
    p.polygonCounts[1] = 0;
    p.closed = closed ? 1 : 0;
}

constexpr UInt32 kRedPixel = 0xFF0000;

// The caller's part: a saved state with a red stroke two pixels wide, so that a line on the
// pixel grid covers the pixels on both sides of it.
void PrepareStroke(CGContextRef c) {
    // DrawTheCGPolylist restores the state saved here. Without antialiasing a covered pixel is
    // exactly red, so the tests can compare for equality.
    CGContextSaveGState(c);
    CGContextSetRGBStrokeColor(c, 1, 0, 0, 1);
    CGContextSetLineWidth(c, 2);
    CGContextSetShouldAntialias(c, false);
}

class CGPolylistTest : public DrawlibTest {};

// The frame of 17 makes the pair count as having a colour, yet the line comes out in the context's
// red.
const ColorPair kPair = {0, 17};

TEST_F(CGPolylistTest, ThePolylistIsStrokedAndTheStateRestored) {
    DeviceWorld world(MakeRect(0, 0, 20, 20), DeviceWorld::kQuartz);
    SetSquare(4, 4, 10, true);
    PrepareStroke(world.Context());
    EXPECT_EQ(DrawTheCGPolylist(&kPair, 0, world.Context(), false, MakeRect(0, 0, 0, 0)),
              kDrawDone);
    // The edge at y 4 is two pixels wide and covers rows 3 and 4.
    EXPECT_EQ(world.At(9, 4), kRedPixel);   // top edge
    EXPECT_EQ(world.At(4, 13), kRedPixel);  // closing edge
    EXPECT_EQ(world.At(9, 9), kWhitePixel); // stroked, not filled
    // The stroke colour set after the saved state is gone again.
    CGContextStrokeRectWithWidth(world.Context(), Rect2CGRect(MakeRect(0, 0, 3, 3)), 2);
    // Black is the stroke colour from before PrepareStroke; red would mean that the saved state is
    // still in force.
    EXPECT_EQ(world.At(0, 0), kBlackPixel);
}

TEST_F(CGPolylistTest, AnOpenPolylistLeavesItsClosingEdgeOut) {
    DeviceWorld world(MakeRect(0, 0, 20, 20), DeviceWorld::kQuartz);
    SetSquare(4, 4, 10, false);
    PrepareStroke(world.Context());
    EXPECT_EQ(DrawTheCGPolylist(&kPair, 0, world.Context(), false, MakeRect(0, 0, 0, 0)),
              kDrawDone);
    // The right edge at x 14 is drawn, the closing one at x 4 is not.
    EXPECT_EQ(world.At(14, 9), kRedPixel);
    EXPECT_EQ(world.At(4, 9), kWhitePixel);
}

TEST_F(CGPolylistTest, AdjustedPointsAreTakenAgainstTheGivenRectangle) {
    // A port whose bounds start at (100, 50); the rectangle's height gives the flip.
    DeviceWorld world(MakeRect(100, 50, 120, 70), DeviceWorld::kQuartz);
    // The square and both probes are those of the first test moved by (100, 50).
    SetSquare(104, 54, 10, true);
    PrepareStroke(world.Context());
    EXPECT_EQ(DrawTheCGPolylist(&kPair, 0, world.Context(), true, MakeRect(0, 0, 20, 20)),
              kDrawDone);
    EXPECT_EQ(world.At(109, 54), kRedPixel);
    EXPECT_EQ(world.At(109, 59), kWhitePixel);
}

TEST_F(CGPolylistTest, NothingIsDrawnWithoutColoursPointsOrSoundCounts) {
    DeviceWorld world(MakeRect(0, 0, 20, 20), DeviceWorld::kQuartz);
    const ColorPair none = {0, 0};
    SetSquare(4, 4, 10, true);
    EXPECT_EQ(DrawTheCGPolylist(nullptr, 0, world.Context(), false, {}), kDrawDone);
    EXPECT_EQ(DrawTheCGPolylist(&none, 0, world.Context(), false, {}), kDrawDone);
    // Three vertices for a count of 4 are a failure, while an empty polylist counts as done.
    ThePolylist().vertexCount = 3;
    EXPECT_EQ(DrawTheCGPolylist(&kPair, 0, world.Context(), false, {}), kDrawFailed);
    ThePolylist().vertexCount = 0;
    ThePolylist().polygonCounts[0] = 0;
    EXPECT_EQ(DrawTheCGPolylist(&kPair, 0, world.Context(), false, {}), kDrawDone);
    // One blank picture, 20 rows of 20 dots, covers the four calls together.
    std::string blank;
    for (int v = 0; v < 20; ++v)
        blank += std::string(20, '.') + "\n";
    EXPECT_EQ(world.Picture(MakeRect(0, 0, 20, 20)), blank);
}

TEST_F(CGPolylistTest, WithoutAContextTheStopIsLoggedAndFails) {
    ErrorLogInTemporaryHome log;
    SetSquare(4, 4, 10, true);
    EXPECT_EQ(DrawTheCGPolylist(&kPair, 0, nullptr, false, {}), kDrawFailed);
    // The text is compared up to the line number, which may change.
    EXPECT_NE(log.Text().find("TYPESET/V_DRAW, Line "), std::string::npos) << log.Text();
}

TEST_F(CGPolylistTest, CurvesGoThroughTheirConvertedPoints) {
    DeviceWorld world(MakeRect(0, 0, 20, 20), DeviceWorld::kQuartz);
    CGContextRef c = world.Context();
    PrepareStroke(c);
    // Start, control points and end share y 10, so the curve is a flat line covering rows 9 and
    // 10.
    const SInt16 xs[] = {2, 18, 18};
    const SInt16 ys[] = {10, 10, 10};
    EXPECT_EQ(DrawCGPathStart(c), kDrawDone);
    EXPECT_EQ(DrawCGPathMoveto(c, 2, 10, false, {}), kDrawDone);
    EXPECT_EQ(DrawCGPathCurveto(c, xs, ys, false, {}), kDrawDone);
    EXPECT_EQ(DrawCGPathStop(c), kDrawDone);
    EXPECT_TRUE(world.At(10, 9) == kRedPixel || world.At(10, 10) == kRedPixel);
    EXPECT_EQ(world.At(10, 3), kWhitePixel);
}

} // namespace
