/*
 * Checks what is drawn for a placement's handles, rotation line and outline, and where it goes.
 * With DrawPlacementGrabs the lines go to a recording device, whose log is compared, while the
 * squares are painted on the port or the current Quartz context; DrawCGPlacementGrabs draws
 * everything in the context it is given, so those tests read pixels back. showMask selects the
 * elements. The recorder's log and its preset results belong to the class, not to a test object,
 * so they are set before drawing and the log is cleared between draws that are compared
 * separately.
 */
#include "Drawlib/d_grab_draw.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/GrabTestSupport.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_devices.h"
#include "Drawlib/d_polylist.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// A 20 by 10 frame about (20, 15): corners (10, 10), (29, 10), (10, 19), (29, 19), edge
// middles (10, 15), (20, 10), (29, 15), (20, 19); with twice the reach the rotation handle is
// at (38, 15).
class GrabDrawTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        OpenRecorder(kScreenDevice);
        // At a reach of 256 the rotation handle would lie on handle 6 at (29, 15) and its line
        // could not be told from the frame; doubled, it is at 20 + 2 * 9 = 38.
        metrics.rotateReach = 512;
    }

    const Placement frame = MakeFrame(20, 10, 20, 15);
    const Placement arc = MakeArc(ClockwiseArc, 0x8000, 12, 4, 20, 20);
    const Rect bounds = MakeRect(0, 0, 40, 30);
    GrabMetrics metrics = MakeGrabMetrics();
};

TEST_F(GrabDrawTest, HandlesLineAndOutlineOnAPolygonDevice) {
    // With 0 as the answer the lines arrive as brush lines; the tests that leave it alone get path
    // calls for the same shapes.
    RecordingDevice::pathQueryResult = 0;
    DeviceWorld world(bounds);
    metrics.showMask = 0x07FF | kShowRotateLine | kShowOutline; // 0x400: the handle polygon
    EXPECT_EQ(DrawPlacementGrabs(frame, metrics, 17), kDrawDone);
    // A move is recorded as a line of no length, so each polyline starts with its first point
    // twice. The outline runs through handles 1, 0, 2, 3 and back to 1.
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("brushLine 17 1x1 20 15 20 15", "brushLine 17 1x1 20 15 38 15",
                            "brushLine 17 1x1 29 10 29 10", "brushLine 17 1x1 29 10 10 10",
                            "brushLine 17 1x1 10 10 10 19", "brushLine 17 1x1 10 19 29 19",
                            "brushLine 17 1x1 29 19 29 10"));
    // The squares, 5 by 5 about each handle, are painted on the port.
    EXPECT_EQ(world.Picture(MakeRect(6, 6, 40, 24)), "..................................\n"
                                                     "..................................\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..#####.....#####....#####....####\n"
                                                     "..#####.....#####....#####....####\n"
                                                     "..#####.....#####....#####....####\n"
                                                     "..#####.....#####....#####....####\n"
                                                     "..#####.....#####....#####....####\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..#####.....#####....#####........\n"
                                                     "..................................\n"
                                                     "..................................\n");
}

TEST_F(GrabDrawTest, OnAPathDeviceTheLinesArePaths) {
    // In the records 65537 is 1 * 65536 + 1, the 1 by 1 line size packed into one number. The
    // outline through the handles is an open path that returns to its first point, with no close
    // recorded.
    metrics.showMask = kShowRotateLine | kShowOutline | kShowHandleOutline;
    EXPECT_EQ(DrawPlacementGrabs(frame, metrics, 17), kDrawDone);
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("pathStart 0/17 65537 0", "moveto 20 15", "lineto 38 15",
                            "pathStop 0/17 65537", "pathStart 0/17 65537 0", "moveto 29 10",
                            "lineto 10 10", "lineto 10 19", "lineto 29 19", "lineto 29 10",
                            "pathStop 0/17 65537"));
}

TEST_F(GrabDrawTest, WithoutTheHandlePolygonTheOutlineIsThePlacements) {
    metrics.showMask = kShowOutline;
    EXPECT_EQ(DrawPlacementGrabs(frame, metrics, 17), kDrawDone);
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("pathStart 0/17 0 1", "moveto 10 10", "lineto 29 10", "lineto 29 19",
                            "lineto 10 19", "close", "pathStop 0/17 0"));
}

