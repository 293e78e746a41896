/*
 * Polylists are turned into QuickDraw regions here and compared with expected regions, or filled
 * and checked by pixel. The cases follow a conversion through its steps: dropping needless points,
 * looking in the region cache, building the region, and rebuilding it at half scale when it grows
 * too large. The cache switch, the device's error hook, the abort hook and the fill style are
 * globals, so a test sets them before the call they should affect. Tests that convert or paint
 * open a screen first.
 */
#include "Drawlib/d_screen_region.h"

#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_screen_cache.h"
#include "Drawlib/d_settings.h"
#include "Platform/Memory/MacMemory.h"

#include <memory>

namespace {

using RegionTest = ScreenDeviceTest;

// An owned region.
struct Region {
    Region() : rgn(NewRgn()) {}
    ~Region() { DisposeRgn(rgn); }
    // A copy would dispose of the same handle a second time.
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    // Lets a Region stand wherever a RgnHandle is wanted; ownership stays with the Region.
    operator RgnHandle() const { return rgn; }
    RgnHandle rgn;
};

// The points of all contours lie one after another in xs and ys, and counts divides them into
// contours.
SInt16 Convert(RgnHandle rgn, const TestPolylist& p, UInt8 fill = 1) {
    return Polylist2Region(rgn, p.xs.data(), p.ys.data(), p.counts.data(), fill);
}

TEST(PolylistPointTest, APointIsPassedOverOnlyWhenTheNextGoesOnTheSameWay) {
    // Here c is the current point, p1 the next and p2 the one after; passed says whether p1 can be
    // dropped without changing the outline.
    struct Case {
        APoint c, p1, p2;
        bool passed;
    };
    // Lying on one line is not enough, the direction must agree too. For (0,0), (5,5), (10,11) the
    // cross product is 5 x 11 - 5 x 10 = 5, so p1 is a real corner. For (0,0), (10,0), (5,0) it is
    // 0, but the second step goes backwards.
    const Case cases[] = {
        {{0, 0}, {5, 0}, {10, 0}, true},
        {{0, 0}, {10, 0}, {5, 0}, false}, // turns back
        {{0, 0}, {5, 5}, {10, 10}, true},
        {{0, 0}, {5, 5}, {10, 11}, false},
        {{0, 0}, {0, 0}, {7, 3}, true},  // a repeated point
        {{3, 4}, {3, 9}, {3, 2}, false}, // back through the current point
        // Far apart: the differences take 17 bits and their products 33.
        {{-32768, -32768}, {0, 0}, {32767, 32767}, true},
        {{-32767, 32767}, {0, 0}, {32767, -32767}, true},
        {{-32768, -32768}, {32767, 32767}, {-32768, -32768}, false},
        {{-32768, -32768}, {32767, -32767}, {32767, 32767}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolylistPointContinues(c.c, c.p1, c.p2), c.passed)
            << c.c.x << "," << c.c.y << " " << c.p1.x << "," << c.p1.y << " " << c.p2.x << ","
            << c.p2.y;
}

TEST_F(RegionTest, APolylistBecomesTheRegionOfThePixelsItEncloses) {
    OpenScreen(MakeRect(0, 0, 40, 40));
    Region rgn, expected;
    SetRectRgn(expected, 10, 5, 30, 25);
    ASSERT_EQ(Convert(rgn, TestPolylist::Box(10, 5, 30, 25)), kDrawDone);
    EXPECT_TRUE(EqualRgn(rgn, expected));
    // A point on the way along an edge changes nothing.
    ASSERT_EQ(Convert(rgn, TestPolylist().Contour({{10, 5}, {20, 5}, {30, 5}, {30, 25}, {10, 25}})),
              kDrawDone);
    EXPECT_TRUE(EqualRgn(rgn, expected));
}

TEST_F(RegionTest, AContourTurningBackKeepsItsArea) {
    OpenScreen(MakeRect(0, 0, 40, 40));
    Region spur, plain;
    // The way out to (10, 0) and back to (5, 0) encloses nothing, which leaves the triangle of the
    // plain contour.
    ASSERT_EQ(Convert(spur, TestPolylist().Contour({{0, 0}, {10, 0}, {5, 0}, {5, 5}})), kDrawDone);
    ASSERT_EQ(Convert(plain, TestPolylist().Contour({{0, 0}, {5, 0}, {5, 5}})), kDrawDone);
    EXPECT_TRUE(EqualRgn(spur, plain));
    // Two empty regions would also compare equal, so this rules that out.
    EXPECT_FALSE(EmptyRgn(plain));
}

// A diamond 3000 pixels high changes its runs on every row: far beyond the region size limit.
TEST_F(RegionTest, ARegionTooLargeIsRebuiltAtHalfScale) {
    // The screen is far smaller than the diamond: the region's extent does not depend on the
    // screen's.
    OpenScreen(MakeRect(0, 0, 20, 20));
    const TestPolylist diamond =
        TestPolylist().Contour({{1000, 0}, {2000, 1500}, {1000, 3000}, {0, 1500}});
    Region rgn;
    ASSERT_EQ(Convert(rgn, diamond), kDrawDone);
    Rect bounds;
    GetRegionBounds(rgn, &bounds);
    // The edges read left, top, right, bottom. At half scale the pair of rows at either tip drops
    // out, hence 2 and 2998 in place of 0 and 3000.
    EXPECT_EQ(Edges(bounds), std::make_tuple(0, 2, 2000, 2998));
    // Every edge of the rebuilt region lies on the coarser grid: pixels come in pairs.
    for (SInt16 v = 0; v < 3000; v += 37) {
        for (SInt16 h = 0; h < 2000; h += 2) {
            const bool in = PtInRgn({v, h}, rgn);
            // A Point holds v before h. As h is even here, h and h + 1 are the two halves of one
            // coarse pixel.
            ASSERT_EQ(PtInRgn({v, SInt16(h + 1)}, rgn), in) << h << "," << v;
            // Flipping the lowest bit gives the other row of the pair, 36 for 37 and 75 for 74.
            // The step of 37 makes v odd and even by turns.
            ASSERT_EQ(PtInRgn({SInt16(v ^ 1), h}, rgn), in) << h << "," << v;
        }
    }
    EXPECT_TRUE(PtInRgn({1500, 1000}, rgn));
    // At row 100 the diamond reaches only about 67 to either side of h = 1000, so h = 1900 is well
    // outside it.
    EXPECT_FALSE(PtInRgn({100, 1900}, rgn));
}

TEST_F(RegionTest, TheCacheIsOffUnlessEnabled) {
    OpenScreen(MakeRect(0, 0, 40, 40));
    Region rgn;
    ASSERT_EQ(Convert(rgn, TestPolylist::Box(2, 2, 8, 8)), kDrawDone);
    ASSERT_EQ(Convert(rgn, TestPolylist::Box(2, 2, 8, 8)), kDrawDone);
    // The second conversion repeats the first and would have been a hit. With the cache off no
    // handle is made and neither counter moves.
    EXPECT_EQ(sPolylistCache, nullptr);
    EXPECT_EQ(sCacheHits + sCacheMisses, 0u);
}

TEST_F(RegionTest, AMovedPolylistReusesTheCachedRegionMoved) {
    sCacheEnabled = 1;
    OpenScreen(MakeRect(0, 0, 60, 60));
    const TestPolylist triangle = TestPolylist().Contour({{10, 10}, {30, 12}, {15, 35}});
    TestPolylist moved = triangle;
    for (SInt16& x : moved.xs)
        x += 5;
    for (SInt16& y : moved.ys)
        y -= 3;
    Region first, second, expected;
    ASSERT_EQ(Convert(first, triangle), kDrawDone);
    ASSERT_EQ(Convert(second, moved), kDrawDone);
    // The first conversion finds an empty cache and is the one miss; the second finds the same
    // shape at an offset of (5, -3).
    EXPECT_EQ(sCacheMisses, 1u);
    EXPECT_EQ(sCacheOffsetHits, 1u);
    CopyRgn(first, expected);
    OffsetRgn(expected, 5, -3);
    EXPECT_TRUE(EqualRgn(second, expected));

    // Another shape is a miss.
    moved.xs[1] += 1;
    // With one x changed, no single offset fits all three points any more.
    ASSERT_EQ(Convert(second, moved), kDrawDone);
    EXPECT_EQ(sCacheMisses, 2u);
}

TEST_F(RegionTest, TheCacheComparesTheContoursAndEveryPoint) {
    sCacheEnabled = 1;
    // This test works on the cache directly, without a conversion. The empty region only gives the
    // cache something to store.
    ASSERT_EQ(CreatePolylistCache(), 1);
    Region rgn;
    const TestPolylist two =
        TestPolylist().Contour({{0, 0}, {4, 0}, {4, 4}}).Contour({{9, 9}, {12, 9}, {9, 12}});
    PolylistToCache(rgn, two.xs.data(), two.ys.data(), two.counts.data());
    // 2 bytes for each of two contours and 4 for each of six points, with 2 more besides: 30
    // bytes.
    EXPECT_EQ(GetHandleSize(sPolylistCache), 2 + 2 * 2 + 4 * 6);
    Point offset;
    EXPECT_EQ(PolylistInCache(&offset, two.xs.data(), two.ys.data(), two.counts.data()), 1);
    EXPECT_EQ(offset, (Point{0, 0}));
    // The same six points in the same order but as one contour enclose something else, so
    // comparing points alone would give a false hit.
    TestPolylist one = TestPolylist().Contour({{0, 0}, {4, 0}, {4, 4}, {9, 9}, {12, 9}, {9, 12}});
    EXPECT_EQ(PolylistInCache(&offset, one.xs.data(), one.ys.data(), one.counts.data()), 0);
    // A move by more than 16 bits can hold is no hit, though it looks like one in 16 bits.
    const TestPolylist high = TestPolylist().Contour({{32760, 0}, {32767, 0}, {32767, 5}});
    // The true offset is -32768 - 32760 = -65528, which cut to 16 bits reads as 8 for all three
    // points. The comparison therefore has to be made in a wider type.
    const TestPolylist low = TestPolylist().Contour({{-32768, 0}, {-32761, 0}, {-32761, 5}});
    PolylistToCache(rgn, high.xs.data(), high.ys.data(), high.counts.data());
    EXPECT_EQ(PolylistInCache(&offset, low.xs.data(), low.ys.data(), low.counts.data()), 0);
}

// A cached region stands for drawing in QuickDraw mode only: in Quartz mode the conversion is
// the drawing, so the same polylist drawn again still reaches the pixels.
TEST_F(RegionTest, QuartzModeDrawsEveryTimeWithTheCacheOn) {
    sCacheEnabled = 1;
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    DrawWithDrawingColor(17);
    const TestPolylist box = TestPolylist::Box(5, 5, 15, 15);
    ASSERT_EQ(box.Fill(), kDrawDone);
    ASSERT_EQ(box.Fill(), kDrawDone);
    TestPolylist moved = box;
    for (SInt16& x : moved.xs)
        x += 20;
    ASSERT_EQ(moved.Fill(), kDrawDone);
    EXPECT_EQ(world.At(10, 10), kBlackPixel);
    // Only the moved box, from x = 25 to 35, covers this pixel. It would stay white if a cache hit
    // had taken the place of the drawing.
    EXPECT_EQ(world.At(30, 10), kBlackPixel);
}

SInt16 sErrorAfter = 0;
// The count goes down before the test, so a start value of 3 lets three calls succeed and fails
// from the fourth on.
SInt16 FailingError() {
    return --sErrorAfter < 0 ? kDrawFailed : kDrawDone;
}

// A device error ends the conversion, and the region is closed all the same: drawing goes on.
TEST_F(RegionTest, ADeviceErrorStopsTheConversionAndClosesTheRegion) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 40, 40));
    theMainDevice.error = FailingError;
    sErrorAfter = 3;
    Region rgn;
    EXPECT_EQ(Convert(rgn, TestPolylist::Box(5, 5, 15, 15)), kDrawFailed);
    // The hook would go on failing, so it has to go before the next drawing can succeed.
    theMainDevice.error = nullptr;
    DrawWithDrawingColor(17);
    // While a QuickDraw region is open, drawing is gathered into it and does not show. A black
    // pixel afterwards therefore proves that the region was closed.
    ASSERT_EQ(TestPolylist::Box(20, 20, 30, 30).Fill(), kDrawDone);
    EXPECT_EQ(world.At(25, 25), kBlackPixel);
}

