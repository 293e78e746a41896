// The size and alignment commands on a project document, headless: the placements each command
// gives the sites of a panel, Undo giving the former ones back and Redo the new ones; the
// selections that post nothing; and when the commands are enabled.

#include "GUI/EditCommands/Arrange/SizeCommands.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include <string>
#include <tuple>

namespace {

using namespace ArrangeTest;

enum : CommandT {
    cmd_Maximize = 3211,
    cmd_ShrinkToFit = 3212,
    cmd_CenterHor = 3221,
    cmd_CenterVert = 3222,
    cmd_AlignHor = 3231,
    cmd_AlignVert = 3232,
};

// A site's pivot and size.
using Frame = std::tuple<int, int, int, int>;

Frame FrameOf(const SSite& site) {
    const Placement& p = site.GetPlacement();
    return {p.pivot.x, p.pivot.y, p.length, p.breadth};
}

class SizeCommands : public ArrangeFixture {
protected:
    SQuilloryDoc& Sized(const std::vector<Box>& boxes, UInt16 width, UInt16 height) {
        SQuilloryDoc& doc = Project(boxes, width, height);
        SQuilloryPane* pane = doc.GetPane();
        new SMaximizeCommandAttachment(pane, cmd_Maximize);
        new SShrinkToFitCommandAttachment(pane, cmd_ShrinkToFit);
        new SCenterHCommandAttachment(pane, cmd_CenterHor);
        new SCenterVCommandAttachment(pane, cmd_CenterVert);
        new SAlignHCommandAttachment(pane, cmd_AlignHor);
        new SAlignVCommandAttachment(pane, cmd_AlignVert);
        return doc;
    }
    std::vector<Frame> Frames() {
        std::vector<Frame> frames;
        for (const HORef<SSite>& site : Sites())
            frames.push_back(FrameOf(*site));
        return frames;
    }
};

struct PlacementCase {
    const char* name;
    UInt16 width;
    UInt16 height;
    std::vector<Box> boxes;
    std::vector<UInt8> selected;
    CommandT command;
    // The frames of the sites in order afterwards; none when nothing may change.
    std::vector<Frame> after;
};

// Two squares side by side, together twice as wide as high.
const std::vector<Box> kPair = {{1, 0, false, {-200, 0}, 400, 400},
                                {2, 0, false, {200, 0}, 400, 400}};
// A group of the two squares.
const std::vector<Box> kGroupedPair = {{1, 2, false, {0, 0}, 800, 400},
                                       {2, 0, false, {-200, 0}, 400, 400},
                                       {3, 0, false, {200, 0}, 400, 400}};
// Three sites, the second the one the others align to.
const std::vector<Box> kThree = {
    {1, 0, false, {100, 0}}, {2, 0, false, {-300, 200}}, {3, 0, false, {50, -100}}};
// A site and a group of two beside it.
const std::vector<Box> kSiteAndGroup = {{1, 0, false, {300, 300}},
                                        {2, 2, false, {0, 0}, 400, 100},
                                        {3, 0, false, {-100, 0}},
                                        {4, 0, false, {100, 0}}};

const PlacementCase kPlacements[] = {
    {"maximize_one_fills_the_layout",
     3000,
     2000,
     {{1, 0, false, {100, 50}}},
     {1},
     cmd_Maximize,
     {{0, 0, 3000, 2000}}},
    // The box is 4000 by 2000, a quarter of the height from the top.
    {"maximize_two_fit_together",
     4000,
     4000,
     kPair,
     {1, 2},
     cmd_Maximize,
     {{-1000, 0, 2000, 2000}, {1000, 0, 2000, 2000}}},
    {"maximize_a_group_alone_fits_it_with_its_members",
     4000,
     4000,
     kGroupedPair,
     {1},
     cmd_Maximize,
     {{0, 0, 4000, 2000}, {-1000, 0, 2000, 2000}, {1000, 0, 2000, 2000}}},
    // Products of the fit past 32 bits: each site already fills its half.
    {"maximize_on_a_wide_panel",
     60000,
     60000,
     {{1, 0, false, {-20000, 0}, 20000, 20000}, {2, 0, false, {20000, 0}, 20000, 20000}},
     {1, 2},
     cmd_Maximize,
     {{-20000, 0, 20000, 20000}, {20000, 0, 20000, 20000}}},
    {"maximize_a_union_of_no_width",
     4000,
     4000,
     {{1, 0, false, {100, -100}, 0, 200}, {2, 0, false, {100, 100}, 0, 200}},
     {1, 2},
     cmd_Maximize,
     {}},
    {"center_horizontally",
     4000,
     4000,
     {{1, 0, false, {120, -40}}},
     {1},
     cmd_CenterHor,
     {{0, -40, 200, 100}}},
    {"center_vertically",
     4000,
     4000,
     {{1, 0, false, {120, -40}}},
     {1},
     cmd_CenterVert,
     {{120, 0, 200, 100}}},
    {"center_a_group_moves_its_members_by_its_offset",
     4000,
     4000,
     {{1, 2, false, {100, 50}, 400, 100}, {2, 0, false, {0, 50}}, {3, 0, false, {200, 50}}},
     {1},
     cmd_CenterHor,
     {{0, 50, 400, 100}, {-100, 50, 200, 100}, {100, 50, 200, 100}}},
    {"align_horizontally_to_the_current_site",
     4000,
     4000,
     kThree,
     {2, 1, 3},
     cmd_AlignHor,
     {{-300, 0, 200, 100}, {-300, 200, 200, 100}, {-300, -100, 200, 100}}},
    {"align_vertically_to_the_current_site",
     4000,
     4000,
     kThree,
     {2, 1, 3},
     cmd_AlignVert,
     {{100, 200, 200, 100}, {-300, 200, 200, 100}, {50, 200, 200, 100}}},
    {"align_a_group_moves_its_members_by_its_offset",
     4000,
     4000,
     kSiteAndGroup,
     {1, 2},
     cmd_AlignHor,
     {{300, 300, 200, 100}, {300, 0, 400, 100}, {200, 0, 200, 100}, {400, 0, 200, 100}}},
};

TEST_F(SizeCommands, PlaceTheSitesAsOneStepThatUndoAndRedoTakeBackAndGive) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        Sized(c.boxes, c.width, c.height);
        Select(c.selected);
        Model().SetChangesMade(0);
        const std::vector<Frame> before = Frames();
        ASSERT_TRUE(Enabled(c.command));
        Pane().ProcessCommand(c.command);
        if (c.after.empty()) {
            EXPECT_EQ(Frames(), before);
            EXPECT_EQ(Model().ChangesMade(), 0);
            EXPECT_FALSE(CanUndo());
            CloseAll();
            continue;
        }
        EXPECT_EQ(Frames(), c.after);
        EXPECT_EQ(Model().ChangesMade(), 1);
        Undo();
        EXPECT_EQ(Frames(), before);
        EXPECT_EQ(Model().ChangesMade(), 0);
        Redo();
        EXPECT_EQ(Frames(), c.after);
        CloseAll();
    }
}

