// The arrow keys of the canvas, headless: nudges by the step of the modifiers and the grid,
// turns and resizes with Control (Super), a held key growing the change from the start and
// undone in one step, a key at the image's edge ending without an action, the presses that
// change nothing, and the move's undo and redo redrawing both places of the site.

#include "InputCommandsTestSupport.h"

#include "GUI/Attachments/InputCommands/SArrowCommandAttachment.h"
#include "GUI/Document/Actions/SMoveSitesAction.h"
#include "GUI/Sites/ModelTypes.h"

#include "Toolbox/MNewRegion.h"

#include "Platform/QuickDraw/QDRegions.h"

#include <cstdlib>
#include <string>

using namespace InputCommandsTest;
using CanvasTest::ToLayout;
using CanvasTest::ToLocal;

namespace {

constexpr SInt16 kLeft = SArrowCommandAttachment::kLeftArrow;
constexpr SInt16 kRight = SArrowCommandAttachment::kRightArrow;
constexpr SInt16 kUp = SArrowCommandAttachment::kUpArrow;
constexpr SInt16 kDown = SArrowCommandAttachment::kDownArrow;
// One degree in layout angle units.
constexpr int kDegree = 182;

UInt16 KeyCodeOf(SInt16 key) {
    switch (key) {
    case kLeft:
        return kLeftCode;
    case kRight:
        return kRightCode;
    case kUp:
        return kUpCode;
    default:
        return kDownCode;
    }
}

class ArrowKeys : public InputFixture {
protected:
    // A selected box in the middle of a sign, the canvas zoomed so that a grid step spans
    // several pixels.
    HORef<SSite> SelectedBox() {
        SQuilloryPane& pane = MakeActiveCanvas(sSign);
        new SArrowCommandAttachment(&pane);
        HORef<SSite> box = CanvasTest::BoxSite({0, 0}, 1200, 800, 1);
        AddSites({box});
        pane.ZoomToScale(2, 1);
        pane.SetSelection(box);
        return box;
    }
    // The Undo item's text.
    std::string UndoText() {
        Str255 name;
        Boolean enabled = false;
        SCommandStatus status{&enabled, nullptr, nullptr, name, cmd_Undo};
        mUndoer->FindUndoStatus(&status);
        return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    bool Press(SInt16 key, EventModifiers modifiers = 0, int repeats = 0) {
        return InputFixture::Press(key, KeyCodeOf(key), modifiers, repeats);
    }
    // The layout point that lies the canvas offset away from the point.
    APoint Shifted(APoint layout, SInt16 dx, SInt16 dy) {
        APoint local = ToLocal(*mPane, layout);
        local.x = SInt16(local.x + dx);
        local.y = SInt16(local.y + dy);
        return ToLayout(*mPane, local);
    }

    void TearDown() override {
        SQuilloryPane::sSnapToGrid = 0;
        InputFixture::TearDown();
    }
};

TEST_F(ArrowKeys, PlainArrowsOptionAndTheGridNudgeThePivotByTheirSteps) {
    struct Case {
        const char* name;
        SInt16 key;
        EventModifiers modifiers;
        bool grid;
        SInt16 dx, dy; // canvas pixels; with the grid layout units
    } cases[] = {
        {"left", kLeft, 0, false, -5, 0},
        {"right", kRight, 0, false, 5, 0},
        {"up", kUp, 0, false, 0, -5},
        {"down", kDown, 0, false, 0, 5},
        {"option left", kLeft, optionKey, false, -1, 0},
        {"option down", kDown, optionKey, false, 0, 1},
        {"grid right", kRight, 0, true, 32, 0},
        {"grid up", kUp, 0, true, 0, -32},
        {"grid with option", kLeft, optionKey, true, -32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HORef<SSite> box = SelectedBox();
        SQuilloryPane::sSnapToGrid = c.grid ? 1 : 0;
        const Placement start = box->GetPlacement();
        EXPECT_TRUE(Press(c.key, c.modifiers));
        const Placement& moved = box->GetPlacement();
        const APoint expected =
            c.grid ? APoint{SInt16(start.pivot.x + c.dx), SInt16(start.pivot.y + c.dy)}
                   : Shifted(start.pivot, c.dx, c.dy);
        EXPECT_EQ(moved.pivot.x, expected.x);
        EXPECT_EQ(moved.pivot.y, expected.y);
        EXPECT_EQ(moved.length, start.length);
        EXPECT_EQ(moved.breadth, start.breadth);
        EXPECT_EQ(moved.baselineAngle, start.baselineAngle);
        EXPECT_EQ(mUndoer->GetActionCount(), 1);
        EXPECT_EQ(UndoText(), "Undo Move");
    }
}

// Control with left or right turns about the pivot, one degree for each pixel of the step (5,
// or 1 with Option), and leaves the size; with up or down it resizes about the centre, larger
// going up.
TEST_F(ArrowKeys, ControlTurnsWithLeftAndRightAndResizesWithUpAndDown) {
    struct Case {
        const char* name;
        SInt16 key;
        EventModifiers modifiers;
        int repeats;
        int degrees; // the turn, for left and right
        int growth;  // the sign of the change of size, for up and down
    } cases[] = {
        {"right", kRight, 0, 0, 5, 0},
        {"left", kLeft, 0, 0, -5, 0},
        {"option right", kRight, optionKey, 0, 1, 0},
        {"option left held", kLeft, optionKey, 2, -3, 0},
        {"right held", kRight, 0, 2, 15, 0},
        {"up", kUp, 0, 0, 0, 1},
        {"down", kDown, 0, 0, 0, -1},
        {"option up held", kUp, optionKey, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HORef<SSite> box = SelectedBox();
        const Placement start = box->GetPlacement();
        EXPECT_TRUE(Press(c.key, EventModifiers(controlKey | c.modifiers), c.repeats));
        const Placement& changed = box->GetPlacement();
        if (c.growth == 0) {
            const int turn = SInt16(UInt16(changed.baselineAngle - start.baselineAngle));
            EXPECT_NEAR(turn, c.degrees * kDegree, kDegree / 2);
            EXPECT_EQ(changed.length, start.length);
            EXPECT_EQ(changed.breadth, start.breadth);
        } else {
            EXPECT_EQ(changed.length > start.length, c.growth > 0) << changed.length;
            EXPECT_EQ(changed.length < start.length, c.growth < 0) << changed.length;
            EXPECT_EQ(changed.breadth > start.breadth, c.growth > 0) << changed.breadth;
            EXPECT_EQ(changed.baselineAngle, start.baselineAngle);
        }
        EXPECT_EQ(changed.pivot.x, start.pivot.x);
        EXPECT_EQ(changed.pivot.y, start.pivot.y);
        EXPECT_EQ(mUndoer->GetActionCount(), 1);
        EXPECT_EQ(UndoText(), c.growth == 0 ? "Undo Rotate" : "Undo Resize");
    }
}

// Each auto-key repeats the move from the start with one step more; the whole hold is one
// action, undone in one step.
TEST_F(ArrowKeys, AHeldKeyMovesFurtherWithEveryRepeatAndUndoesInOneStep) {
    for (int repeats = 0; repeats < 3; ++repeats) {
        SCOPED_TRACE(std::to_string(repeats) + " repeats");
        HORef<SSite> box = SelectedBox();
        const Placement start = box->GetPlacement();
        EXPECT_TRUE(Press(kRight, 0, repeats));
        const APoint expected = Shifted(start.pivot, SInt16(5 * (repeats + 1)), 0);
        EXPECT_EQ(box->GetPlacement().pivot.x, expected.x);
        EXPECT_EQ(box->GetPlacement().pivot.y, start.pivot.y);
        ASSERT_EQ(mUndoer->GetActionCount(), 1);
        mUndoer->UndoAction();
        const Placement& undone = mPane->Model()->Panel()->GetSiteList().front()->GetPlacement();
        EXPECT_EQ(undone.pivot.x, start.pivot.x);
        EXPECT_EQ(undone.pivot.y, start.pivot.y);
    }
}

// An auto-key of another key ends the hold: the move stays at one step.
TEST_F(ArrowKeys, ARepeatOfAnotherKeyEndsTheHold) {
    HORef<SSite> box = SelectedBox();
    const Placement start = box->GetPlacement();
    EventsInject(KeyEvent(keyDown, kRight, kRightCode, 0));
    EventsInject(KeyEvent(autoKey, kLeft, kLeftCode, 0));
    EventsInject(KeyEvent(autoKey, kRight, kRightCode, 0));
    EventRecord down{};
    ASSERT_TRUE(GetNextEvent(keyDownMask, &down));
    EXPECT_TRUE(mPane->ProcessKeyPress(down));
    FlushEvents(everyEvent, 0);
    EXPECT_EQ(box->GetPlacement().pivot.x, Shifted(start.pivot, 5, 0).x);
}

// Pressed again and again, the left arrow walks the box to the image's left edge, the last
// moves shorter than the step; there a press ends at once, with nothing to undo.
TEST_F(ArrowKeys, AKeyAtTheImagesEdgeEndsWithoutAnAction) {
    HORef<SSite> box = SelectedBox();
    int presses = 0;
    SInt32 actions = 0;
    for (; presses < 2000; ++presses) {
        const Placement before = box->GetPlacement();
        Press(kLeft);
        if (mUndoer->GetActionCount() == actions && box->GetPlacement().pivot.x == before.pivot.x)
            break;
        actions = mUndoer->GetActionCount();
    }
    ASSERT_LT(presses, 2000);
    EXPECT_LE(box->Bounds().right - 2, 0) << "the box's bounds reach the image's left edge";
    EXPECT_GT(box->Bounds().right, 0) << "a part of the box stays on the image";
    // The same with the grid's longer steps and Option's shorter ones.
    for (UInt8 grid : {1, 0}) {
        SQuilloryPane::sSnapToGrid = grid;
        const Placement before = box->GetPlacement();
        Press(kLeft, grid != 0 ? 0 : optionKey, 3);
        EXPECT_EQ(box->GetPlacement().pivot.x, before.pivot.x);
        EXPECT_EQ(mUndoer->GetActionCount(), actions);
    }
}

TEST_F(ArrowKeys, NothingChangesOnAReadOnlyProjectWithoutASelectionOrAnInactiveCanvas) {
    struct Case {
        const char* name;
        void (*prepare)(SQuilloryPane&);
    } cases[] = {
        {"read-only", [](SQuilloryPane& pane) { pane.Model()->SetReadOnly(true); }},
        {"no selection", [](SQuilloryPane& pane) { pane.ClearAllSelections(); }},
        {"inactive", [](SQuilloryPane& pane) { pane.Deactivate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HORef<SSite> box = SelectedBox();
        c.prepare(*mPane);
        const Placement start = box->GetPlacement();
        for (SInt16 key : {kLeft, kRight, kUp, kDown})
            for (EventModifiers modifiers : {EventModifiers(0), EventModifiers(controlKey)})
                EXPECT_TRUE(Press(key, modifiers)) << "the arrow is used up";
        EXPECT_EQ(box->GetPlacement().pivot.x, start.pivot.x);
        EXPECT_EQ(box->GetPlacement().length, start.length);
        EXPECT_EQ(box->GetPlacement().baselineAngle, start.baselineAngle);
        EXPECT_EQ(mUndoer->GetActionCount(), 0);
    }
}

// A moved group takes its members along; other keys go on to the canvas.
TEST_F(ArrowKeys, AGroupMovesWithItsMembersAndOtherKeysPass) {
    SQuilloryPane& pane = MakeActiveCanvas(sSign);
    new SArrowCommandAttachment(&pane);
    HORef<SSite> group = new SSite(kGroupSite, 0, {0, 0}, 1200, 400, 1, nullptr);
    group->SetGroupCount(2);
    HORef<SSite> first = CanvasTest::BoxSite({-300, 0}, 600, 400, 1);
    HORef<SSite> second = CanvasTest::BoxSite({300, 0}, 600, 400, 2);
    AddSites({group, first, second});
    pane.SetSelection(group);
    first->SetSubSelected();
    second->SetSubSelected();
    EXPECT_FALSE(InputFixture::Press('a', 0x00)) << "a letter is not the arrows'";
    ASSERT_TRUE(Press(kDown));
    const SInt16 dy = SInt16(group->GetPlacement().pivot.y);
    EXPECT_GT(dy, 0);
    EXPECT_EQ(first->GetPlacement().pivot.y, dy);
    EXPECT_EQ(second->GetPlacement().pivot.y, dy);
    EXPECT_EQ(first->GetPlacement().pivot.x, -300);
    EXPECT_EQ(second->GetPlacement().pivot.x, 300);
}

} // namespace

// Undone and redone, a move redraws the selection where it stood and where it stands: a site
// given back leaves nothing of itself where the move had taken it, nor the move where it was.
TEST_F(ArrowKeys, UndoAndRedoOfAMoveRedrawTheSiteWhereItWasAndWhereItWent) {
    HORef<SSite> box = SelectedBox();
    mPane->ZoomToFit();
    mWindow->Show();
    const Placement before = box->GetPlacement();
    Placement after = before;
    after.pivot.y = 900;
    // Points inside the box before the move only, and after it only.
    const APoint was = {0, -300}, went = {0, 1200};
    WindowRef window = mWindow->GetMacWindow();
    const auto pending = [&](APoint layout) {
        MNewRegion update(NewRgn());
        GetWindowUpdateRegion(window, update);
        const APoint local = ToLocal(*mPane, layout);
        Point point = {local.y, local.x};
        mPane->LocalToPortPoint(point);
        return PtInRgn(point, update) != 0;
    };
    const auto validate = [&] {
        const Rect all = {-32000, -32000, 32000, 32000};
        ValidWindowRect(window, &all);
    };
    auto* action = new SMoveSitesAction(mPane, kGrabPivot, before, after);
    ASSERT_TRUE(action->EditSitesAndUpdate());
    mPane->PostAction(action);
    validate();
    mUndoer->UndoAction();
    EXPECT_EQ(Sites().front()->GetPlacement().pivot.y, before.pivot.y);
    EXPECT_TRUE(pending(was)) << "undone";
    EXPECT_TRUE(pending(went)) << "undone";
    validate();
    mUndoer->RedoAction();
    EXPECT_EQ(Sites().front()->GetPlacement().pivot.y, 900);
    EXPECT_TRUE(pending(was)) << "redone";
    EXPECT_TRUE(pending(went)) << "redone";
}
