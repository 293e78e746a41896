/*
 * Checks the region calls through a table of shape algebra and a set of single tests. Each table
 * row builds its operands and its expected shape as TestRgn objects, runs one operation through
 * Apply, and compares the outcome by bounds, by EqualRgn and by pixel mask, so a mistake in
 * EqualRgn itself would not hide a wrong shape. The same rows then run again with the destination
 * aliasing each operand in turn. The remaining tests cover half-open edges, clamping at the end of
 * the coordinate range, null handles and the count of live regions.
 */
#include "Platform/QuickDraw/QDRegions.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/RegionTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// Region algebra on small shapes, each result compared pixel by pixel with one computed by
// hand from the operands.
enum class Op { Sect, Union, Diff, Xor };

// One row of the algebra table. Rectangles are written top, left, bottom, right. The ones in a
// list are united into one region, so the way a shape is cut into rectangles does not matter. An
// empty result is an empty list with bounds of all zeros.
struct AlgebraCase {
    const char* name;
    std::initializer_list<Rect> a, b;
    Op op;
    std::initializer_list<Rect> expected;
    Rect bounds;
};

void PrintTo(const AlgebraCase& c, std::ostream* os) {
    *os << c.name;
}

// Operand order matters for Diff, which takes b away from a; the other three give the same shape
// either way round.
void Apply(Op op, RgnHandle a, RgnHandle b, RgnHandle dst) {
    switch (op) {
    case Op::Sect:
        SectRgn(a, b, dst);
        break;
    case Op::Union:
        UnionRgn(a, b, dst);
        break;
    case Op::Diff:
        DiffRgn(a, b, dst);
        break;
    case Op::Xor:
        XorRgn(a, b, dst);
        break;
    }
}

// The expected lists can be checked by area. In "two notches" two squares of 100 pixels share 25,
// so Xor must leave 200 - 2 * 25 = 150, and the four rectangles hold 50 + 25 + 25 + 50.
const AlgebraCase kAlgebra[] = {
    {"overlapping squares meet",
     {{0, 0, 10, 10}},
     {{5, 5, 15, 15}},
     Op::Sect,
     {{5, 5, 10, 10}},
     {5, 5, 10, 10}},
    {"overlapping squares join",
     {{0, 0, 10, 10}},
     {{5, 5, 15, 15}},
     Op::Union,
     {{0, 0, 5, 10}, {5, 0, 10, 15}, {10, 5, 15, 15}},
     {0, 0, 15, 15}},
    {"notch",
     {{0, 0, 10, 10}},
     {{5, 5, 15, 15}},
     Op::Diff,
     {{0, 0, 5, 10}, {5, 0, 10, 5}},
     {0, 0, 10, 10}},
    {"two notches",
     {{0, 0, 10, 10}},
     {{5, 5, 15, 15}},
     Op::Xor,
     {{0, 0, 5, 10}, {5, 0, 10, 5}, {5, 10, 10, 15}, {10, 5, 15, 15}},
     {0, 0, 15, 15}},
    {"hole",
     {{0, 0, 30, 30}},
     {{10, 10, 20, 20}},
     Op::Diff,
     {{0, 0, 10, 30}, {10, 0, 20, 10}, {10, 20, 20, 30}, {20, 0, 30, 30}},
     {0, 0, 30, 30}},
    {"hole filled again",
     {{0, 0, 10, 30}, {10, 0, 20, 10}, {10, 20, 20, 30}, {20, 0, 30, 30}},
     {{10, 10, 20, 20}},
     Op::Union,
     {{0, 0, 30, 30}},
     {0, 0, 30, 30}},
    {"touching edges meet in nothing",
     {{0, 0, 10, 10}},
     {{0, 10, 10, 20}},
     Op::Sect,
     {},
     {0, 0, 0, 0}},
    {"touching edges join",
     {{0, 0, 10, 10}},
     {{0, 10, 10, 20}},
     Op::Union,
     {{0, 0, 10, 20}},
     {0, 0, 10, 20}},
    {"apart",
     {{0, 0, 5, 5}},
     {{20, 20, 25, 25}},
     Op::Union,
     {{0, 0, 5, 5}, {20, 20, 25, 25}},
     {0, 0, 25, 25}},
    {"all taken away", {{0, 0, 5, 5}}, {{-5, -5, 10, 10}}, Op::Diff, {}, {0, 0, 0, 0}},
    {"with itself",
     {{0, 0, 5, 5}, {8, 8, 12, 12}},
     {{0, 0, 5, 5}, {8, 8, 12, 12}},
     Op::Xor,
     {},
     {0, 0, 0, 0}},
    {"empty and shape", {}, {{3, 4, 5, 6}}, Op::Union, {{3, 4, 5, 6}}, {3, 4, 5, 6}},
    {"empty meets shape", {}, {{3, 4, 5, 6}}, Op::Sect, {}, {0, 0, 0, 0}},
    {"shape less empty", {{3, 4, 5, 6}}, {}, Op::Diff, {{3, 4, 5, 6}}, {3, 4, 5, 6}},
    {"negative plane",
     {{-30, -30, -10, -10}},
     {{-20, -40, -15, 0}},
     Op::Xor,
     {{-30, -30, -20, -10}, {-20, -40, -15, -30}, {-20, -10, -15, 0}, {-15, -30, -10, -10}},
     {-30, -40, -10, 0}},
};

