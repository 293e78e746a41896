/*
 * Checks how an outline of 16-bit fractions is mapped into the part of the current vector
 * placement that a cell selects. MappingData is first reduced to a MappingRange relative to
 * vectorSource; the range gives a sub-placement, and the points are overwritten with device
 * coordinates. The tests repeat that path by hand through SubPlacement and PlacementMap and
 * compare the results. The placement, source size and scales are globals, so the fixture sets the
 * first two before each test, and loops that map repeatedly call SetUp again. The last test covers
 * MappingCurvy, which depends on the shape and the kind of placement.
 */
#include "Drawlib/d_polylist_map.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_vertex.h"

#include <vector>

namespace {

class PolylistMapTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        source = MakeFrame(2000, 1000, 100, 50);
        // The global holds the address of the member, so a test that edits source changes the
        // placement in use without setting it again.
        vectorPlacement = &source;
        vectorSource = {1000, 500};
        outline.vertexCount = kPoints;
        outline.orientation = 1;
        for (UInt16 i = 0; i < kPoints; ++i) {
            // The points run from 0 to 0xF000 in x and from 0xF000 down to 0x2800 in y, so none
            // wraps in 16 bits.
            outline.xs[i] = UInt16(i * 0x1800);
            outline.ys[i] = UInt16(0xF000 - i * 0x1400);
        }
    }

    // The outline mapped by hand: its x values as given, the range's sub-placement of the
    // source at twice its size, halved back about the source's pivot.
    std::vector<std::pair<int, int>> ByHand(const std::vector<UInt16>& xs, MappingRange range) {
        // Mapping at twice the size and halving afterwards rounds differently from mapping
        // directly, so the expected points must take the same detour to match exactly.
        Placement doubled = source;
        doubled.length = UInt16(source.length * 2);
        doubled.breadth = UInt16(source.breadth * 2);
        Placement sub;
        SubPlacement(&sub, range, doubled);
        // The y values come from the fixture's outline, so this has to run before that outline is
        // mapped in place.
        std::vector<UInt16> x = xs, y(outline.ys, outline.ys + kPoints);
        SetUpPlacementMap(sub);
        PlacementMap(x.data(), y.data(), kPoints);
        std::vector<std::pair<int, int>> out;
        for (UInt16 i = 0; i < kPoints; ++i) {
            SInt16 px = SInt16(x[i]), py = SInt16(y[i]);
            ScaleCoordinates(&px, 1, 1, 2, source.pivot.x);
            ScaleCoordinates(&py, 1, 1, 2, source.pivot.y);
            out.push_back({px, py});
        }
        return out;
    }

    std::vector<std::pair<int, int>> Mapped() const {
        std::vector<std::pair<int, int>> out;
        for (UInt16 i = 0; i < kPoints; ++i)
            out.push_back({SInt16(outline.xs[i]), SInt16(outline.ys[i])});
        return out;
    }

    static constexpr UInt16 kPoints = 11;
    Placement source;
    Outline outline;
};

struct AxisCase {
    const char* what;
    // In order: the cell's position, the cell's size and the outline's size, in the units of
    // vectorSource.
    MappingData data;
    MappingRange range; // the range the cell gives in the source
    int move;           // 1: x values moved by the overhang; 2: squeezed into the cell
};

