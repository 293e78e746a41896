/*
 * Exercises RectToRect between the 16-bit QuickDraw rectangles, a 32-bit form that stores x before
 * y, and the printing rectangle of doubles. The target comes first and the source second. Edges
 * are matched by name and not by position in memory, so the tests use different numbers per edge
 * where a swap could go unseen.
 */
#include "Toolbox/RectToRect.h"

#include "Platform/Printing/PMGeometry.h"
#include "Toolbox/MRect.h"
#include "Toolbox/RectPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A rectangle form with 32-bit coordinates kept x before y, as the printing rectangles keep them.
struct XFirstRect {
    SInt32 left;
    SInt32 top;
    SInt32 right;
    SInt32 bottom;
};

XFirstRect TypeRectOf(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
    XFirstRect r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

TEST(RectToRect, CopiesBetweenQuickDrawForms) {
    const Rect source = {1, -2, 3, -4};
    MRect m;
    RectToRect(m, source);
    EXPECT_EQ(m, source);
    Rect back;
    RectToRect(back, m);
    EXPECT_EQ(MRect(back), source);
    Rect copy;
    RectToRect(copy, source);
    EXPECT_EQ(MRect(copy), source);
}

TEST(RectToRect, TypeRectKeepsXBeforeY) {
    XFirstRect wide;
    RectToRect(wide, MRect(-10, 20, 30, -32768));
    EXPECT_EQ(wide.top, -10);
    EXPECT_EQ(wide.left, 20);
    EXPECT_EQ(wide.bottom, 30);
    EXPECT_EQ(wide.right, -32768);
    // In memory: left, top, right, bottom.
    SInt32 words[4];
    static_assert(sizeof words == sizeof wide);
    // Named fields alone would not show the storage order, so the raw words are checked too.
    std::memcpy(words, &wide, sizeof words);
    EXPECT_EQ(words[0], 20);
    EXPECT_EQ(words[1], -10);
    EXPECT_EQ(words[2], -32768);
    EXPECT_EQ(words[3], 30);
    XFirstRect fromRect;
    // A Rect lists top, left, bottom, right, so -2 is the left edge and -3 the bottom.
    RectToRect(fromRect, Rect{-1, -2, -3, -4});
    EXPECT_EQ(fromRect.left, -2);
    EXPECT_EQ(fromRect.bottom, -3);
}

// 70000 is 65536 + 4464, so 4464 remains; 32768 sets the sign bit of the short and becomes -32768.
TEST(RectToRect, NarrowingTakesTheLow16Bits) {
    struct Case {
        SInt32 value;
        SInt16 narrowed;
    };
    const Case cases[] = {
        {70000, 4464}, {-1, -1}, {32768, -32768}, {65536, 0}, {-70000, -4464}, {1234, 1234},
    };
    for (const auto& c : cases) {
        MRect m;
        RectToRect(m, TypeRectOf(c.value, 0, c.value, 0));
        EXPECT_EQ(m.left, c.narrowed) << c.value;
        EXPECT_EQ(m.right, c.narrowed) << c.value;
    }
}

TEST(RectToRect, PrintingManagerRectangles) {
    struct Case {
        double value;
        SInt16 converted;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractions are cut toward zero, then the low 16 bits are kept: 70000.5 gives 70000, then
    // 4464. The results for huge values match a stop at the 32-bit limits first: 2147483647 ends
    // in 0xFFFF, which is -1, and -2147483648 ends in 0.
    const Case cases[] = {
        {-10.9, -10}, {10.9, 10}, {72.0, 72}, {70000.5, 4464},
        {1e12, -1},   {-1e12, 0}, {nan, 0},   {-0.5, 0},
    };
    for (const auto& c : cases) {
        Rect r;
        RectToRect(r, PMRect{c.value, c.value, c.value, c.value});
        EXPECT_EQ(r.top, c.converted) << c.value;
        EXPECT_EQ(r.left, c.converted) << c.value;
        EXPECT_EQ(r.bottom, c.converted) << c.value;
        EXPECT_EQ(r.right, c.converted) << c.value;
    }
    Rect r;
    // The loop gives all edges one value, so four different ones are needed to notice exchanged
    // edges.
    RectToRect(r, PMRect{1, 2, 3, 4});
    EXPECT_EQ(MRect(r), (Rect{1, 2, 3, 4}));
}

} // namespace
