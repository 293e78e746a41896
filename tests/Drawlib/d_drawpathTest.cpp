/*
 * Checks how polylists and paths held in the shared workspace are turned into device calls. A test
 * fills ThePolylist() or ThePathOutline(), chooses with TakesPaths what the recorder answers to
 * the path query, calls a drawing function and compares the log. A device that takes paths gets a
 * path from pathStart to pathStop; one that takes polygons gets fills, brushed polygons or brushed
 * lines. The mapped tests begin one step earlier and send a circle or a rectangle through the
 * current placement. Workspace and log are global, so the contents must be set up before drawing
 * and the log cleared between two comparisons.
 */
#include "Drawlib/d_drawpath.h"

#include "Drawlib/OutlineTestSupport.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_polylist.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// pathStart and pathStop log the brush as one packed decimal number, while brush and brushLine log
// it as 3x3, so the expectations need both forms. kBrush3Text is built from kBrush3 and has to
// stay below it.
const UInt32 kBrush3 = BrushSizeFromDimensions(3, 3);
const std::string kBrush3Text = std::to_string(kBrush3);

// Installed as theAbortFunction, this keeps a stop pending at each poll.
UInt8 AlwaysStop() {
    return 1;
}

// Answers a line of a path with 1 (stop) and records nothing.
SInt16 StoppingLineto(SInt16, SInt16) {
    // DrawThePolylist reports this answer as kDrawAborted. As nothing is recorded, the log ends
    // with the step before it.
    return 1;
}

// The polylist of the workspace filled by hand: contours of device points.
void SetPolylist(const std::vector<std::vector<std::pair<int, int>>>& contours, bool closed) {
    // The points of the contours lie back to back in xs and ys, with one count for each contour.
    // kTwoSquares gives the counts 4, 3, 0, a vertexCount of 7 and a contourCount of 2. The
    // contours passed in must fit the arrays.
    Outline& p = ThePolylist();
    UInt16 v = 0, k = 0;
    for (const auto& contour : contours) {
        for (const auto& [x, y] : contour) {
            // Coordinates are kept as the 16-bit pattern of a signed value: -1 is stored as
            // 0xFFFF, and a cast to SInt16 turns it into -1 again.
            p.xs[v] = UInt16(SInt16(x));
            p.ys[v] = UInt16(SInt16(y));
            ++v;
        }
        p.polygonCounts[k++] = UInt16(contour.size());
    }
    // The 0 ends the list of counts. It also cuts off what a longer list may have left behind it.
    p.polygonCounts[k] = 0;
    p.vertexCount = v;
    p.contourCount = k;
    p.closed = closed ? 1 : 0;
}

class DrawPathTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        OpenRecorder(kScreenDevice);
    }
    // The recorder as a device that takes paths (2) or only polygons (0).
    void TakesPaths(bool paths) { RecordingDevice::pathQueryResult = paths ? 2 : 0; }
};

// The first contour has four points, the second three.
const std::vector<std::vector<std::pair<int, int>>> kTwoSquares = {
    {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 20}, {30, 20}, {30, 30}}};

// A contour is a moveto to its first point, a lineto for each further one and a close, which
// supplies the last edge; four points therefore give three linetos. One pathStart and one pathStop
// enclose both contours.
TEST_F(DrawPathTest, APathDeviceGetsEachPolygonClosedWithThePairAndBrush) {
    TakesPaths(true);
    SetPolylist(kTwoSquares, true);
    const ColorPair pair = {5, 9};
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("pathStart 5/9 " + kBrush3Text + " 2", "moveto 0 0", "lineto 10 0",
                            "lineto 10 10", "lineto 0 10", "close", "moveto 20 20", "lineto 30 20",
                            "lineto 30 30", "close", "pathStop 5/9 " + kBrush3Text));
}

// Both contours travel together in one fill and one brush call.
TEST_F(DrawPathTest, APolygonDeviceFillsAndFramesInThePairWithTheBrush) {
    TakesPaths(false);
    SetPolylist(kTwoSquares, true);
    const ColorPair pair = {5, 9};
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawDone);
    const std::string points = "[0,0 10,0 10,10 0,10][20,20 30,20 30,30]";
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("fill 5 " + points, "brush 9 3x3 " + points));
}

