/*
 * Checks dragging a region's outline, with scripted mouse readings in place of a real mouse.
 * DrawDrag runs a complete drag against the host; MRegionDrag can also be driven step by step
 * through Begin, MouseAt and Finish. The drag moves the region itself and returns the distance,
 * vertical in the high 16 bits and horizontal in the low 16, or kReleasedOutside. The tests
 * therefore compare the region's bounds as well as the result.
 */
#include "Toolbox/MRegionDrag.h"

#include "Support/CaseNames.h"
#include "Toolbox/MNewRegion.h"
#include "Toolbox/MRect.h"
#include "Toolbox/RectPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays back mouse readings and checks the exclusive-or framing: every frame that hides the
// outline must be drawn where the frame that showed it was.
class ScriptedHost : public MDragHost {
public:
    explicit ScriptedHost(std::vector<Point> mice) : mMice(std::move(mice)) {}

    // The button counts as down while readings remain. GetMouse does not check the end itself, so
    // it may be called only after this returns true.
    bool StillDown() override { return mNext < mMice.size(); }
    Point GetMouse() override { return mMice[mNext++]; }
    void BeginGrayOutline() override { mCalls += "begin "; }
    void EndOutline() override { mCalls += "end"; }
    // Exclusive-or drawing makes the second frame at a place erase the first, so calls alternate
    // between showing and hiding. If the region moved before its outline was hidden, the old
    // outline would stay on screen; the comparison with mShownAt catches that.
    void FrameOutline(RgnHandle rgn) override {
        MRect bounds;
        GetRegionBounds(rgn, &bounds);
        if (mShown) {
            EXPECT_EQ(bounds, mShownAt) << "hidden elsewhere than shown";
        } else {
            mShownAt = bounds;
            mCalls += "show ";
        }
        mShown = !mShown;
    }

    bool OutlineShown() const { return mShown; }
    const std::string& Calls() const { return mCalls; }

private:
    std::vector<Point> mMice;
    size_t mNext = 0;
    bool mShown = false;
    MRect mShownAt;
    std::string mCalls;
};

// The casts through UInt16 keep the sign bits of a negative dh out of the high half: Packed(3, -5)
// is 0x0003FFFB.
SInt32 Packed(SInt16 dv, SInt16 dh) {
    return SInt32((UInt32(UInt16(dv)) << 16) | UInt16(dh));
}

struct DragCase {
    const char* name;
    std::vector<Point> mice;
    SInt16 axis;
    SInt32 result;
    MRect finalBounds;
};

// GoogleTest finds this by its name and prints the case name instead of the raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

const MRect kShape(100, 100, 110, 120);
// Distances are measured from this point, not from the corner of the shape.
const Point kStart = {105, 105};
const MRect kLimit(50, 50, 300, 300);
const MRect kSlop(0, 0, 400, 400);

// Moves are the last accepted reading less kStart: (108, 100) gives 3 down and 5 left. For
// pinning, (399, 10) lies within the slop but outside the limit, so it becomes (299, 50), since
// the bottom, 300, is exclusive. When the mouse leaves the slop, the region stays where the
// previous reading put it, here 15 on both axes, yet the result is kReleasedOutside. Coming back
// inside makes the drag count again.
const DragCase kDrags[] = {
    {"no move", {{105, 105}, {105, 105}}, 0, 0, kShape},
    {"both axes", {{110, 100}, {108, 100}}, 0, Packed(3, -5), MRect(103, 95, 113, 115)},
    {"horizontal only",
     {{150, 130}, {20, 140}},
     MRegionDrag::kHorizontalOnly,
     Packed(0, 35),
     MRect(100, 135, 110, 155)},
    {"vertical only",
     {{150, 130}},
     MRegionDrag::kVerticalOnly,
     Packed(45, 0),
     MRect(145, 100, 155, 120)},
    {"pinned into the limit",
     {{500 - 101, 10}},
     0,
     Packed(299 - 105, 50 - 105),
     MRect(294, 45, 304, 65)},
    {"released outside the slop",
     {{120, 120}, {-10, 120}},
     0,
     MRegionDrag::kReleasedOutside,
     MRect(115, 115, 125, 135)},
    {"back inside the slop",
     {{120, 120}, {-10, 120}, {130, 110}},
     0,
     Packed(25, 5),
     MRect(125, 105, 135, 125)},
};

class MRegionDragCases : public testing::TestWithParam<DragCase> {};

TEST_P(MRegionDragCases, MovesTheRegionAndReportsHowFar) {
    const auto& c = GetParam();
    MNewRegion rgn(NewRgn());
    rgn = kShape;
    ScriptedHost host(c.mice);
    SInt32 result = rgn.DrawDrag(kStart, kLimit, kSlop, c.axis, host);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(rgn.Bounds(), c.finalBounds);
    // An outline still shown here would be left on the screen after the drag.
    EXPECT_FALSE(host.OutlineShown());
    EXPECT_EQ(host.Calls().substr(0, 11), "begin show ");
    EXPECT_EQ(host.Calls().substr(host.Calls().size() - 3), "end");
}

INSTANTIATE_TEST_SUITE_P(Cases, MRegionDragCases, testing::ValuesIn(kDrags), DescribedCaseName());

TEST(MRegionDrag, HorizontalDragNeverChangesV) {
    MNewRegion rgn(NewRgn());
    rgn = kShape;
    // The script is empty because the test passes positions to MouseAt itself; the host only
    // frames.
    ScriptedHost host({});
    MRegionDrag drag(rgn, kStart, kLimit, kSlop, MRegionDrag::kHorizontalOnly, host);
    drag.Begin();
    for (SInt16 i = 0; i < 40; ++i) {
        // Both coordinates change at each step, and h ends at 333, past the limit of 300, so
        // pinning is covered too.
        drag.MouseAt({SInt16(60 + 7 * i), SInt16(60 + 5 * i)});
        EXPECT_EQ(rgn.Bounds().top, kShape.top);
    }
    SInt32 result = drag.Finish();
    EXPECT_EQ(result >> 16, 0);
}

TEST(MRegionDrag, MovesFartherThan16BitDifferences) {
    // From one side of the plane to the other: the region and the result agree.
    MNewRegion rgn(NewRgn());
    rgn = MRect(0, -30010, 10, -29990);
    const MRect plane(-32768, -32768, 32767, 32767);
    ScriptedHost host({{5, 30000}});
    SInt32 result = rgn.DrawDrag({5, -30000}, plane, plane, 0, host);
    EXPECT_EQ(rgn.Bounds(), MRect(0, 29990, 10, 30010));
    // The distance of 60000 does not fit in a signed 16-bit half and is stored as -5536. The
    // region still has to move the full way.
    EXPECT_EQ(result, Packed(0, SInt16(60000)));
    EXPECT_FALSE(host.OutlineShown());
}

} // namespace
