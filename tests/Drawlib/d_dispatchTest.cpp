/*
 * Checks that the drawing calls of d_dispatch reach the current device with the right colour,
 * brush and points, and that they hand back the right result code. The fixture opens a recording
 * device in the screen slot and installs an abort callback whose answer a test sets in
 * sAbortAnswer. Tests call the global functions and compare RecordingDevice's text log; Drawing()
 * gives that log without its colour entries. Colour, brush, log and forced results are shared
 * state, so tests clear the log after their setup calls when they compare all of it.
 */
#include "Drawlib/d_dispatch.h"

#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_bounds.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Static because theAbortFunction is a plain function without arguments; SetUp resets it so that
// one test's stop does not carry over into the next.
UInt8 sAbortAnswer = 0;
int sAbortPolls = 0;
UInt8 AnswerAbort() {
    ++sAbortPolls;
    return sAbortAnswer;
}

// A square contour and a triangle, as a polylist reaches the devices.
constexpr SInt16 kXs[] = {0, 10, 10, 0, 20, 30, 25};
constexpr SInt16 kYs[] = {0, 0, 10, 10, 20, 20, 30};
// Counts hold one vertex count per contour and end with 0. {4, 3, 0} takes points 0 to 3 for the
// square and 4 to 6 for the triangle, which uses up the seven points above.
constexpr UInt16 kSquare[] = {4, 0};
constexpr UInt16 kSquareAndTriangle[] = {4, 3, 0};

class DispatchTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        // The base SetUp runs first, and the abort callback and the recorder are put in place on
        // top of it. A test then starts with colour 0, a 1x1 brush and an empty log.
        RecordingDeviceTest::SetUp();
        sAbortAnswer = 0;
        sAbortPolls = 0;
        theAbortFunction = AnswerAbort;
        OpenRecorder(kScreenDevice);
    }

    // Passes seven points whatever the counts say; kSquare uses the first four of them.
    static SInt16 Fill(const UInt16* counts) {
        return FillPolylist(kXs, kYs, 7, nullptr, nullptr, counts);
    }
    static SInt16 FillAndBrush(const ColorPair* pair) {
        return FillAndBrushPolylist(kXs, kYs, 4, nullptr, nullptr, kSquare, pair);
    }
    // The default brush packs two dimensions of 1 into the 16-bit halves and is logged as 1x1. In
    // the same way 0x00020002 is logged as 131074 further down, which is 2 * 65536 + 2.
    static SInt16 Draw(const ColorPair* pair, UInt32 brush = 0x00010001) {
        return DrawPolylist(kXs, kYs, 4, nullptr, nullptr, kSquare, pair, brush);
    }
};

// Missing counts are a failure, while colour 0 is a success that draws nothing. Both contours go
// to the device in one fill call.
TEST_F(DispatchTest, FillNeedsCountsAndAColour) {
    EXPECT_EQ(Fill(nullptr), kDrawFailed);
    EXPECT_EQ(Fill(kSquare), kDrawDone); // colour 0
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
    DrawWithDrawingColor(5);
    EXPECT_EQ(Fill(kSquareAndTriangle), kDrawDone);
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("fill 5 [0,0 10,0 10,10 0,10][20,20 30,20 25,30]"));
}

// The answer 0x80 shows that a stop need not be the value 1. A fill that went well becomes
// kDrawAborted while a stop is pending, but a fill that failed stays kDrawFailed although the stop
// is still pending.
TEST_F(DispatchTest, FillTurnsAPendingStopIntoOneButKeepsAFailure) {
    DrawWithDrawingColor(5);
    sAbortAnswer = 0x80;
    EXPECT_EQ(Fill(kSquare), kDrawAborted);
    RecordingDevice::fillResult = kDrawFailed;
    EXPECT_EQ(Fill(kSquare), kDrawFailed);
    // With colour 0 nothing is drawn, and the stop is still reported.
    DrawWithDrawingColor(0);
    EXPECT_EQ(Fill(kSquare), kDrawAborted);
}

