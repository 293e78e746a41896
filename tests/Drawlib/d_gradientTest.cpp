/*
 * Fills rectangles and regions with gradients and compares the pixels with positions worked out
 * from geometry alone. With black as the start and white as the end, a pixel's level divided by
 * 255 is its place in the gradient, so ExpectGreys can check a fill against any position function.
 * The GradientFillTest cases run on both a QuickDraw and a Quartz world and share one set of
 * tolerances. The RegionGradientTest cases paint into a small region and look at what must stay
 * untouched: the surroundings, the clip and the pen. Style, angle, centre and colours are library
 * settings, so a test sets them before it fills.
 */
#include "Drawlib/d_gradient.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_settings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The outline colour, chosen so that it can't pass for a grey: its red and blue bytes differ,
// which ExpectGreys would notice in a fill.
constexpr RGBColor kRed = {0xFFFF, 0, 0};

// Reads the red byte alone, which stands for the level only where the channels are equal.
int Grey(UInt32 pixel) {
    return int(pixel >> 16) & 0xFF;
}

// Where the centre of pixel (h, v) lies between the start (0) and the end (1) of a linear
// gradient over r: the gradient runs along (sin a, cos a) on the screen, from the corner that
// comes first along it to the corner that comes last.
double LinearPosition(const Rect& r, int degrees, int h, int v) {
    // Projects onto the gradient's direction: 0 degrees gives y, 90 gives x and 180 gives -y, so
    // the bottom comes first. For 45 degrees on 100 x 50 the corners span 0 to 106.07, and pixel
    // (50, 25) lies at 76 x 0.7071 / 106.07 = 0.507.
    const double a = degrees * std::numbers::pi / 180;
    auto along = [&](double x, double y) { return x * std::sin(a) + y * std::cos(a); };
    // The seeds lie outside any projection of 16-bit corners, so the first corner replaces both.
    double low = 1e9, high = -1e9;
    for (double x : {double(r.left), double(r.right)})
        for (double y : {double(r.top), double(r.bottom)}) {
            low = std::min(low, along(x, y));
            high = std::max(high, along(x, y));
        }
    // The half pixels keep a pixel inside r strictly between 0 and 1: on 50 rows at 0 degrees the
    // first is 0.01 and the last 0.99. An empty r would make the divisor zero.
    return (along(h + 0.5, v + 0.5) - low) / (high - low);
}

// A pixel to look at.
struct Probe {
    SInt16 h, v;
};

class GradientFillTest : public DrawlibTest,
                         public ::testing::WithParamInterface<DeviceWorld::Mode> {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        // Comes after the base SetUp, which resets the library's state and would undo it.
        TSDraw_SetGradientColors(kBlackRGB, kWhiteRGB, kRed);
    }

    // Fills r with the current settings the way the device of the mode does.
    SInt16 Fill(DeviceWorld& world, const Rect& r) {
        // FillPathWithGradient takes no shape, so the rectangle has to be the context's current
        // path before the call.
        if (GetParam() == DeviceWorld::kQuartz) {
            CGContextAddRect(world.Context(), Rect2CGRect(r));
            return FillPathWithGradient();
        }
        RgnHandle region = NewRgn();
        RectRgn(region, &r);
        SInt16 result = FillGradient(region);
        DisposeRgn(region);
        return result;
    }

    // The grey level at each probe against the expected position, within a tolerance of the
    // lines' rounding.
    void ExpectGreys(DeviceWorld& world, const std::vector<Probe>& probes,
                     const std::function<double(const Probe&)>& position, int tolerance) {
        for (const Probe& p : probes) {
            const UInt32 pixel = world.At(p.h, p.v);
            // Blue must match red before the red byte may be read as a grey level.
            EXPECT_EQ(pixel & 0xFF, (pixel >> 16) & 0xFF) << p.h << "," << p.v;
            EXPECT_NEAR(Grey(pixel), 255 * position(p), tolerance) << p.h << "," << p.v;
        }
    }
};

