// The pointer tool on the canvas of a project window, headless: the selection a click, a
// Shift-click and a click on empty space leave; the cursor of every grab handle as the site
// turns; the contextual menu a right click opens and the command its item sends; the commands
// that make a tool current and mark it.

#include "PointerToolTestSupport.h"

#include "GUI/Attachments/Mouse/MouseTestSupport.h"
#include "GUI/Attachments/Mouse/SContextualMenuAttachment.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"
#include "Support/CaseNames.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Menus/MenuBackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace PointerToolTest;

namespace {

// The layout's centre lies in the gap between the sites: the upper boxes end at y -400 and the
// group begins at y 400.
constexpr APoint kEmpty = {0, 0};

using AdjustCode = SPointerTool::AdjustCode;

class PointerTool : public PointerToolFixture {
protected:
    void SetUp() override {
        PointerToolFixture::SetUp();
        OpenWith(sSign, Sites);
    }
    // The state of each site: current C, selected S, sub-selected s, as a word.
    std::string States() {
        // One word for each site in list order, A, B, group, C, D, with a space after each, the
        // last included. "CS - S s s " means that A is current and selected, B is not selected,
        // and the group is selected with its two members sub-selected.
        std::string states;
        for (const HORef<SSite>& site : Panel().GetSiteList()) {
            std::string one = std::string(site->Current() ? "C" : "") +
                              (site->Selected() ? "S" : "") + (site->SubSelected() ? "s" : "");
            states += (one.empty() ? "-" : one) + " ";
        }
        return states;
    }
    int SelectedIndex() {
        int index = 0;
        for (const HORef<SSite>& site : Panel().GetSiteList()) {
            // Compares the objects themselves, not their contents. When nothing is selected no
            // site matches and the result is kNone.
            if (static_cast<SSite*>(site) == static_cast<SSite*>(Model().SelectedSite()))
                return index;
            ++index;
        }
        return kNone;
    }
    // A point inside the site off its pivot handle.
    APoint Body(int site) {
        // A quarter of the size away from the pivot is still inside, as the edges are half the
        // size away: site A at (-500, -700), 800 by 600, gives (-300, -550). The offset is not
        // turned with the site, so the cursor cases that use it have angle 0.
        const Placement& placement = Site(site)->GetPlacement();
        return Local({SInt16(placement.pivot.x + placement.length / 4),
                      SInt16(placement.pivot.y + placement.breadth / 4)});
    }
};

// Each click follows the ones before it.
struct ClickStep {
    const char* name;
    int site; // the site whose middle is clicked, or kNone for empty space
    EventModifiers modifiers;
    const char* states;
    int selected;
    // Whether the pane's own click handling runs as well: a press that selects with Shift
    // starts no adjustment.
    bool leftToPane;
};

TEST_F(PointerTool, ClicksSelectAddRemoveAndClear) {
    // Shift-clicks change the marks but not which site is current, so the selected index stays A
    // through all of them. Clicking member C with Shift marks the group and both members; a plain
    // click on member D later makes the group current, not D. Because the steps share one
    // selection, moving or removing one changes what the following ones must expect.
    const ClickStep steps[] = {
        {"a click selects with the handles", kA, 0, "CS - - - - ", kA, false},
        {"Shift adds another without its handles", kB, shiftKey, "CS S - - - ", kA, true},
        {"Shift on the current site changes nothing", kA, shiftKey, "CS S - - - ", kA, true},
        {"a plain click on a selected site keeps the selection", kB, 0, "CS S - - - ", kA, false},
        {"Shift on another selected site takes it out", kB, shiftKey, "CS - - - - ", kA, true},
        {"a member stands for its group", kC, shiftKey, "CS - S s s ", kA, true},
        {"a click on empty space clears", kNone, 0, "- - - - - ", kNone, false},
        {"a click on the group selects it whole", kD, 0, "- - CS s s ", kGroup, false},
        {"Shift on empty space keeps the selection", kNone, shiftKey, "- - CS s s ", kGroup, false},
        {"a click on another site selects it alone", kB, 0, "- CS - - - ", kB, false},
    };
    for (const ClickStep& step : steps) {
        SCOPED_TRACE(step.name);
        SMouseDownEvent press =
            Press(step.site == kNone ? Local(kEmpty) : Body(step.site), step.modifiers);
        // True leaves the press to the pane as well, false means that the tool has dealt with it.
        EXPECT_EQ(mTool->DoClick(press), step.leftToPane);
        EXPECT_EQ(States(), step.states);
        EXPECT_EQ(SelectedIndex(), step.selected);
    }
    // The handles follow the selected site: its handles can be found again.
    AdjustCode code = SPointerTool::adjust_Move;
    SInt16 grab = kNoGrab;
    SInt16 cursor = 0;
    EXPECT_TRUE(mTool->FindGrabCursor(code, grab, cursor, HandleAt(kB, kGrabTopLeft), 0));
    EXPECT_EQ(grab, kGrabTopLeft);
}

struct CursorCase {
    const char* name;
    UInt16 angle; // 0x4000 = 90 degrees
    SInt16 grab;  // the handle pressed, or kNoGrab for the body
    EventModifiers modifiers;
    // When false, the code and cursor of the case are not compared.
    bool found;
    AdjustCode code;
    SInt16 cursor;
};

// GoogleTest finds this overload through the type's namespace and prints the name instead of the
// bytes of the struct.
void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.name;
}

