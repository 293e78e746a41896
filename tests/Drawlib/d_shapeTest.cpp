/*
 * A ShapeData goes into SetVectorShape, and the tests check the table it builds: for columns
 * across the square, how far down the top lies and how high the band below it is. Edge heights run
 * to 0x4000 and table values to 0x8000, so an edge height counts double in the table. The flags
 * and average height are kept beside the table as globals. Because a shape already built is not
 * built again, what one call leaves behind matters to the next.
 */
#include "Drawlib/d_shape.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_polylist.h"

#include <cmath>

namespace {

using ShapeTest = DrawlibTest;

// The bottom may be left out, either because the flags derive it from the top or because the
// square's own bottom serves.
ShapeData Shape(UInt16 flags, ShapeEdge top, ShapeEdge bottom = {}) {
    ShapeData s = {};
    s.shapeFlags = flags;
    s.topEdge = top;
    s.bottomEdge = bottom;
    return s;
}

// Only the two end heights count for a straight edge; the control points between them stay 0.
ShapeEdge Straight(SInt16 left, SInt16 right) {
    return {left, 0, 0, 0, 0, 0, right, 0};
}

const UInt16* Top() {
    return vectorShapeTable.top;
}
const UInt16* Heights() {
    return vectorShapeTable.height;
}

TEST_F(ShapeTest, ALowByteOfZeroIsNoShape) {
    // Only the high byte is set, so the slope of the edge must have no effect.
    const ShapeData s = Shape(0x0100, Straight(0, 0x2000));
    SetVectorShape(&s);
    EXPECT_EQ(vectorShapeFlags, 0);
    EXPECT_EQ(vectorShapeAverageHeight, 0x8000);
    // A built table would hold 64 x 256 = 0x4000 in this last column.
    EXPECT_EQ(Top()[256], 0); // nothing built
    SetVectorShape(nullptr);
    EXPECT_EQ(vectorShapeFlags, 0);
}

TEST_F(ShapeTest, AFlatShapeLeavesTheSquare) {
    const ShapeData s = Shape(0x0001, Straight(0, 0));
    SetVectorShape(&s);
    EXPECT_EQ(vectorShapeFlags, 0x0001);
    for (int k = 0; k < kShapeTableSize; ++k) {
        ASSERT_EQ(Top()[k], 0) << k;
        ASSERT_EQ(Heights()[k], 0x8000) << k;
    }
    EXPECT_EQ(vectorShapeAverageHeight, 0x8000);
}

TEST_F(ShapeTest, AStraightTopRisesInSteps) {
    const ShapeData s = Shape(0x0001, Straight(0, 0x2000));
    SetVectorShape(&s);
    for (int k = 0; k < kShapeTableSize; ++k) {
        // The right end doubles to 0x4000, and spread over 256 steps that makes 64 a column.
        ASSERT_EQ(Top()[k], 64 * k) << k;
        ASSERT_EQ(Heights()[k], 0x8000 - 64 * k) << k;
    }
    // The mean of 0x8000 - 64k over k = 0..256.
    EXPECT_EQ(vectorShapeAverageHeight, 0x8000 - 64 * 128);
}

// The two functions give the expected top and height for column k.
struct BottomCase {
    const char* what;
    UInt16 flags;
    ShapeEdge top, bottom;
    int (*top_k)(int);
    int (*height_k)(int);
};

TEST_F(ShapeTest, BottomKinds) {
    // The lowest hex digit of the flags tells the kind of the top edge and the next one that of
    // the bottom: 1 straight, 4 parallel, 5 mirrored, 6 turned. 0x100 normalises. In the straight
    // case the top is level at 0x2000 and the bottom goes from 0x6000 to 0x4000, so the height
    // shrinks by 0x2000 over 256 columns, 32 a column.
    const BottomCase cases[] = {
        {"mirrored: thinnest where the top is lowest",
         0x51,
         Straight(0, 0x2000),
         {},
         [](int k) { return 64 * k; },
         [](int k) { return 0x8000 - 128 * k; }},
        {"turned half a turn: an even band",
         0x61,
         Straight(0, 0x2000),
         {},
         [](int k) { return 64 * k; },
         [](int) { return 0x4000; }},
        {"parallel: the top moved down",
         0x41,
         Straight(0, 0x2000),
         {},
         [](int k) { return 64 * k; },
         [](int) { return 0x4000; }},
        {"straight bottom", 0x11, Straight(0x1000, 0x1000), Straight(0x3000, 0x2000),
         [](int) { return 0x2000; }, [](int k) { return 0x4000 - 32 * k; }},
        {"crossed edges are exchanged", 0x11, Straight(0x3000, 0x3000), Straight(0x1000, 0x1000),
         [](int) { return 0x2000; }, [](int) { return 0x4000; }},
        {"normalised: top to the top, bottom to the bottom", 0x111, Straight(0x1000, 0x2000),
         Straight(0x3000, 0x3000), [](int k) { return 32 * k; },
         [](int k) { return 0x8000 - 32 * k; }},
        {"normalised parallel bottom keeps the band",
         0x141,
         Straight(0x1000, 0x2000),
         {},
         [](int k) { return 32 * k; },
         [](int) { return 0x6000; }},
    };
    for (const auto& c : cases) {
        // Clears the table and flags of the case before, so that nothing can pass on old values.
        ResetDrawlibState();
        const ShapeData s = Shape(c.flags, c.top, c.bottom);
        SetVectorShape(&s);
        for (int k = 0; k < kShapeTableSize; ++k) {
            ASSERT_EQ(Top()[k], c.top_k(k)) << c.what << " at " << k;
            ASSERT_EQ(Heights()[k], c.height_k(k)) << c.what << " at " << k;
        }
    }
}

// The height of the Bezier edge at x in its frame, found by bisection on its rising x.
double CurveHeight(double x, double x0, double x1, double x2, double x3, double y0, double y1,
                   double y2, double y3) {
    // The cubic Bezier polynomial for one coordinate, used first for x and then for y.
    auto at = [](double t, double a, double b, double c, double d) {
        double r = 1 - t;
        return r * r * r * a + 3 * t * r * r * b + 3 * t * t * r * c + t * t * t * d;
    };
    // Halving works only because x rises with t. Sixty halvings narrow t to the limit of a double.
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        double mid = (lo + hi) / 2;
        (at(mid, x0, x1, x2, x3) < x ? lo : hi) = mid;
    }
    return at(lo, y0, y1, y2, y3);
}