const Rect kLinearBounds = MakeRect(0, 0, 100, 50);

// A grid over the whole rectangle: its corners' pixels, the middle and points between.
std::vector<Probe> Grid(const Rect& r) {
    std::vector<Probe> probes;
    // The steps are hundredths of the width and fiftieths of the height, so on kLinearBounds they
    // are the pixel offsets themselves. They end at 99 and 49 because the right and bottom edges
    // lie outside the rectangle.
    for (int h : {0, 12, 25, 37, 50, 62, 75, 87, 99})
        for (int v : {0, 12, 25, 37, 49})
            probes.push_back({SInt16(r.left + h * (r.right - r.left) / 100),
                              SInt16(r.top + v * (r.bottom - r.top) / 50)});
    return probes;
}

TEST_P(GradientFillTest, LinearGradientsFollowTheirAngle) {
    // 270 and -90 have the same sine and cosine, so both are held to the same picture.
    const SInt16 angles[] = {0, 45, 90, 135, 180, 270, 315, -90};
    TSDraw_Set_FillStyle(kLinearGradientFill);
    for (SInt16 angle : angles) {
        SCOPED_TRACE(angle);
        // A new world for each angle, so that pixels of the previous fill can't satisfy the check.
        DeviceWorld world(kLinearBounds, GetParam());
        TSDraw_Set_GradientAngle(angle);
        ASSERT_EQ(Fill(world, kLinearBounds), kDrawDone);
        // Fifty rows at 0 degrees are 255 / 50 = 5.1 levels apart, so a tolerance of 6 is little
        // more than one line.
        ExpectGreys(
            world, Grid(kLinearBounds),
            [&](const Probe& p) { return LinearPosition(kLinearBounds, angle, p.h, p.v); }, 6);
    }
}

TEST_P(GradientFillTest, LinearEndsAndMiddleAreTheGradientsColours) {
    struct Case {
        SInt16 angle;
        Probe start, end, middle;
    };
    const Case cases[] = {
        {0, {50, 0}, {50, 49}, {50, 25}},
        {90, {0, 25}, {99, 25}, {50, 25}},
        {45, {0, 0}, {99, 49}, {50, 25}},
        {270, {99, 25}, {0, 25}, {50, 25}}, // the colours swap and the fill runs at 90
    };
    TSDraw_Set_FillStyle(kLinearGradientFill);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        DeviceWorld world(kLinearBounds, GetParam());
        TSDraw_Set_GradientAngle(c.angle);
        ASSERT_EQ(Fill(world, kLinearBounds), kDrawDone);
        // The limits leave room for a fill made of lines that stops one step short of the end
        // colour: at 0 degrees the last row is 49 / 50 x 255, about 250.
        EXPECT_LE(Grey(world.At(c.start.h, c.start.v)), 8);
        EXPECT_GE(Grey(world.At(c.end.h, c.end.v)), 247);
        // The pixel's centre is half a pixel past the middle: 0.51 at 0 degrees expects 130, while
        // 0.495 at 270 expects 126.
        EXPECT_NEAR(Grey(world.At(c.middle.h, c.middle.v)), 128, 6);
    }
}

TEST_P(GradientFillTest, AtFortyFiveDegreesAColourRunsAlongTheDiagonal) {
    // On a rectangle twice as wide as high a colour runs at 45 degrees, not along the line
    // between two corners.
    TSDraw_Set_FillStyle(kLinearGradientFill);
    TSDraw_Set_GradientAngle(45);
    DeviceWorld world(kLinearBounds, GetParam());
    ASSERT_EQ(Fill(world, kLinearBounds), kDrawDone);
    // In all three h + v is 60, so each lies at 61 / 150 of the way, about level 104. Were the
    // colours parallel to the line between two corners, (20, 40) and (40, 20) would be some 25
    // levels apart.
    const int onLine[] = {Grey(world.At(20, 40)), Grey(world.At(40, 20)), Grey(world.At(59, 1))};
    for (int g : onLine)
        EXPECT_NEAR(g, onLine[0], 3);
    // Here h + v is 100, which gives 101 / 150 or about level 172, well past the margin of 40.
    EXPECT_GT(Grey(world.At(60, 40)), onLine[0] + 40);
}

