// The View menu's commands on a project document, headless: the zoom rectangles the zoom
// commands give and when they are enabled or checked, zoom on the selection, hiding and showing
// sites as undoable steps, the settings shared by every project window, and wireframe drawing
// redrawing every site.

#include "GUI/ViewCommands/HideCommands.h"
#include "GUI/ViewCommands/ViewToggleCommands.h"
#include "GUI/ViewCommands/ZoomCommands.h"

#include "GUI/Attachments/Commands/SCommandDispatcher.h"
#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include "Support/FileBytes.h"
#include "Toolbox/MNewRegion.h"

#include "Platform/QuickDraw/QDRegions.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

using namespace ArrangeTest;

// Viewed hands these numbers to the attachments, and the tests send the same numbers to the pane,
// so the two uses must agree.
enum : CommandT {
    cmd_AutoZoom = 3001,
    cmd_Zoom100 = 3002,
    cmd_ZoomIn = 3011,
    cmd_ZoomOut = 3012,
    cmd_ZoomOnSite = 3013,
    cmd_HideSelection = 3021,
    cmd_Unhide = 3022,
    cmd_Wire = 3023,
    cmd_SnapToGrid = 3024,
    cmd_ResizeCenter = 3025,
    cmd_Redraw = 3051,
};
// The menu mark of a checked item; a mark of 0 in a Status means enabled but unchecked.
constexpr UInt16 kCheck = 0x12;

using Size = std::pair<int, int>;

class ViewCommands : public ArrangeFixture {
protected:
    // The two settings are static and outlive each document. A test that left one set would change
    // the starting state of the next.
    void TearDown() override {
        SQuilloryPane::sSnapToGrid = 0;
        SQuilloryPane::sResizeCenter = 0;
        ArrangeFixture::TearDown();
    }

    // Builds a project and gives its pane every View command under test. By default there are
    // three sites tagged 1 to 3, the second placed apart from the others. Each call makes another
    // document, which the test of shared settings relies on.
    SQuilloryDoc& Viewed(const std::vector<Box>& boxes = {{1}, {2, 0, false, {300, 200}}, {3}}) {
        SQuilloryDoc& doc = Project(boxes);
        SQuilloryPane* pane = doc.GetPane();
        new SAutoZoomCommandAttachment(pane, cmd_AutoZoom);
        new SZoom100CommandAttachment(pane, cmd_Zoom100);
        new SZoomInCommandAttachment(pane, cmd_ZoomIn);
        new SZoomOutCommandAttachment(pane, cmd_ZoomOut);
        new SZoomOnSiteCommandAttachment(pane, cmd_ZoomOnSite);
        new SHideSelectionCommandAttachment(pane, cmd_HideSelection);
        new SUnhideCommandAttachment(pane, cmd_Unhide);
        new SWireCommandAttachment(pane, cmd_Wire);
        new SSnapToGridCommandAttachment(pane, cmd_SnapToGrid);
        new SResizeCenterCommandAttachment(pane, cmd_ResizeCenter);
        new SRedrawCommandAttachment(pane, cmd_Redraw);
        return doc;
    }

    // Centres a rectangle of w by h on the origin. Subtracting the half from the whole keeps odd
    // sizes exact: 16383 runs from -8191 to 8192, where two equal halves would lose a unit. Rect
    // takes top, left, bottom, right, so h comes first.
    void SetZoom(int w, int h) {
        Pane().SetZoomRect(
            Rect{SInt16(-h / 2), SInt16(-w / 2), SInt16(h - h / 2), SInt16(w - w / 2)});
    }
    Size ZoomSize() {
        const MRect zoom = Pane().GetZoomRect();
        return {zoom.Width(), zoom.Height()};
    }
    // The size of the revealed part of the pane, which the zoom limits test uses as the point
    // where zooming out stops.
    Size Visible() {
        Rect revealed;
        Pane().CalcRevealedRect(revealed);
        return {revealed.right - revealed.left, revealed.bottom - revealed.top};
    }
    // One flag for each site in the order of Sites(), so a whole pattern can be compared at once.
    std::vector<bool> Hidden() {
        std::vector<bool> hidden;
        for (const HORef<SSite>& site : Sites())
            hidden.push_back(site->Hidden());
        return hidden;
    }
};