// With a fill of 0 there is no polygon to draw. The polygon device gets a dot at the first point
// and then two segments; the path device gets the same points without a close. The last number of
// pathStart is 0 here and 2 for the closed, filled polylists above.
TEST_F(DrawPathTest, AnOpenPolylistIsOneLineInTheFrameColour) {
    const std::vector<std::vector<std::pair<int, int>>> line = {{{1, 2}, {5, 2}, {5, 8}}};
    SetPolylist(line, false);
    const ColorPair pair = {0, 7};

    TakesPaths(false);
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("brushLine 7 3x3 1 2 1 2", "brushLine 7 3x3 1 2 5 2",
                            "brushLine 7 3x3 5 2 5 8"));

    RecordingDevice::log.clear();
    TakesPaths(true);
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("pathStart 0/7 " + kBrush3Text + " 0", "moveto 1 2", "lineto 5 2",
                            "lineto 5 8", "pathStop 0/7 " + kBrush3Text));
}

// The fill of 4 adds the polygon calls in front; the three brushed lines after them are the ones
// the pair {0, 7} gives alone.
TEST_F(DrawPathTest, AnOpenPolylistWithAFillIsFilledThenStroked) {
    TakesPaths(false);
    SetPolylist({{{1, 2}, {5, 2}, {5, 8}}}, false);
    const ColorPair pair = {4, 7};
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawDone);
    // The polygon is brushed in its fill colour only; the frame colour strokes the open line.
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("fill 4 [1,2 5,2 5,8]", "brush 4 3x3 [1,2 5,2 5,8]",
                            "brushLine 7 3x3 1 2 1 2", "brushLine 7 3x3 1 2 5 2",
                            "brushLine 7 3x3 5 2 5 8"));
}

// These cases count as done, not as failures, and end before pathStart or a colour change is sent.
// Missing colours are tried on both kinds of device.
TEST_F(DrawPathTest, NothingIsDrawnWithoutColoursOrPoints) {
    SetPolylist(kTwoSquares, true);
    const ColorPair none = {0, 0};
    for (bool paths : {true, false}) {
        TakesPaths(paths);
        EXPECT_EQ(DrawThePolylist(nullptr, kBrush3), kDrawDone);
        EXPECT_EQ(DrawThePolylist(&none, kBrush3), kDrawDone);
    }
    SetPolylist({}, true);
    const ColorPair pair = {5, 9};
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

TEST_F(DrawPathTest, CountsThatRunPastTheVerticesAreRefused) {
    SetPolylist(kTwoSquares, true);
    ThePolylist().vertexCount = 5; // the counts ask for 7
    const ColorPair pair = {5, 9};
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawFailed);
    // Counts with no end within the count area.
    SetPolylist(kTwoSquares, true);
    std::fill(std::begin(ThePolylist().polygonCounts), std::end(ThePolylist().polygonCounts), 1);
    // With vertexCount left at 7, the eighth count of 1 would already run past the vertices. It is
    // raised to the limit so that the missing 0 comes into play.
    ThePolylist().vertexCount = kOutlineVertexLimit;
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawFailed);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

// The fill reaches the device before the stop takes effect. The brush and the three lines that the
// same polylist gets without a stop are then left out.
TEST_F(DrawPathTest, AnAbortStopsThePolygonDrawing) {
    TakesPaths(false);
    theAbortFunction = AlwaysStop;
    SetPolylist({{{1, 2}, {5, 2}, {5, 8}}}, false);
    const ColorPair pair = {4, 7};
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawAborted);
    EXPECT_THAT(RecordingDevice::Drawing(), ElementsAre("fill 4 [1,2 5,2 5,8]"));
}

TEST_F(DrawPathTest, AFailingPathStepEndsThePath) {
    // Takes the recorder's table and exchanges a single operation. The device is opened again
    // after registering, and the log is cleared so that it starts with the path.
    DeviceOperations ops = RecordingDevice::Operations();
    ops.pathLineto = StoppingLineto;
    RegisterDrawDevice(kScreenDevice, ops);
    InitDrawDevice(kScreenDevice, nullptr);
    RecordingDevice::log.clear();
    SetPolylist(kTwoSquares, true);
    const ColorPair pair = {5, 9};
    // The first lineto answers 1 and nothing follows it: neither a close nor a pathStop is sent,
    // although the path was started.
    EXPECT_EQ(DrawThePolylist(&pair, kBrush3), kDrawAborted);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("pathStart 5/9 " + kBrush3Text + " 2", "moveto 0 0"));
}

