/*
 * Draws lines and closed outlines with an elliptical brush and checks the ellipse table, the pen
 * chosen for a segment and the ellipses painted at the joints. The drawing code works through
 * globals, so the fixture hooks the oval procedure and a device entry, and both write what they
 * receive as text into two shared lists that are cleared before each test. On the pin printer the
 * ellipses arrive in the hook; on the screen they are painted as pixels, which the tests read back
 * from a DeviceWorld.
 */
#include "Drawlib/d_rounded.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_quartz.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Lines with the pen they were drawn with, and the ellipses painted on the pin printer.
std::vector<std::string> sLines;
std::vector<std::string> sOvals;

std::string Text(const Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Asks the current port for its pen at the moment the line arrives, so the text shows the size set
// for that very segment. It draws nothing and reports 0, which leaves the line's pixels untouched.
SInt16 PenLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    Point pen;
    GrafPtr port = nullptr;
    GetPort(&port);
    GetPortPenSize(port, &pen);
    sLines.push_back(std::to_string(pen.h) + "x" + std::to_string(pen.v) + " " +
                     std::to_string(x0) + "," + std::to_string(y0) + " " + std::to_string(x1) +
                     "," + std::to_string(y1));
    return 0;
}

void RecordOval(const Rect* r) {
    sOvals.push_back(Text(*r));
}

int sPolls = 0;
// Asks to stop at the first poll only.
UInt8 StopAtFirstPoll() {
    return ++sPolls == 1 ? 1 : 0;
}

class RoundedOutlineTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        sLines.clear();
        sOvals.clear();
        sPolls = 0;
        paintQuadOvalProc = RecordOval;
    }
    void TearDown() override {
        // The hook is a global and would otherwise go on recording in tests of other fixtures.
        paintQuadOvalProc = nullptr;
        RecordingDeviceTest::TearDown();
    }

    // A device whose lines record the pen, opened at the index.
    static void OpenPenDevice(SInt16 index) {
        // A copy of the recorder's operations with only the line entry replaced. It has to be
        // registered before InitDrawDevice opens the index, and the colour is set on the opened
        // device.
        DeviceOperations ops = RecordingDevice::Operations();
        ops.drawLine = PenLine;
        RegisterDrawDevice(index, ops);
        InitDrawDevice(index, nullptr);
        DrawWithDrawingColor(17);
    }
};

struct TableCase {
    UInt16 width, height, index;
    SInt16 x, y;
};

TEST_F(RoundedOutlineTest, TheEllipseTableTurnsTheFirstQuadrant) {
    // A quadrant has 32 entries, so 0, 32, 64 and 96 lie on the axes. Entry 8 of 40 by 40 is 22.5
    // degrees: 20 * cos = 18.5 and 20 * sin = 7.7 give (18, 8). Entry 40 is the same point turned,
    // (x, y) into (-y, x), which gives (-8, 18).
    const TableCase cases[] = {
        {10, 10, 0, 5, 0},  {10, 10, 32, 0, 5},  {10, 10, 64, -5, 0}, {10, 10, 96, 0, -5},
        {10, 10, 16, 4, 4}, {9, 9, 0, 4, 0},     {40, 40, 8, 18, 8},  {40, 40, 40, -8, 18},
        {20, 10, 0, 10, 0}, {20, 10, 32, 0, 10}, // later quadrants swap the radii
        {20, 10, 31, 0, 5}, {1, 1, 0, 0, 0},
    };
    for (const TableCase& c : cases) {
        ComputeCircle(c.width, c.height);
        EXPECT_EQ(circleXs[c.index], c.x) << c.width << "x" << c.height << " entry " << c.index;
        EXPECT_EQ(circleYs[c.index], c.y) << c.width << "x" << c.height << " entry " << c.index;
    }
}

TEST_F(RoundedOutlineTest, TheBrushBoxHasOddSidesCentredOnZero) {
    // Half the size is cut to a whole number and one centre pixel is added: 10 gives -5 to 6, a
    // side of 11, and 4 gives -2 to 3, a side of 5. An odd 7 stays 7.
    ComputeCircle(10, 10);
    EXPECT_EQ(Edges(brushRect), std::make_tuple(-5, -5, 6, 6));
    ComputeCircle(7, 4);
    EXPECT_EQ(Edges(brushRect), std::make_tuple(-3, -2, 4, 3));
    EXPECT_EQ(relativeX, 0);
    EXPECT_EQ(relativeY, 0);
}