// One zoom step; both sizes are width, then height.
struct ZoomCase {
    const char* name;
    Size from;
    CommandT command;
    Size to;
};

// Zooming in multiplies by 3/2 and zooming out by 2/3. For 12000 by 6000 that would give 18000,
// past the longest side, so both sides shrink together: 16382 by 8190 keeps the shape of two to
// one within rounding.
const ZoomCase kZooms[] = {
    {"in_by_half", {1000, 1000}, cmd_ZoomIn, {1500, 1500}},
    {"in_to_the_longest_side", {12000, 6000}, cmd_ZoomIn, {16382, 8190}},
    {"in_to_the_longest_side_upright", {6000, 12000}, cmd_ZoomIn, {8190, 16382}},
    {"out_by_a_third", {1500, 1500}, cmd_ZoomOut, {1000, 1000}},
};

TEST_F(ViewCommands, ZoomInAndOutGiveTheirZoomRectangles) {
    Viewed();
    for (const ZoomCase& c : kZooms) {
        SCOPED_TRACE(c.name);
        SetZoom(c.from.first, c.from.second);
        // Makes sure the pane took the starting rectangle unchanged, so that a wrong result below
        // is the command's doing.
        ASSERT_EQ(ZoomSize(), c.from);
        ASSERT_TRUE(Enabled(c.command));
        Pane().ProcessCommand(c.command);
        EXPECT_EQ(ZoomSize(), c.to);
    }
}

TEST_F(ViewCommands, ZoomInStopsAtTheLongestSideAndZoomOutAtTheVisibleArea) {
    Viewed();
    // Each limit is tried on both sides, since one side reaching it is enough to disable the
    // command. At 16382 zooming in is still enabled, at 16383 it is not; a side equal to the
    // visible one already stops zooming out.
    const struct {
        Size zoom;
        bool in;
        bool out;
    } cases[] = {
        {{16382, 16382}, true, true},
        {{16383, 1000}, false, true},
        {{1000, 16383}, false, true},
        {{Visible().first, 2000}, true, false},
        {{2000, Visible().second}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.zoom.first) + " by " + std::to_string(c.zoom.second));
        SetZoom(c.zoom.first, c.zoom.second);
        ASSERT_EQ(ZoomSize(), c.zoom);
        EXPECT_EQ(Enabled(cmd_ZoomIn), c.in);
        EXPECT_EQ(Enabled(cmd_ZoomOut), c.out);
    }
}

TEST_F(ViewCommands, ActualSizeAndZoomToFitAreCheckedWhileTheyHold) {
    Viewed();
    const int side = Pane().CalcZoom100Size();
    ASSERT_GT(side, 0);
    // Twice the actual size is neither actual size nor fitted, so both commands start enabled and
    // unchecked.
    SetZoom(side * 2, side * 2);
    EXPECT_EQ(StatusOf(cmd_Zoom100), (Status{true, 0}));
    EXPECT_EQ(StatusOf(cmd_AutoZoom), (Status{true, 0}));
    Pane().ProcessCommand(cmd_Zoom100);
    EXPECT_LE(std::abs(ZoomSize().first - side), 1);
    EXPECT_LE(std::abs(ZoomSize().second - side), 1);
    EXPECT_EQ(StatusOf(cmd_Zoom100), (Status{true, kCheck}));
    // Within one unit of the size still counts as actual size.
    SetZoom(side + 1, side - 1);
    EXPECT_EQ(StatusOf(cmd_Zoom100), (Status{true, kCheck}));
    Pane().ProcessCommand(cmd_AutoZoom);
    EXPECT_TRUE(Pane().IsZoomedToFit());
    EXPECT_EQ(StatusOf(cmd_AutoZoom), (Status{true, kCheck}));
    // Any other zoom ends the fitted state, and the check mark must go with it.
    Pane().ProcessCommand(cmd_ZoomIn);
    EXPECT_EQ(StatusOf(cmd_AutoZoom), (Status{true, 0}));
}

