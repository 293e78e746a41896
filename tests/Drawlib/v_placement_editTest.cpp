// The placement entry functions hand their arguments to the placement functions in order and
// write the result back into the caller's placement.

#include "Drawlib/v_placement_edit.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_align.h"
#include "Drawlib/d_edit.h"
#include "Drawlib/d_layout_edit.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_rectmap.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_placement.h"

#include "Support/CaseNames.h"

#include <functional>

namespace {

// The start value of the edits. kOther and kOtherMoved are the before and after of another object:
// its length goes from 60 to 90, its breadth from 80 to 40 and its pivot from (-100, 50) to (10,
// 20).
const Placement kStart = MakeFrame(200, 100, 30, -40, 0x0800, 12);
const Placement kOther = MakeFrame(60, 80, -100, 50, 0x2000);
const Placement kOtherMoved = MakeFrame(90, 40, 10, 20, 0x2400);

// Pairs an entry function with the placement function it should match. Both lambdas must carry the
// same arguments, or the comparison means nothing.
struct EditCase {
    const char* what;
    std::function<UInt16(Placement*)> entry;
    std::function<void(Placement*)> direct;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.what;
}

class PlacementEntries : public DrawlibTest, public ::testing::WithParamInterface<EditCase> {};

// Runs the direct function and the entry on separate copies of kStart and compares the placements,
// so the cases need no expected numbers of their own.
TEST_P(PlacementEntries, EditTheCallersPlacementAsTheFunctionDoes) {
    const EditCase& c = GetParam();
    Placement expected = kStart;
    c.direct(&expected);
    // An edit without effect would let an entry that does nothing pass.
    ASSERT_NE(expected, kStart) << "the case changes nothing";
    Placement edited = kStart;
    // Leaves a nonzero code in the shared result, so the 0 expected from the entry cannot be a
    // leftover.
    theResult = 9;
    EXPECT_EQ(c.entry(&edited), 0);
    EXPECT_EQ(edited, expected);
}

const Rect kRect = MakeRect(-50, -20, 150, 60);

// Arguments of one kind differ within a call where they can, such as 3 and 4 for the scale, so
// that two swapped by an entry change the result.
INSTANTIATE_TEST_SUITE_P(
    Entries, PlacementEntries,
    ::testing::Values(
        EditCase{
            "likewise",
            [](Placement* p) { return VextypeLikewiseEditPlacement(p, &kOther, &kOtherMoved); },
            [](Placement* p) { LikewiseEditPlacement(p, kOther, kOtherMoved); }},
        EditCase{"group edit without a value",
                 [](Placement* p) {
                     return VextypeGroupEditPlacement(p, nullptr, &kOther, &kOtherMoved, 3);
                 },
                 [](Placement* p) { GroupEditPlacement(p, nullptr, kOther, kOtherMoved, 3); }},
        EditCase{"layout edit without a value",
                 [](Placement* p) {
                     // The sizes grow by different factors, 400 to 800 by 2 and 300 to 450 by 1.5,
                     // so mixing up the two directions would show.
                     return VextypeLayoutEditPlacement(p, nullptr, 400, 300, 800, 450, 4);
                 },
                 [](Placement* p) { LayoutEditPlacement(p, nullptr, 400, 300, 800, 450, 4); }},
        EditCase{"pivot edit",
                 [](Placement* p) { return VextypePivotEditPlacement(p, 3, 2, 0x1000, 5, -7); },
                 [](Placement* p) { PivotEditPlacement(p, 3, 2, 0x1000, 5, -7); }},
        EditCase{"scale", [](Placement* p) { return VextypeScalePlacement(p, 3, 4); },
                 [](Placement* p) { ScalePlacement(p, 3, 4); }},
        EditCase{"resize", [](Placement* p) { return VextypeResizePlacement(p, 90, 30, 0x21); },
                 [](Placement* p) { ResizePlacement(p, 90, 30, 0x21); }},
        EditCase{"align",
                 [](Placement* p) {
                     // The entry takes two more numbers after each alignment. They are 0 here,
                     // which has to match the direct call that lacks them.
                     return VextypeAlignPlacement(p, 0x22, 0, 0, &kOther, 0x00, 0, 0,
                                                  kAlignHorizontally | kAlignVertically);
                 },
                 [](Placement* p) {
                     AlignPlacement(p, 0x22, kOther, 0x00, kAlignHorizontally | kAlignVertically);
                 }},
        EditCase{"centre", [](Placement* p) { return VextypeCenterPlacement(p, -3, 4); },
                 [](Placement* p) {
                     CenterPlacement(p, APoint{-3, 4});
                 }},
        EditCase{"fit", [](Placement* p) { return VextypeFitPlacementToRectangle(p, &kRect); },
                 [](Placement* p) { FitPlacementToRectangle(p, kRect); }},
        EditCase{"change type", [](Placement* p) { return VextypeChangePlacementType(p, 2); },
                 [](Placement* p) { ChangePlacementType(p, 2); }},
        EditCase{"map",
                 [](Placement* p) {
                     // A local of the lambda; the pointer to it is needed just for the duration of
                     // the call.
                     const Rotangle target = {MakeRect(0, 0, 100, 100), 1, 1};
                     return VextypeMapPlacement(p, &kRect, &target);
                 },
                 [](Placement* p) {
                     const Rotangle target = {MakeRect(0, 0, 100, 100), 1, 1};
                     // The placement is both source and destination, so the mapping is done in
                     // place as the entry does it.
                     RotangleMap(p, *p, kRect, target);
                 }}),
    DescribedCaseName());

// Covers the optional value that goes with an edit: it is updated through its pointer, and a null
// pointer must give the same placement.
TEST(PlacementValues, AGivenValueScalesWithTheEditAndAMissingOneIsNotNeeded) {
    Placement withValue = kStart;
    UInt16 pointSize = 24;
    // Both directions double here, 400 to 800 and 300 to 600, so the value has one clear factor:
    // 24 becomes 48.
    EXPECT_EQ(VextypeLayoutEditPlacement(&withValue, &pointSize, 400, 300, 800, 600, 3), 0);
    EXPECT_EQ(pointSize, 48);
    Placement withoutValue = kStart;
    EXPECT_EQ(VextypeLayoutEditPlacement(&withoutValue, nullptr, 400, 300, 800, 600, 3), 0);
    EXPECT_EQ(withoutValue, withValue);
    // Makes sure the two equal placements were really edited.
    EXPECT_NE(withoutValue, kStart);

    Placement member = kStart;
    UInt16 value = 24;
    UInt16 expectedValue = 24;
    Placement expected = kStart;
    // The expected member and value come from the direct function, with the value starting at the
    // same 24.
    GroupEditPlacement(&expected, &expectedValue, kOther, kOtherMoved, 3);
    EXPECT_EQ(VextypeGroupEditPlacement(&member, &value, &kOther, &kOtherMoved, 3), 0);
    EXPECT_EQ(member, expected);
    EXPECT_EQ(value, expectedValue);
}

TEST(PlacementQueries, PointsBoundsAndFreshRectangles) {
    APoint point = {10, 20};
    const Rect from = MakeRect(0, 0, 100, 100);
    const Rect to = MakeRect(0, 0, 200, 50);
    APoint expected = point;
    RectangleCenterMapPoint(&expected, from, to);
    EXPECT_EQ(VextypeMapPoint(&point, &from, &to), 0);
    EXPECT_EQ(XY(point), XY(expected));

    Rect bounds = {};
    Rect expectedBounds = {};
    BoundPlacement(&expectedBounds, kStart);
    EXPECT_EQ(VextypeBoundPlacement(&bounds, &kStart), 0);
    EXPECT_EQ(Edges(bounds), Edges(expectedBounds));

    // Whatever the caller's record held, the rectangle's placement is built fresh.
    Placement built = kStart;
    // Starts zeroed while built starts as kStart, so the two can be equal only if the entry
    // overwrites what the caller's record held.
    Placement expectedBuilt = {};
    BuildRectanglePlacement(&expectedBuilt, kRect, 4096);
    EXPECT_EQ(VextypeBuildRectanglePlacement(&built, &kRect, 4096), 0);
    EXPECT_EQ(built, expectedBuilt);

    // Neither 0 nor 1, so the answer must have been written by the call. The point asked for is
    // the pivot of kStart, which lies inside it.
    UInt8 inside = 9;
    EXPECT_EQ(VextypePointInPlacement(&inside, &kStart, 30, -40), 0);
    EXPECT_EQ(inside, 1);
}

} // namespace