// Handle 9's bit brings the rotation line along without kShowRotateLine, and kShowArcRotateLine
// has no effect on a frame. The size tells the elements apart: 65537 for the rotation line, 0 for
// an arc's own outline, which is used even with kShowHandleOutline set.
TEST_F(GrabDrawTest, WhichElementsAreDrawn) {
    struct {
        const char* what;
        bool isArc;
        UInt16 showMask;
        std::vector<std::string> starts; // the pathStart lines
    } cases[] = {
        {"handles only", true, 0x00FF, {}},
        {"handle 9 shown: its line too", false, 1u << kGrabRotate, {"pathStart 0/17 65537 0"}},
        {"arc line switch on a frame", false, kShowArcRotateLine, {}},
        {"arc line switch on an arc", true, kShowArcRotateLine, {"pathStart 0/17 65537 0"}},
        {"rotation line", false, kShowRotateLine, {"pathStart 0/17 65537 0"}},
        {"an arc's outline is its shape",
         true,
         kShowOutline | kShowHandleOutline,
         {"pathStart 0/17 0 1"}},
        {"both",
         true,
         kShowRotateLine | kShowOutline,
         {"pathStart 0/17 65537 0", "pathStart 0/17 0 1"}},
    };
    for (const auto& c : cases) {
        // The log runs on from draw to draw; without this the path starts of earlier cases would
        // be counted again.
        RecordingDevice::log.clear();
        metrics.showMask = c.showMask;
        EXPECT_EQ(DrawPlacementGrabs(c.isArc ? arc : frame, metrics, 17), kDrawDone) << c.what;
        std::vector<std::string> starts;
        for (const std::string& line : RecordingDevice::log)
            if (line.rfind("pathStart", 0) == 0) starts.push_back(line);
        EXPECT_EQ(starts, c.starts) << c.what;
    }
}

TEST_F(GrabDrawTest, AFailureEndsTheDrawingAndRestoresTheBrush) {
    RecordingDevice::pathQueryResult = 0;
    RecordingDevice::lineResult = kDrawAborted;
    SetBrushSize(3, 4);
    metrics.showMask = kShowRotateLine | kShowOutline;
    // The first brush line fails, so the log stops at one entry and the failure becomes the
    // result. Lines are drawn with a 1 by 1 brush, so finding 3 by 4 afterwards shows that the
    // caller's size is put back on this way out too.
    EXPECT_EQ(DrawPlacementGrabs(frame, metrics, 17), kDrawAborted);
    EXPECT_THAT(RecordingDevice::Drawing(), ElementsAre("brushLine 17 1x1 20 15 20 15"));
    EXPECT_EQ(GetBrushSize(), BrushSizeFromDimensions(3, 4));
}

