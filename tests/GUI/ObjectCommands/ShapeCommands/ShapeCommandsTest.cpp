// The Shape menu and the placement type commands on a project document, headless: which
// selections enable them and what they mark, the shapes the menu's items set, the grab handles
// drawn around a placement change, and each change undone and redone as one step.

#include "GUI/ObjectCommands/ShapeCommands/SPlacementTypeCommand.h"
#include "GUI/ObjectCommands/ShapeCommands/SShapeCommand.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/v_canned_shape.h"
#include "GUI/ObjectCommands/ShapeCommands/SelectedSitesFixture.h"
#include "Platform/Framework/LCommander.h"

#include <string>

namespace {

using namespace SelectedSitesTest;

enum : CommandT {
    cmd_RectFrame = 3701,
    cmd_ClockwiseArc = 3702,
    cmd_WiddershinsArc = 3703,
    cmd_ShapeList = 3720,
};
// The same values go to the attachments and to HasPlacementType. A new site already has
// kRectFrame, which is why the straight frame is the marked one before any command runs.
constexpr UInt8 kRectFrame = 1, kClockwiseArc = 2, kWiddershinsArc = 4;
constexpr ResIDT kEffectMenu = 142;
constexpr UInt16 kTextTyped = 0x20;

// Items count from 1 and fore shapes from 0, so item n sets shape n - 1: ShapeItem(3) is the item
// of shape 2, and ShapeItem(kCannedShapeCount) that of the last shape.
CommandT ShapeItem(SInt16 item) {
    return LCommander::SyntheticCommandForMenuItem(kShapeMenu, item);
}

class ShapeCommands : public SelectedSitesFixture {
protected:
    // Hides the fixture's function of the same name rather than overriding it. The base call comes
    // first because the attachments need the pane of the new sign, and each call adds a new set,
    // since a test may make several signs in turn.
    void Sign(const std::vector<Made>& made) {
        SelectedSitesFixture::Sign(made);
        mShapeCommand = new SShapeCommandAttachment(&Pane(), cmd_ShapeList, 3721);
        new SPlacementTypeCommandAttachment(&Pane(), cmd_RectFrame, kRectFrame);
        new SPlacementTypeCommandAttachment(&Pane(), cmd_ClockwiseArc, kClockwiseArc);
        new SPlacementTypeCommandAttachment(&Pane(), cmd_WiddershinsArc, kWiddershinsArc);
    }

