/*
 * Checks how a placement follows a change around it: its container resized, a scale and turn about
 * a point, its group's frame edited, or another placement's edit repeated. Most cases build
 * placements with MakeFrame and compare the whole result, so a value that should have stayed put
 * is tested as well.
 */
#include "Drawlib/d_layout_edit.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_placement.h"

namespace {

using LayoutEditTest = DrawlibTest;

struct LayoutCase {
    const char* what;
    UInt16 angle;
    SInt16 mode;
    Placement want;
};

// The width doubles and the height triples. Proportional modes use the smaller ratio for both
// sizes, 100 x 40 to 200 x 80; following modes use each its own, 200 x 120. After a quarter turn
// (0x4000) the length follows the height, giving 300 x 80. Modes 0 to 2 also move (100, 50) to
// (200, 150), while 3 and 4 leave it.
TEST_F(LayoutEditTest, ModesMoveAndResize) {
    // The containing frame grows from 1000 x 500 to 2000 x 1500.
    const LayoutCase cases[] = {
        {"move only", 0, 0, MakeFrame(100, 40, 200, 150)},
        {"move, proportional", 0, 1, MakeFrame(200, 80, 200, 150)},
        {"move, following", 0, 2, MakeFrame(200, 120, 200, 150)},
        {"proportional", 0, 3, MakeFrame(200, 80, 100, 50)},
        {"following", 0, 4, MakeFrame(200, 120, 100, 50)},
        {"following, upright", 0x4000, 4, MakeFrame(300, 80, 100, 50, 0x4000)},
        {"following, upside down", 0x8000, 4, MakeFrame(200, 120, 100, 50, 0x8000)},
    };
    for (const auto& c : cases) {
        Placement p = MakeFrame(100, 40, 100, 50, c.angle);
        LayoutEditPlacement(&p, nullptr, 1000, 500, 2000, 1500, c.mode);
        EXPECT_EQ(p, c.want) << c.what;
    }
}

TEST_F(LayoutEditTest, ExtraValueFollowsTheSmallerRatio) {
    Placement p = MakeFrame(100, 40, 100, 50);
    UInt16 pointSize = 12;
    // The ratios are 3 and 2, so the extra value doubles while the length triples.
    LayoutEditPlacement(&p, &pointSize, 1000, 500, 3000, 1000, 4);
    EXPECT_EQ(pointSize, 24);
    EXPECT_EQ(p.length, 300);
    EXPECT_EQ(p.breadth, 80);
    // Starts from the results above: halving the frame takes 24 to 12 and 300 to 150.
    LayoutResizePlacement(&p, &pointSize, 100, 100, 50, 50, 1);
    EXPECT_EQ(pointSize, 12);
    EXPECT_EQ(p.length, 150);
}

TEST_F(LayoutEditTest, PivotEditScalesAndTurnsAboutAPoint) {
    Placement p = MakeFrame(100, 40, 100, 0);
    PivotEditPlacement(&p, 2, 1, 0, 0, 0);
    EXPECT_EQ(p, MakeFrame(200, 80, 200, 0));
    PivotEditPlacement(&p, 1, 1, 0x4000, 0, 0);
    EXPECT_EQ(p, MakeFrame(200, 80, 0, 200, 0x4000));
    // Seen from (10, 10) the pivot is at (-10, 190). Halved and turned by three quarters it
    // becomes (95, 5), hence (105, 15). The angles 0x4000 and 0xC000 add up to 0 in 16 bits.
    PivotEditPlacement(&p, 1, 2, 0xC000, 10, 10);
    EXPECT_EQ(p, MakeFrame(100, 40, 105, 15));
}

TEST_F(LayoutEditTest, PivotEditTurnsAStretchedPlacementUnstretched) {
    Placement p = MakeFrame(100, 40, 200, 0);
    p.stretch = 8192;
    PivotEditPlacement(&p, 0, 0, 0x4000, 0, 0);
    // The pivot's 200 along x comes back as 100 along y, halved by the stretch and turned by a
    // quarter.
    EXPECT_EQ(XY(p.pivot), XY({0, 100}));
}

TEST_F(LayoutEditTest, GroupEditFollowsTheGroupsFrame) {
    const Placement oldFrame = MakeFrame(200, 100, 1000, 1000);
    const Placement newFrame = MakeFrame(400, 200, 2000, 0, 0x4000);
    Placement member = MakeFrame(20, 10, 1050, 1000);
    UInt16 pointSize = 10;
    // The member sits 50 along from the old frame's pivot. Doubled and turned by a quarter that is
    // 100 down from the new pivot at (2000, 0).
    GroupEditPlacement(&member, &pointSize, oldFrame, newFrame, 1);
    EXPECT_EQ(member, MakeFrame(40, 20, 2000, 100, 0x4000));
    EXPECT_EQ(pointSize, 20);

    // Back again: the member returns to where it was.
    GroupEditPlacement(&member, &pointSize, newFrame, oldFrame, 1);
    EXPECT_EQ(member, MakeFrame(20, 10, 1050, 1000));
    EXPECT_EQ(pointSize, 10);
}

TEST_F(LayoutEditTest, LikewiseRepeatsAnEdit) {
    Placement p = MakeFrame(200, 80, 500, 500, 0, 30000);
    Placement validated = p;
    ValidatePlacement(&validated);
    const Placement before = MakeFrame(100, 40, 0, 0);
    // Repeating an edit that changed nothing still leaves p validated.
    LikewiseEditPlacement(&p, before, before);
    EXPECT_EQ(p, validated);

    const Placement after = MakeFrame(150, 40, 10, 5, 0x100, -200);
    // Sizes are repeated as a ratio, so 100 to 150 takes 200 to 300; position, angle and the last
    // value are repeated as differences.
    LikewiseEditPlacement(&p, before, after);
    EXPECT_EQ(p, MakeFrame(300, 80, 510, 505, 0x100, 14563 - 200));

    Placement arc = MakeArc(ClockwiseArc, 0x4000, 500, 50, 0, 0);
    LikewiseEditPlacement(&arc, MakeArc(ClockwiseArc, 0x4000, 1000, 100, 0, 0),
                          MakeArc(ClockwiseArc, 0x6000, 1500, 100, 0, 0));
    EXPECT_EQ(arc.skew, 0x6000);
    // The model arc's radius grows from 1000 to 1500, so 500 becomes 750, give or take rounding.
    // Its breadth stays at 100, so this one's stays at 50.
    EXPECT_NEAR(ArcPlacementOutsideRadius(arc), 750, 2);
    EXPECT_EQ(arc.breadth, 50);
}

} // namespace
