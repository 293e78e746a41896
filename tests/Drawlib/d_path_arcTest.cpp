#include "Drawlib/d_path.h"

#include "Drawlib/DrawlibTestSupport.h"

#include <cmath>
#include <numbers>

namespace {

class PathArcTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        // Stored values are the caller's units: origin 0, extent 0x10000 / 1.
        BuildPathOrigin(-10000, -10000);
        BuildPathExtents(0x4000, 0x4000);
        BuildPathStart(&o);
    }

    // A stored vertex back in caller units.
    double X(int i) const { return o.xs[i] / 4.0 - 10000; }
    double Y(int i) const { return o.ys[i] / 4.0 - 10000; }

    Outline o;
};

TEST_F(PathArcTest, QuarterCircleArmsAreNineSixteenthsOfTheRadius) {
    ASSERT_EQ(BuildPathArcTo(&o, 1000, 1000, 100, 100, 0, 0x4000), 0);
    ASSERT_EQ(BuildPathEnd(&o), 0);
    EXPECT_EQ(o.commandCount, 1);
    EXPECT_EQ(o.commands[0], 0xC1);
    ASSERT_EQ(o.vertexCount, 4);
    const double want[4][2] = {{1100, 1000}, {1100, 1056}, {1056, 1100}, {1000, 1100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(X(i), want[i][0]) << i;
        EXPECT_EQ(Y(i), want[i][1]) << i;
    }
}

struct ArcCase {
    UInt16 start, end;
    int pieces;
};

TEST_F(PathArcTest, PiecesEndAtQuarterTurns) {
    const ArcCase cases[] = {
        {0, 0, 4},           // the whole ellipse from a quarter turn
        {0x1000, 0x1000, 5}, // the whole ellipse from elsewhere
        {0x1000, 0x3000, 1}, // within one quarter
        {0x3000, 0x5000, 2}, // across a quarter turn
        {0xE000, 0x2000, 2}, // through 0
        {0x4000, 0xC000, 2},
    };
    for (const auto& c : cases) {
        BuildPathStart(&o);
        ASSERT_EQ(BuildPathArcTo(&o, 0, 0, 3000, 2000, c.start, c.end), 0);
        EXPECT_EQ(o.pendingCommand, 0x40 | c.pieces) << c.start << " " << c.end;
        EXPECT_EQ(o.vertexCount, 1 + 3 * c.pieces);
        // Every end point lies on the ellipse.
        for (int k = 0; k <= c.pieces; ++k) {
            int i = k * 3;
            double ex = X(i) / 3000, ey = Y(i) / 2000;
            EXPECT_NEAR(std::hypot(ex, ey), 1.0, 0.001) << i;
        }
        // The first point is the start, the last the end.
        double a0 = c.start * 2 * std::numbers::pi / 65536;
        double a1 = c.end * 2 * std::numbers::pi / 65536;
        EXPECT_NEAR(X(0), 3000 * std::cos(a0), 1);
        EXPECT_NEAR(Y(0), 2000 * std::sin(a0), 1);
        EXPECT_NEAR(X(3 * c.pieces), 3000 * std::cos(a1), 1);
        EXPECT_NEAR(Y(3 * c.pieces), 2000 * std::sin(a1), 1);
    }
}

// The cubic pieces stay close to the true ellipse.
TEST_F(PathArcTest, PiecesFollowTheEllipse) {
    ASSERT_EQ(BuildPathArcTo(&o, 500, -200, 4000, 2500, 0x1234, 0x1234), 0);
    double worst = 0;
    for (int k = 0; k < 5; ++k) {
        const int i = 3 * k;
        for (int s = 0; s <= 64; ++s) {
            double t = s / 64.0, r = 1 - t;
            double x = r * r * r * X(i) + 3 * t * r * r * X(i + 1) + 3 * t * t * r * X(i + 2) +
                       t * t * t * X(i + 3);
            double y = r * r * r * Y(i) + 3 * t * r * r * Y(i + 1) + 3 * t * t * r * Y(i + 2) +
                       t * t * t * Y(i + 3);
            double e = std::hypot((x - 500) / 4000, (y + 200) / 2500) - 1;
            worst = std::fmax(worst, std::fabs(e));
        }
    }
    // Arms of 9/16 of the angle bulge a quarter circle out by about half a percent.
    EXPECT_LT(worst, 0.01);
}

TEST_F(PathArcTest, ContinuesAnOpenContour) {
    ASSERT_EQ(BuildPathMoveTo(&o, 0, 0), 0);
    ASSERT_EQ(BuildPathLineTo(&o, 100, 0, 0), 0);
    ASSERT_EQ(BuildPathArcTo(&o, 100, 100, 100, 100, 0xC000, 0), 0);
    ASSERT_EQ(BuildPathEnd(&o), 0);
    // No move-to: the line run is written, the curve run follows.
    ASSERT_EQ(o.commandCount, 2);
    EXPECT_EQ(o.commands[0], 0x61);
    EXPECT_EQ(o.commands[1], 0x81);
    EXPECT_EQ(o.vertexCount, 5);
    EXPECT_EQ(X(4), 200);
    EXPECT_EQ(Y(4), 100);
}

// Radii beyond the signed range do not wrap; the points saturate at the edge of the range.
TEST_F(PathArcTest, LargeRadiiSaturate) {
    BuildPathOrigin(0, 0);
    BuildPathExtents(0x7FFF, 0x7FFF);
    ASSERT_EQ(BuildPathArcTo(&o, 0, 0, 50000, 50000, 0, 0x4000), 0);
    EXPECT_EQ(o.xs[0], 0xFFFF); // (50000, 0) pinned at the right edge, not wrapped to the left
    EXPECT_EQ(o.ys[0], 0);
    EXPECT_EQ(o.xs[3], 0);
    EXPECT_EQ(o.ys[3], 0xFFFF); // the end (0, 50000) pinned at the bottom
}

} // namespace
