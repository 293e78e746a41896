/*
 * Checks the integer rectangle helpers and the functions that snap a value to a grid. Rectangles
 * include their left and top edges and exclude right and bottom, and an empty one has its edges
 * inverted to the extremes so that the first point added sets them. The limits of the 16-bit range
 * get their own cases, because stepping past them would wrap round to the other end.
 */
#include "Drawlib/d_rect.h"

#include "Drawlib/DrawlibTestSupport.h"

namespace {

TEST(Rectangles, AddingPointsGrowsTheEmptyRectangle) {
    Rect r;
    EmptyRectangle(&r);
    EXPECT_EQ(Edges(r), Edges(MakeRect(0x7FFF, 0x7FFF, -0x8000, -0x8000)));
    // The result counts the edges that moved: the first point sets all 4, the same point again
    // moves none, (10,7) moves only the right edge, and (-10,-7) moves left and top.
    EXPECT_EQ(AddToARectangle(&r, 5, 7), 4);
    // Right and bottom lie one past the point, so a single point makes a 1 by 1 rectangle.
    EXPECT_EQ(Edges(r), Edges(MakeRect(5, 7, 6, 8)));
    EXPECT_EQ(AddToARectangle(&r, 5, 7), 0);
    EXPECT_EQ(AddAPointToARectangle(&r, {10, 7}), 1);
    EXPECT_EQ(AddAPointToARectangle(&r, {-10, -7}), 2);
    EXPECT_EQ(Edges(r), Edges(MakeRect(-10, -7, 11, 8)));
    // The two points may be any opposite corners; the smaller and larger values are sorted out for
    // each axis.
    BuildRectangle(&r, {30, 2}, {-4, 9});
    EXPECT_EQ(Edges(r), Edges(MakeRect(-4, 2, 31, 10)));
}

TEST(Rectangles, PointAtTheTopOfTheRangeKeepsTheEdgeInRange) {
    Rect r;
    EmptyRectangle(&r);
    AddToARectangle(&r, 0x7FFF, 0x7FFF);
    // The exclusive edge would be 0x8000, which a signed 16-bit value cannot hold. It stays at
    // 0x7FFF, leaving a rectangle without width or height.
    EXPECT_EQ(Edges(r), Edges(MakeRect(0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF)));
}

TEST(Rectangles, Union) {
    Rect r = MakeRect(0, 0, 10, 10);
    // The result is nonzero only if the rectangle grew; here just the right edge moves, from 10 to
    // 20.
    EXPECT_NE(UnionRectangle(&r, MakeRect(5, 5, 20, 8)), 0);
    EXPECT_EQ(Edges(r), Edges(MakeRect(0, 0, 20, 10)));
    EXPECT_EQ(UnionRectangle(&r, MakeRect(2, 2, 4, 4)), 0);
    EXPECT_EQ(Edges(r), Edges(MakeRect(0, 0, 20, 10)));
}

// An empty rectangle holds no point: its corners must not drag the union to (0x7FFF, 0x7FFF).
TEST(Rectangles, UnionWithEmptyRectangleChangesNothing) {
    Rect r = MakeRect(0, 0, 10, 10);
    Rect empty;
    EmptyRectangle(&empty);
    EXPECT_EQ(UnionRectangle(&r, empty), 0);
    EXPECT_EQ(Edges(r), Edges(MakeRect(0, 0, 10, 10)));
    Rect grown;
    EmptyRectangle(&grown);
    UnionRectangle(&grown, MakeRect(3, 4, 5, 6));
    // The edges are taken over unchanged, without the extra 1 that adding a point needs, because
    // right and bottom are already exclusive.
    EXPECT_EQ(Edges(grown), Edges(MakeRect(3, 4, 5, 6)));
}

struct IntersectCase {
    Rect a, b;
    SInt16 want;
};

TEST(Rectangles, IntersectUsesExclusiveEdges) {
    // Touching edges share no pixel: right 10 against left 10 gives 0, while a corner at (9,9)
    // shares exactly one pixel and gives 1.
    const IntersectCase cases[] = {
        {MakeRect(0, 0, 10, 10), MakeRect(10, 0, 20, 10), 0},
        {MakeRect(0, 0, 10, 10), MakeRect(9, 9, 20, 20), 1},
        {MakeRect(0, 0, 10, 10), MakeRect(0, 10, 10, 20), 0},
        {MakeRect(0, 0, 10, 10), MakeRect(2, 2, 3, 3), 1},
        {MakeRect(0, 0, 10, 10), MakeRect(-5, -5, 0, 20), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectanglesIntersect(c.a, c.b), c.want) << testing::PrintToString(Edges(c.b));
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(RectanglesIntersect(c.b, c.a), c.want) << testing::PrintToString(Edges(c.b));
    }
}

TEST(Rectangles, PointInRectangle) {
    Rect r = MakeRect(0, 0, 10, 5);
    EXPECT_EQ(PointInRectangle(r, {0, 0}), 1);
    EXPECT_EQ(PointInRectangle(r, {9, 4}), 1);
    EXPECT_EQ(PointInRectangle(r, {10, 4}), 0);
    EXPECT_EQ(PointInRectangle(r, {9, 5}), 0);
    EXPECT_EQ(PointInRectangle(r, {-1, 2}), 0);
}

TEST(Rectangles, CentreAndSetByCentre) {
    APoint c;
    RectangleCenter(&c, MakeRect(-3, 0, 0, 5));
    // The centre rounds down, not towards zero: (-3 + 0) / 2 is -2, where C++ division would give
    // -1.
    EXPECT_EQ(XY(c), XY({-2, 2}));
    Rect r;
    SetRectangle(&r, 100, 50, 21, 10);
    // Half of 21 rounds down to 10, so left is 100 - 10 = 90 and the odd pixel falls to the right
    // of the centre, at 111.
    EXPECT_EQ(Edges(r), Edges(MakeRect(90, 45, 111, 55)));
    CenterRectangle(&r, {0, 0});
    EXPECT_EQ(Edges(r), Edges(MakeRect(-10, -5, 11, 5)));
    SetRectangle(&r, 0x7FF0, 0, 100, 10);
    // 32752 + 50 is 32802, above the range, so the edge is pinned.
    EXPECT_EQ(r.right, 0x7FFF);
}

struct GridCase {
    int a;
    UInt16 g;
    int want;
};

TEST(Grid, WorkedExamples) {
    // Values go to the nearest multiple and a half goes up: 47 gives 32, but 48, halfway between
    // 32 and 64, gives 64.
    const GridCase unsignedCases[] = {{47, 32, 32}, {48, 32, 64},    {15, 32, 0},
                                      {16, 32, 32}, {1234, 1, 1234}, {0, 32, 0}};
    for (const auto& c : unsignedCases)
        EXPECT_EQ(GridUnsigned(UInt16(c.a), c.g), c.want) << c.a << " " << c.g;
    // Negative values mirror the positive ones, so a half moves away from zero: -48 gives -64.
    const GridCase signedCases[] = {{-47, 32, -32}, {-48, 32, -64}, {47, 32, 32}, {-15, 32, 0}};
    for (const auto& c : signedCases)
        EXPECT_EQ(GridSigned(SInt16(c.a), c.g), c.want) << c.a << " " << c.g;
    // Quantizing rounds the same way but does not fall to 0 with these grids: 10 on a grid of 50
    // gives 50 and so does 0.
    const GridCase quantizeCases[] = {
        {10, 50, 50}, {0x5000, 0x4000, 0x4000}, {80, 50, 100}, {0, 50, 50}};
    for (const auto& c : quantizeCases)
        EXPECT_EQ(QuantizeUnsigned(UInt16(c.a), c.g), c.want) << c.a << " " << c.g;
    EXPECT_EQ(QuantizeSigned(-10, 50), -50);
    EXPECT_EQ(QuantizeSigned(-80, 50), -100);
    EXPECT_EQ(QuantizeSigned(10, 50), 50);
}

// Rounding up past the end of the range would wrap round to the other end; the nearest multiple
// that fits is taken instead. A grid of 0 leaves the value alone instead of dividing by zero.
TEST(Grid, StaysInRangeAndSurvivesZeroGrid) {
    EXPECT_EQ(GridUnsigned(0xFFFF, 32), 0xFFE0);
    // The nearest multiple would be 32768, one past the range, so 1023 * 32 = 32736 is taken.
    EXPECT_EQ(GridSigned(32760, 32), 32736);
    EXPECT_EQ(GridSigned(-32768, 32), -32768);
    // The negative end reaches one further, so -512 * 64 = -32768 still fits.
    EXPECT_EQ(GridSigned(-32760, 64), -32768);
    // 0x9000 is 36864. The nearest multiple, -36864, does not fit, and the next one is 0.
    EXPECT_EQ(GridSigned(-32767, 0x9000), 0);
    EXPECT_EQ(GridUnsigned(77, 0), 77);
    EXPECT_EQ(GridSigned(-77, 0), -77);
    EXPECT_EQ(QuantizeUnsigned(0, 0), 0);
}

} // namespace