TEST_F(RoundedOutlineTest, ThePerpendicularEntryIsRoundedToTheNearest) {
    struct Case {
        APoint to;
        UInt16 index;
    };
    // The entry lies a quadrant before the segment's own direction, modulo 128. (100, 100) points
    // at entry 16, and 16 - 32 + 128 = 112.
    const Case cases[] = {
        {{100, 0}, 96}, {{0, 100}, 0}, {{-100, 0}, 32}, {{0, -100}, 64}, {{100, 100}, 112},
    };
    for (const Case& c : cases) {
        pointB = {0, 0};
        pointC = c.to;
        EXPECT_EQ(FindPerpendicularLine(), c.index) << c.to.x << "," << c.to.y;
    }
}

// A horizontal segment takes entry 96, (0, -5): a pen 1 wide and 11 tall, moved up by 5.
TEST_F(RoundedOutlineTest, AHorizontalLineUsesATallPenAndOneEllipseAtItsStart) {
    DeviceWorld world(MakeRect(0, 0, 200, 200));
    OpenPenDevice(kPinPrinterDevice);
    EXPECT_EQ(RoundedDrawLine(20, 30, 120, 30, 10, 10), kDrawDone);
    // The segment reaches the device twice with the same ends. The ellipse is the brush box, -5 to
    // 6, moved to the start (20, 30). Afterwards the port has its 1 by 1 pen back.
    EXPECT_THAT(sLines, ElementsAre("1x11 20,25 120,25", "1x11 20,25 120,25"));
    EXPECT_THAT(sOvals, ElementsAre("(15,25)-(26,36)"));
    Point pen;
    GetPortPenSize(world.World(), &pen);
    EXPECT_EQ(pen.h, 1);
    EXPECT_EQ(pen.v, 1);
}

TEST_F(RoundedOutlineTest, AClosedTriangleHasThreeSegmentsAndThreeJoints) {
    DeviceWorld world(MakeRect(0, 0, 200, 200));
    OpenPenDevice(kPinPrinterDevice);
    const SInt16 xs[] = {10, 110, 110};
    const SInt16 ys[] = {10, 10, 110};
    // The 0 ends the list of contours. The third segment runs from the last vertex back to the
    // first without that vertex being repeated.
    const UInt16 counts[] = {3, 0};
    EXPECT_EQ(RoundedPolylistOutline(counts, xs, ys, 10, 10), kDrawDone);
    EXPECT_THAT(sOvals, ElementsAre("(5,5)-(16,16)", "(105,5)-(116,16)", "(105,105)-(116,116)"));
    // Horizontal, then vertical (entry 0: a pen 11 wide), then the diagonal back (entry 48,
    // (-4, -4)).
    ASSERT_EQ(sLines.size(), 6u);
    EXPECT_EQ(sLines[0], "1x11 10,5 110,5");
    EXPECT_EQ(sLines[2], "11x1 105,10 105,110");
    // The pen is 2 * 4 + 1 = 9 on both sides, and the ends move by (-4, -4): 110 becomes 106 and
    // 10 becomes 6. Odd entries of sLines are left unchecked here.
    EXPECT_EQ(sLines[4], "9x9 106,106 6,6");
    // The brush position stays at the last joint painted, (110, 110).
    EXPECT_EQ(relativeX, 110);
    EXPECT_EQ(relativeY, 110);
}

TEST_F(RoundedOutlineTest, AStopEndsItsContourButTheNextIsStillBegun) {
    DeviceWorld world(MakeRect(0, 0, 200, 200));
    OpenPenDevice(kPinPrinterDevice);
    theAbortFunction = StopAtFirstPoll;
    const SInt16 xs[] = {10, 110, 110, 50, 60, 60};
    const SInt16 ys[] = {10, 10, 110, 50, 50, 60};
    const UInt16 counts[] = {3, 3, 0};
    // Later polls answer 0; the stop is still the result.
    EXPECT_EQ(RoundedPolylistOutline(counts, xs, ys, 10, 10), kDrawAborted);
    // The first contour gets its opening joint at (10, 10) and no more; the second is painted with
    // all three of its joints.
    EXPECT_THAT(sOvals, ElementsAre("(5,5)-(16,16)", "(45,45)-(56,56)", "(55,45)-(66,56)",
                                    "(55,55)-(66,66)"));
}