TEST_P(GradientFillTest, RadialGradientsRunFromTheCentreToTheFarthestCorner) {
    struct Case {
        SInt16 centreH, centreV;
        int cx, cy;
        double radius;
    };
    // The radius is the distance to the farthest corner: sqrt(50² + 50²) = 70.71 from the middle,
    // and sqrt(75² + 75²) = 106.07 from (25, 75) to the top right.
    const Case cases[] = {{50, 50, 50, 50, 70.71}, {25, 75, 25, 75, 106.07}};
    const Rect bounds = MakeRect(0, 0, 100, 100);
    TSDraw_Set_FillStyle(kRadialGradientFill);
    // Had the colours swapped, the centre would be white and fail the check for a level of at most
    // 8.
    TSDraw_Set_GradientAngle(300); // no swap for radial gradients
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centreH);
        DeviceWorld world(bounds, GetParam());
        TSDraw_Set_RadialCenter(c.centreH, c.centreV);
        ASSERT_EQ(Fill(world, bounds), kDrawDone);
        EXPECT_LE(Grey(world.At(SInt16(c.cx), SInt16(c.cy))), 8);
        // Along the axes through the centre.
        std::vector<Probe> probes;
        // Offsets of up to 20 stay inside the bounds for both centres; from (25, 75) they reach 5
        // to 45 across and 55 to 95 down.
        for (int d : {-20, -10, -3, 3, 10, 20}) {
            probes.push_back({SInt16(c.cx + d), SInt16(c.cy)});
            probes.push_back({SInt16(c.cx), SInt16(c.cy + d)});
        }
        ExpectGreys(
            world, probes,
            [&](const Probe& p) {
                // For the pixel 20 to the right of the first centre this is 20.506 / 70.71 = 0.29,
                // about level 74.
                return std::hypot(p.h + 0.5 - c.cx, p.v + 0.5 - c.cy) / c.radius;
            },
            6);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, GradientFillTest,
                         ::testing::Values(DeviceWorld::kQuickDraw, DeviceWorld::kQuartz),
                         [](const auto& info) {
                             // Names the instances in the test output, where googletest would
                             // otherwise number them.
                             return info.param == DeviceWorld::kQuartz ? "Quartz" : "QuickDraw";
                         });

// Leaves a margin of 10 pixels on every side of kInside, so a spill shows whichever way it goes.
const Rect kWorld = MakeRect(0, 0, 40, 30);
const Rect kInside = MakeRect(10, 10, 30, 20);

// A gradient in the region kInside of a world.
class RegionGradientTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        TSDraw_SetGradientColors(kBlackRGB, kWhiteRGB, kRed);
        RectRgn(mRegion, &kInside);
    }
    void TearDown() override { DisposeRgn(mRegion); }

    // Created with the fixture object, before SetUp runs, so RectRgn has a region to set.
    // googletest builds a new fixture for each test, so tests don't share it.
    RgnHandle mRegion = NewRgn();
};

// A nonzero answer asks the drawing to stop.
UInt8 AlwaysStop() {
    return 1;
}