TEST_F(ShapeTest, CurvedEdgesFollowTheirCurve) {
    const ShapeEdge arch = {0x1800, 0, 0x1000, -0x0800, 0x2800, 0x0400, 0x1000, 0};
    const ShapeData s = Shape(0x0002, arch);
    SetVectorShape(&s);
    double worst = 0;
    for (int k = 0; k < kShapeTableSize; ++k) {
        double h =
            CurveHeight(64.0 * k, 0, 0x1000, 0x2800, 0x4000, 0x1800, -0x0800, 0x0400, 0x1000);
        // The curve may leave the square, as its control point at -0x0800 suggests, so its height
        // is held to 0..0x4000 before it is doubled.
        double want = 2 * std::fmin(std::fmax(h, 0), 0x4000);
        worst = std::fmax(worst, std::fabs(Top()[k] - want));
    }
    EXPECT_LE(worst, 6); // a few design units of the square
}

TEST_F(ShapeTest, SymmetricCurvesMirrorTheFirstControlPoint) {
    // The second control point and the right end come from the first and the left end.
    const ShapeEdge half = {0x2000, 0, 0x0800, -0x1000, 0x7777, 0x7777, 0x0123, 0};
    const ShapeData s = Shape(0x0003, half);
    SetVectorShape(&s);
    for (int k = 0; k <= 128; ++k)
        EXPECT_NEAR(Top()[k], Top()[256 - k], 16) << k;
    EXPECT_EQ(Top()[0], 0x4000);
    // The left height of 0x2000 doubled. Had the given right end of 0x0123 been used, this would
    // be 0x0246.
    EXPECT_EQ(Top()[256], 0x4000);
    EXPECT_LT(Top()[128], 0x4000 - 0x1000);
}

TEST_F(ShapeTest, TheSameShapeIsBuiltOnce) {
    ShapeData s = Shape(0x0001, Straight(0, 0x2000));
    SetVectorShape(&s);
    // A planted value that no build would give: it is still there later only if the table was not
    // built again.
    vectorShapeTable.top[100] = 1234;
    // Switching the shape off clears the flags but keeps the table for its return.
    SetVectorShape(nullptr);
    SetVectorShape(&s);
    EXPECT_EQ(vectorShapeFlags, 0x0001);
    EXPECT_EQ(Top()[100], 1234);
    s.topEdge.rightHeight = 0x2001;
    SetVectorShape(&s);
    // One unit of difference is enough for a new build, which wipes out the planted value. The new
    // slope gives 2 x 0x2001 x 100 / 256 = 6400.8, stored as 6400.
    EXPECT_EQ(Top()[100], 64 * 100);
}

TEST_F(ShapeTest, BuildingKeepsTheVectorScales) {
    // Two unlikely values, so that a build which left its own scales behind would be noticed. Both
    // edges are curves here.
    vectorXScale = 321;
    vectorYScale = 654;
    const ShapeData s = Shape(0x0022, {0, 0, 0x1000, 0x3000, 0x3000, 0x3000, 0, 0},
                              {0x4000, 0, 0x1000, 0x2000, 0x3000, 0x2000, 0x4000, 0});
    SetVectorShape(&s);
    EXPECT_EQ(vectorXScale, 321);
    EXPECT_EQ(vectorYScale, 654);
}

} // namespace