TEST_F(RoundedOutlineTest, AFailingSegmentIsReported) {
    DeviceWorld world(MakeRect(0, 0, 200, 200));
    RecordingDevice::lineResult = kDrawFailed;
    // The plain recorder is needed here: PenLine returns 0 whatever lineResult says, and the
    // failure would not show.
    OpenRecorder(kPinPrinterDevice);
    DrawWithDrawingColor(17);
    EXPECT_EQ(RoundedDrawLine(0, 0, 50, 0, 20, 20), kDrawFailed);
    const UInt16 counts[] = {2, 0};
    const SInt16 xs[] = {0, 50};
    const SInt16 ys[] = {0, 0};
    EXPECT_EQ(RoundedPolylistOutline(counts, xs, ys, 20, 20), kDrawFailed);
    EXPECT_EQ(RoundedPolylistOutline(nullptr, xs, ys, 20, 20), kDrawFailed);
}

TEST_F(RoundedOutlineTest, QuickDrawPaintsTheEllipseWithThePen) {
    DeviceWorld world(MakeRect(0, 0, 40, 40));
    OpenPenDevice(kScreenDevice);
    RoundedDrawLine(20, 20, 30, 20, 9, 9);
    EXPECT_TRUE(sOvals.empty());
    // A 9 by 9 brush reaches 4 pixels from its centre, so column 16 is the circle's leftmost.
    EXPECT_EQ(world.At(20, 20), kBlackPixel);
    EXPECT_EQ(world.At(16, 20), kBlackPixel);
    EXPECT_EQ(world.At(16, 16), kWhitePixel); // outside the circle, inside its box
    EXPECT_EQ(world.At(30, 20), kWhitePixel); // the line itself went to the device
}

TEST_F(RoundedOutlineTest, QuartzDrawsTheEllipseInTheContextAndTheLineUnmoved) {
    OpenPenDevice(kScreenDevice); // before the context: opening a device ends the one current
    DeviceWorld world(MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    RoundedDrawLine(20, 20, 30, 20, 9, 9);
    // A Quartz pen is centred on its line, so y stays 20 where a QuickDraw pen of height 9 would
    // start at 20 - 4 = 16.
    EXPECT_THAT(sLines, ElementsAre("1x9 20,20 30,20", "1x9 20,20 30,20"));
    EXPECT_EQ(world.At(20, 20), kBlackPixel);
    EXPECT_EQ(world.At(20, 17), kBlackPixel);
    EXPECT_EQ(world.At(15, 15), kWhitePixel);
}

TEST_F(RoundedOutlineTest, QuartzOvalsStretchTheShorterAxis) {
    DeviceWorld world(MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    // With a stroke of alpha 0, a black pixel can come only from the fill.
    CGContextSetRGBStrokeColor(world.Context(), 0, 0, 0, 0);
    QuartzDrawOval(world.Context(), Rect2CGRect(MakeRect(10, 4, 20, 36)));  // tall
    QuartzDrawOval(world.Context(), Rect2CGRect(MakeRect(22, 10, 38, 18))); // wide
    EXPECT_EQ(world.At(15, 20), kBlackPixel);
    EXPECT_EQ(world.At(15, 6), kBlackPixel);
    EXPECT_EQ(world.At(11, 5), kWhitePixel); // outside the tall one
    EXPECT_EQ(world.At(30, 14), kBlackPixel);
    EXPECT_EQ(world.At(24, 14), kBlackPixel);
    EXPECT_EQ(world.At(22, 10), kWhitePixel); // outside the wide one
}

// A rectangle without area (the zero rectangle of a failed conversion) paints nothing and
// leaves the context usable.
TEST_F(RoundedOutlineTest, AnOvalWithoutAreaDrawsNothing) {
    DeviceWorld world(MakeRect(0, 0, 20, 20), DeviceWorld::kQuartz);
    for (CGRect r : {CGRectZero, CGRectMake(5, 5, 0, 8), CGRectMake(5, 5, 8, 0)})
        QuartzDrawOval(world.Context(), r);
    std::string blank;
    for (int row = 0; row < 20; ++row)
        blank += std::string(20, '.') + "\n";
    EXPECT_EQ(world.Picture(MakeRect(0, 0, 20, 20)), blank);
    // Context y counts up from the bottom, so the square at the context's origin shows in row 19
    // of 20. This also checks that the empty ovals left the coordinates unchanged.
    CGContextFillRect(world.Context(), CGRectMake(0, 0, 2, 2));
    EXPECT_EQ(world.At(0, 19), kBlackPixel);
}

} // namespace