TEST_F(RegionGradientTest, TheGradientStaysInTheRegionAndTheClipComesBack) {
    const FillStyle styles[] = {kLinearGradientFill, kRadialGradientFill};
    for (DeviceWorld::Mode mode : {DeviceWorld::kQuickDraw, DeviceWorld::kQuartz}) {
        for (FillStyle style : styles) {
            SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(style));
            DeviceWorld world(kWorld, mode);
            RgnHandle before = NewRgn();
            GetClip(before);
            TSDraw_Set_FillStyle(style);
            EXPECT_EQ(FillGradient(mRegion), kDrawDone);
            for (SInt16 v = 0; v < 30; ++v)
                for (SInt16 h = 0; h < 40; ++h) {
                    const bool inside = h >= 10 && h < 30 && v >= 10 && v < 20;
                    if (!inside) {
                        EXPECT_EQ(world.At(h, v), kWhitePixel) << h << "," << v;
                    }
                }
            // Without this a fill that painted nothing would pass. The point is off the centre but
            // short of the corner, so a radial gradient is still visibly grey there.
            EXPECT_NE(world.At(11, 11), kWhitePixel);
            RgnHandle after = NewRgn();
            GetClip(after);
            // The fill confines itself to the region, yet the caller's clip must not stay narrowed
            // to it.
            EXPECT_TRUE(EqualRgn(before, after));
            DisposeRgn(before);
            DisposeRgn(after);
        }
    }
}

TEST_F(RegionGradientTest, AnUnknownStyleOrNoRegionPaintsNothingAndFails) {
    DeviceWorld world(kWorld);
    TSDraw_Set_FillStyle(3);
    EXPECT_EQ(FillGradient(mRegion), kDrawFailed);
    TSDraw_Set_FillStyle(kLinearGradientFill);
    EXPECT_EQ(FillGradient(nullptr), kDrawFailed);
    // One blank picture serves for both failed calls, as they share the world.
    std::string blank;
    for (int v = 0; v < 30; ++v)
        blank += std::string(40, '.') + "\n";
    EXPECT_EQ(world.Picture(kWorld), blank);
}

TEST_F(RegionGradientTest, AnAbortStopsAfterTheFirstLineAndIsReported) {
    DeviceWorld world(kWorld);
    theAbortFunction = AlwaysStop;
    TSDraw_Set_FillStyle(kLinearGradientFill);
    // The abort is noticed only after a line is drawn: row 10 is painted and row 11 is not.
    EXPECT_EQ(FillGradient(mRegion), kDrawAborted);
    EXPECT_EQ(world.At(15, 10), kBlackPixel); // the first line, in the start colour
    EXPECT_EQ(world.At(15, 11), kWhitePixel);
    TSDraw_Set_FillStyle(kRadialGradientFill);
    // The world already holds the linear fill's line, so just the result is checked here.
    EXPECT_EQ(FillGradient(mRegion), kDrawAborted);
}

TEST_F(RegionGradientTest, QuartzPathsNeedAContext) {
    TSDraw_Set_FillStyle(kLinearGradientFill);
    // Called before any world exists, so there is no context to paint in. The second call has a
    // context and a path, and fails on its style instead.
    EXPECT_EQ(FillPathWithGradient(), kDrawFailed);
    DeviceWorld world(kWorld, DeviceWorld::kQuartz);
    TSDraw_Set_FillStyle(7);
    CGContextAddRect(world.Context(), Rect2CGRect(kInside));
    EXPECT_EQ(FillPathWithGradient(), kDrawFailed);
    EXPECT_EQ(world.At(15, 15), kWhitePixel);
}

TEST_F(RegionGradientTest, TheFrameIsInTheOutlineColourAndWidth) {
    DeviceWorld world(kWorld);
    TSDraw_Set_GradientOutlineWidth(2);
    // Differs from the outline width of 2 in both directions, so a pen size left behind by
    // FrameGradient would show.
    PenSize(3, 1);
    EXPECT_EQ(FrameGradient(mRegion), kDrawDone);
    // A width of 2 covers pixels 10 and 11 and leaves 12 white. The frame lies within the region,
    // so its last pixel at (29, 19) is red too.
    EXPECT_EQ(world.At(10, 10), PixelOf(kRed));
    EXPECT_EQ(world.At(11, 11), PixelOf(kRed));
    EXPECT_EQ(world.At(12, 12), kWhitePixel);
    EXPECT_EQ(world.At(29, 19), PixelOf(kRed));
    Point pen;
    GetPortPenSize(world.World(), &pen);
    EXPECT_EQ(std::make_tuple(pen.h, pen.v), std::make_tuple(3, 1));
}

} // namespace