TEST_F(DispatchTest, BrushUsesTheCurrentBrush) {
    DrawWithDrawingColor(7);
    SetBrushSize(3, 4);
    EXPECT_EQ(BrushPolylist(kXs, kYs, 4, nullptr, kSquare), kDrawDone);
    EXPECT_EQ(BrushPolylist(kXs, kYs, 4, nullptr, nullptr), kDrawFailed);
    // The device's result comes back unchanged. The call with null counts leaves no entry, so
    // three calls give two.
    RecordingDevice::brushResult = 1;
    EXPECT_EQ(BrushPolylist(kXs, kYs, 4, nullptr, kSquare), 1);
    EXPECT_THAT(RecordingDevice::Drawing(), ElementsAre("brush 7 3x4 [0,0 10,0 10,10 0,10]",
                                                        "brush 7 3x4 [0,0 10,0 10,10 0,10]"));
}

// A colour pair with the exact log it must produce, colour changes included.
struct PairCase {
    ColorPair pair;
    std::vector<std::string> calls;
};

// The fill colour is set first, even when it is 0. A frame that is 0 or equal to the fill is
// brushed without a second change, so {5, 0} and {5, 5} log the same. {0, 7} skips the fill but
// still sets 0 before 7, and {0, 0} sets colour 0 and draws nothing.
TEST_F(DispatchTest, FillAndBrushChangesColourOnlyForADifferentFrame) {
    const PairCase cases[] = {
        {{5, 5}, {"color 5", "fill 5 [0,0 10,0 10,10 0,10]", "brush 5 1x1 [0,0 10,0 10,10 0,10]"}},
        {{5, 0}, {"color 5", "fill 5 [0,0 10,0 10,10 0,10]", "brush 5 1x1 [0,0 10,0 10,10 0,10]"}},
        {{3, 7},
         {"color 3", "fill 3 [0,0 10,0 10,10 0,10]", "color 7",
          "brush 7 1x1 [0,0 10,0 10,10 0,10]"}},
        {{0, 7}, {"color 0", "color 7", "brush 7 1x1 [0,0 10,0 10,10 0,10]"}},
        {{0, 0}, {"color 0"}},
    };
    for (const PairCase& c : cases) {
        RecordingDevice::log.clear();
        EXPECT_EQ(FillAndBrush(&c.pair), kDrawDone);
        EXPECT_EQ(RecordingDevice::log, c.calls) << c.pair.fill << "/" << c.pair.frame;
    }
}

// Without a pair the current colour is used and no colour entry appears. A 1x1 brush would add
// nothing to the fill, so it is left out; 2x1 is larger in one direction, which is enough to send
// the brush call.
TEST_F(DispatchTest, WithoutAPairOnlyABrushLargerThanOneIsDrawn) {
    DrawWithDrawingColor(4);
    RecordingDevice::log.clear();
    EXPECT_EQ(FillAndBrush(nullptr), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, ElementsAre("fill 4 [0,0 10,0 10,10 0,10]"));
    SetBrushSize(2, 1);
    RecordingDevice::log.clear();
    EXPECT_EQ(FillAndBrush(nullptr), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("fill 4 [0,0 10,0 10,10 0,10]", "brush 4 2x1 [0,0 10,0 10,10 0,10]"));
}

// The failing fill is itself recorded, but the brush in colour 6 that would follow is not.
TEST_F(DispatchTest, AFailedFillIsReturnedBeforeBrushing) {
    RecordingDevice::fillResult = kDrawFailed;
    ColorPair pair = {5, 6};
    EXPECT_EQ(FillAndBrush(&pair), kDrawFailed);
    EXPECT_THAT(RecordingDevice::Drawing(), ElementsAre("fill 5 [0,0 10,0 10,10 0,10]"));
}

TEST_F(DispatchTest, DrawPolylistBrushesWithItsBrushAndRestoresColourAndBrush) {
    DrawWithDrawingColor(8);
    SetBrushSize(2, 2);
    ColorPair pair = {3, 4};
    RecordingDevice::log.clear();
    // The brush argument replaces the current 2x2 for this call. A dimension of 0 is raised to 1,
    // so (0, 6) is logged as 1x6. The closing "color 8" puts the caller's colour back; the brush
    // is put back without a log entry, which is why GetBrushSize is asked as well.
    EXPECT_EQ(Draw(&pair, BrushSizeFromDimensions(0, 6)), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("color 3", "fill 3 [0,0 10,0 10,10 0,10]", "color 4",
                            "brush 4 1x6 [0,0 10,0 10,10 0,10]", "color 8"));
    EXPECT_EQ(GetBrushSize(), BrushSizeFromDimensions(2, 2));
}