TEST_F(RegionTest, PaintingNeedsAKnownFillStyle) {
    OpenScreen(MakeRect(0, 0, 20, 20));
    Region rgn, empty;
    SetRectRgn(rgn, 2, 2, 8, 8);
    TSDraw_Set_FillStyle(7);
    EXPECT_EQ(SafePaintRgn(rgn), kDrawFailed);
    EXPECT_EQ(SafeFrameRgn(rgn), kDrawFailed);
    // An empty region is done before the fill style is looked at, so even style 7 gives no error.
    EXPECT_EQ(SafePaintRgn(empty), kDrawDone);
    TSDraw_Set_FillStyle(kSolidFill);
    // The region that failed above now paints, so the style alone was the cause.
    EXPECT_EQ(SafePaintRgn(rgn), kDrawDone);
}

// Serves as the abort hook; a result other than 0 asks the drawing to stop.
UInt8 StopDrawing() {
    return 1;
}

TEST_F(RegionTest, AGradientFillStoppedByTheAbortHookIsReportedAsStopped) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 40, 40));
    TSDraw_Set_FillStyle(kLinearGradientFill);
    TSDraw_SetGradientColors({0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF}, {0, 0, 0});
    Region rgn;
    SetRectRgn(rgn, 0, 0, 40, 40);
    // Painting once without the hook shows that the gradient can finish, so the later kDrawAborted
    // comes from the hook.
    EXPECT_EQ(SafePaintRgn(rgn), kDrawDone);
    EXPECT_NE(world.At(20, 2), world.At(20, 37));
    theAbortFunction = StopDrawing;
    EXPECT_EQ(SafePaintRgn(rgn), kDrawAborted);
}

// In Quartz mode the gradient fills the polylist's own path, not its bounding box.
TEST_F(RegionTest, AQuartzGradientFillKeepsToThePolylist) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 40, 40), DeviceWorld::kQuartz);
    TSDraw_Set_FillStyle(kLinearGradientFill);
    TSDraw_SetGradientColors({0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF}, {0, 0, 0});
    DrawWithDrawingColor(17);
    ASSERT_EQ(TestPolylist().Contour({{0, 0}, {40, 0}, {0, 40}}).Fill(), kDrawDone);
    // The long side of the triangle is the line x + y = 40. The point (35, 35) lies beyond it but
    // still within the bounding box.
    EXPECT_EQ(world.At(35, 35), kWhitePixel);
    EXPECT_GT(Darkness(world.At(5, 3)), Darkness(world.At(5, 30)));
    // An unpainted white pixel would pass the comparison above as well; this shows that the
    // gradient reached the point.
    EXPECT_GT(Darkness(world.At(5, 30)), 0.0);
}

} // namespace
