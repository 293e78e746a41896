/*
 * Checks the tables that give each outline point its next and previous neighbour within its own
 * contour. A test fills the outline with Make, runs a builder, then reads the tables from the
 * shared vectorWorkspace, where the next build overwrites them. Orientation decides which way
 * "next" runs: -1 follows the stored order, 1 reverses it, and 0 asks the settling builders to
 * work it out from the points. The signed area of the walk shows which way the result really
 * turns.
 */
#include "Drawlib/d_wrap.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_polylist.h"

#include <vector>

namespace {

class WrapTest : public DrawlibTest {
protected:
    // An outline of the given contours, with signed or unsigned coordinates.
    void Make(const std::vector<std::vector<std::pair<int, int>>>& contours, SInt16 orientation) {
        o = {};
        o.orientation = orientation;
        UInt16 k = 0;
        for (const auto& c : contours) {
            o.polygonCounts[k++] = UInt16(c.size());
            for (auto [x, y] : c) {
                o.xs[o.vertexCount] = UInt16(x);
                o.ys[o.vertexCount] = UInt16(y);
                ++o.vertexCount;
            }
        }
        // A zero count follows the last contour, in addition to contourCount.
        o.polygonCounts[k] = 0;
        o.contourCount = k;
    }

    std::vector<int> Next() const { return Table(vectorWorkspace.wrap.next); }
    std::vector<int> Previous() const { return Table(vectorWorkspace.wrap.previous); }
    std::vector<int> Table(const SInt16* t) const { return std::vector<int>(t, t + o.vertexCount); }

    // The turn of the points walked along "next" from point 0 of the first contour.
    double WalkedArea() const {
        std::vector<APoint> walk;
        int i = 0;
        do {
            // Halving lets unsigned coordinates up to 0xFFFF fit the signed APoint, and scaling
            // both axes alike keeps the sign of the area.
            walk.push_back({SInt16(o.xs[i] >> 1), SInt16(o.ys[i] >> 1)});
            i = vectorWorkspace.wrap.next[i];
        } while (i != 0 && walk.size() <= o.vertexCount);
        // The cross products add up to twice the signed area, positive for kClockwise in its
        // stored order: its halved square of side 5 gives 50. The walk above also stops after
        // vertexCount + 1 points, so a table that never returns to 0 cannot loop forever.
        double a = 0;
        for (size_t k = 0; k < walk.size(); ++k) {
            const APoint& p = walk[k];
            const APoint& q = walk[(k + 1) % walk.size()];
            a += double(p.x) * q.y - double(q.x) * p.y;
        }
        return a;
    }

    Outline o;
};

const std::vector<std::pair<int, int>> kClockwise = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<std::pair<int, int>> kCounterclockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};

TEST_F(WrapTest, TablesFollowTheOrientation) {
    Make({kClockwise, {{50, 50}, {60, 50}, {55, 60}}}, -1);
    BuildTheWrapTable(&o);
    EXPECT_EQ(Next(), (std::vector<int>{1, 2, 3, 0, 5, 6, 4}));
    EXPECT_EQ(Previous(), (std::vector<int>{3, 0, 1, 2, 6, 4, 5}));
    // The plain builder settles nothing: 0 gives the same tables as 1.
    for (SInt16 orientation : {0, 1}) {
        o.orientation = orientation;
        BuildTheWrapTable(&o);
        EXPECT_EQ(Next(), (std::vector<int>{3, 0, 1, 2, 6, 4, 5}));
        EXPECT_EQ(Previous(), (std::vector<int>{1, 2, 3, 0, 5, 6, 4}));
    }
}

TEST_F(WrapTest, SettlingMakesEveryOutlineTurnAlike) {
    Make({kClockwise}, 0);
    BuildSafeWrapTable(&o);
    EXPECT_EQ(o.orientation, 1);
    // Taken now because the next build overwrites the tables. Both walks end up counterclockwise,
    // so the product of their areas is positive.
    const double clockwiseWalk = WalkedArea();

    Make({kCounterclockwise}, 0);
    BuildSafeWrapTable(&o);
    EXPECT_EQ(o.orientation, -1);
    EXPECT_EQ(Next(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_GT(WalkedArea() * clockwiseWalk, 0);
}

TEST_F(WrapTest, TurningClockwiseMakesEveryWalkClockwise) {
    for (bool designSquare : {false, true})
        for (const auto* contour : {&kClockwise, &kCounterclockwise}) {
            Make({*contour}, 0);
            designSquare ? BuildSafe64KWrapTable(&o) : BuildSafeWrapTable(&o);
            const SInt16 settled = o.orientation;
            // Only the tables change direction. The orientation still describes the stored points,
            // so afterwards it no longer tells which way "next" runs.
            TurnWrapTableClockwise(o, designSquare);
            EXPECT_GT(WalkedArea(), 0);
            EXPECT_EQ(o.orientation, settled);
        }
}

TEST_F(WrapTest, SettlingSkipsRepeatedPoints) {
    // The topmost point is repeated; its neighbours beyond the repeat decide.
    Make({{{0, 10}, {5, 0}, {5, 0}, {5, 0}, {10, 10}}}, 0);
    BuildSafeWrapTable(&o);
    EXPECT_EQ(o.orientation, 1);
    Make({{{10, 10}, {5, 0}, {5, 0}, {5, 0}, {0, 10}}}, 0);
    BuildSafeWrapTable(&o);
    EXPECT_EQ(o.orientation, -1);
}

TEST_F(WrapTest, ASettledOrientationOnlyBuilds) {
    Make({kCounterclockwise}, 1);
    // The points alone would settle to -1, but a nonzero orientation is taken as given, so the
    // tables are reversed.
    BuildSafeWrapTable(&o);
    EXPECT_EQ(o.orientation, 1);
    EXPECT_EQ(Next(), (std::vector<int>{3, 0, 1, 2}));
    Make({{{0, 0}, {10, 0}}}, 0); // too few points to settle
    BuildSafeWrapTable(&o);
    EXPECT_EQ(o.orientation, 0);
}

TEST_F(WrapTest, UnsignedCoordinatesSettleToo) {
    const std::vector<std::pair<int, int>> high = {
        {0x9000, 0x9000}, {0xF000, 0x9000}, {0xF000, 0xF000}, {0x9000, 0xF000}};
    Make({high}, 0);
    BuildSafe64KWrapTable(&o);
    EXPECT_EQ(o.orientation, 1);
    const std::vector<std::pair<int, int>> reversed(high.rbegin(), high.rend());
    Make({reversed}, 0);
    BuildSafe64KWrapTable(&o);
    EXPECT_EQ(o.orientation, -1);
}

TEST_F(WrapTest, CountsPastThePointsAreCut) {
    Make({kClockwise, {{50, 50}, {60, 50}, {55, 60}}}, -1);
    o.vertexCount = 6;
    // The second contour claims 40000 points, yet after the first four only indices 4 and 5
    // remain. It is cut to those two, which point at each other, and the 77s at index 6 show that
    // nothing is written past vertexCount.
    o.polygonCounts[1] = 40000;
    vectorWorkspace.wrap.next[6] = 77;
    vectorWorkspace.wrap.previous[6] = 77;
    BuildSafeWrapTable(&o);
    EXPECT_EQ(Next(), (std::vector<int>{1, 2, 3, 0, 5, 4}));
    EXPECT_EQ(vectorWorkspace.wrap.next[6], 77);
    EXPECT_EQ(vectorWorkspace.wrap.previous[6], 77);
}

} // namespace
