#include "Drawlib/v_sliced_polylist.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/PolylistTestSupport.h"
#include "Drawlib/d_polylist.h"
#include "Support/CaseNames.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace polylist_test;

namespace {

struct SliceCase {
    const char* name;
    Contours contours;
    UInt16 lower, upper;
    size_t polygons; // how many polygons the slice has
};

void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.name;
}

const Contour kSquare = {{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}};
const Contour kTall = {{1000, 500}, {2000, 500}, {2000, 2500}, {1000, 2500}};
// A U opening upwards: its two arms leave the band and come back.
const Contour kU = {{1000, 1000}, {1200, 1000}, {1200, 1800}, {1800, 1800},
                    {1800, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}};
// A triangle whose one tip reaches beyond the cut, and one whose two tips do.
const Contour kSpike = {{1500, 1000}, {2000, 2000}, {1000, 2000}};
const Contour kCrown = {{1000, 1000}, {1500, 1600}, {2000, 1000}, {2000, 2000}, {1000, 2000}};
// A ring: an outline and its hole, cut through the hole.
const Contours kRing = {kSquare, {{1250, 1250}, {1250, 1750}, {1750, 1750}, {1750, 1250}}};
// A slanted polygon whose crossings fall between the grid points.
const Contour kSlant = {{1000, 1000}, {2300, 1300}, {2000, 2100}, {1100, 1900}};

const SliceCase kSliceCases[] = {
    {"no cuts keep the polygon whole", {kSquare}, 0, 0xFFFF, 1},
    {"a lower cut takes the top off", {kSquare}, 1500, 0xFFFF, 1},
    {"an upper cut takes the bottom off", {kSquare}, 0, 1500, 1},
    {"a band inside the polygon", {kSquare}, 1200, 1700, 1},
    {"a polygon crossing the band without a vertex inside", {kTall}, 1000, 2000, 1},
    {"a polygon wholly beyond a cut adds nothing", {kSquare}, 2500, 0xFFFF, 0},
    {"the outline leaves the band and comes back", {kU}, 1500, 0xFFFF, 1},
    {"a cut through the arms gives two pieces", {kU}, 0, 1400, 2},
    {"one tip beyond the cut", {kSpike}, 1200, 0xFFFF, 1},
    {"two tips beyond the cut", {kCrown}, 1300, 0xFFFF, 1},
    {"a ring cut through its hole", kRing, 1500, 0xFFFF, 1},
    {"a slanted polygon between two cuts", {kSlant}, 1200, 1800, 1},
    {"cuts given the other way round", {kSlant}, 1800, 1200, 1},
};

class SliceTest : public DrawlibTest, public ::testing::WithParamInterface<SliceCase> {
protected:
    SInt16 Slice(const Contours& contours) {
        LoadPolylist(contours);
        CopyPolylistToAlternate();
        return BuildSlicedPolylist(GetParam().lower, GetParam().upper, kNoLineBreaking, &AddVertex);
    }
};

// Either way round, the slice covers exactly the polygon's part in the band.
TEST_P(SliceTest, TheSliceIsThePolygonClippedToTheBand) {
    const SliceCase& c = GetParam();
    const double lower = std::min(c.lower, c.upper), upper = std::max(c.lower, c.upper);
    const double expected = std::fabs(SignedArea(ClipToBand(ToPolygons(c.contours), lower, upper)));
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "as given");
        ASSERT_EQ(Slice(reversed ? Reversed(c.contours) : c.contours), 0);
        const std::vector<Polygon> slice = PolylistPolygons();
        EXPECT_EQ(slice.size(), c.polygons);
        // Crossings are rounded to whole units.
        EXPECT_NEAR(std::fabs(SignedArea(slice)), expected, 4 * (upper - lower));
        for (const Polygon& poly : slice)
            for (const P& p : poly) {
                EXPECT_GE(p.y, lower);
                EXPECT_LE(p.y, upper);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Polygons, SliceTest, ::testing::ValuesIn(kSliceCases),
                         DescribedCaseName());

class SlicedPolylistTest : public DrawlibTest {};

TEST_F(SlicedPolylistTest, TheSliceFollowsTheCutBetweenCrossings) {
    LoadPolylist({kSquare});
    CopyPolylistToAlternate();
    ASSERT_EQ(BuildSlicedPolylist(1500, 0xFFFF, kNoLineBreaking, &AddVertex), 0);
    const std::vector<Polygon> slice = PolylistPolygons();
    ASSERT_EQ(slice.size(), 1u);
    std::vector<std::pair<double, double>> points;
    for (const P& p : slice[0])
        points.push_back({p.x, p.y});
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{
                          {1000, 1500}, {1000, 2000}, {2000, 1500}, {2000, 2000}}));
}

// An output that does not fit is tried again at smaller scales, and the scales come back.
TEST_F(SlicedPolylistTest, AnOverflowIsRetriedAtASmallerScale) {
    vectorXScale = vectorYScale = 0xFFFF;
    LoadPolylist({{{0, 0}, {60000, 0}, {60000, 60000}, {0, 60000}}});
    CopyPolylistToAlternate();
    ASSERT_EQ(BuildSlicedPolylist(10000, 50000, kFullLineBreaking, &AddVertex), 0);
    EXPECT_GT(ThePolylist().vertexCount, 100);
    EXPECT_LT(ThePolylist().vertexCount, kPolylistVertexLimit);
    EXPECT_EQ(vectorXScale, 0xFFFF);
    EXPECT_EQ(vectorYScale, 0xFFFF);
}

TEST_F(SlicedPolylistTest, AnOutputThatNeverFitsLeavesTheListEmpty) {
    // A full polylist: 25 tips beyond the cut, each sliced into two points, and a bottom edge of
    // many points inside the band.
    vectorXScale = vectorYScale = 0x1000;
    Contour full;
    for (int k = 0; k < 25; ++k) {
        full.push_back({100 * k, 1000});
        full.push_back({100 * k + 50, 0});
    }
    full.push_back({2500, 1000});
    while (full.size() < kPolylistVertexLimit)
        full.push_back({int(2500 - (full.size() - 50)), 2000});
    LoadPolylist({full});
    ASSERT_EQ(ThePolylist().vertexCount, kPolylistVertexLimit);
    CopyPolylistToAlternate();
    EXPECT_EQ(BuildSlicedPolylist(500, 0xFFFF, kNoLineBreaking, &AddVertex), -1);
    EXPECT_EQ(ThePolylist().vertexCount, 0);
    EXPECT_EQ(ThePolylist().contourCount, 0);
    EXPECT_EQ(vectorXScale, 0x1000);
}

TEST_F(SlicedPolylistTest, CrossingsBeyondTheSliceStopTheSlicing) {
    // 30 teeth reach beyond the cut: 60 crossings, more than a slice holds.
    Contour comb;
    for (int k = 0; k < 30; ++k) {
        comb.push_back({1000 + 100 * k, 2000});
        comb.push_back({1000 + 100 * k + 50, 1000});
    }
    comb.push_back({4000, 3000});
    comb.push_back({1000, 3000});
    LoadPolylist({comb});
    CopyPolylistToAlternate();
    EXPECT_EQ(BuildSlicedPolylist(1500, 0xFFFF, kNoLineBreaking, &AddVertex), 1);
    EXPECT_EQ(ThePolylist().vertexCount, 0);
}

} // namespace
