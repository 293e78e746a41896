/*
 * Checks InsetRgn and MapRgn, which reshape a region in place. Insets are compared first with
 * results worked out by hand and then, for random shapes, with a slow per-pixel definition.
 * Mapping is checked through the scale and shift between two rectangles, including ones without
 * area. Both operations have to stop at the edges of the 16-bit plane.
 */
#include "Platform/QuickDraw/QDRegions.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/RegionTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Copying an initializer_list does not copy its elements, so the copies GoogleTest makes still
// point at the lists behind kInsets. Those live as long as that static array; a case built from
// temporaries would dangle.
struct InsetCase {
    const char* name;
    std::initializer_list<Rect> shape;
    SInt16 dh, dv;
    std::initializer_list<Rect> expected;
};

void PrintTo(const InsetCase& c, std::ostream* os) {
    *os << c.name;
}

// An inset moves the outline of the whole shape, not of its boxes. The L's arm is 4 rows high and
// cannot give up 3 from both sides, so only the body {0, 0, 40, 20} remains, as {3, 3, 37, 17}.
// Growing by 1 from both sides fills a gap 2 columns wide.
const InsetCase kInsets[] = {
    {"rectangle shrinks", {{0, 0, 20, 30}}, 2, 3, {{3, 2, 17, 28}}},
    {"rectangle grows", {{0, 0, 20, 30}}, -2, -3, {{-3, -2, 23, 32}}},
    {"horizontally only", {{0, 0, 20, 30}}, 4, 0, {{0, 4, 20, 26}}},
    {"shrinks away", {{0, 0, 20, 30}}, 0, 10, {}},
    {"L loses its thin arm", {{0, 0, 4, 40}, {4, 0, 40, 20}}, 3, 3, {{3, 3, 37, 17}}},
    {"gap closes", {{0, 0, 10, 10}, {0, 12, 10, 22}}, -1, 0, {{0, -1, 10, 23}}},
    {"grow then shrink in the other axis", {{0, 0, 10, 10}}, -5, 2, {{2, -5, 8, 15}}},
    {"empty stays empty", {}, -5, -5, {}},
};

class QDInsetRgn : public testing::TestWithParam<InsetCase> {};