class Cursors : public PointerTool, public testing::WithParamInterface<CursorCase> {};

TEST_P(Cursors, EachHandleShowsItsCursorTurnedWithTheSite) {
    const CursorCase& c = GetParam();
    // The angle is set before Select shows the handles and before HandleAt works out their points,
    // so that both use the turned placement.
    Site(kA)->GetSite().placement.baselineAngle = c.angle;
    Select(kA);
    const APoint point = c.grab == kNoGrab ? Body(kA) : HandleAt(kA, c.grab);
    AdjustCode code = SPointerTool::adjust_Move;
    SInt16 grab = kNoGrab;
    SInt16 cursor = 0;
    ASSERT_EQ(mTool->FindGrabCursor(code, grab, cursor, point, c.modifiers), c.found);
    if (!c.found) return;
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(cursor, c.cursor);
    // A press on the body counts as one on the pivot, so the tool reports the pivot handle
    // although the point is away from it.
    EXPECT_EQ(grab, c.grab == kNoGrab ? SInt16(kGrabPivot) : c.grab);

    // The cursor request sets the same cursor and keeps the pane from setting its own.
    InitCursor();
    EventRecord event = Press(point, c.modifiers).macEvent;
    // The request comes as an idle event carrying the position and the modifiers, not as a press.
    event.what = nullEvent;
    EXPECT_FALSE(mTool->DoAdjustCursor(event));
    CursHandle expected = GetCursor(c.cursor);
    ASSERT_NE(expected, nullptr);
    // The whole structure is compared, so image, mask and hot spot all have to match.
    EXPECT_EQ(std::memcmp(&QDCurrentCursor(), *expected, sizeof(Cursor)), 0);
}

// A full turn is 0x10000, so 0x2000 is one eighth of it and 0x4000 one quarter.
constexpr UInt16 k45 = 0x2000;
constexpr UInt16 k90 = 0x4000;

