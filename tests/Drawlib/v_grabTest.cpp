// The entry functions of grab handles, editing outlines and lines.

#include "Drawlib/v_grab.h"

#include "Drawlib/GrabTestSupport.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_grab_draw.h"
#include "Drawlib/d_grab_edit.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_entry.h"

#include "Support/CaseNames.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Hook for theAbortFunction that answers 1 on each call; the grab drawing test installs it to show
// that the entry removes it.
UInt8 StopDrawing() {
    return 1;
}

class GrabEntryTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        OpenRecorder(kScreenDevice);
        metrics.rotateReach = 512;
    }

    // What the placement function draws for the placement itself.
    std::vector<std::string> OutlineOf(const Placement& p) {
        // The log is emptied on both sides of the drawing: before, so that only this outline is
        // returned, and after, so that the call under test starts with an empty log.
        RecordingDevice::log.clear();
        const ColorPair colors = {0, 16};
        EXPECT_EQ(DrawPlacement(p, nullptr, &colors, 1), kDrawDone);
        std::vector<std::string> drawn = RecordingDevice::Drawing();
        RecordingDevice::log.clear();
        return drawn;
    }

    const Placement frame = MakeFrame(20, 10, 20, 15);
    GrabMetrics metrics = MakeGrabMetrics();
};

struct GrowCase {
    const char* what;
    Placement placement;
    UInt16 grow;
    Placement drawn;
};

void PrintTo(const GrowCase& c, std::ostream* os) {
    *os << c.what;
}

class OutlineGrowth : public GrabEntryTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(OutlineGrowth, DrawsThePlacementGrown) {
    const GrowCase& c = GetParam();
    const std::vector<std::string> expected = OutlineOf(c.drawn);
    // The growth must not reach the caller's placement, so it is compared with its value before
    // the call.
    const Placement before = c.placement;
    EXPECT_EQ(VextypeDrawPlacement(nullptr, 0, &c.placement, c.grow), 0);
    EXPECT_EQ(RecordingDevice::Drawing(), expected);
    EXPECT_EQ(c.placement, before);
}

Placement Arc(UInt16 span, UInt16 length) {
    return {length, 8, {0, 0}, 0, span, 4096, ClockwiseArc, 0};
}

// Twice the growth goes on both sizes: with 2, 20 by 10 becomes 24 by 14. 0x4000 doubles to
// 0x8000, which is -32768 as a signed word, and leaves the sizes alone. 0xFFFE plus 6 would wrap,
// so it stops at 0xFFFF while 10 still becomes 16.
INSTANTIATE_TEST_SUITE_P(
    VextypeDrawPlacement, OutlineGrowth,
    ::testing::Values(
        GrowCase{"no growth", MakeFrame(20, 10, 20, 15), 0, MakeFrame(20, 10, 20, 15)},
        GrowCase{"grow 2 adds 4 each way", MakeFrame(20, 10, 20, 15), 2, MakeFrame(24, 14, 20, 15)},
        GrowCase{"grow 0x4000 doubles to a negative word", MakeFrame(20, 10, 20, 15), 0x4000,
                 MakeFrame(20, 10, 20, 15)},
        // 4 x 0x2000 / 30 = 1092.3: the span keeps its share of the longer band.
        GrowCase{"an arc's span grows with its length",
                 Arc(0x2000, 30),
                 2,
                 {34, 12, {0, 0}, 0, 0x2000 + 1092, 4096, ClockwiseArc, 0}},
        GrowCase{"sizes stop at the largest", MakeFrame(0xFFFE, 10, 0, 0), 3,
                 MakeFrame(0xFFFF, 16, 0, 0)}),
    DescribedCaseName());