TEST_P(QDInsetRgn, MatchesHandComputedResult) {
    const auto& c = GetParam();
    TestRgn rgn(c.shape), expected(c.expected);
    InsetRgn(rgn, c.dh, c.dv);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_TRUE(EqualRgn(rgn, expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, QDInsetRgn, testing::ValuesIn(kInsets), DescribedCaseName());

// Insetting against the pixel definition: a pixel stays when every pixel within dh columns
// and dv rows of it is in the region; growing takes every pixel with such a neighbour in it.
PixelMask InsetByPixels(const PixelMask& in, int left, int top, int size, int dh, int dv) {
    PixelMask out(left, top, size, size);
    out.Set([&](int h, int v) {
        bool all = true, any = false;
        // The neighbourhood is 2|dh| + 1 columns by 2|dv| + 1 rows; insets of 2 and 1 look at 5 by
        // 3 pixels.
        for (int y = v - std::abs(dv); y <= v + std::abs(dv); ++y)
            for (int x = h - std::abs(dh); x <= h + std::abs(dh); ++x) {
                all = all && in.Get(x, y);
                any = any || in.Get(x, y);
            }
        // One rule serves both axes, so this holds for insets that go one way. Shrinking one axis
        // while growing the other would need two passes.
        return (dh >= 0 && dv >= 0) ? all : any;
    });
    return out;
}

TEST(QDInsetRgn, RandomShapesMatchThePixelDefinition) {
    // The fixed seed repeats the same number sequence in each run, so a failing round can be run
    // again.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> coord(20, 80), size(1, 25), inset(-4, 4);
    for (int round = 0; round < 20; ++round) {
        TestRgn rgn, one;
        for (int i = 0; i < 15; ++i) {
            SInt16 t = SInt16(coord(random)), l = SInt16(coord(random));
            // SetRectRgn takes left, top, right, bottom, unlike the order in a Rect. Sides reach
            // 80 + 25 = 105 at most, so even after growing by 4 the shape stays within the
            // 128-pixel mask.
            SetRectRgn(one, l, t, SInt16(l + size(random)), SInt16(t + size(random)));
            (i % 4 == 3 ? DiffRgn : UnionRgn)(rgn, one, rgn);
        }
        int dh = inset(random), dv = inset(random);
        // For example -2 and 3 become -2 and -3. A zero may still pair with a negative dh, which
        // the pixel rule handles as growth along one axis.
        if ((dh < 0) != (dv < 0)) dv = -dv; // one direction; mixed signs are tested above
        PixelMask before = PixelMask::Of(rgn, 0, 0, 128, 128);
        InsetRgn(rgn, SInt16(dh), SInt16(dv));
        EXPECT_EQ(PixelMask::Of(rgn, 0, 0, 128, 128), InsetByPixels(before, 0, 0, 128, dh, dv))
            << "round " << round << " inset " << dh << "," << dv;
    }
}

TEST(QDInsetRgn, GrowingStopsAtThePlaneEdge) {
    TestRgn rgn(Rect{-32760, 32760, 0, 32765});
    InsetRgn(rgn, -10, -10);
    // The top would be -32770 and the right 32775, so both are pinned, while the left and bottom
    // move the full 10.
    EXPECT_EQ(BoundsOf(rgn), (Rect{-32768, 32750, 10, 32767}));
}

TEST(QDMapRgn, ScalesAndMovesEveryBox) {
    TestRgn rgn({{0, 0, 10, 10}, {10, 10, 20, 20}});
    // Rows scale by 60/20 = 3 and columns by 40/20 = 2, then both shift by 100: the corner at (10,
    // 10) where the boxes meet lands on v 130, h 120.
    const Rect src = {0, 0, 20, 20}, dst = {100, 100, 160, 140};
    MapRgn(rgn, &src, &dst);
    TestRgn expected({{100, 100, 130, 120}, {130, 120, 160, 140}});
    EXPECT_TRUE(EqualRgn(rgn, expected));
    EXPECT_EQ(BoundsOf(rgn), dst);
}

TEST(QDMapRgn, ScalingUpByAWholeFactorRestoresAReducedShape) {
    // Building at reduced scale and mapping from the bounds to the bounds times d.
    TestRgn rgn({{1, 2, 4, 5}, {4, 3, 6, 9}});
    // The bounds are {1, 2, 6, 9}, and multiplying their corner by 7 as well makes the mapping a
    // plain multiplication: v goes to 7 + (v - 1) * 7 = 7v. No rounding comes in, so the edges
    // must match exactly.
    const Rect bounds = BoundsOf(rgn);
    const int d = 7;
    const Rect scaled = {SInt16(bounds.top * d), SInt16(bounds.left * d), SInt16(bounds.bottom * d),
                         SInt16(bounds.right * d)};
    MapRgn(rgn, &bounds, &scaled);
    TestRgn expected({{7, 14, 28, 35}, {28, 21, 42, 63}});
    EXPECT_TRUE(EqualRgn(rgn, expected));
}

TEST(QDMapRgn, DegenerateRectangles) {
    TestRgn rgn(Rect{0, 0, 10, 10}), expected(Rect{0, 0, 10, 10});
    const Rect flat = {0, 0, 0, 10}, dst = {0, 0, 100, 100};
    // A source without height gives no scale, so the region stays as it is and no error is set.
    MapRgn(rgn, &flat, &dst);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_TRUE(EqualRgn(rgn, expected));
    // Mapping onto a rectangle without area leaves nothing.
    const Rect src = {0, 0, 10, 10};
    MapRgn(rgn, &src, &flat);
    EXPECT_TRUE(EmptyRgn(rgn));
    // Far beyond the plane the shape is cut at its edge.
    TestRgn wide(Rect{0, 0, 10, 10});
    const Rect huge = {0, 0, 30000, 30000};
    MapRgn(wide, &src, &huge);
    EXPECT_EQ(BoundsOf(wide), (Rect{0, 0, 30000, 30000}));
    const Rect tiny = {0, 0, 1, 1};
    // This maps the result of the previous call, already 30000 wide, by another factor of 30000,
    // so the far edges are pinned to 32767.
    MapRgn(wide, &tiny, &huge);
    EXPECT_EQ(BoundsOf(wide), (Rect{0, 0, 32767, 32767}));
}

} // namespace