// A nonzero fill becomes 1, and the brush colour becomes 17 as soon as either half of the pair is
// nonzero. So {9, 0} is framed in 17, where an ordinary pair would be brushed in its fill colour.
// The last "color 0" restores the colour the test began with.
TEST_F(DispatchTest, ColouringBookDrawsWhiteAndBlackWithoutChangingTheCallersPair) {
    bColoringBook = 1;
    const PairCase cases[] = {
        {{9, 3},
         {"color 1", "fill 1 [0,0 10,0 10,10 0,10]", "color 17",
          "brush 17 1x1 [0,0 10,0 10,10 0,10]", "color 0"}},
        {{9, 0},
         {"color 1", "fill 1 [0,0 10,0 10,10 0,10]", "color 17",
          "brush 17 1x1 [0,0 10,0 10,10 0,10]", "color 0"}},
        {{0, 3}, {"color 0", "color 17", "brush 17 1x1 [0,0 10,0 10,10 0,10]", "color 0"}},
        {{0, 0}, {"color 0", "color 0"}},
    };
    for (const PairCase& c : cases) {
        // Draw gets a copy, so the comparison afterwards shows whether the replacement colours
        // were written back into it.
        ColorPair pair = c.pair;
        RecordingDevice::log.clear();
        EXPECT_EQ(Draw(&pair), kDrawDone);
        EXPECT_EQ(RecordingDevice::log, c.calls) << c.pair.fill << "/" << c.pair.frame;
        EXPECT_EQ(pair.fill, c.pair.fill);
        EXPECT_EQ(pair.frame, c.pair.frame);
    }
}

TEST_F(DispatchTest, WithoutColouringBookThePairIsDrawnAsGiven) {
    ColorPair pair = {9, 3};
    Draw(&pair);
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("fill 9 [0,0 10,0 10,10 0,10]", "brush 3 1x1 [0,0 10,0 10,10 0,10]"));
}

