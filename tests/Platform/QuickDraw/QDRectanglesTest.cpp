/*
 * Runs tables of hand-worked cases through the rectangle and point arithmetic. Rectangles are
 * half-open: the top and left edges belong to them, the bottom and right edges do not. Two further
 * rules recur in the cases: intersections and insets without area become the zero rectangle, and
 * coordinates that leave the signed 16-bit plane are pinned to its edge.
 */
#include "Platform/QuickDraw/QDRectangles.h"

#include "Platform/QuickDraw/RegionTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Shared by the SectRect and UnionRect tables. The result field is SectRect's return value; the
// union loop does not read it.
struct PairCase {
    const char* name;
    Rect a, b;
    Rect expected;
    bool result;
};

TEST(QDRectangles, SectRect) {
    const PairCase cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, true},
        {"inside", {0, 0, 100, 100}, {10, 20, 30, 40}, {10, 20, 30, 40}, true},
        {"touching edge", {0, 0, 10, 10}, {0, 10, 10, 20}, {0, 0, 0, 0}, false},
        {"apart", {0, 0, 10, 10}, {50, 50, 60, 60}, {0, 0, 0, 0}, false},
        {"empty operand", {5, 5, 5, 20}, {0, 0, 10, 10}, {0, 0, 0, 0}, false},
        {"negative", {-20, -20, -5, -5}, {-10, -30, 0, -8}, {-10, -20, -5, -8}, true},
    };
    for (const auto& c : cases) {
        // Filled with other values first, so a failed intersection must actually write the zero
        // rectangle. Rectangles that merely touch count as failed: at h = 10 one ends where the
        // other begins, and they share no pixel.
        Rect dst = {1, 2, 3, 4};
        EXPECT_EQ(bool(SectRect(&c.a, &c.b, &dst)), c.result) << c.name;
        EXPECT_EQ(dst, c.expected) << c.name;
        // The destination may be an operand.
        Rect a = c.a;
        SectRect(&a, &c.b, &a);
        EXPECT_EQ(a, c.expected) << c.name;
    }
}

TEST(QDRectangles, UnionRect) {
    // An empty operand must not count. Plain minimum and maximum would turn the "first empty" case
    // into {0, 0, 20, 20} by taking in its corner at zero.
    const PairCase cases[] = {
        {"disjoint", {0, 0, 10, 10}, {20, 30, 25, 35}, {0, 0, 25, 35}, true},
        {"nested", {0, 0, 100, 100}, {10, 10, 20, 20}, {0, 0, 100, 100}, true},
        {"first empty", {0, 0, 0, 0}, {10, 10, 20, 20}, {10, 10, 20, 20}, true},
        {"second empty", {-5, -5, 5, 5}, {3, 3, 3, 9}, {-5, -5, 5, 5}, true},
    };
    for (const auto& c : cases) {
        Rect dst;
        UnionRect(&c.a, &c.b, &dst);
        EXPECT_EQ(dst, c.expected) << c.name;
    }
}

TEST(QDRectangles, InsetAndOffsetStayInThePlane) {
    struct Case {
        const char* name;
        Rect r;
        SInt16 dh, dv;
        bool inset;
        Rect expected;
    };
    // Each edge is pinned by itself, so a rectangle pushed off the plane loses size: moving
    // 32000..32700 right by 500 gives 32500..33200, cut to 32767, and the width drops from 700 to
    // 267.
    const Case cases[] = {
        {"inset", {0, 0, 10, 20}, 2, 3, true, {3, 2, 7, 18}},
        {"grow", {0, 0, 10, 20}, -2, -3, true, {-3, -2, 13, 22}},
        {"inset to nothing", {0, 0, 10, 20}, 10, 0, true, {0, 0, 0, 0}},
        {"inset past itself", {0, 0, 10, 20}, 0, 8, true, {0, 0, 0, 0}},
        {"grow to the edge", {-32760, 0, 32760, 10}, 0, -100, true, {-32768, 0, 32767, 10}},
        {"offset", {0, 0, 10, 20}, 5, -7, false, {-7, 5, 3, 25}},
        {"offset past the edge", {0, 32000, 10, 32700}, 500, 0, false, {0, 32500, 10, 32767}},
        {"offset below the edge", {-32000, 0, -31000, 1}, 0, -1500, false, {-32768, 0, -32500, 1}},
    };
    for (const auto& c : cases) {
        Rect r = c.r;
        if (c.inset) {
            InsetRect(&r, c.dh, c.dv);
        } else {
            OffsetRect(&r, c.dh, c.dv);
        }
        EXPECT_EQ(r, c.expected) << c.name;
    }
}