// The one colour is passed as the frame with a fill of 0, hence 0/6. Having no points or colour 0
// draws nothing and still counts as done.
TEST_F(DrawPathTest, APolylineGoesAsAnOpenPathOrAsBrushedLines) {
    const SInt16 xs[] = {1, 4, 4};
    const SInt16 ys[] = {1, 1, 6};
    TakesPaths(true);
    EXPECT_EQ(DrawPolylineOrPath(xs, ys, 3, 6, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("pathStart 0/6 " + kBrush3Text + " 0", "moveto 1 1", "lineto 4 1",
                            "lineto 4 6", "pathStop 0/6 " + kBrush3Text));
    RecordingDevice::log.clear();
    TakesPaths(false);
    EXPECT_EQ(DrawPolylineOrPath(xs, ys, 3, 6, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("brushLine 6 3x3 1 1 1 1", "brushLine 6 3x3 1 1 4 1",
                            "brushLine 6 3x3 4 1 4 6"));
    RecordingDevice::log.clear();
    EXPECT_EQ(DrawPolylineOrPath(xs, ys, 0, 6, kBrush3), kDrawDone);
    EXPECT_EQ(DrawPolylineOrPath(xs, ys, 3, 0, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

// A path outline of device points: a contour of two lines and a curve, a contour of two lines,
// then the end command alone.
void SetTwoContourPath(bool closed) {
    Outline& o = ThePathOutline();
    const int xs[] = {0, 10, 10, 10, 0, 0, 30, 40, 40};
    const int ys[] = {0, 0, 10, 20, 20, 10, 30, 30, 40};
    for (int i = 0; i < 9; ++i) {
        o.xs[i] = UInt16(xs[i]);
        o.ys[i] = UInt16(ys[i]);
    }
    o.vertexCount = 9;
    o.contourCount = 2;
    // A command byte carries flags and a count in its low bits. The first moves and draws 2 lines,
    // which takes 3 vertices; the plain 1 is one curve and takes 3 more; the third byte takes the
    // last 3. Together these are the 9 of vertexCount.
    const UInt8 commands[] = {kPathMoveTo | kPathLines | 2, 1, kPathMoveTo | kPathLines | 2,
                              kPathLastCommand};
    std::copy(std::begin(commands), std::end(commands), o.commands);
    // The end command is included in the count.
    o.commandCount = 4;
    o.closed = closed ? 1 : 0;
}

// A close comes before the second moveto as well as before pathStop. The curve ends at 0 10, so
// the edge back to 0 0 comes from the close alone.
TEST_F(DrawPathTest, APathGetsOneClosePerContour) {
    SetTwoContourPath(true);
    const ColorPair pair = {1, 2};
    EXPECT_EQ(DrawThePath(&pair, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("pathStart 1/2 " + kBrush3Text + " 2", "moveto 0 0", "lineto 10 0",
                            "lineto 10 10", "curveto 10 20 0 20 0 10", "close", "moveto 30 30",
                            "lineto 40 30", "lineto 40 40", "close",
                            "pathStop 1/2 " + kBrush3Text));
}

TEST_F(DrawPathTest, AnOpenPathIsNotClosed) {
    SetTwoContourPath(false);
    const ColorPair pair = {0, 2};
    EXPECT_EQ(DrawThePath(&pair, kBrush3), kDrawDone);
    EXPECT_EQ(RecordingDevice::log.front(), "pathStart 0/2 " + kBrush3Text + " 0");
    EXPECT_THAT(RecordingDevice::log, Not(Contains("close")));
    // The closed path above logs eleven entries; without its two closes nine remain.
    EXPECT_EQ(RecordingDevice::log.size(), 9u);
}

// The move and the two lines use 3 of the 5 vertices and the curve would need 3 more, so the path
// ends before it. Unlike a polylist whose counts are too large, this is not refused: the contour
// is closed, pathStop is sent and the result is kDrawDone.
TEST_F(DrawPathTest, APathWhoseCommandsOutrunItsVerticesEndsWhereTheyEnd) {
    SetTwoContourPath(true);
    ThePathOutline().vertexCount = 5; // the curve's end point is missing
    const ColorPair pair = {1, 2};
    EXPECT_EQ(DrawThePath(&pair, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("pathStart 1/2 " + kBrush3Text + " 2", "moveto 0 0", "lineto 10 0",
                            "lineto 10 10", "close", "pathStop 1/2 " + kBrush3Text));
}

// Whole objects mapped through a placement: a circle of four curves in the design square.
class MappedPathTest : public DrawPathTest {
protected:
    void SetUp() override {
        DrawPathTest::SetUp();
        // The frame is 200 by 100 around (100, 50) and the scales repeat that size, while
        // vectorSource matches the 1000 by 1000 square of mWhole. These numbers belong together
        // and have to change together.
        mFrame = MakeFrame(200, 100, 100, 50);
        mArc = MakeArc(ClockwiseArc, 0x4000, 300, 100, 200, 400);
        vectorPlacement = &mFrame;
        vectorSource = {1000, 1000};
        vectorXScale = 200;
        vectorYScale = 100;
        outline_test::BuildCircle(&ThePathOutline());
    }

    // Counts the log entries that begin with prefix; rfind with position 0 can match nowhere but
    // at the start.
    int Count(const std::string& prefix) const {
        return int(std::count_if(RecordingDevice::log.begin(), RecordingDevice::log.end(),
                                 [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }

    Placement mFrame, mArc;
    const MappingData mWhole = {0, 0, 1000, 1000, 1000, 1000};
    const ColorPair mPair = {5, 9};
};

// DoMapThePath answers 1 when the curves can go to the device as curves. A bending placement or a
// polygon device makes it 0, as the next two tests show.
TEST_F(MappedPathTest, AStraightMappingOnACurveDeviceDrawsTheCurves) {
    EXPECT_EQ(DoMapThePath(), 1);
    EXPECT_EQ(DoThePath(&mWhole, &mPair, kBrush3), kDrawDone);
    EXPECT_EQ(Count("curveto"), 4);
    EXPECT_EQ(Count("close"), 1);
    EXPECT_EQ(RecordingDevice::log.back(), "pathStop 5/9 " + kBrush3Text);
}

TEST_F(MappedPathTest, ABendingMappingFlattensThePathFirst) {
    vectorPlacement = &mArc;
    EXPECT_EQ(DoMapThePath(), 0);
    EXPECT_EQ(DoThePath(&mWhole, &mPair, kBrush3), kDrawDone);
    EXPECT_EQ(Count("curveto"), 0);
    // More than eight linetos for four curves means more than two lines per curve on average.
    EXPECT_GT(Count("lineto"), 8);
    EXPECT_EQ(Count("close"), 1);
}

TEST_F(MappedPathTest, APolygonDeviceGetsThePolylist) {
    TakesPaths(false);
    EXPECT_EQ(DoMapThePath(), 0);
    EXPECT_EQ(DoThePath(&mWhole, &mPair, kBrush3), kDrawDone);
    std::vector<std::string> drawing = RecordingDevice::Drawing();
    // An ASSERT, because the two entries are indexed next. Just the colours and the brush are
    // compared, not the points of the flattened circle.
    ASSERT_EQ(drawing.size(), 2u);
    EXPECT_THAT(drawing[0], HasSubstr("fill 5 ["));
    EXPECT_THAT(drawing[1], HasSubstr("brush 9 3x3 ["));
}

TEST_F(MappedPathTest, WithoutAPairThePolylistIsOnlyMeasured) {
    EXPECT_EQ(DoThePath(&mWhole, nullptr, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
    // The polylist is built even though nothing is drawn, so the mapped points can be read from
    // the workspace afterwards.
    EXPECT_GT(ThePolylist().vertexCount, 8);
    // Mapped into the frame's box around (100, 50).
    const SInt16 x = SInt16(ThePolylist().xs[0]);
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 200);
    const ColorPair none = {0, 0};
    EXPECT_EQ(DoThePath(&mWhole, &none, kBrush3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

TEST_F(MappedPathTest, TheRectangleIsThePlacementsBoxInset) {
    TakesPaths(false);
    // 0x2000 of 0x10000 is 1/8, and 200 / 8 = 25; 0x4000 is 1/4, and 100 / 4 = 25. On the far
    // sides 0xFFFF - 0x2000 = 0xDFFF gives about 174.997, cut to 174, and 0xFFFF - 0x4000 = 0xBFFF
    // gives about 74.998, cut to 74. The brush is passed as the plain width 3 and reaches the
    // device as 3x3.
    EXPECT_EQ(DoRectanglePolylist(0x2000, 0x4000, &mPair, 3), kDrawDone);
    // An eighth of 200 in from the sides, a quarter of 100 from the top and bottom; the far
    // sides at 0xFFFF less the inset, which falls just short of the device unit.
    EXPECT_THAT(RecordingDevice::Drawing(), ElementsAre("fill 5 [25,25 174,25 174,74 25,74]",
                                                        "brush 9 3x3 [25,25 174,25 174,74 25,74]"));
    // Without a placement there is no box to inset, which is a failure rather than an empty
    // drawing.
    vectorPlacement = nullptr;
    EXPECT_EQ(DoRectanglePolylist(0, 0, &mPair, 3), kDrawFailed);
}

} // namespace