    // The attachment of the latest sign, kept so that a test can hand it a command directly
    // instead of through the pane.
    SShapeCommandAttachment* mShapeCommand = nullptr;
};

struct StatusCase {
    const char* what;
    std::vector<Made> sites;
    std::vector<size_t> selected;
    bool typing;
    // The menu's title, the item of shape 3, the straight frame.
    Status title, shape3, frame;
};

TEST_F(ShapeCommands, StatusFollowsTheSelectedSite) {
    // Item 3 is checked just for the site of shape 2, as items run one ahead of shapes. Category
    // 200 turns a graphic off but leaves a symbol on, so the category counts together with the
    // kind. In the last row the places are shape 1, group 2 and its member 3: one selected group
    // is enough to disable the commands for the shape beside it.
    const StatusCase cases[] = {
        {"nothing selected", {{kShapeSite}}, {}, false, kOff, kOff, kOff},
        {"a shape of shape 2", {{kShapeSite, 0, 0, 2}}, {1}, false, kOn, kChecked, kChecked},
        {"a text of shape 0", {{kTextSite}}, {1}, false, kOn, kOn, kChecked},
        {"a text while typing", {{kTextSite}}, {1}, true, kOff, kOff, kOff},
        {"a graphic of category 200", {{kGraphicSite, 0, 200}}, {1}, false, kOff, kOff, kOff},
        {"a graphic of category 12", {{kGraphicSite, 0, 12}}, {1}, false, kOn, kOn, kChecked},
        {"a symbol of category 200", {{kSymbolSite, 0, 200}}, {1}, false, kOn, kOn, kChecked},
        {"a group", {{kGroupSite, 1}, {kShapeSite}}, {1}, false, kOff, kOff, kOff},
        {"a group among the selection",
         {{kShapeSite}, {kGroupSite, 1}, {kShapeSite}},
         {1, 2},
         false,
         kOff,
         kOff,
         kOff},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sign(c.sites);
        SelectAt(c.selected);
        if (c.typing) Model().SetEditInputState(kTextTyped);
        EXPECT_EQ(StatusOf(cmd_ShapeList), c.title);
        EXPECT_EQ(StatusOf(ShapeItem(3)), c.shape3);
        EXPECT_EQ(StatusOf(cmd_RectFrame), c.frame);
        // No row starts with an arc, so the clockwise item is at best enabled without a mark: it
        // follows the frame's enabling but not its check.
        EXPECT_EQ(StatusOf(cmd_ClockwiseArc), c.frame.enabled ? kOn : kOff);
        CloseAll();
    }
}

TEST_F(ShapeCommands, EachItemSetsItsShapeAndOtherMenusAreLeftAlone) {
    Sign({{kShapeSite, 0, 0, 5}, {kTextSite, 0, 0, 7}, {kShapeSite, 0, 0, 9}});
    SelectAt({1, 2});
    ASSERT_TRUE(Pane().ProcessCommand(ShapeItem(1)));
    EXPECT_EQ(At(1)->ForeShape(), 0);
    EXPECT_EQ(At(2)->ForeShape(), 0);
    EXPECT_EQ(At(3)->ForeShape(), 9) << "not selected";
    EXPECT_EQ(StatusOf(ShapeItem(1)), kChecked);
    EXPECT_EQ(UndoText(), "Undo Shape");

    ASSERT_TRUE(Pane().ProcessCommand(ShapeItem(kCannedShapeCount)));
    EXPECT_EQ(At(1)->ForeShape(), kCannedShapeCount - 1);

    // Neither the title nor an item of another menu sets a shape or leaves an undo step.
    Undo();
    for (CommandT other :
         {CommandT(cmd_ShapeList), LCommander::SyntheticCommandForMenuItem(kEffectMenu, 2)}) {
        // Called on the attachment itself, past the pane, so it has to tell its own items from
        // other numbers. Item 2 of the other menu would give shape 1 if the menu were left out of
        // account; the shape must stay 0.
        mShapeCommand->ExecuteCommandNumber(other, nullptr);
        EXPECT_EQ(At(1)->ForeShape(), 0) << other;
    }
    // This undo has to reach the first step, from 0 back to 5 and 7. Had one of the two foreign
    // commands posted a step, that one would be taken back here instead and the shapes would still
    // be 0.
    Undo();
    EXPECT_EQ(At(1)->ForeShape(), 5);
    EXPECT_EQ(At(2)->ForeShape(), 7);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ShapeCommands, APlacementTypeIsCheckedOnceSetAndChoosingItAgainStillPosts) {
    Sign({{kShapeSite}, {kTextSite}});
    SelectAt({1, 2});
    ASSERT_TRUE(Pane().ProcessCommand(cmd_ClockwiseArc));
    for (size_t place : {1u, 2u})
        EXPECT_TRUE(At(place)->HasPlacementType(kClockwiseArc)) << place;
    EXPECT_EQ(StatusOf(cmd_ClockwiseArc), kChecked);
    EXPECT_EQ(StatusOf(cmd_RectFrame), kOn);
    EXPECT_EQ(UndoText(), "Undo Clockwise Arc");

    ASSERT_TRUE(Pane().ProcessCommand(cmd_WiddershinsArc));
    EXPECT_EQ(UndoText(), "Undo Anticlockwise Arc");
    // The type is already set, yet a third step is posted. The undos below then pass through
    // widdershins, clockwise and the straight frame the sites began with, one type for each step.
    ASSERT_TRUE(Pane().ProcessCommand(cmd_WiddershinsArc));
    Undo();
    EXPECT_TRUE(At(1)->HasPlacementType(kWiddershinsArc)) << "the second choice was its own step";
    Undo();
    EXPECT_TRUE(At(1)->HasPlacementType(kClockwiseArc));
    Undo();
    EXPECT_TRUE(At(1)->HasPlacementType(kRectFrame));
    EXPECT_FALSE(CanUndo());
}

// Without an overlay (the window is hidden) each drawing of the grab handles is logged, so the
// log counts them: a placement change draws them twice more than a shape change, whose action
// leaves them to its base, whether the canvas is active or not.
TEST_F(ShapeCommands, GrabHandlesAreDrawnBeforeAndAfterAPlacementChange) {
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        ErrorLogInTemporaryHome log;
        Sign({{kShapeSite}, {kShapeSite}});
        SelectAt({1, 2});
        if (!active) Pane().Deactivate();
        ASSERT_EQ(Pane().IsActive(), active);
        // Counts over the whole log each time, so the drawings of one command are the difference
        // between two counts.
        auto drawings = [&log] {
            const std::string text = log.Text();
            int count = 0;
            for (size_t at = text.find("Line 1890"); at != std::string::npos;
                 at = text.find("Line 1890", at + 1))
                ++count;
            return count;
        };
        const int before = drawings();
        ASSERT_TRUE(Pane().ProcessCommand(ShapeItem(2)));
        const int byShape = drawings() - before;
        ASSERT_TRUE(Pane().ProcessCommand(cmd_ClockwiseArc));
        // With, say, 4 drawings before, 5 after the shape change and 8 after the arc, byShape is 1
        // and the arc's own share is 8 - 4 - 1 = 3, which is 1 + 2. Measuring against the shape
        // change keeps the base's own number of drawings out of the test.
        EXPECT_EQ(drawings() - before - byShape, byShape + 2);
        CloseAll();
    }
}

