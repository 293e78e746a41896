// The printing rectangle: its order of arguments, its sizes and the operations that move,
// shrink, unite and intersect it, and its conversions to and from QuickDraw rectangles.

#include "GUI/Printing/STypeRect.h"

#include "Toolbox/RectToRect.h"

#include <gtest/gtest.h>

namespace {

TEST(STypeRect, TakesItsCoordinatesInTheOrderOfAQuickDrawRectangle) {
    // The order is top, left, bottom, right, so the width is 4 - 2 and the height 3 - 1.
    const STypeRect r(1, 2, 3, 4);
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.right, 4);
    EXPECT_EQ(r.bottom, 3);
    EXPECT_EQ(r.Width(), 2);
    EXPECT_EQ(r.Height(), 2);
    const STypeRect wide(Rect{-5, -32768, 7, 32767});
    EXPECT_EQ(wide, STypeRect(-5, -32768, 7, 32767)) << "sign-extended";
}

TEST(STypeRect, SettingASizeKeepsTheTopLeft) {
    STypeRect r(20, 10, 99, 99);
    // A negative height is not clamped: the bottom becomes 20 - 3 = 17, above the top, while the
    // right becomes 10 + 5 = 15.
    r.SetWidth(5).SetHeight(-3);
    EXPECT_EQ(r, STypeRect(20, 10, 17, 15));
}

TEST(STypeRect, MovesAndInsets) {
    STypeRect r(0, 0, 100, 200);
    // Offset and Inset take the horizontal amount first, unlike the constructor.
    r.Offset(10, -20);
    EXPECT_EQ(r, STypeRect(-20, 10, 80, 210));
    // A positive inset shrinks and a negative one grows: left and right go to 15 and 205, top and
    // bottom to -25 and 85.
    r.Inset(5, -5);
    EXPECT_EQ(r, STypeRect(-25, 15, 85, 205));
}

TEST(STypeRect, UnitesAndIntersectsWithoutMakingEmpty) {
    const struct {
        STypeRect a, b, sum, product;
    } cases[] = {
        {STypeRect(0, 0, 10, 10), STypeRect(5, 5, 20, 20), STypeRect(0, 0, 20, 20),
         STypeRect(5, 5, 10, 10)},
        {STypeRect(0, 0, 10, 10), STypeRect(30, 40, 50, 60), STypeRect(0, 0, 50, 60),
         STypeRect(30, 40, 10, 10)},
    };
    // The second pair does not overlap, and its intersection keeps the larger top left and the
    // smaller bottom right, an inverted rectangle and not a zeroed one.
    for (const auto& c : cases) {
        STypeRect sum = c.a, product = c.a;
        sum += c.b;
        product *= c.b;
        EXPECT_EQ(sum, c.sum);
        EXPECT_EQ(product, c.product);
    }
}

TEST(STypeRect, GoesToSixteenBitsByItsLowBits) {
    Rect q;
    // 70000 wraps to 4464 and is not held at 32767.
    RectToRect(q, STypeRect(70000, -1, 2, 3));
    EXPECT_EQ(q.top, SInt16(70000 & 0xFFFF));
    EXPECT_EQ(q.left, -1);
    EXPECT_EQ(q.bottom, 2);
    EXPECT_EQ(q.right, 3);
}

} // namespace
