/*
 * Checks how one placement is lined up against another. The first test covers GetAlignism, which
 * turns an alignment code and a placement's angle into upright edges; the others move p against q
 * with AlignPlacement and compare bounds or whole placements.
 */
#include "Drawlib/d_align.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_placement.h"

namespace {

using AlignTest = DrawlibTest;

// The code has its horizontal digit first, the result its vertical one. Unturned, 0x02 (left,
// bottom) gives 0x21: bottom 2, left 1. Angles go to the nearest quarter turn, so 0x1FFF counts as
// none and 0x2000 as one.
struct AlignismCase {
    UInt16 angle;
    UInt8 code;
    UInt8 alignism;
};

TEST_F(AlignTest, AlignismFollowsTheTurn) {
    const AlignismCase cases[] = {
        {0, 0x00, 0x11},      {0, 0x22, 0x22},      {0, 0x11, 0x00},      {0, 0x33, 0x44},
        {0, 0x54, 0x44},      {0, 0x02, 0x21},      {0x1FFF, 0x00, 0x11}, {0x8000, 0x00, 0x22},
        {0x8000, 0x22, 0x11}, {0x4000, 0x00, 0x12}, {0x4000, 0x30, 0x42}, {0xC000, 0x00, 0x21},
        {0xC000, 0x04, 0x24}, {0x2000, 0x00, 0x12},
    };
    for (const auto& c : cases) {
        Placement p = MakeFrame(100, 40, 0, 0, c.angle);
        EXPECT_EQ(GetAlignism(p, c.code), c.alignism)
            << std::hex << "angle 0x" << c.angle << " code 0x" << int(c.code);
    }
    EXPECT_EQ(GetAlignism(MakeArc(ClockwiseArc, 0x4000, 500, 50, 0, 0), 0x00), 0x11);
    EXPECT_EQ(GetAlignism(MakeArc(ClockwiseArc, 0x8002, 500, 50, 0, 0), 0x00), 0);
}

class AlignPlacementTest : public AlignTest {
protected:
    Placement p = MakeFrame(100, 40, 500, 300);
    const Placement q = MakeFrame(200, 50, 0, 0);

    Rect Bound(const Placement& r) {
        Rect b;
        BoundPlacement(&b, r);
        return b;
    }
};

TEST_F(AlignPlacementTest, LeftEdges) {
    AlignPlacement(&p, 0x00, q, 0x00, kAlignHorizontally);
    EXPECT_EQ(Bound(p).left, Bound(q).left);
    // The vertical flag was not passed, so y stays.
    EXPECT_EQ(p.pivot.y, 300);
}

TEST_F(AlignPlacementTest, CentresAndBottoms) {
    Placement centred = p;
    AlignPlacement(&centred, 0x11, q, 0x11, kAlignHorizontally | kAlignVertically);
    EXPECT_EQ(XY(centred.pivot), XY(q.pivot));
    AlignPlacement(&p, 0x22, q, 0x22, kAlignHorizontally | kAlignVertically);
    EXPECT_EQ(Bound(p).right, Bound(q).right);
    EXPECT_EQ(Bound(p).bottom, Bound(q).bottom);
}

TEST_F(AlignPlacementTest, EdgesOfATurnedTarget) {
    // q upside down: the edge its code calls left lies on the right.
    Placement turned = q;
    turned.baselineAngle = 0x8000;
    // Both codes are 0x00, yet p follows the target's turned edges, so right meets right.
    AlignPlacement(&p, 0x00, turned, 0x00, kAlignHorizontally | kAlignVertically);
    EXPECT_EQ(Bound(p).right, Bound(turned).right);
    EXPECT_EQ(Bound(p).bottom, Bound(turned).bottom);
}

TEST_F(AlignPlacementTest, SameWidth) {
    AlignPlacement(&p, 0x30, q, 0x30, kAlignHorizontally);
    EXPECT_EQ(p, MakeFrame(200, 40, 0, 300));
    Placement unchanged = MakeFrame(100, 40, 500, 300);
    // Only the low digit counts here: 1 centres y on 0 and the height stays 40.
    AlignPlacement(&unchanged, 0x31, q, 0x31, kAlignVertically);
    EXPECT_EQ(unchanged, MakeFrame(100, 40, 500, 0));
}

TEST_F(AlignPlacementTest, SameSize) {
    // Digits 3 and 4 both ask for equal size.
    AlignPlacement(&p, 0x44, q, 0x33, kAlignHorizontally | kAlignVertically);
    EXPECT_EQ(p, MakeFrame(200, 50, 0, 0));
}

} // namespace