class QDRegionAlgebra : public testing::TestWithParam<AlgebraCase> {};

TEST_P(QDRegionAlgebra, MatchesHandComputedResult) {
    const auto& c = GetParam();
    TestRgn a(c.a), b(c.b), expected(c.expected), dst;
    Apply(c.op, a, b, dst);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_EQ(BoundsOf(dst), c.bounds);
    EXPECT_TRUE(EqualRgn(dst, expected));
    // The window runs from -45 to 44 in both directions, which takes in every shape of the table,
    // whose coordinates lie between -40 and 30. A new case outside that range needs a larger
    // window.
    EXPECT_EQ(PixelMask::Of(dst, -45, -45, 90, 90), PixelMask::Of(expected, -45, -45, 90, 90));
    EXPECT_EQ(bool(EmptyRgn(dst)), c.expected.size() == 0);
}

TEST_P(QDRegionAlgebra, DestinationMayBeAnOperand) {
    const auto& c = GetParam();
    TestRgn a(c.a), b(c.b), expected(c.expected);
    // Writing into an operand must not disturb the part of it that is still to be read.
    Apply(c.op, a, b, a);
    EXPECT_TRUE(EqualRgn(a, expected));
    // The first call has overwritten a, so the second one starts from fresh operands.
    TestRgn a2(c.a), b2(c.b);
    Apply(c.op, a2, b2, b2);
    EXPECT_TRUE(EqualRgn(b2, expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, QDRegionAlgebra, testing::ValuesIn(kAlgebra), DescribedCaseName());

TEST(QDRegions, RectangleRegions) {
    TestRgn rgn;
    EXPECT_TRUE(EmptyRgn(rgn));
    EXPECT_EQ(BoundsOf(rgn), (Rect{0, 0, 0, 0}));
    // The arguments here are left, top, right, bottom, while a Rect starts with its top, hence
    // {20, 10, 50, 30} below.
    SetRectRgn(rgn, 10, 20, 30, 50);
    EXPECT_EQ(BoundsOf(rgn), (Rect{20, 10, 50, 30}));
    // Points are written vertical first. The top left corner belongs to the region; row 50 and
    // column 30 are its bottom and right edges and lie just outside.
    EXPECT_TRUE(PtInRgn({20, 10}, rgn));
    EXPECT_FALSE(PtInRgn({50, 10}, rgn));
    EXPECT_FALSE(PtInRgn({20, 30}, rgn));
    // A rectangle without area gives an empty region, also when inverted.
    const Rect flats[] = {{20, 10, 20, 30}, {50, 30, 20, 10}};
    for (const auto& flat : flats) {
        RectRgn(rgn, &flat);
        EXPECT_TRUE(EmptyRgn(rgn));
        EXPECT_EQ(BoundsOf(rgn), (Rect{0, 0, 0, 0}));
    }
    SetRectRgn(rgn, 0, 0, 5, 5);
    SetEmptyRgn(rgn);
    EXPECT_TRUE(EmptyRgn(rgn));
}

TEST(QDRegions, CopyAndEquality) {
    TestRgn shape({{0, 0, 10, 10}, {10, 10, 20, 20}}), copy, other({{0, 0, 10, 10}});
    CopyRgn(shape, copy);
    EXPECT_TRUE(EqualRgn(shape, copy));
    EXPECT_FALSE(EqualRgn(shape, other));
    // Copying a region onto itself must leave its contents whole.
    CopyRgn(copy, copy);
    EXPECT_TRUE(EqualRgn(shape, copy));
    // Empty regions are equal however they became empty.
    TestRgn empty1, empty2({{5, 5, 10, 10}});
    // All three arguments are one region, which makes it empty by calculation; it must equal one
    // that was empty from the start.
    DiffRgn(empty2, empty2, empty2);
    EXPECT_TRUE(EqualRgn(empty1, empty2));
    EXPECT_FALSE(EqualRgn(empty1, shape));
}

TEST(QDRegions, RectInRgnTellsWhetherTheyShareAPixel) {
    // Two upright bars with a gap over columns 10 to 19. The bounds span the gap, so a test
    // against the bounds alone would wrongly report the first case as shared.
    TestRgn ring({{0, 0, 30, 10}, {0, 20, 30, 30}});
    struct Case {
        Rect r;
        bool shares;
    };
    // Moving the left edge from 12 to 9 takes in column 9 of the left bar. A rectangle starting at
    // row 30 only touches the bottom edge, and one with equal top and bottom has no pixels to
    // share.
    const Case cases[] = {
        {{10, 12, 20, 18}, false},  {{10, 9, 20, 18}, true}, {{30, 0, 40, 40}, false},
        {{-5, -5, 100, 100}, true}, {{5, 5, 5, 8}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bool(RectInRgn(&c.r, ring)), c.shares);
}

TEST(QDRegions, OffsetStopsAtThePlaneEdge) {
    TestRgn rgn(Rect{0, 32000, 10, 32700});
    // The right edge would land at 33200, beyond what 16 bits hold, and is cut to 32767, while the
    // left edge moves the full way to 32500.
    OffsetRgn(rgn, 500, -5);
    EXPECT_EQ(BoundsOf(rgn), (Rect{-5, 32500, 5, 32767}));
    // Now the left edge would reach 32800, past the limit as well, so nothing of the region is
    // left. That counts as a normal result and not as an error.
    OffsetRgn(rgn, 300, 0);
    EXPECT_TRUE(EmptyRgn(rgn));
    EXPECT_EQ(QDError(), noErr);
}

TEST(QDRegions, NullHandlesAreRefused) {
    TestRgn rgn(Rect{0, 0, 10, 10});
    const Rect r = {0, 0, 5, 5};
    // A refused call leaves its destination as it was, which the bounds below confirm.
    UnionRgn(rgn, nullptr, rgn);
    EXPECT_EQ(QDError(), nilHandleErr);
    EXPECT_EQ(BoundsOf(rgn), (Rect{0, 0, 10, 10}));
    RectRgn(nullptr, &r);
    EXPECT_EQ(QDError(), nilHandleErr);
    EXPECT_TRUE(EmptyRgn(nullptr));
    EXPECT_FALSE(PtInRgn({1, 1}, nullptr));
    EXPECT_EQ(BoundsOf(nullptr), (Rect{0, 0, 0, 0}));
    DisposeRgn(nullptr);
    EXPECT_EQ(QDError(), nilHandleErr);
}

TEST(QDRegions, EveryNewRegionIsDisposedOnce) {
    // Only the difference is compared, so regions that are alive for other reasons do not matter.
    SInt32 before = QDCountRegions();
    RgnHandle a = NewRgn(), b = NewRgn();
    EXPECT_EQ(QDCountRegions(), before + 2);
    DisposeRgn(a);
    DisposeRgn(b);
    EXPECT_EQ(QDCountRegions(), before);
}

} // namespace