TEST(QDRectangles, PointTests) {
    const Rect r = {10, 20, 30, 40};
    struct Case {
        Point pt;
        bool inside;
        Point pinned;
    };
    // Points outside are pulled to the nearest pixel inside, hence 29 and 39 rather than the
    // bottom 30 and right 40.
    const Case cases[] = {
        {{10, 20}, true, {10, 20}},  {{29, 39}, true, {29, 39}},  {{30, 25}, false, {29, 25}},
        {{15, 40}, false, {15, 39}}, {{-5, -5}, false, {10, 20}}, {{100, 100}, false, {29, 39}},
        {{20, 19}, false, {20, 20}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bool(PtInRect(c.pt, &r)), c.inside) << c.pt.v << "," << c.pt.h;
        // PinRect packs the vertical coordinate into the high 16 bits and the horizontal one into
        // the low 16. Casting each half to SInt16 brings its sign back.
        SInt32 pinned = PinRect(&r, c.pt);
        EXPECT_EQ(SInt16(pinned >> 16), c.pinned.v);
        EXPECT_EQ(SInt16(pinned & 0xFFFF), c.pinned.h);
    }
    // Negative coordinates survive the packing.
    const Rect negative = {-40, -30, -10, -5};
    // -11 and -6 pack as 0xFFF5FFFA; the sign of the low half must not spill into the high one.
    SInt32 pinned = PinRect(&negative, {0, 0});
    EXPECT_EQ(SInt16(pinned >> 16), -11);
    EXPECT_EQ(SInt16(pinned & 0xFFFF), -6);
}

TEST(QDRectangles, Pt2RectAndEmptiness) {
    Rect r;
    // The corners may come in any order: the smaller v and h give the top left, the larger ones
    // the bottom right.
    Pt2Rect({30, -5}, {10, 40}, &r);
    EXPECT_EQ(r, (Rect{10, -5, 30, 40}));
    const Rect empties[] = {{0, 0, 0, 0}, {0, 0, 10, 0}, {5, 0, 5, 10}, {10, 10, 0, 0}};
    for (const auto& e : empties)
        EXPECT_TRUE(EmptyRect(&e));
    const Rect full = {0, 0, 1, 1};
    EXPECT_FALSE(EmptyRect(&full));
    const Rect a = {1, 2, 3, 4}, b = {1, 2, 3, 5};
    EXPECT_TRUE(EqualRect(&a, &a));
    EXPECT_FALSE(EqualRect(&a, &b));
}

TEST(QDRectangles, MapPtAndMapRect) {
    const Rect src = {0, 0, 100, 200};
    const Rect dst = {10, 20, 60, 420};
    struct Case {
        Point in, out;
    };
    // Heights scale by 50/100 and widths by 400/200, then the corner {10, 20} is added. Fractions
    // drop toward zero: v 33 gives 16 + 10 = 26, and v -3 gives -1 + 10 = 9. In the last case h
    // would be 65554 and is pinned to 32767.
    const Case cases[] = {
        {{0, 0}, {10, 20}},  {{100, 200}, {60, 420}}, {{50, 100}, {35, 220}},
        {{33, 1}, {26, 22}}, {{-3, -1}, {9, 18}},     {{-32768, 32767}, {-16374, 32767}},
    };
    for (const auto& c : cases) {
        Point p = c.in;
        MapPt(&p, &src, &dst);
        EXPECT_EQ(p.v, c.out.v) << c.in.v << "," << c.in.h;
        EXPECT_EQ(p.h, c.out.h) << c.in.v << "," << c.in.h;
    }
    Rect r = {0, 0, 50, 50};
    MapRect(&r, &src, &dst);
    EXPECT_EQ(r, (Rect{10, 20, 35, 120}));
    // A source without area has no scale: nothing moves.
    const Rect flat = {0, 0, 0, 100};
    Point p = {5, 5};
    MapPt(&p, &flat, &dst);
    EXPECT_EQ(p.v, 5);
    EXPECT_EQ(p.h, 5);
}

} // namespace
