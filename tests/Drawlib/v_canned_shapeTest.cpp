/*
 * Checks the canned shapes both ways: CannedShapeData turns a code into a shape, CannedShapeCode
 * finds the code again from the shape, and ComplementCannedShape maps codes to their partners. The
 * tests take their shapes from Canned, then either compare them with fixed numbers or change
 * single fields to see which ones the recognition reads. No state is shared; each test builds its
 * own shapes.
 */
#include "Drawlib/v_canned_shape.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

ShapeData Canned(UInt8 code) {
    ShapeData shape;
    // The fill is nonzero, so a field that CannedShapeData leaves unwritten shows up, as a
    // reserved field would in the checks for 0. Any padding starts out alike too, as SameBytes
    // compares the whole object.
    std::memset(&shape, 0xA5, sizeof shape);
    CannedShapeData(&shape, code);
    return shape;
}

bool SameBytes(const ShapeData& a, const ShapeData& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Edge {
    // The signed 32-bit members keep a wrong sign visible: -3781 read as an unsigned 16-bit number
    // would arrive here as 61755.
    SInt32 left, x1, y1, x2, y2, right;
};

Edge EdgeOf(const ShapeEdge& e) {
    EXPECT_EQ(e.reserved1, 0);
    EXPECT_EQ(e.reserved2, 0);
    return {e.leftHeight, e.control1X, e.control1Y, e.control2X, e.control2Y, e.rightHeight};
}

void ExpectEdge(const ShapeEdge& edge, const Edge& want) {
    const Edge got = EdgeOf(edge);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.x1, want.x1);
    EXPECT_EQ(got.y1, want.y1);
    EXPECT_EQ(got.x2, want.x2);
    EXPECT_EQ(got.y2, want.y2);
    EXPECT_EQ(got.right, want.right);
}

TEST(CannedShapes, EveryShapeIsRecognisedAsItselfAndHasKnownEdgeKinds) {
    for (UInt8 code = 0; code < kCannedShapeCount; ++code) {
        const ShapeData shape = Canned(code);
        EXPECT_EQ(CannedShapeCode(&shape), code);
        EXPECT_EQ(shape.reserved, 0) << int(code);
        const int top = shape.shapeFlags & kShapeTopKindMask;
        // Shape 1 has the flags 0x0051: top kind 1 in the low bits and bottom kind 5 after the
        // shift. A bottom kind of 3 is not accepted below.
        const int bottom = (shape.shapeFlags & kShapeBottomKindMask) >> 4;
        EXPECT_LE(top, 3) << int(code);
        EXPECT_TRUE(bottom <= 2 || (bottom >= 4 && bottom <= 6)) << int(code);
        EXPECT_EQ(shape.shapeFlags & ~0x01FF, 0) << int(code);
    }
}

TEST(CannedShapes, EdgesKeepTheirPlacesAndSigns) {
    const ShapeData rising = Canned(1);
    EXPECT_EQ(rising.shapeFlags, 0x0051);
    ExpectEdge(rising.topEdge, {0, 0, 0, 0, 0, 8192});
    ExpectEdge(rising.bottomEdge, {0, 0, 0, 0, 0, 0});

    const ShapeData arch = Canned(13);
    EXPECT_EQ(arch.shapeFlags, 0x0052);
    ExpectEdge(arch.topEdge, {5120, 8192, 5120, 13312, 5120, 0});

    const ShapeData raised = Canned(20);
    EXPECT_EQ(raised.shapeFlags, 0x0120);
    ExpectEdge(raised.bottomEdge, {8192, 4096, 16384, 12288, 16384, 8192});

    const ShapeData wave = Canned(29);
    EXPECT_EQ(wave.shapeFlags, 0x0022);
    ExpectEdge(wave.topEdge, {16384, 4032, -3781, 16384, -3781, 8192});
    ExpectEdge(wave.bottomEdge, {16384, 5248, -3781, 16384, 17960, 8192});

    const ShapeData last = Canned(32);
    ExpectEdge(last.topEdge, {4871, 2240, 13802, 16384, -8192, 8192});
}

TEST(CannedShapes, CodesPastTheTableGiveTheLastShape) {
    for (int code : {33, 35, 36, 200, 254, 255})
        EXPECT_TRUE(SameBytes(Canned(UInt8(code)), Canned(32))) << code;
}

TEST(CannedShapeCode, FieldsThatTheEdgeKindsDoNotReadAreIgnored) {
    ShapeData plain = Canned(0); // flat top, no bottom: both edges ignored
    plain.topEdge.leftHeight = 99;
    plain.bottomEdge.control2Y = -7;
    EXPECT_EQ(CannedShapeCode(&plain), 0);

    ShapeData rising = Canned(1); // straight top: its control points are ignored
    rising.topEdge.control1X = 1234;
    EXPECT_EQ(CannedShapeCode(&rising), 1);
    // A straight top does read its end heights, so 8000 in place of 8192 matches no shape.
    rising.topEdge.rightHeight = 8000;
    EXPECT_EQ(CannedShapeCode(&rising), kNoCannedShape);

    ShapeData arch = Canned(13); // a mirrored top as bottom: the bottom edge is ignored
    arch.bottomEdge = {1, 0, 3, 4, 5, 6, 7, 0};
    EXPECT_EQ(CannedShapeCode(&arch), 13);

    ShapeData sloped = Canned(9); // straight bottom: its control points are ignored
    sloped.bottomEdge.control2X = 55;
    EXPECT_EQ(CannedShapeCode(&sloped), 9);

    ShapeData bowl = Canned(11); // curved bottom: its control points count
    // A difference of one is enough to lose the match.
    bowl.bottomEdge.control1Y += 1;
    EXPECT_EQ(CannedShapeCode(&bowl), kNoCannedShape);

    ShapeData unknownKind = Canned(0);
    unknownKind.shapeFlags = 0x0007;
    EXPECT_EQ(CannedShapeCode(&unknownKind), kNoCannedShape);
}

TEST(ComplementCannedShape, PairsShapesAndLeavesOtherCodes) {
    // Each pair is checked in both directions; 0 and 21 are their own complements.
    const UInt8 pairs[][2] = {{0, 0},   {1, 2},   {5, 6},   {7, 9},   {8, 10},  {11, 12},
                              {15, 17}, {16, 19}, {18, 20}, {21, 21}, {23, 24}, {29, 30}};
    for (const auto& p : pairs) {
        EXPECT_EQ(ComplementCannedShape(p[0]), p[1]) << int(p[0]);
        EXPECT_EQ(ComplementCannedShape(p[1]), p[0]) << int(p[1]);
    }
    // Applying the complement twice must give back the code, which also covers codes the pairs
    // leave out, such as 3 and 13. Table codes stay within the table; those past it map to
    // themselves.
    for (int code = 0; code < 256; ++code) {
        const UInt8 complement = ComplementCannedShape(UInt8(code));
        EXPECT_EQ(ComplementCannedShape(complement), code);
        if (code < kCannedShapeCount)
            EXPECT_LT(complement, kCannedShapeCount);
        else
            EXPECT_EQ(complement, code);
    }
}

} // namespace