TEST_F(ViewCommands, ZoomOnSelectionNeedsASelectionInTheDocumentAndAViewNotOnItYet) {
    // The third site lies far outside the panel.
    Viewed({{1}, {2, 0, false, {300, 200}}, {3, 0, false, {30000, 30000}}});
    Select({});
    EXPECT_FALSE(Enabled(cmd_ZoomOnSite));
    // A selection exists now, but it lies outside the document, which must disable the command
    // just as no selection does.
    Select({3});
    EXPECT_FALSE(Enabled(cmd_ZoomOnSite));
    Select({2});
    ASSERT_TRUE(Enabled(cmd_ZoomOnSite));
    const Size fitted = ZoomSize();
    Pane().ProcessCommand(cmd_ZoomOnSite);
    // A larger zoom rectangle means a larger magnification.
    EXPECT_GT(ZoomSize().first, fitted.first);
    // Each zoom comes nearer the fitted scale, which the view keeps once it has it; once the
    // view is centred on the selection as well, there is nothing left to do.
    auto& zoom = static_cast<SZoomOnSiteCommandAttachment&>(
        *Pane().GetDispatcher()->FindCommandAttachment(cmd_ZoomOnSite));
    APoint centre{};
    long numerator = 0;
    long denominator = 1;
    // The starting values 0 and 1 differ, so the command runs at least once. Equal numerator and
    // denominator mean that no change of scale is left; the limit of 8 turns a zoom that never
    // settles into a failed assertion instead of an endless loop.
    for (int i = 0; i < 8 && numerator != denominator; ++i) {
        Pane().ProcessCommand(cmd_ZoomOnSite);
        zoom.CalcZoomValues(centre, numerator, denominator);
    }
    ASSERT_EQ(numerator, denominator);
    // The scale is already right, so only the offset of 20 units can enable the command here.
    Pane().SetViewCenter({SInt16(centre.x + 20), centre.y});
    EXPECT_TRUE(Enabled(cmd_ZoomOnSite)) << "off centre";
    Pane().SetViewCenter(centre);
    EXPECT_FALSE(Enabled(cmd_ZoomOnSite)) << "already there";
    // A selection of no width and no height has no scale: nothing happens.
    Pane().ProcessCommand(cmd_AutoZoom);
    // Top equals bottom and left equals right, while the site stays selected. The bounds are
    // written directly, without an editing command.
    Tagged(2)->GetSite().bounds = Rect{40, 60, 40, 60};
    EXPECT_FALSE(Enabled(cmd_ZoomOnSite));
    zoom.CalcZoomValues(centre, numerator, denominator);
    // A denominator of 0 is how the calculation reports that there is no scale, so callers must
    // test it before dividing.
    EXPECT_EQ(denominator, 0);
    const Size before = ZoomSize();
    // Sent although the command is disabled: execution has to cope with the missing scale by
    // itself.
    Pane().ProcessCommand(cmd_ZoomOnSite);
    EXPECT_EQ(ZoomSize(), before);
}

TEST_F(ViewCommands, HideAndShowAreUndoableSteps) {
    Viewed();
    EXPECT_FALSE(Enabled(cmd_Unhide));
    Select({1, 3});
    // Starting the count at 0 lets the check below see exactly the one change of the command.
    Model().SetChangesMade(0);
    ASSERT_TRUE(Enabled(cmd_HideSelection));
    Pane().ProcessCommand(cmd_HideSelection);
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, false, true}));
    // Hidden sites may not stay selected. The empty selection is also what disables the hide
    // command below.
    EXPECT_EQ(Model().SelectedSite(), nullptr);
    EXPECT_FALSE(Tagged(1)->CurrentOrGroupSelected());
    EXPECT_EQ(Model().ChangesMade(), 1);
    EXPECT_EQ(UndoText(), "Undo Hide Selection");
    EXPECT_TRUE(Enabled(cmd_Unhide));
    EXPECT_FALSE(Enabled(cmd_HideSelection));

    Undo();
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, false, false}));
    // Undo restores the selection along with the visibility.
    EXPECT_TRUE(Tagged(3)->Selected());
    EXPECT_FALSE(Enabled(cmd_Unhide));
    Redo();
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, false, true}));

    // Counts afresh for the second command: showing raises the count to 1 and undoing it brings it
    // back to 0.
    Model().SetChangesMade(0);
    Pane().ProcessCommand(cmd_Unhide);
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Enabled(cmd_Unhide));
    EXPECT_EQ(Model().ChangesMade(), 1);
    EXPECT_EQ(UndoText(), "Undo Show Hidden Objects");
    Undo();
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Model().ChangesMade(), 0);
}