// The first call is a segment of no length at the first point, so three points give three entries
// for two edges.
TEST_F(DispatchTest, BrushPolylineDrawsADotThenTheSegments) {
    DrawWithDrawingColor(2);
    SetBrushSize(3, 3);
    EXPECT_EQ(BrushPolyline(kXs, kYs, 3), kDrawDone);
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("brushLine 2 3x3 0 0 0 0", "brushLine 2 3x3 0 0 10 0",
                            "brushLine 2 3x3 10 0 10 10"));
    RecordingDevice::log.clear();
    EXPECT_EQ(BrushPolyline(kXs, kYs, 0), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

// Four points would give four calls. The opening dot already fails, so one entry is left.
TEST_F(DispatchTest, BrushPolylineStopsAtTheFirstFailingSegment) {
    DrawWithDrawingColor(2);
    RecordingDevice::lineResult = kDrawFailed;
    EXPECT_EQ(BrushPolyline(kXs, kYs, 4), kDrawFailed);
    EXPECT_EQ(RecordingDevice::Drawing().size(), 1u);
}

// Colour 11 and the 4x5 brush last for this call; afterwards colour 6 is set again and the brush
// is back at 1x1.
TEST_F(DispatchTest, DrawPolylineSetsAndRestoresColourAndBrush) {
    DrawWithDrawingColor(6);
    RecordingDevice::log.clear();
    EXPECT_EQ(DrawPolyline(kXs, kYs, 2, 11, BrushSizeFromDimensions(4, 5)), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, ElementsAre("color 11", "brushLine 11 4x5 0 0 0 0",
                                                  "brushLine 11 4x5 0 0 10 0", "color 6"));
    EXPECT_EQ(GetBrushSize(), BrushSizeFromDimensions(1, 1));
}

// With colour 0 the lines count as done and the device is not asked. The colour is set before the
// forced failure so that the device's result can come through.
TEST_F(DispatchTest, LinesNeedAColourAndPassTheDevicesResultUp) {
    EXPECT_EQ(DrawLine(1, 2, 3, 4), kDrawDone);
    EXPECT_EQ(BrushLine(1, 2, 3, 4), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
    DrawWithDrawingColor(1);
    RecordingDevice::lineResult = kDrawFailed;
    EXPECT_EQ(DrawLine(1, 2, 3, 4), kDrawFailed);
    EXPECT_EQ(BrushLine(1, 2, 3, 4), kDrawFailed);
}

// The offset (1, 2) is added to each point, so (10, 10) becomes (11, 12). The closing edge runs
// from the first point to the last, not back from the last, and a contour of one point becomes a
// line of no length.
TEST_F(DispatchTest, FramingDrawsEachContourClosedFromItsFirstPointToItsLast) {
    DrawWithDrawingColor(1);
    constexpr UInt16 counts[] = {3, 1, 0};
    const SInt16 xs[] = {0, 10, 10, 40};
    const SInt16 ys[] = {0, 0, 10, 40};
    EXPECT_EQ(FramePolylistWithOffset(1, 2, xs, ys, 4, nullptr, counts), kDrawDone);
    EXPECT_THAT(RecordingDevice::Drawing(), ElementsAre("line 1 2 11 2", "line 11 2 11 12",
                                                        "line 1 2 11 12", "line 41 42 41 42"));
    EXPECT_EQ(FramePolylist(xs, ys, 4, nullptr, nullptr), kDrawFailed);
}

TEST_F(DispatchTest, FramingReportsAStopAndAFailingLine) {
    DrawWithDrawingColor(1);
    sAbortAnswer = 1;
    EXPECT_EQ(FramePolylist(kXs, kYs, 4, nullptr, kSquare), kDrawAborted);
    RecordingDevice::log.clear();
    // The stop is still pending here, yet the line's failure wins, and framing ends after the
    // first of seven edges.
    RecordingDevice::lineResult = kDrawFailed;
    EXPECT_EQ(FramePolylist(kXs, kYs, 7, nullptr, kSquareAndTriangle), kDrawFailed);
    EXPECT_EQ(RecordingDevice::Drawing().size(), 1u);
}

// DrawPathStop takes no arguments, yet the device gets 2/3 and the brush again, so the dispatch
// keeps what DrawPathStart was given. The curve is logged point by point, which interleaves cx and
// cy.
TEST_F(DispatchTest, PathStopGetsThePairAndBrushOfPathStart) {
    ColorPair pair = {2, 3};
    const SInt16 cx[] = {1, 2, 3};
    const SInt16 cy[] = {4, 5, 6};
    EXPECT_EQ(DrawPathQuery(), 2);
    EXPECT_EQ(DrawPathStart(&pair, 0x00020002, 1), kDrawDone);
    DrawPathMoveto(0, 0);
    DrawPathLineto(5, 0);
    DrawPathCurveto(cx, cy);
    DrawPathClose();
    EXPECT_EQ(DrawPathStop(), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("pathStart 2/3 131074 1", "moveto 0 0", "lineto 5 0",
                            "curveto 1 4 2 5 3 6", "close", "pathStop 2/3 131074"));
}

// The logged number is the transfer mode, 0 for srcCopy and 1 for srcOr. DrawError hands the
// device's value up unchanged.
TEST_F(DispatchTest, ImagesAndTheErrorPollReachTheDevice) {
    EXPECT_EQ(FlexImage(nullptr, nullptr, nullptr, srcCopy, nullptr), kDrawDone);
    EXPECT_EQ(PathFlexImage(nullptr, nullptr, nullptr, srcOr, nullptr), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, ElementsAre("flex 0", "pathFlex 1"));
    RecordingDevice::errorResult = 3;
    EXPECT_EQ(DrawError(), 3);
}

// What each dispatch gives on a device without operations.
TEST_F(DispatchTest, EmptySlotsGiveCleanResults) {
    struct Case {
        const char* name;
        // A std::function rather than a function pointer, because some of the calls capture pair
        // or c3 by reference.
        std::function<SInt16()> call;
        SInt16 expected;
    };
    ColorPair pair = {5, 6};
    const SInt16 c3[] = {0, 0, 0};
    // Plain drawing and FlexImage count as done when the device has no operation for them, whereas
    // the path steps, PathFlexImage and DrawRunArray fail. DrawPathQuery gives 0, the answer of a
    // device that takes only polygons.
    const Case cases[] = {
        {"FillPolylist", [] { return Fill(kSquare); }, kDrawDone},
        {"BrushPolylist", [] { return BrushPolylist(kXs, kYs, 4, nullptr, kSquare); }, kDrawDone},
        {"DrawPolylist", [&] { return Draw(&pair); }, kDrawDone},
        {"DrawLine", [] { return DrawLine(0, 0, 1, 1); }, kDrawDone},
        {"BrushLine", [] { return BrushLine(0, 0, 1, 1); }, kDrawDone},
        {"BrushPolyline", [] { return BrushPolyline(kXs, kYs, 3); }, kDrawDone},
        {"FramePolylist", [] { return FramePolylist(kXs, kYs, 4, nullptr, kSquare); }, kDrawDone},
        {"FlexImage", [] { return FlexImage(nullptr, nullptr, nullptr, 0, nullptr); }, kDrawDone},
        {"DrawError", [] { return DrawError(); }, 0},
        {"DrawPathQuery", [] { return DrawPathQuery(); }, 0},
        {"DrawPathStart", [&] { return DrawPathStart(&pair, 0, 0); }, kDrawFailed},
        {"DrawPathMoveto", [] { return DrawPathMoveto(0, 0); }, kDrawFailed},
        {"DrawPathLineto", [] { return DrawPathLineto(0, 0); }, kDrawFailed},
        {"DrawPathCurveto", [&] { return DrawPathCurveto(c3, c3); }, kDrawFailed},
        {"DrawPathClose", [] { return DrawPathClose(); }, kDrawFailed},
        {"DrawPathStop", [] { return DrawPathStop(); }, kDrawFailed},
        {"PathFlexImage", [] { return PathFlexImage(nullptr, nullptr, nullptr, 0, nullptr); },
         kDrawFailed},
        {"DrawRunArray", [] { return DrawRunArray(nullptr, 0, nullptr); }, kDrawFailed},
    };
    RegisterDrawDevice(kPinPrinterDevice, {});
    // Covers both ways of having no operations: no open device, and an open one registered with an
    // empty table. Each pass reopens the recorder and sets a colour, since with colour 0 fills and
    // lines count as done anyway.
    for (SInt16 index : {kNoDevice, kPinPrinterDevice}) {
        InitDrawDevice(kScreenDevice, nullptr);
        DrawWithDrawingColor(5);
        if (index == kNoDevice)
            FinisDrawDevice();
        else
            InitDrawDevice(index, nullptr);
        // Cleared after the switch, so an entry found below can only come from a call that still
        // reached the recorder.
        RecordingDevice::log.clear();
        for (const Case& c : cases)
            EXPECT_EQ(c.call(), c.expected) << c.name << " on " << index;
        EXPECT_THAT(RecordingDevice::log, IsEmpty());
    }
}

// Only the flexImage slot is filled. PathFlexImage does not fall back on it but fails, so the log
// holds a single image.
TEST_F(DispatchTest, AnImageOnlyDeviceDrawsFlexImagesButNotPathImages) {
    DeviceOperations imageOnly = {};
    imageOnly.flexImage = RecordingDevice::Operations().flexImage;
    RegisterDrawDevice(kOffscreenDevice, imageOnly);
    InitDrawDevice(kOffscreenDevice, nullptr);
    RecordingDevice::log.clear();
    EXPECT_EQ(FlexImage(nullptr, nullptr, nullptr, 0, nullptr), kDrawDone);
    EXPECT_EQ(PathFlexImage(nullptr, nullptr, nullptr, 0, nullptr), kDrawFailed);
    EXPECT_THAT(RecordingDevice::log, ElementsAre("flex 0"));
}

// DrawOpen accepts a null pointer and reports success, and neither call leaves a trace on the
// device.
TEST_F(DispatchTest, OpenAndCloseAreStubs) {
    EXPECT_EQ(DrawOpen(nullptr, 3, 1), kDrawDone);
    DrawClose();
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

} // namespace
