/*
 * Records outlines between OpenRgn and CloseRgn and checks the region that comes out. Recording is
 * global state: lines and frames recorded while it is open accumulate, and CloseRgn turns them
 * into a region that replaces the old contents of its argument. Areas follow the even-odd rule, so
 * overlaps cancel. Polygons are compared with an independent floating-point test of pixel centres.
 */
#include "Platform/QuickDraw/QDRegionRecording.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/RegionTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void RecordPolygon(const std::vector<Point>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        // The index wraps around, so the last point is joined to the first and the outline is
        // closed.
        QDRecordLine(points[i], points[(i + 1) % points.size()]);
    }
}

// The even-odd rule at pixel centres, computed in floating point.
bool InsidePolygon(const std::vector<Point>& points, int h, int v) {
    double x = h + 0.5, y = v + 0.5;
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        // Centres lie at half coordinates, so no vertex falls on the scan line. Horizontal edges
        // are skipped here too, which keeps the division below from meeting zero.
        if ((a.v > y) == (b.v > y)) continue;
        double cross = a.h + (y - a.v) * (b.h - a.h) / double(b.v - a.v);
        // Counts crossings at or left of the centre. In the triangle's row 0 the edges cross at
        // 0.125 and 1.2: pixel 0, centre 0.5, has passed one and is inside; pixel 1, centre 1.5,
        // has passed both and is outside.
        if (cross <= x) inside = !inside;
    }
    return inside;
}

TEST(QDRegionRecording, FramedRectanglesGiveTheirArea) {
    TestRgn rgn, expected({{10, 20, 30, 50}});
    OpenRgn();
    EXPECT_TRUE(QDRegionIsOpen());
    QDRecordFrameRect({10, 20, 30, 50});
    CloseRgn(rgn);
    EXPECT_FALSE(QDRegionIsOpen());
    EXPECT_EQ(QDError(), noErr);
    EXPECT_TRUE(EqualRgn(rgn, expected));
}

TEST(QDRegionRecording, OverlappingFramesCancelOut) {
    TestRgn rgn, a(Rect{0, 0, 20, 20}), b(Rect{10, 10, 30, 30}), expected;
    // The exclusive or stands in for the even-odd rule: the shared square from 10 to 20 is
    // enclosed twice and drops out.
    XorRgn(a, b, expected);
    OpenRgn();
    QDRecordFrameRect({0, 0, 20, 20});
    QDRecordFrameRect({10, 10, 30, 30});
    QDRecordFrameRect({50, 50, 50, 60}); // no area: nothing
    CloseRgn(rgn);
    EXPECT_TRUE(EqualRgn(rgn, expected));
    // A frame inside another makes a hole.
    OpenRgn();
    QDRecordFrameRect({0, 0, 30, 30});
    QDRecordFrameRect({10, 10, 20, 20});
    CloseRgn(rgn);
    TestRgn outer(Rect{0, 0, 30, 30}), hole(Rect{10, 10, 20, 20}), ring;
    DiffRgn(outer, hole, ring);
    EXPECT_TRUE(EqualRgn(rgn, ring));
}

struct PolygonCase {
    const char* name;
    std::vector<Point> points;
};

// GoogleTest picks this up to print the case's name in failure messages.
void PrintTo(const PolygonCase& c, std::ostream* os) {
    *os << c.name;
}

class QDRegionPolygon : public testing::TestWithParam<PolygonCase> {};

TEST_P(QDRegionPolygon, FillsPixelCentresByTheEvenOddRule) {
    const auto& points = GetParam().points;
    TestRgn rgn;
    OpenRgn();
    RecordPolygon(points);
    CloseRgn(rgn);
    ASSERT_EQ(QDError(), noErr);
    // The window runs from -70 to 69 both ways, leaving a margin round the polygons, which reach
    // 60 at most, so stray pixels just outside them show up too.
    PixelMask expected(-70, -70, 140, 140);
    expected.Set([&](int h, int v) { return InsidePolygon(points, h, v); });
    PixelMask got = PixelMask::Of(rgn, -70, -70, 140, 140);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(BoundsOf(rgn), expected.Bounds());
}

// The star crosses itself, so its middle is a hole. The sliver narrows until it misses the
// centres: its region ends after row 29, though its tip is at v 60.
const PolygonCase kPolygons[] = {
    {"triangle", {{0, 0}, {40, 10}, {25, 60}}},
    {"diamond", {{-50, 0}, {0, 50}, {50, 0}, {0, -50}}},
    {"star", {{-60, 0}, {40, 35}, {-20, -55}, {-20, 55}, {40, -35}}},
    {"thin sliver", {{0, 0}, {60, 1}, {0, 2}}},
    {"concave", {{0, 0}, {0, 60}, {60, 60}, {60, 40}, {20, 40}, {20, 20}, {60, 20}, {60, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, QDRegionPolygon, testing::ValuesIn(kPolygons), DescribedCaseName());

TEST(QDRegionRecording, NothingIsRecordedWhileClosed) {
    // Must be dropped, not kept for the OpenRgn that follows. The region's old square has to go as
    // well.
    QDRecordFrameRect({0, 0, 10, 10});
    TestRgn rgn(Rect{0, 0, 5, 5});
    OpenRgn();
    CloseRgn(rgn);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_TRUE(EmptyRgn(rgn));
}

TEST(QDRegionRecording, ClosingWithoutOpeningIsAnError) {
    TestRgn rgn(Rect{0, 0, 5, 5});
    CloseRgn(rgn);
    EXPECT_EQ(QDError(), paramErr);
    EXPECT_TRUE(EmptyRgn(rgn));
}

TEST(QDRegionRecording, ReopeningStartsAfresh) {
    TestRgn rgn, expected(Rect{5, 5, 8, 8});
    OpenRgn();
    QDRecordFrameRect({0, 0, 10, 10});
    // Opening again discards the larger frame recorded so far; otherwise the smaller one would cut
    // a hole in it.
    OpenRgn();
    QDRecordFrameRect({5, 5, 8, 8});
    CloseRgn(rgn);
    EXPECT_TRUE(EqualRgn(rgn, expected));
}

} // namespace