TEST_F(ViewCommands, HideOnAReadOnlyProjectLeavesNoStep) {
    Viewed();
    Select({1});
    Model().SetReadOnly(true);
    // The command is sent without asking for its status, so the refusal has to hold during
    // execution too.
    Pane().ProcessCommand(cmd_HideSelection);
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(CanUndo());
}

// Its failures go to the error log and nowhere else.
TEST_F(ViewCommands, HideWithoutACanvasLogsItsFailure) {
    SHideSelectionCommandAttachment hide(nullptr, cmd_HideSelection);
    // Called directly because without a pane there is no dispatcher to go through. The exception
    // must be caught inside the command.
    EXPECT_NO_THROW(hide.ExecuteCommand(0));
    const std::string log = TestFiles::ReadFile(Home() / "Documents" / "BMErrorLog.txt");
    // The expected text contains a line number, so it has to change whenever the logged number
    // does.
    EXPECT_NE(log.find("GUI/ViewCommands/SHideSelectionCommand, Line 131"), std::string::npos)
        << log;
}

TEST_F(ViewCommands, SnapAndResizeFromCenterHoldForEveryProjectWindow) {
    SQuilloryDoc& first = Viewed();
    SQuilloryDoc& second = Viewed();
    for (const CommandT command : {cmd_SnapToGrid, cmd_ResizeCenter}) {
        SCOPED_TRACE(command);
        // Pane() and StatusOf() act on the document in mDoc, so assigning it switches windows. The
        // setting is turned on in the first, seen and turned off in the second, and seen off in
        // the first, which leaves it off for later checks.
        mDoc = &first;
        EXPECT_EQ(StatusOf(command), (Status{true, 0}));
        Pane().ProcessCommand(command);
        EXPECT_EQ(StatusOf(command), (Status{true, kCheck}));
        mDoc = &second;
        EXPECT_EQ(StatusOf(command), (Status{true, kCheck}));
        Pane().ProcessCommand(command);
        mDoc = &first;
        EXPECT_EQ(StatusOf(command), (Status{true, 0}));
    }
}

TEST_F(ViewCommands, WireframeAndRedrawDrawEverySiteAgain) {
    Viewed({{1, 0, false, {-600, -400}}, {2, 0, false, {600, 400}}, {3}});
    LWindow& window = *mDoc->GetWindow();
    window.Show();
    // Tells for each site whether its centre lies in the window's pending update region. The
    // centre is converted to port coordinates first, because site bounds are in the pane's own.
    // The region is fetched anew on each call.
    const auto invalidated = [&] {
        MNewRegion pending(NewRgn());
        GetWindowUpdateRegion(window.GetMacWindow(), pending);
        std::vector<bool> marked;
        for (const HORef<SSite>& site : Sites()) {
            const MRect bounds = site->Bounds();
            Point centre = bounds.MidPoint();
            Pane().LocalToPortPoint(centre);
            marked.push_back(PtInRgn(centre, pending));
        }
        return marked;
    };
    const Rect all = {-32000, -32000, 32000, 32000};
    // Wireframe comes twice because switching it on and switching it off must both redraw. The
    // pair also leaves it off, which the status check after the loop expects.
    for (const CommandT command : {cmd_Wire, cmd_Wire, cmd_Redraw}) {
        SCOPED_TRACE(command);
        // Empties the update region, so that marks left by showing the window or by the previous
        // command cannot pass for this one's.
        ValidWindowRect(window.GetMacWindow(), &all);
        ASSERT_EQ(invalidated(), (std::vector<bool>{false, false, false}));
        Pane().ProcessCommand(command);
        EXPECT_EQ(invalidated(), (std::vector<bool>{true, true, true}));
    }
    EXPECT_EQ(StatusOf(cmd_Wire), (Status{true, 0}));
    Pane().ProcessCommand(cmd_Wire);
    EXPECT_EQ(StatusOf(cmd_Wire), (Status{true, kCheck}));
    EXPECT_NE(Pane().WireFrame(), 0);
}

} // namespace
