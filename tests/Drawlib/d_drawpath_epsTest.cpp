/*
 * Drives DrawPolyPathCmds and DrawPolylistAsPathCmds with small outlines and checks the path steps
 * they send to the drawing device. The fixture opens a recording device whose shared log takes a
 * line for a step, and the tests compare that log and the returned code. Incomplete or oversized
 * outlines, a null colour pair and a device that refuses a step must give kDrawFailed.
 */
#include "Drawlib/d_drawpath_eps.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/RecordingDevice.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Takes the place of the recorder's curveto: it returns 3 and logs nothing, so the log ends at the
// step before the curve.
SInt16 FailingCurveto(const SInt16*, const SInt16*) {
    return 3;
}

struct Pt {
    UInt8 kind;
    SInt16 x, y;
};

std::unique_ptr<EPSOutline> MakeOutline(const std::vector<Pt>& points) {
    auto o = std::make_unique<EPSOutline>();
    // The points must fit the outline's arrays, since the loop has no bound of its own. The case
    // with too many points therefore raises count afterwards and leaves the arrays alone.
    o->count = UInt16(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        o->kinds[i] = points[i].kind;
        o->xs[i] = points[i].x;
        o->ys[i] = points[i].y;
    }
    return o;
}

// A move, two lines and a curve.
const std::vector<Pt> kPath = {{kEPSMoveTo, 1, 2},     {kEPSLineTo, 5, 2},
                               {kEPSLineTo, 5, 6},     {kEPSCurvePoint, 5, 9},
                               {kEPSCurvePoint, 2, 9}, {kEPSCurvePoint, 1, 6}};

class EPSPathTest : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        OpenRecorder(kPostScriptOnlyDevice);
    }
};

TEST_F(EPSPathTest, AStrokeIsAPathInTheFrameColour) {
    auto o = MakeOutline(kPath);
    // 65539 is 65536 + 3, so an argument cut to 16 bits would show up in the log as 3.
    EXPECT_EQ(DrawPolyPathCmds(o.get(), 7, 65539), kDrawDone);
    EXPECT_THAT(RecordingDevice::log,
                ElementsAre("pathStart 0/7 65539 6", "moveto 1 2", "lineto 5 2", "lineto 5 6",
                            "curveto 5 9 2 9 1 6", "pathStop 0/7 65539"));
}

TEST_F(EPSPathTest, AFillIsThePathInTheCallersPair) {
    auto o = MakeOutline(kPath);
    const ColorPair pair = {4, 0};
    EXPECT_EQ(DrawPolylistAsPathCmds(&pair, 1, o.get()), kDrawDone);
    EXPECT_EQ(RecordingDevice::log.front(), "pathStart 4/0 1 6");
    EXPECT_EQ(RecordingDevice::log.back(), "pathStop 4/0 1");
    // Start, move, two lines, one curve made from three points, and stop: six lines.
    EXPECT_EQ(RecordingDevice::log.size(), 6u);
}

TEST_F(EPSPathTest, NoColourOrNoPointsDrawsNothing) {
    auto o = MakeOutline(kPath);
    // Having nothing to draw counts as success, and not even a pathStart is logged.
    EXPECT_EQ(DrawPolyPathCmds(o.get(), 0, 1), kDrawDone);
    auto empty = MakeOutline({});
    EXPECT_EQ(DrawPolyPathCmds(empty.get(), 7, 1), kDrawDone);
    EXPECT_THAT(RecordingDevice::log, IsEmpty());
}

TEST_F(EPSPathTest, FailuresAreLoggedAndGiveTwo) {
    ErrorLogInTemporaryHome log;
    const ColorPair pair = {4, 0};
    struct Case {
        const char* what;
        std::vector<Pt> points;
        UInt16 count; // 0: as many as the points
    };
    const Case cases[] = {
        {"a curve without its end point", {{kEPSMoveTo, 1, 2}, {kEPSCurvePoint, 5, 9}}, 0},
        {"more points than the outline holds", {{kEPSMoveTo, 1, 2}}, kEPSPointLimit + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto o = MakeOutline(c.points);
        if (c.count != 0) o->count = c.count;
        EXPECT_EQ(DrawPolyPathCmds(o.get(), 7, 1), kDrawFailed);
        EXPECT_EQ(DrawPolylistAsPathCmds(&pair, 1, o.get()), kDrawFailed);
    }
    auto o = MakeOutline(kPath);
    EXPECT_EQ(DrawPolylistAsPathCmds(nullptr, 1, o.get()), kDrawFailed);
    EXPECT_NE(log.Text().find("TYPESET/V_DRAW, Line "), std::string::npos) << log.Text();
}

TEST_F(EPSPathTest, AFailingDeviceStepStopsThePath) {
    DeviceOperations ops = RecordingDevice::Operations();
    ops.pathCurveto = FailingCurveto;
    RegisterDrawDevice(kPostScriptOnlyDevice, ops);
    InitDrawDevice(kPostScriptOnlyDevice, nullptr);
    // Drops what was logged before the drawing, so that back() below speaks of this path.
    RecordingDevice::log.clear();
    auto o = MakeOutline(kPath);
    EXPECT_EQ(DrawPolyPathCmds(o.get(), 7, 1), kDrawFailed);
    EXPECT_EQ(RecordingDevice::log.back(), "lineto 5 6"); // no stop after the failed curve
    // A device without path operations refuses the start.
    NullDevice();
    EXPECT_EQ(DrawPolyPathCmds(o.get(), 7, 1), kDrawFailed);
}

} // namespace