TEST_F(GrabDrawTest, DrawingPlacementOutlines) {
    const ColorPair pair = {5, 9};
    // Width 3 is recorded as 3 * 65536 + 3 = 196611, the same packing as for the handle lines.
    EXPECT_EQ(DrawPlacement(frame, nullptr, &pair, 3), kDrawDone);
    EXPECT_THAT(RecordingDevice::Drawing(),
                ElementsAre("pathStart 5/9 196611 1", "moveto 10 10", "lineto 29 10",
                            "lineto 29 19", "lineto 10 19", "close", "pathStop 5/9 196611"));
    EXPECT_EQ(vectorPlacement, nullptr);
    RecordingDevice::log.clear();
    const ColorPair none = {0, 0};
    // A pair of two zero colours leaves the whole log empty, not just its drawing records, and
    // still counts as done.
    EXPECT_EQ(DrawPlacement(frame, nullptr, &none, 3), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

// Quartz drawing: the caller sets the stroke colour and width, and keeps its own state.
class CGGrabDrawTest : public GrabDrawTest {
protected:
    // Order matters: the base class's bounds exist before world is built from them, and world must
    // be declared before context, which is taken from it. All this happens before SetUp opens the
    // recorder.
    DeviceWorld world{bounds, DeviceWorld::kQuartz};
    CGContextRef context = world.Context();

    bool Marked(SInt16 h, SInt16 v) { return world.At(h, v) != kWhitePixel; }
};

TEST_F(CGGrabDrawTest, HandlesLineAndOutline) {
    // Squares 7 wide about x 10 and 20 cover 7 to 13 and 17 to 23, so column 15 can be marked by
    // the outline alone. Those about 29 and 38 end at 32 and start at 35, which leaves column 34
    // to the rotation line.
    metrics.handleWidth = metrics.handleHeight = 7;
    metrics.showMask = 0x07FF | kShowRotateLine | kShowOutline;
    EXPECT_EQ(DrawCGPlacementGrabs(frame, metrics, 17, context, bounds), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
    EXPECT_TRUE(Marked(15, 10));  // top edge, between handles 0 and 5
    EXPECT_TRUE(Marked(15, 18));  // bottom edge
    EXPECT_TRUE(Marked(34, 15));  // rotation line
    EXPECT_TRUE(Marked(38, 13));  // rotation handle
    EXPECT_FALSE(Marked(15, 14)); // inside
    EXPECT_FALSE(Marked(38, 20));
}

TEST_F(CGGrabDrawTest, OnlyWhatIsShown) {
    metrics.handleWidth = metrics.handleHeight = 7;
    metrics.showMask = 1u << kGrabTopLeft;
    EXPECT_EQ(DrawCGPlacementGrabs(frame, metrics, 17, context, bounds), kDrawDone);
    EXPECT_TRUE(Marked(10, 9));
    EXPECT_FALSE(Marked(15, 10));
    EXPECT_FALSE(Marked(34, 15));
    EXPECT_FALSE(Marked(38, 13));
}

TEST_F(CGGrabDrawTest, OnTheCurrentContextTheSquaresAreStrokedThere) {
    CGContextSaveGState(context);
    // Quartz counts y upwards in this world of height 30, so a clip reaching up to y 22 starts at
    // row 30 - 22 = 8.
    CGContextClipToRect(context, CGRectMake(0, 0, 40, 22)); // rows 8 and below
    metrics.showMask = 1u << kGrabTopLeft | kShowOutline | kShowHandleOutline;
    EXPECT_EQ(DrawPlacementGrabs(frame, metrics, 17), kDrawDone);
    EXPECT_EQ(RecordingDevice::Drawing().size(), 7u); // the outline still goes to the device
    EXPECT_TRUE(Marked(8, 10));                       // the square's left side
    EXPECT_FALSE(Marked(10, 7));                      // clipped away
    // This fill must come before the restore: had the drawing popped one state too many, the clip
    // would be gone and row 2 painted as well.
    CGContextFillRect(context, CGRectMake(0, 0, 40, 30));
    CGContextRestoreGState(context);
    EXPECT_FALSE(Marked(20, 2)); // the clip was still the caller's
}

TEST_F(CGGrabDrawTest, TheCallersStateSurvivesAnArcOutline) {
    // Stroking the arc's polylist restores a state; the caller's clip must not be the one.
    CGContextSaveGState(context);
    CGContextClipToRect(context, CGRectMake(0, 0, 4, 4));
    metrics.showMask = kShowOutline;
    EXPECT_EQ(DrawCGPlacementGrabs(arc, metrics, 17, context, bounds), kDrawDone);
    // The clip admits columns 0 to 3 and rows 26 to 29. The mark at (1, 28) proves that the fill
    // ran, the white pixel at (20, 10) that the clip still held.
    CGContextFillRect(context, CGRectMake(0, 0, 40, 30));
    CGContextRestoreGState(context);
    EXPECT_TRUE(Marked(1, 28));
    EXPECT_FALSE(Marked(20, 10));
}

TEST_F(CGGrabDrawTest, SegmentsNeedAColourAndPoints) {
    const SInt16 xs[2] = {5, 30};
    const SInt16 ys[2] = {20, 20};
    // Colour 0, a count of 0 and a null context each draw nothing and still return kDrawDone. They
    // come before the real line, which would hide any stray mark they made.
    EXPECT_EQ(DrawCGPolylineOrPath(xs, ys, 2, 0, 0, context, bounds), kDrawDone);
    EXPECT_EQ(DrawCGPolylineOrPath(xs, ys, 0, 17, 0, context, bounds), kDrawDone);
    EXPECT_EQ(DrawCGPolylineOrPath(xs, ys, 2, 17, 0, nullptr, bounds), kDrawDone);
    EXPECT_FALSE(Marked(15, 19));
    EXPECT_FALSE(Marked(15, 20));
    EXPECT_EQ(DrawCGPolylineOrPath(xs, ys, 2, 17, 0, context, bounds), kDrawDone);
    // A stroke along y 20 may land on either of the two rows beside that coordinate, so a mark in
    // one of them is enough.
    EXPECT_TRUE(Marked(15, 19) || Marked(15, 20));
}

} // namespace