// Turning changes the cursor but not the adjustment code. Each 45 degrees moves a handle's cursor
// one step clockwise, through vertical, D2, horizontal and D1: the top edge shows SizeV upright,
// SizeD2 at 45 like the upright top right corner, and SizeH at 90. The cursors have no inward or
// outward sense, so opposite handles share one, as the top and bottom edges do at 90.
INSTANTIATE_TEST_SUITE_P(
    Handles, Cursors,
    testing::Values(CursorCase{"top edge upright", 0, kGrabTopMiddle, 0, true,
                               SPointerTool::adjust_SizeEdge, SPointerTool::curs_SizeV},
                    CursorCase{"right edge upright", 0, kGrabRightMiddle, 0, true,
                               SPointerTool::adjust_SizeEdge, SPointerTool::curs_SizeH},
                    CursorCase{"top right corner upright", 0, kGrabTopRight, 0, true,
                               SPointerTool::adjust_SizeCorner, SPointerTool::curs_SizeD2},
                    CursorCase{"top left corner upright", 0, kGrabTopLeft, 0, true,
                               SPointerTool::adjust_SizeCorner, SPointerTool::curs_SizeD1},
                    CursorCase{"top edge turned 90", k90, kGrabTopMiddle, 0, true,
                               SPointerTool::adjust_SizeEdge, SPointerTool::curs_SizeH},
                    CursorCase{"bottom edge turned 90", k90, kGrabBottomMiddle, 0, true,
                               SPointerTool::adjust_SizeEdge, SPointerTool::curs_SizeH},
                    CursorCase{"left edge turned 90", k90, kGrabLeftMiddle, 0, true,
                               SPointerTool::adjust_SizeEdge, SPointerTool::curs_SizeV},
                    CursorCase{"bottom right corner turned 90", k90, kGrabBottomRight, 0, true,
                               SPointerTool::adjust_SizeCorner, SPointerTool::curs_SizeD2},
                    CursorCase{"top edge turned 45", k45, kGrabTopMiddle, 0, true,
                               SPointerTool::adjust_SizeEdge, SPointerTool::curs_SizeD2},
                    CursorCase{"top left corner turned 45", k45, kGrabTopLeft, 0, true,
                               SPointerTool::adjust_SizeCorner, SPointerTool::curs_SizeV},
                    CursorCase{"bottom left corner turned 45", k45, kGrabBottomLeft, 0, true,
                               SPointerTool::adjust_SizeCorner, SPointerTool::curs_SizeH},
                    CursorCase{"pivot", 0, kGrabPivot, 0, true, SPointerTool::adjust_Move,
                               SPointerTool::curs_Glove},
                    CursorCase{"pivot with Option copies", 0, kGrabPivot, optionKey, true,
                               SPointerTool::adjust_Copy, SPointerTool::curs_Copy},
                    CursorCase{"rotation handle", k45, kGrabRotate, 0, true,
                               SPointerTool::adjust_Rotate, SPointerTool::curs_Rotate},
                    CursorCase{"slant handle of a frame", 0, kGrabSlant, 0, true,
                               SPointerTool::adjust_Skew, SPointerTool::curs_Skew},
                    CursorCase{"body of the selected site moves it by its pivot", 0, kNoGrab, 0,
                               true, SPointerTool::adjust_Move, SPointerTool::curs_Glove},
                    CursorCase{"body with Shift is the pane's", 0, kNoGrab, shiftKey, false,
                               SPointerTool::adjust_Move, 0}),
    DescribedCaseName());

TEST_F(PointerTool, OffTheSelectionTheCursorIsThePanesAndSuperShowsTheMenuCursor) {
    Select(kA);
    AdjustCode code = SPointerTool::adjust_Move;
    SInt16 grab = kNoGrab;
    SInt16 cursor = 0;
    // Site B is a real site but not the selected one, so its body counts just as empty space does.
    for (APoint point : {Local(kEmpty), Body(kB)}) {
        EXPECT_FALSE(mTool->FindGrabCursor(code, grab, cursor, point, 0));
        EventRecord event = Press(point, 0).macEvent;
        EXPECT_TRUE(mTool->DoAdjustCursor(event));
    }
    // Super is the old Control key: the contextual-menu cursor anywhere.
    EventRecord event = Press(Local(kEmpty), controlKey).macEvent;
    EXPECT_FALSE(mTool->DoAdjustCursor(event));
    CursHandle menuCursor = GetCursor(SPointerTool::curs_ObjectContextualMenu);
    ASSERT_NE(menuCursor, nullptr);
    EXPECT_EQ(std::memcmp(&QDCurrentCursor(), *menuCursor, sizeof(Cursor)), 0);
    // No selection: nothing to adjust.
    mPane->ClearAllSelections();
    // The same point on A belongs to the pane now, although with A selected it would move the
    // site.
    EXPECT_FALSE(mTool->FindGrabCursor(code, grab, cursor, Body(kA), 0));
}