// The action of a command that changes nothing is not posted; the leak check sees that it is
// freed.
TEST_F(ShapeCommands, AReadOnlyProjectTakesNoStep) {
    Sign({{kShapeSite, 0, 0, 3}});
    SelectAt({1});
    Model().SetReadOnly(true);
    for (CommandT command : {ShapeItem(1), CommandT(cmd_ClockwiseArc)}) {
        // The command still counts as handled, but nothing may change. Shape 3 and the straight
        // frame differ from what the two commands would set, shape 0 and the clockwise arc, so an
        // edit would show.
        ASSERT_TRUE(Pane().ProcessCommand(command)) << command;
        EXPECT_EQ(At(1)->ForeShape(), 3);
        EXPECT_TRUE(At(1)->HasPlacementType(kRectFrame));
        EXPECT_FALSE(CanUndo());
    }
}

TEST_F(ShapeCommands, UndoAndRedoGiveBackEverySelectedSite) {
    struct Case {
        CommandT command;
        const char* undo;
    };
    for (const Case c :
         {Case{ShapeItem(4), "Undo Shape"}, Case{cmd_ClockwiseArc, "Undo Clockwise Arc"}}) {
        SCOPED_TRACE(c.undo);
        Sign({{kShapeSite, 0, 0, 1}, {kTextSite, 0, 0, 2}});
        SelectAt({1, 2});
        // Copies, not references: the sites are edited next, and the undo is compared with what
        // they held before.
        const Site first = At(1)->GetSite(), second = At(2)->GetSite();
        ASSERT_TRUE(Pane().ProcessCommand(c.command));
        const Site edited = At(1)->GetSite();
        EXPECT_EQ(UndoText(), c.undo);
        Undo();
        for (auto [place, was] : {std::pair{1u, &first}, std::pair{2u, &second}}) {
            const Site& now = At(place)->GetSite();
            EXPECT_EQ(now.foreShape, was->foreShape) << place;
            EXPECT_EQ(now.placement.placementType, was->placement.placementType) << place;
            EXPECT_EQ(now.placement.length, was->placement.length) << place;
            EXPECT_EQ(now.placement.breadth, was->placement.breadth) << place;
            EXPECT_EQ(now.alignment, was->alignment) << place;
            EXPECT_EQ(now.modifier, was->modifier) << place;
        }
        Redo();
        EXPECT_EQ(At(1)->ForeShape(), edited.foreShape);
        EXPECT_EQ(At(1)->GetSite().placement.placementType, edited.placement.placementType);
        Undo();
        EXPECT_FALSE(CanUndo()) << "one step";
        CloseAll();
    }
}

} // namespace