TEST_F(GrabEntryTest, GrabsAreDrawnWithTheOutlineAndWithoutTheAbortHook) {
    RecordingDevice::pathQueryResult = 0;
    metrics.showMask = kShowRotateLine;
    // The entry adds kShowOutline itself, so the expected drawing is made from a copy with that
    // bit and the entry gets metrics without it.
    GrabMetrics shown = metrics;
    shown.showMask |= kShowOutline;
    ASSERT_EQ(DrawPlacementGrabs(frame, shown, 17), kDrawDone);
    const std::vector<std::string> expected = RecordingDevice::Drawing();
    RecordingDevice::log.clear();

    theAbortFunction = &StopDrawing;
    const GrabMetrics before = metrics;
    EXPECT_EQ(VextypeDrawGrabs(nullptr, 0, &frame, &metrics, 17), 0);
    EXPECT_EQ(RecordingDevice::Drawing(), expected);
    EXPECT_EQ(theAbortFunction, nullptr);
    EXPECT_EQ(metrics.showMask, before.showMask); // the caller's metrics are not changed
}

TEST_F(GrabEntryTest, GrabsAndTheHandleUnderThePoint) {
    UInt16 count = 0;
    APoint points[kGrabHandleCount] = {};
    EXPECT_EQ(VextypeGetGrabs(&count, points, &frame, &metrics), 0);
    EXPECT_EQ(count, kGrabHandleCount);
    // A frame 20 wide and 10 high about (20, 15) runs from 10 to 30 across and from 10 to 20 down;
    // the corner handle sits one inside, at (29, 19).
    EXPECT_EQ(XY(points[kGrabBottomRight]), std::make_pair(29, 19));
    EXPECT_EQ(XY(points[kGrabPivot]), std::make_pair(20, 15));

    // The hit offset reaches the caller's metrics, for the drag that follows.
    SInt16 grab = 0;
    // The point (30, 21) lies 1 right of and 2 below the handle at (29, 19), which is the offset
    // stored.
    EXPECT_EQ(VextypeLocateGrab(&grab, &frame, &metrics, 30, 21), 0);
    EXPECT_EQ(grab, kGrabBottomRight);
    EXPECT_EQ(std::make_pair(metrics.grabDX, metrics.grabDY), std::make_pair(SInt16(1), SInt16(2)));
    // A miss is not an error: the result stays 0 and only grab tells it.
    EXPECT_EQ(VextypeLocateGrab(&grab, &frame, &metrics, 100, 100), 0);
    EXPECT_EQ(grab, kNoGrab);
}

TEST_F(GrabEntryTest, DraggingAGrabWritesBothRecordsBack) {
    Placement expected = frame;
    GrabMetrics expectedMetrics = metrics;
    DragGrabEditPlacement(&expected, &expectedMetrics, 20, 100, kGrabRotate);
    // Without a real change, an entry that did nothing would pass the comparison below.
    ASSERT_NE(expected, frame);

    Placement edited = frame;
    EXPECT_EQ(VextypeGrabEditPlacement(&edited, &metrics, kGrabRotate, 20, 100), 0);
    EXPECT_EQ(edited, expected);
    EXPECT_EQ(metrics.rotateOffset, expectedMetrics.rotateOffset);
    EXPECT_EQ(metrics.constrain, expectedMetrics.constrain);
}

TEST_F(GrabEntryTest, AVectorLineIsOnePathEndedByTheFirstFailure) {
    theResult = 9;
    // The last argument, 2, stands in both halves of the logged brush size: 2 x 65536 + 2 =
    // 131074.
    EXPECT_EQ(VextypeVectorLine(nullptr, 1, 2, 30, 40, 9, 2), 0);
    EXPECT_THAT(RecordingDevice::Drawing(), ElementsAre("pathStart 0/9 131074 0", "moveto 1 2",
                                                        "lineto 30 40", "pathStop 0/9 131074"));

    // A copy of the recorder's operations without pathStart makes the first step fail; registering
    // and initialising again puts it in use.
    DeviceOperations noPaths = RecordingDevice::Operations();
    noPaths.pathStart = nullptr;
    RegisterDrawDevice(kScreenDevice, noPaths);
    InitDrawDevice(kScreenDevice, nullptr);
    RecordingDevice::log.clear();
    EXPECT_EQ(VextypeVectorLine(nullptr, 1, 2, 30, 40, 9, 2), kDrawFailed);
    EXPECT_TRUE(RecordingDevice::Drawing().empty());
}

} // namespace