TEST_F(PointerTool, TheSlantHandleOfAnArcMovesWithTheGlove) {
    Placement& placement = Site(kA)->GetSite().placement;
    // The placement is changed before Select, so the handles shown are those of an arc and not of
    // the frame.
    placement.placementType = ClockwiseArc;
    placement.skew = 0x2000;
    Select(kA);
    AdjustCode code = SPointerTool::adjust_Move;
    SInt16 grab = kNoGrab;
    SInt16 cursor = 0;
    ASSERT_TRUE(mTool->FindGrabCursor(code, grab, cursor, HandleAt(kA, kGrabSlant), 0));
    EXPECT_EQ(grab, kGrabSlant);
    EXPECT_EQ(code, SPointerTool::adjust_Skew);
    // The adjustment is still a skew, as on a frame; just the cursor differs.
    EXPECT_EQ(cursor, SPointerTool::curs_Glove);
}

struct MenuCase {
    const char* name;
    const SModelType* type;
    bool onHandle;
    SInt16 menu;
    // The first item's command.
    CommandT first;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class ContextualMenus : public PointerToolFixture, public testing::WithParamInterface<MenuCase> {
protected:
    void TearDown() override {
        // The flag is static and outlives the window, so it would make later tests' presses look
        // like contextual clicks. The menus' reset does the same for the headless menu state.
        SContextualMenuAttachment::sInContextMenuEvent = false;
        MenusHeadless::Reset();
        PointerToolFixture::TearDown();
    }
};

TEST_P(ContextualMenus, ARightClickOpensTheMenuOfWhatIsUnderItAndSendsTheItemsCommand) {
    const MenuCase& c = GetParam();
    OpenWith(*c.type, Sites);
    Select(kA);
    MouseTest::Target target;
    // The help item and a divider come first; then the menu's own first item.
    MenusHeadless::QueuePopUpChoice(3);
    SContextualMenuAttachment::sInContextMenuEvent = true;
    SMouseDownEvent press =
        Press(c.onHandle ? HandleAt(kA, kGrabTopLeft) : Local(kEmpty), controlKey);
    EXPECT_FALSE(mTool->DoClick(press));
    EXPECT_EQ(MenusHeadless::LastPopUp().menuID, c.menu);
    // Comparing the whole list also shows that the command was sent once and that nothing else was
    // sent with it.
    EXPECT_EQ(target.obeyed, std::vector<CommandT>{c.first});
    // The selection stays as it was.
    EXPECT_TRUE(Site(kA)->Current());
    EXPECT_NE(SPointerTool::HelpTopic(c.menu), 0);
}

// On a handle the menu is the object's; off the selection it depends on the project type, with
// three different menus that share the same first command.
INSTANTIATE_TEST_SUITE_P(
    Projects, ContextualMenus,
    testing::Values(MenuCase{"on a handle the object menu", &sSign, true, 3110, 12},
                    MenuCase{"off the selection the document menu", &sSign, false, 3120, 14},
                    MenuCase{"of a calendar", &sCalendar, false, 3121, 14},
                    MenuCase{"of a project of four faces", &sGreetingCard, false, 3122, 14}),
    DescribedCaseName());

TEST(PointerToolHelp, AMenuWithoutHelpTopicsHasTopicZero) {
    // The number lies between the menus 3110 and 3120 used above, so an answer given for a whole
    // range of menus would fail here.
    EXPECT_EQ(SPointerTool::HelpTopic(3119), 0);
}

TEST_F(PointerTool, ADoubleClickRunsTheEditingCommandThatIsEnabled) {
    Select(kA);
    MouseTest::Target target;
    // Customize is left out on purpose of the case with Option, which has to find its command
    // disabled.
    target.enabledCommands = {SPointerTool::cmd_EditSelection, SPointerTool::cmd_RemoveCrops};
    struct Case {
        EventModifiers modifiers;
        std::vector<CommandT> sent;
    } cases[] = {
        {0, {SPointerTool::cmd_EditSelection}},
        {cmdKey, {SPointerTool::cmd_RemoveCrops}},
        // Customize is disabled, and both keys together run nothing: a single click then.
        {optionKey, {}},
        {EventModifiers(cmdKey | optionKey), {}},
    };
    // Clicks are counted by whichever pane gets them; this one has no attachments.
    LPane counter;
    // The two clicks of a case are one tick apart and count as a double click. The next case
    // starts 1000 ticks later, far beyond the double-click time, so its count begins again at 1;
    // without the gap it would run on past the 2 asserted below.
    UInt32 when = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers);
        target.obeyed.clear();
        SMouseDownEvent press = Press(Body(kA), c.modifiers);
        for (int i = 0; i < 2; ++i) {
            press.macEvent.when = when + UInt32(i);
            counter.Click(press);
        }
        when += 1000;
        ASSERT_EQ(LPane::GetClickCount(), 2);
        // The result tells whether a command was sent; false lets the caller treat the press as a
        // single click.
        EXPECT_EQ(mTool->DoDoubleClick(press), !c.sent.empty());
        EXPECT_EQ(target.obeyed, c.sent);
    }
}