TEST_F(PolylistMapTest, TheCellGivesTheRange) {
    // Origins are in 65536ths of the source and sizes in 32768ths: 100 of 1000 gives 6553, and 300
    // of 1000 gives 9830. In the second row 800 + 300 overhangs by 100, so the origin drops to
    // 700, or 45875. In the third, 1200 is wider than the whole source, so the range is the cell
    // itself, 200 of 1000, or 6553.
    const AxisCase cases[] = {
        {"outline inside the source", {100, 50, 200, 100, 300, 150}, {6553, 6553, 9830, 9830}, 0},
        {"overhang moved back", {800, 50, 200, 100, 300, 150}, {45875, 6553, 9830, 9830}, 1},
        {"overhang squeezed", {50, 50, 200, 100, 1200, 150}, {3276, 6553, 6553, 9830}, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<UInt16> xs(outline.xs, outline.xs + kPoints);
        for (UInt16& x : xs) {
            // The overhang as a fraction of the outline's width, 100 / 300 or 21845, is added to x
            // to make up for the origin moving left.
            if (c.move == 1) x = SaturateUnsigned(SInt64(x) + DivideUnsigned(100 << 16, 300));
            // The outline is six times as wide as the cell, so x grows by about six to keep its
            // scale within the narrower range.
            if (c.move == 2) x = DivideUnsigned(UInt32(x) << 16, DivideUnsigned(200 << 16, 1200));
        }
        const auto want = ByHand(xs, c.range);
        Placement got, sub;
        MapOutline(&got, &outline, &c.data);
        // The placement handed back is cut from the source at its real size; the doubling affects
        // only the points.
        SubPlacement(&sub, c.range, source);
        EXPECT_EQ(got, sub) << c.what;
        EXPECT_EQ(Mapped(), want) << c.what;
    }
}

// Moving an overhanging outline back pins the points beyond the source at its edge instead of
// wrapping them round to the left.
TEST_F(PolylistMapTest, OverhangingPointsStayAtTheRight) {
    // The shift of 21845 takes the points from index 8 on past 0xFFFF: 8 * 0x1800 is 49152, and
    // the sum 70997 would wrap to 5461 if it were not held at the limit.
    const MappingData data = {800, 0, 200, 500, 300, 500};
    MapOutline(nullptr, &outline, &data);
    Rect bounds;
    BoundPlacement(&bounds, source);
    for (UInt16 i = 1; i < kPoints; ++i)
        EXPECT_GE(SInt16(outline.xs[i]), SInt16(outline.xs[i - 1])) << i;
    EXPECT_GE(SInt16(outline.xs[kPoints - 1]), bounds.right - 2);
}

TEST_F(PolylistMapTest, WithoutAnOutlineOnlyTheSubPlacement) {
    const MappingData data = {100, 50, 200, 100, 300, 150};
    Placement got;
    MapOutline(&got, nullptr, &data);
    Placement sub;
    // With no outline the cell's own size sets the range: 200 of 1000 gives 6553, not the 9830
    // that the outline's 300 would give.
    SubPlacement(&sub, {6553, 6553, 6553, 6553}, source);
    EXPECT_EQ(got, sub);
}

TEST_F(PolylistMapTest, VectorScalesFollowTheCellsPlacement) {
    const MappingData data = {100, 50, 200, 100, 300, 150};
    Placement got;
    CalculateVectorScale(&got, &data);
    EXPECT_EQ(got.length, 400);
    EXPECT_EQ(got.breadth, 200);
    // The scale is the outline's size in device units: the cell's 200 became 400, so the outline's
    // 300 becomes 600. Vertically 100 became 200, so 150 becomes 300.
    EXPECT_EQ(vectorXScale, 600);
    EXPECT_EQ(vectorYScale, 300);
}

struct DoublingCase {
    UInt16 length, breadth;
    bool doubled;
};

TEST_F(PolylistMapTest, SmallPlacementsMapAtTwiceTheSize) {
    // Both sides must be below 0x4000, since twice 0x3FFF still fits a signed 16-bit value and
    // twice 0x4000 does not. One long side is enough to prevent doubling.
    const DoublingCase cases[] = {
        {2000, 1000, true}, {0x3FFF, 0x3FFF, true}, {0x4000, 100, false}, {100, 0x4000, false}};
    for (const auto& c : cases) {
        SetUp();
        source = MakeFrame(c.length, c.breadth, 0, 0, 0x0321);
        const Placement before = source;
        std::vector<UInt16> xs(outline.xs, outline.xs + kPoints);
        std::vector<UInt16> ys(outline.ys, outline.ys + kPoints);
        const auto doubledWay = ByHand(xs, {0, 0, 0x8000, 0x8000});
        // ByHand left its own doubled placement prepared, so the plain map has to be set up again.
        SetUpPlacementMap(source);
        PlacementMap(xs.data(), ys.data(), kPoints);
        std::vector<std::pair<int, int>> plainWay;
        for (UInt16 i = 0; i < kPoints; ++i)
            plainWay.push_back({SInt16(xs[i]), SInt16(ys[i])});

        MappingRange whole = {0, 0, 0x8000, 0x8000};
        MapOutlineWithRange(nullptr, &outline, &whole);
        EXPECT_EQ(Mapped(), c.doubled ? doubledWay : plainWay) << c.length << " " << c.breadth;
        // The doubling must not show in the caller's placement, which vectorPlacement points to.
        EXPECT_EQ(source, before);
    }
}

TEST_F(PolylistMapTest, MirroredPlacementsNegateTheOrientation) {
    MappingRange whole = {0, 0, 0x8000, 0x8000};
    source.stretch = -4096;
    MapOutlineWithRange(nullptr, &outline, &whole);
    EXPECT_EQ(outline.orientation, -1);
    // An unmirrored mapping leaves the sign as it finds it, so the -1 from the first call stays.
    source.stretch = 4096;
    MapOutlineWithRange(nullptr, &outline, &whole);
    EXPECT_EQ(outline.orientation, -1);
}

// Without a placement neither the outline nor the output placement is written, and the mapping
// does not count as curvy.
TEST_F(PolylistMapTest, NothingToMapIntoLeavesTheOutline) {
    vectorPlacement = nullptr;
    const Outline before = outline;
    Placement p = MakeFrame(7, 7, 7, 7);
    const Placement pBefore = p;
    MappingRange whole = {0, 0, 0x8000, 0x8000};
    MapOutlineWithRange(&p, &outline, &whole);
    EXPECT_EQ(std::memcmp(&before, &outline, sizeof outline), 0);
    EXPECT_EQ(p, pBefore);
    EXPECT_EQ(MappingCurvy(), 0);
}

TEST_F(PolylistMapTest, ThePolylistMapsLikeAnyOutline) {
    // Line breaking would insert vertices along the long edges, and the two outlines could no
    // longer be compared index by index.
    StartPolylist(kNoLineBreaking);
    for (UInt16 i = 0; i < kPoints; ++i)
        ASSERT_EQ(AddVertex(outline.xs[i], outline.ys[i]), 0);
    const MappingData data = {100, 50, 200, 100, 300, 150};
    MapThePolylist(&data);
    MapOutline(nullptr, &outline, &data);
    for (UInt16 i = 0; i < kPoints; ++i) {
        EXPECT_EQ(ThePolylist().xs[i], outline.xs[i]);
        EXPECT_EQ(ThePolylist().ys[i], outline.ys[i]);
    }
}

struct CurvyCase {
    const char* what;
    UInt16 flags;
    SInt16 topLeft, topRight, bottomLeft, bottomRight;
    bool onFrame, onArc;
};

// On a frame, a level top or a bottom parallel to the top is not curvy: edges rising 0 to 0x2000
// and 0x2000 to 0x4000 share a slope. The same rise from 0x3000 to 0x5000 is curvy because it
// crosses the middle. On an arc every row is curvy, even with no shape.
TEST_F(PolylistMapTest, CurvyMappings) {
    const CurvyCase cases[] = {
        {"no shape", 0, 0, 0, 0, 0, false, true},
        {"level straight top", 0x01, 0x1000, 0x1000, 0, 0, false, true},
        {"sloping top", 0x01, 0, 0x2000, 0, 0, true, true},
        {"top crossing zero", 0x01, -5, 5, 0, 0, true, true},
        {"curved top", 0x02, 0, 0, 0, 0, true, true},
        {"bottom parallel to a sloping top", 0x41, 0, 0x2000, 0, 0, false, true},
        {"parallel straight edges", 0x11, 0, 0x2000, 0x2000, 0x4000, false, true},
        {"parallel edges across the middle", 0x11, 0, 0x2000, 0x3000, 0x5000, true, true},
        {"edges of different slopes", 0x11, 0, 0x2000, 0x2000, 0x3000, true, true},
        {"curved bottom", 0x21, 0, 0, 0, 0, true, true},
        {"mirrored level top", 0x51, 0x1000, 0x1000, 0, 0, false, true},
        {"mirrored sloping top", 0x51, 0, 0x1000, 0, 0, true, true},
    };
    Placement arc = MakeArc(ClockwiseArc, 0x4000, 2000, 500, 0, 0);
    for (const auto& c : cases) {
        ShapeData s = {};
        s.shapeFlags = c.flags;
        s.topEdge.leftHeight = c.topLeft;
        s.topEdge.rightHeight = c.topRight;
        s.bottomEdge.leftHeight = c.bottomLeft;
        s.bottomEdge.rightHeight = c.bottomRight;
        SetVectorShape(&s);
        vectorPlacement = &source;
        EXPECT_EQ(MappingCurvy() != 0, c.onFrame) << c.what;
        vectorPlacement = &arc;
        EXPECT_EQ(MappingCurvy() != 0, c.onArc) << c.what;
    }
}

} // namespace
