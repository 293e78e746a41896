/*
 * Checks the conversions between QuickDraw coordinates, where y grows downwards, and Quartz
 * coordinates, where y grows upwards. Most of them flip y against the height of the current port,
 * so a test first creates a DeviceWorld to act as that port; others take a reference rectangle or
 * do not flip at all. The way back to integer rectangles is tested with fractions, huge values and
 * NaN, and the colour and angle conversions need no port.
 */
#include "Drawlib/d_quartz.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/ErrorLogTestSupport.h"

#include "GUI/Application/ReportError/CReportError.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>

namespace {

// Tuples and pairs can be compared and printed by EXPECT_EQ, which the plain Quartz structs do not
// offer.
std::tuple<float, float, float, float> Parts(const CGRect& q) {
    return {q.origin.x, q.origin.y, q.size.width, q.size.height};
}
std::pair<float, float> Parts(const CGPoint& p) {
    return {p.x, p.y};
}

class QuartzConversionTest : public DrawlibTest {};

// Bounds top 0, left 0, bottom 100, right 200: 100 high.
TEST_F(QuartzConversionTest, PointsFlipAgainstThePortHeight) {
    DeviceWorld world(MakeRect(0, 0, 200, 100));
    struct Case {
        SInt16 x, y;
        float qx, qy;
    };
    // The result is 100 - y and is not clamped: y = 120, below the port, gives -20.
    const Case cases[] = {{10, 30, 10, 70}, {0, 0, 0, 100}, {0, 100, 0, 0}, {-5, 120, -5, -20}};
    for (const Case& c : cases)
        EXPECT_EQ(Parts(Coords2CGPoint(c.x, c.y)), std::make_pair(c.qx, c.qy)) << c.x << "," << c.y;
}

struct RectCase {
    Rect r;
    float x, y, width, height;
};

TEST_F(QuartzConversionTest, RectanglesFlipAgainstThePortHeight) {
    DeviceWorld world(MakeRect(0, 0, 200, 100));
    // Quartz places the origin at the lower edge, so y is 100 minus the larger of top and bottom:
    // for edges 10 and 30 it is 70, with a height of 20.
    const RectCase cases[] = {
        {MakeRect(20, 10, 60, 30), 20, 70, 40, 20},
        {MakeRect(0, 0, 200, 100), 0, 0, 200, 100},
        {MakeRect(5, 30, 15, 10), 5, 70, 10, 20}, // bottom above top: the height is its size
        {MakeRect(-10, -10, 0, 0), -10, 100, 10, 10},
    };
    for (const RectCase& c : cases) {
        EXPECT_EQ(Parts(Rect2CGRect(c.r)), std::make_tuple(c.x, c.y, c.width, c.height))
            << testing::PrintToString(Edges(c.r));
        // The reference is only 1 wide, yet the results match: nothing but its height matters.
        EXPECT_EQ(Parts(Rect2CGRectPB(c.r, MakeRect(0, 0, 1, 100))),
                  std::make_tuple(c.x, c.y, c.width, c.height));
    }
}

TEST_F(QuartzConversionTest, StraightRectanglesKeepTheirOrigin) {
    // No world exists in this test, so this conversion must work without a port.
    EXPECT_EQ(Parts(Rect2CGRectStraight(MakeRect(20, 10, 60, 30))),
              std::make_tuple(20.0f, 10.0f, 40.0f, 20.0f));
    // With bottom above top, y stays at the top value 30 and does not move to the smaller edge 10;
    // only the height is made positive.
    EXPECT_EQ(Parts(Rect2CGRectStraight(MakeRect(20, 30, 60, 10))),
              std::make_tuple(20.0f, 30.0f, 40.0f, 20.0f));
}

TEST_F(QuartzConversionTest, AdjustedPointsCountFromThePortsCorner) {
    // A braced Rect lists top, left, bottom, right, while MakeRect takes left, top, right, bottom.
    DeviceWorld world({50, 30, 150, 230}); // top 50, left 30, 100 high
    // The port's corner is subtracted first: x is 40 - 30 = 10 and y is 100 - (60 - 50) = 90.
    EXPECT_EQ(Parts(AdjustCoords2CGPoint(40, 60)), std::make_pair(10.0f, 90.0f));
    // The unadjusted conversion ignores the corner and uses just the height: x stays 40 and y is
    // 100 - 60 = 40.
    EXPECT_EQ(Parts(Coords2CGPoint(40, 60)), std::make_pair(40.0f, 40.0f));
    // Against a reference 40 high: 40 - (60 - 50).
    EXPECT_EQ(Parts(AdjustCoords2CGPointPB(40, 60, MakeRect(0, 0, 10, 40))),
              std::make_pair(10.0f, 30.0f));
}

TEST_F(QuartzConversionTest, RectanglesComeBackFromQuartz) {
    DeviceWorld world(MakeRect(0, 0, 200, 100));
    for (const Rect& r :
         {MakeRect(20, 10, 60, 30), MakeRect(0, 0, 200, 100), MakeRect(-7, 95, 3, 120)})
        EXPECT_EQ(Edges(CGRect2Rect(Rect2CGRect(r))), Edges(r));
    // Fractions are truncated; a negative height is taken by its size.
    EXPECT_EQ(Edges(CGRect2Rect(CGRectMake(20.9f, 70.5f, 40.7f, 20.2f))),
              std::make_tuple(20, 10, 60, 30));
    // From y = 50 a height of -20 reaches down to y = 30, which in the port is top 100 - 50 = 50
    // and bottom 100 - 30 = 70.
    EXPECT_EQ(Edges(CGRect2Rect(CGRectMake(20, 50, 40, -20))), std::make_tuple(20, 50, 60, 70));
}

TEST_F(QuartzConversionTest, QuartzValuesBeyondThePlaneArePinned) {
    DeviceWorld world(MakeRect(0, 0, 200, 100));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting a float outside an integer's range is undefined in C++, so values must be pinned
    // first. A y far below the port puts both top and bottom at 32767.
    EXPECT_EQ(Edges(CGRect2Rect(CGRectMake(1e9f, -1e9f, 1e9f, 5))),
              std::make_tuple(32767, 32767, 32767, 32767));
    // NaN counts as 0: left and right become 0, top and bottom 100 - 0 = 100.
    EXPECT_EQ(Edges(CGRect2Rect(CGRectMake(nan, nan, nan, nan))), std::make_tuple(0, 100, 0, 100));
}

TEST_F(QuartzConversionTest, WithoutAPortRectanglesAreZero) {
    // The zero results below only mean something if no port is left over from an earlier test.
    ASSERT_EQ(thePort, nullptr);
    EXPECT_EQ(Parts(Rect2CGRect(MakeRect(20, 10, 60, 30))), std::make_tuple(0.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(Edges(CGRect2Rect(CGRectMake(1, 2, 3, 4))), std::make_tuple(0, 0, 0, 0));
}

TEST_F(QuartzConversionTest, ConversionsWithoutAPortAreLogged) {
    // The log must be set up before the conversions run, so that their reports end up in it.
    ErrorLogInTemporaryHome log;
    Rect2CGRect(MakeRect(20, 10, 60, 30));
    CGRect2Rect(CGRectMake(1, 2, 3, 4));
    std::string text = log.Text();
    // The places are matched as literal text, so a report under another name or number fails here.
    EXPECT_NE(text.find("Drawlib/dc_screen, Line 229"), std::string::npos) << text;
    EXPECT_NE(text.find("Drawlib/dc_screen, Line 180"), std::string::npos) << text;
}

TEST(QuartzColourTest, ComponentsBecomeFractions) {
    // The divisor is 65535, not 65536, so a full component gives exactly 1.
    CGRGB c = RGB2CGRGB({65535, 0, 32768});
    EXPECT_FLOAT_EQ(c.red, 1.0f);
    EXPECT_FLOAT_EQ(c.green, 0.0f);
    EXPECT_FLOAT_EQ(c.blue, 32768.0f / 65535.0f);
}

TEST(QuartzAngleTest, AnglesTurnTheOtherWay) {
    struct Case {
        UInt16 angle;
        float degrees;
    };
    // A full turn is 65536 units and the direction is reversed: 0x2000 is 45 degrees and becomes
    // 360 - 45 = 315. Angle 0 stays 0 and does not become 360.
    const Case cases[] = {{0, 0},       {0x4000, 270}, {0x8000, 180},
                          {0xC000, 90}, {0x2000, 315}, {1, 360.0f - 360.0f / 65536.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BaselineAngleToDegrees(c.angle), c.degrees) << c.angle;
        EXPECT_FLOAT_EQ(GetAngleInRadians(c.angle), c.degrees * std::numbers::pi_v<float> / 180)
            << c.angle;
    }
}

} // namespace