// Tool commands: a fixed tool that does nothing, standing for the other tools.
class IdleTool : public SMouseTool {
public:
    bool DoAdjustCursor(const EventRecord&) override { return true; }
    bool DoClick(SMouseDownEvent&) override { return true; }
};

TEST_F(PointerTool, TheToolCommandsCheckMarkFollowsTheToolObject) {
    // A second pointer tool, held apart from the fixture's mTool. Command 2301 is bound to this
    // very object, so the holder's current tool decides which command has the mark.
    SMouseToolHolder mouse(new SPointerTool(mPane));
    new SMouseToolCommandAttachment(mPane, 2301, &mouse, mouse.GetMouseTool());
    for (CommandT command : {2311, 2312, 2313})
        new SMouseToolCommandAttachment(mPane, command, &mouse, new IdleTool);
    const auto marks = [&] {
        std::string marks;
        for (CommandT command : {2301, 2311, 2312, 2313}) {
            // Start values opposite to what is expected, so a command that nobody answers fails
            // the checks below.
            Boolean enabled = false;
            Boolean usesMark = false;
            UInt16 mark = 0;
            Str255 name{};
            mPane->ProcessCommandStatus(command, enabled, usesMark, mark, name);
            EXPECT_TRUE(enabled) << command;
            EXPECT_TRUE(usesMark) << command;
            // 18 is the check mark character and 0 is no mark; a question mark gives away any
            // other value instead of hiding it among the unmarked ones.
            marks += mark == 18 ? "x" : mark == 0 ? "-" : "?";
        }
        return marks;
    };
    EXPECT_EQ(marks(), "x---");
    mPane->ProcessCommand(2312, nullptr);
    EXPECT_EQ(marks(), "--x-");
    // Choosing the current tool again keeps it; the command does not switch back and forth.
    mPane->ProcessCommand(2312, nullptr);
    EXPECT_EQ(marks(), "--x-");
    // The tools commands stay enabled on a read-only project.
    Model().SetReadOnly(true);
    mPane->ProcessCommand(2301, nullptr);
    EXPECT_EQ(marks(), "x---");
    // A creation tool hands back to the pointer tool through the target.
    mPane->ProcessCommand(2313, nullptr);
    // ReturnToPointerTool is static and is given no pane, so the pane must be the target for the
    // command to reach its attachments.
    LCommander::SwitchTarget(mPane);
    SMouseToolCommandAttachment::ReturnToPointerTool();
    EXPECT_EQ(marks(), "x---");
}

} // namespace