TEST_F(SizeCommands, MaximizeOfOneSiteTakesTheMaximizedAlignment) {
    Sized({{1, 0, false, {100, 50}}}, 3000, 2000);
    Select({1});
    Pane().ProcessCommand(cmd_Maximize);
    EXPECT_EQ(Tagged(1)->Alignment(0xFF), 0x54);
}

// A group fits to its members as they were, each member then by its own kind; the project
// counts as changed.
TEST_F(SizeCommands, ShrinkToFitFitsAGroupToItsMembersAndMarksTheProjectChanged) {
    Sized({{1, 2, false, {0, 0}, 1000, 1000},
           {2, 0, false, {-100, 0}, 200, 100},
           {3, 0, false, {300, 50}, 200, 100}},
          4000, 4000);
    Select({1});
    Model().SetChangesMade(0);
    const std::vector<Frame> before = Frames();
    ASSERT_TRUE(Enabled(cmd_ShrinkToFit));
    Pane().ProcessCommand(cmd_ShrinkToFit);
    const std::vector<Frame> after = {
        {100, 25, 600, 150}, {-100, 0, 200, 100}, {300, 50, 200, 100}};
    EXPECT_EQ(Frames(), after);
    EXPECT_EQ(Model().ChangesMade(), 1);
    Undo();
    EXPECT_EQ(Frames(), before);
    EXPECT_EQ(Model().ChangesMade(), 0);
    Redo();
    EXPECT_EQ(Frames(), after);
}

TEST_F(SizeCommands, OnAReadOnlyProjectMaximizeCenterAndAlignPostNothing) {
    for (const CommandT command :
         {cmd_Maximize, cmd_CenterHor, cmd_CenterVert, cmd_AlignHor, cmd_AlignVert}) {
        SCOPED_TRACE(command);
        Sized(kThree, 4000, 4000);
        Select({2, 1, 3});
        Model().SetReadOnly(true);
        Model().SetChangesMade(0);
        const std::vector<Frame> before = Frames();
        Pane().ProcessCommand(command);
        EXPECT_EQ(Frames(), before);
        EXPECT_EQ(Model().ChangesMade(), 0);
        EXPECT_FALSE(CanUndo());
        CloseAll();
    }
}

TEST_F(SizeCommands, NeedASelectionAndAligningSeveralSites) {
    struct Case {
        std::vector<UInt8> selected;
        // Maximize, Shrink to Fit, the centring and the alignment.
        bool sized;
        bool centred;
        bool aligned;
    };
    const Case cases[] = {
        {{}, false, false, false}, {{1}, true, true, false}, {{1, 2}, true, true, true}};
    Sized(kThree, 4000, 4000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.size());
        Select(c.selected);
        EXPECT_EQ(Enabled(cmd_Maximize), c.sized);
        EXPECT_EQ(Enabled(cmd_ShrinkToFit), c.sized);
        EXPECT_EQ(Enabled(cmd_CenterHor), c.centred);
        EXPECT_EQ(Enabled(cmd_CenterVert), c.centred);
        EXPECT_EQ(Enabled(cmd_AlignHor), c.aligned);
        EXPECT_EQ(Enabled(cmd_AlignVert), c.aligned);
    }
}

} // namespace
