// The stacking commands on a project document, headless: each command on a list of sites and a
// selection, the list after it, after Undo and after Redo; and which of the four the selection
// enables.

#include "GUI/EditCommands/Arrange/StackingCommands.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include <array>
#include <string>

namespace {

using namespace ArrangeTest;

// Runs the four stacking commands over two tables, one of moves and one of enabled states. A test
// builds a new project for each row with Stacked, which also attaches the commands, then selects
// sites by tag and either runs one command or asks about all four. The result is read as the order
// of the tags from back to front, so the front site comes last. Each project is closed before the
// next row opens its own.
enum : CommandT {
    cmd_BringToFront = 3201,
    cmd_SendToBack = 3202,
    cmd_MoveUp = 3203,
    cmd_MoveBack = 3204,
};

class StackingCommands : public ArrangeFixture {
protected:
    // The attachments belong to this project's pane, so a test that opens another project has to
    // come through here again.
    SQuilloryDoc& Stacked(const std::vector<Box>& boxes) {
        SQuilloryDoc& doc = Project(boxes);
        new SBringToFrontCommandAttachment(doc.GetPane(), cmd_BringToFront);
        new SSendToBackCommandAttachment(doc.GetPane(), cmd_SendToBack);
        new SMoveUpCommandAttachment(doc.GetPane(), cmd_MoveUp);
        new SMoveBackCommandAttachment(doc.GetPane(), cmd_MoveBack);
        return doc;
    }
};

// The first number is the tag that Select takes and Order gives back; a second number is the count
// of sites after it that are the group's members.
const std::vector<Box> kFive = {{1}, {2}, {3}, {4}, {5}};
// A site in front of nothing but a group of three; s1 to s3 as three plain sites.
const std::vector<Box> kSiteAndGroup = {{1}, {2, 3}, {3}, {4}, {5}};
const std::vector<Box> kThree = {{1}, {2}, {3}};
// A group of two between two sites.
const std::vector<Box> kGroupBetween = {{1}, {2, 2}, {3}, {4}, {5}};

struct MoveCase {
    const char* name;
    std::vector<Box> boxes;
    std::vector<UInt8> selected;
    CommandT command;
    // Expected tags from back to front, both after the command and after Redo.
    std::vector<int> after;
};

// Moved sites keep their order in the list, not that of the selection: 4 and 2 sent to back give
// 2, 4, 1, 3, 5. Each run moves by itself: with 1 and 3 moved up, 1 passes 2 and 3 passes 4, which
// gives 2, 1, 4, 3, 5. A group travels with its members, and a site passes all of a group in one
// step.
const MoveCase kMoves[] = {
    {"front_1_and_3_of_5", kFive, {1, 3}, cmd_BringToFront, {2, 4, 5, 1, 3}},
    {"back_2_and_4_of_5", kFive, {4, 2}, cmd_SendToBack, {2, 4, 1, 3, 5}},
    {"up_passes_a_whole_group", kSiteAndGroup, {1}, cmd_MoveUp, {2, 3, 4, 5, 1}},
    {"up_one_step", kThree, {1}, cmd_MoveUp, {2, 1, 3}},
    {"up_two_runs", kFive, {1, 3}, cmd_MoveUp, {2, 1, 4, 3, 5}},
    {"back_two_past_one", kThree, {2, 3}, cmd_MoveBack, {2, 3, 1}},
    {"back_passes_a_whole_group", {{1}, {2, 2}, {3}, {4}, {5}}, {5}, cmd_MoveBack, {1, 5, 2, 3, 4}},
    {"group_to_front", kGroupBetween, {2}, cmd_BringToFront, {1, 5, 2, 3, 4}},
    {"group_to_back", kGroupBetween, {2}, cmd_SendToBack, {2, 3, 4, 1, 5}},
    {"group_up", kGroupBetween, {2}, cmd_MoveUp, {1, 5, 2, 3, 4}},
    {"group_back", kGroupBetween, {2}, cmd_MoveBack, {2, 3, 4, 1, 5}},
    {"two_back_of_two_to_front", {{1}, {2}}, {1}, cmd_BringToFront, {2, 1}},
};

TEST_F(StackingCommands, ReorderAsOneStepThatUndoAndRedoTakeBackAndGive) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.name);
        Stacked(c.boxes);
        const std::vector<int> before = Order();
        Select(c.selected);
        // Starts the count at zero, so that 1 after the command and 0 after Undo speak of this
        // step alone.
        Model().SetChangesMade(0);
        ASSERT_TRUE(Enabled(c.command));
        Pane().ProcessCommand(c.command);
        EXPECT_EQ(Order(), c.after);
        EXPECT_EQ(Model().ChangesMade(), 1);
        Undo();
        EXPECT_EQ(Order(), before);
        EXPECT_EQ(Model().ChangesMade(), 0);
        Redo();
        EXPECT_EQ(Order(), c.after);
        CloseAll();
    }
}

struct StatusCase {
    const char* name;
    std::vector<Box> boxes;
    std::vector<UInt8> selected;
    // Bring to Front, Send to Back, Move Up, Move Back.
    std::array<bool, 4> enabled;
};

// A command is offered when the selection has an unselected site to pass in its direction. With 1
// of two sites selected there is one in front and none behind, so just Bring to Front and Move Up
// are on. One calendar site in the selection turns off all four, even beside a plain site.
const StatusCase kStatuses[] = {
    {"nothing_selected", kThree, {}, {false, false, false, false}},
    {"all_selected_one_run", kThree, {1, 2, 3}, {false, false, false, false}},
    {"back_of_two", {{1}, {2}}, {1}, {true, false, true, false}},
    {"front_of_two", {{1}, {2}}, {2}, {false, true, false, true}},
    {"middle_three_runs", kThree, {2}, {true, true, true, true}},
    {"a_calendar_site_among_them", {{1}, {2, 0, true}, {3}}, {2}, {false, false, false, false}},
    {"a_calendar_site_with_others", {{1}, {2, 0, true}, {3}}, {1, 2}, {false, false, false, false}},
};

TEST_F(StackingCommands, AreEnabledByTheRunsOfTheSelectionAndNotForACalendar) {
    for (const StatusCase& c : kStatuses) {
        SCOPED_TRACE(c.name);
        Stacked(c.boxes);
        Select(c.selected);
        const std::array<bool, 4> enabled = {Enabled(cmd_BringToFront), Enabled(cmd_SendToBack),
                                             Enabled(cmd_MoveUp), Enabled(cmd_MoveBack)};
        EXPECT_EQ(enabled, c.enabled);
        CloseAll();
    }
}

} // namespace
