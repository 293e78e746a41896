/*
 * Checks a rectangle class that can stand in for the Toolbox Rect. Sides are given as top, left,
 * bottom, right, and points as v, then h. Beyond plain results, the tests fix what happens at the
 * ends of the 16-bit range, how midpoints round, and how empty rectangles behave in intersections
 * and unions.
 */
#include "Toolbox/MRect.h"

#include "Toolbox/RectPrinting.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(MRect, IsExactlyARect) {
    MRect r(1, 2, 3, 4);
    const Rect& asRect = r;
    EXPECT_EQ(asRect.top, 1);
    EXPECT_EQ(asRect.left, 2);
    EXPECT_EQ(asRect.bottom, 3);
    EXPECT_EQ(asRect.right, 4);
    Rect plain;
    // Copying raw bytes into a plain Rect shows that the sides lie in memory in the same order.
    std::memcpy(&plain, &r, sizeof plain);
    EXPECT_EQ(MRect(plain), r);
    EXPECT_EQ(MRect(), (Rect{0, 0, 0, 0}));
}

TEST(MRect, CornersAreWritablePoints) {
    MRect r(10, 20, 30, 40);
    EXPECT_EQ(r.TopLeft(), (Point{10, 20}));
    EXPECT_EQ(r.BotRight(), (Point{30, 40}));
    // The corners are references into the rectangle, so writing to them moves its sides.
    r.TopLeft() = {-1, -2};
    r.BotRight().h = 99;
    EXPECT_EQ(r, (Rect{-1, -2, 30, 99}));
}

TEST(MRect, FromTwoPoints) {
    // The points may come in either order on each axis: v runs from 10 to 30 and h from 5 to 50,
    // although the first point has the larger v.
    EXPECT_EQ(MRect(Point{30, 5}, Point{10, 50}), (Rect{10, 5, 30, 50}));
    EXPECT_EQ(MRect(Point{7, 7}, Point{7, 7}), (Rect{7, 7, 7, 7}));
}

TEST(MRect, Sizes) {
    MRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 40);
    EXPECT_EQ(r.Height(), 20);
    r.SetWidth(5);
    // The setters move the right or bottom side and leave the top left corner alone. A negative
    // height is not swapped round: 10 - 5 puts the bottom at 5, above the top.
    r.SetHeight(-5);
    EXPECT_EQ(r, (Rect{10, 20, 5, 25}));
    // Sizes past the 16-bit range are pinned, not wrapped into negative values.
    MRect wide(-30000, -30000, 30000, 30000);
    EXPECT_EQ(wide.Width(), 32767);
    EXPECT_EQ(wide.Height(), 32767);
    wide.SetWidth(32767);
    // -30000 + 32767 is 2767, which fits and is not pinned.
    EXPECT_EQ(wide.right, 2767);
    MRect nearEdge(0, 30000, 10, 30001);
    nearEdge.SetWidth(5000);
    // 30000 + 5000 would be 35000, so the side stops at 32767.
    EXPECT_EQ(nearEdge.right, 32767);
}

TEST(MRect, MidPointRoundsTowardZero) {
    struct Case {
        MRect r;
        Point mid;
    };
    // Halves drop toward zero: -3 / 2 gives -1 and 61 / 2 gives 30. The last two rows need a sum
    // wider than 16 bits, as 32000 + 32767 is 64767, whose half rounds to 32383.
    const Case cases[] = {
        {MRect(-3, -3, 0, 0), {-1, -1}},
        {MRect(0, 0, 3, 3), {1, 1}},
        {MRect(10, 20, 30, 41), {20, 30}},
        {MRect(32000, 32000, 32767, 32767), {32383, 32383}},
        {MRect(-32768, -32768, -32767, -32767), {-32767, -32767}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.r.MidPoint(), c.mid);
}

TEST(MRect, OffsetAndInset) {
    MRect r(0, 0, 10, 20);
    // Offset and Inset take the horizontal amount first, unlike the constructor: 5 goes to left
    // and right, -3 to top and bottom.
    r.Offset(5, -3);
    EXPECT_EQ(r, (Rect{-3, 5, 7, 25}));
    r.Inset(2, 1);
    EXPECT_EQ(r, (Rect{-2, 7, 6, 23}));
    r.Inset(-2, -1);
    EXPECT_EQ(r, (Rect{-3, 5, 7, 25}));
}

TEST(MRect, IntersectionUnionAndEmptiness) {
    struct Case {
        const char* name;
        MRect a, b;
        MRect section, join;
    };
    // Touching rectangles share no pixel, as right and bottom are exclusive, and an empty
    // intersection comes out as all zeros. An empty operand adds nothing to a union: the join is
    // the other rectangle, not one stretched to the origin.
    const Case cases[] = {
        {"overlap", MRect(0, 0, 10, 10), MRect(5, 5, 15, 15), MRect(5, 5, 10, 10),
         MRect(0, 0, 15, 15)},
        {"touching", MRect(0, 0, 10, 10), MRect(0, 10, 10, 20), MRect(), MRect(0, 0, 10, 20)},
        {"apart", MRect(0, 0, 5, 5), MRect(10, 10, 20, 20), MRect(), MRect(0, 0, 20, 20)},
        {"empty start", MRect(), MRect(10, 10, 20, 20), MRect(), MRect(10, 10, 20, 20)},
    };
    for (const auto& c : cases) {
        MRect section = c.a;
        section *= c.b;
        EXPECT_EQ(section, c.section) << c.name;
        EXPECT_EQ(c.a * c.b, c.section) << c.name;
        MRect join = c.a;
        join += c.b;
        EXPECT_EQ(join, c.join) << c.name;
    }
    EXPECT_EQ(static_cast<unsigned char>(MRect()), 0);
    // No width is enough to count as empty, even with a height of 10.
    EXPECT_EQ(static_cast<unsigned char>(MRect(0, 5, 10, 5)), 0);
    EXPECT_EQ(static_cast<unsigned char>(MRect(0, 0, 1, 1)), 1);
    EXPECT_TRUE(MRect(1, 2, 3, 4) != (Rect{1, 2, 3, 5}));
    EXPECT_FALSE(MRect(1, 2, 3, 4) != (Rect{1, 2, 3, 4}));
}

} // namespace
