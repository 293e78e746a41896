// The canvas pane's selection and its handles, headless: setting and clearing the selection,
// its bounds, the label a label project edits, the handles a highlight shows, and moving and
// resizing placements by a handle.

#include "CanvasTestSupport.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Panes/DialogMenu/SDocumentWindow.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/TRegistrar.h"
#include "Support/CaseNames.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

using namespace CanvasTest;

namespace {

// Builds sites and pushes them into the panel of a canvas pane that the fixture makes, calls one
// of the pane's selection or handle methods, then reads the outcome from the sites, the model, the
// pane's grab metrics and the messages collected in mReports. MakeCanvas has to come first in a
// test, because Sites() and ToLocal work on the model it gives the pane. The drags run one test
// body over a table of cases, with a check function per case. Snapping and resizing from the
// centre are static switches of the pane class, so the drag test sets them and puts them back.
HORef<SSite> Box(APoint pivot, UInt16 length, UInt16 breadth, UInt16 kind = kShapeSite) {
    return new SSite(kind, 0, pivot, length, breadth, 1, nullptr);
}

// Sites with bounds of their own, as a drawn panel has them.
HORef<SSite> Bounded(const Rect& bounds) {
    // The placement is the same for each site made here, so results that differ can only come from
    // the bounds.
    HORef<SSite> site = Box({0, 0}, 100, 100);
    site->GetSite().bounds = bounds;
    return site;
}

class CanvasSelection : public CanvasFixture {
protected:
    // Reaches through mPane, which is null until MakeCanvas has run. The reference is to the
    // panel's own list, so a push_back changes what the pane shows.
    SiteList& Sites() { return mPane->Model()->Panel()->GetSiteList(); }
};

TEST_F(CanvasSelection, SelectingASiteResetsTheHandlesAndMakesItCurrent) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    HORef<SSite> site = Box({0, 0}, 400, 300);
    // Starts away from zero, so that the reset checked below is seen to happen.
    site->SetDoLevel(0xFFFC);
    Sites().push_back(site);
    GrabMetrics& metrics = pane.TheGrabMetrics();
    // The three metrics get values unlike the expected 312, 312 and 0; a selection that left them
    // alone would fail.
    metrics.rotateReach = 100;
    metrics.slantReach = 90;
    metrics.rotateOffset = 0x1000;
    // Drops what making the canvas broadcast, since the whole list of messages is compared below.
    mReports.messages.clear();
    pane.SetSelection(site);
    EXPECT_EQ(metrics.rotateReach, 312);
    EXPECT_EQ(metrics.slantReach, 312);
    EXPECT_EQ(metrics.rotateOffset, 0);
    EXPECT_TRUE(site->Current());
    EXPECT_TRUE(site->Selected());
    EXPECT_EQ(site->DoLevel(), 0);
    EXPECT_EQ(pane.Model()->SelectedSite(), site);
    // The selection is described and placed for the status displays.
    EXPECT_EQ(mReports.messages, (std::vector<MessageT>{SQuilloryPane::msg_SiteSelected,
                                                        SQuilloryPane::msg_SitePositioned}));
    // Reports fills the position only from a message with a non-null parameter, so this shows that
    // a point was sent along.
    ASSERT_TRUE(mReports.position.has_value());
}

TEST_F(CanvasSelection, ClearingTheSelectionClearsEveryStateOfEverySite) {
    ErrorLogInTemporaryHome log; // no overlay yet: clearing it is logged
    SQuilloryPane& pane = MakeCanvas(sSign);
    for (int i = 0; i < 3; ++i)
        Sites().push_back(Box({SInt16(100 * i), 0}, 80, 80));
    // Between them the three sites carry the three states: the first is current and selected, the
    // second sub-selected, the third selected.
    auto site = Sites().begin();
    (*site)->SetCurrent();
    (*site)->SetSelected();
    (*++site)->SetSubSelected();
    (*++site)->SetSelected();
    // Set straight in the model and not through SetSelection, so that the marks given by hand stay
    // as they are until the clearing.
    pane.Model()->SetSelectedSite(Sites().front());
    pane.ClearAllSelections();
    for (const HORef<SSite>& each : Sites()) {
        EXPECT_FALSE(each->Current());
        EXPECT_FALSE(each->Selected());
        EXPECT_FALSE(each->SubSelected());
    }
    EXPECT_EQ(pane.Model()->SelectedSite(), nullptr);
    // The position is empty after a message with a null parameter, and also before a first message
    // has come.
    EXPECT_FALSE(mReports.position.has_value());
    // The logged text holds a source line number, so this string has to agree with the place the
    // pane reports.
    EXPECT_NE(log.Text().find("GUI/Document/SQuilloryPane, Line 1890"), std::string::npos);
}

TEST_F(CanvasSelection, TheSelectionsBoundsAreThoseOfItsSitesOnTheDocument) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    // Zooming comes before GetDocRect because the rectangles below are laid out from the
    // document's edges at this zoom.
    pane.ZoomToFit();
    const MRect doc = pane.GetDocRect();
    // Rect lists top, left, bottom, right: this one is 20 high and 30 wide.
    const Rect a = {SInt16(doc.top + 10), SInt16(doc.left + 10), SInt16(doc.top + 30),
                    SInt16(doc.left + 40)};
    // Together a and b reach from 10 to 60 below the document's top and from 10 to 70 right of its
    // left edge.
    const Rect b = {SInt16(doc.top + 50), SInt16(doc.left + 20), SInt16(doc.top + 60),
                    SInt16(doc.left + 70)};
    // Ends 20 above and 20 left of the document's corner, so no part of it touches the document.
    const Rect off = {SInt16(doc.top - 40), SInt16(doc.left - 40), SInt16(doc.top - 20),
                      SInt16(doc.left - 20)};
    for (const Rect& r : {a, b, off})
        Sites().push_back(Bounded(r));
    // The three sites are in the list but carry no mark yet, and the result is the empty
    // rectangle.
    EXPECT_EQ(MRect(pane.CalcSelectionBounds()), MRect()) << "nothing selected";
    // A sub-selected site counts towards the bounds just as a selected one does; the third is
    // marked too, but is left out for its place.
    auto site = Sites().begin();
    (*site)->SetCurrent();
    (*site)->SetSelected();
    (*++site)->SetSubSelected();
    (*++site)->SetSelected(); // off the document: not counted
    pane.Model()->SetSelectedSite(Sites().front());
    MRect both = a;
    both += b;
    EXPECT_EQ(MRect(pane.CalcSelectionBounds()), both);
    // The first two sites still carry their marks, yet the result is empty: the model's selected
    // site decides first, and it lies off the document.
    pane.Model()->SetSelectedSite(Sites().back());
    EXPECT_EQ(MRect(pane.CalcSelectionBounds()), MRect()) << "a selected site off the document";
}

TEST_F(CanvasSelection, TheCurrentLabelChangesOnlyWhenItIsAnother) {
    SQuilloryPane& pane = MakeCanvas(sLabel);
    HORef<SSite> text = Box({0, 0}, 400, 100, kTextSite);
    Sites().push_back(text);
    mReports.messages.clear();
    // Passing the label already current must change nothing and broadcast nothing.
    pane.ChangeCurrentLabel(pane.Model()->GetCurrentLabel());
    EXPECT_TRUE(mReports.messages.empty());
    // The sum is an int, hence the cast back to the label's type. One more than the current number
    // is enough to count as another label.
    pane.ChangeCurrentLabel(UInt16(pane.Model()->GetCurrentLabel() + 1));
    // The selection is described anew but not positioned, unlike in SetSelection, which sends both
    // messages.
    EXPECT_EQ(mReports.messages, std::vector<MessageT>{SQuilloryPane::msg_SiteSelected});
}

TEST_F(CanvasSelection, HandlesSitJustOutsideTheDrawnObject) {
    // A frame grows by 4 in both directions, from 100 by 80 to 104 by 84. The arcs keep their
    // length and gain 5 in breadth, from 80 to 85.
    struct Case {
        const char* name;
        UInt8 type;
        UInt16 length, breadth;
    } cases[] = {{"frame", RectFrame, 104, 84},
                 {"clockwise arc", ClockwiseArc, 100, 85},
                 {"widdershins arc", WiddershinsArc, 100, 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made afresh for each case, because AdjustPlacementForGrab changes the placement it is
        // given.
        Placement p{100, 80, {0, 0}, 0, 0, 4096, c.type, 0};
        SQuilloryPane::AdjustPlacementForGrab(p);
        EXPECT_EQ(p.length, c.length);
        EXPECT_EQ(p.breadth, c.breadth);
    }
}

// The handles of a highlight: all of them; no slant handle with a picture in the selection;
// the corners, the pivot and the rotation handle with a group selected. A highlight leaves the
// selection's mask in the metrics.
TEST_F(CanvasSelection, TheHandlesShownFollowTheSelection) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    Placement p{200, 100, {0, 0}, 0, 0, 4096, RectFrame, 0};
    SQuilloryModel& model = *pane.Model();
    // The mask has one bit for each handle: 0x7FF sets bits 0 to 10. 0x3FF drops bit 10, the slant
    // handle, and 0x30F keeps bits 0 to 3 for the corners and bits 8 and 9 for the pivot and the
    // rotation.
    EXPECT_EQ(pane.HandleMaskForSelection(), 0x7FF);
    pane.DrawPlacementHilite(p, false);
    EXPECT_EQ(pane.TheGrabMetrics().showMask, 0x7FF);
    model.SetEditInputState(0x20);
    EXPECT_EQ(pane.HandleMaskForSelection(), 0x3FF);
    // The input state set above is still in force here, so this also shows that the group's mask
    // wins when both apply.
    model.SetEditSelectedStatus(0x0800);
    EXPECT_EQ(pane.HandleMaskForSelection(), 0x30F);
    pane.DrawPlacementHilite(p, true);
    EXPECT_EQ(pane.TheGrabMetrics().showMask, 0x30F);
}

// The Quartz rectangle of a rectangle of the current port in the overlay: x from the port's
// left, y up from the overlay's bottom.
TEST_F(CanvasSelection, OverlayRectanglesAreMeasuredFromTheOverlaysBottom) {
    // A document of its own, in a hidden window, whose overlay bounds are given.
    class OverlaidDoc : public SQuilloryDoc {
    public:
        explicit OverlaidDoc(LCommander* super)
            : SQuilloryDoc(super, new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0),
                           false, false) {
            // Top 0, left 0, bottom 400, right 600: the overlay is 400 high, the number the
            // flipped y below is reckoned from.
            mOverlayBounds = {0, 0, 400, 600};
        }
    };
    ErrorLogInTemporaryHome log;
    ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    // The classes have to be registered before the document is made, since its window is built
    // from a resource that names them.
    TRegistrar<LWindow>::Register();
    TRegistrar<SDocumentWindow>::Register();
    TRegistrar<LScrollerView>::Register();
    // The project window's ruler scroller reads as a plain scroller view here.
    TRegistrar<LScrollerView>::Register(FourCC("rscr"));
    TRegistrar<LPane>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<SQuilloryPane>::Register();
    OverlaidDoc doc(&mApp);
    SQuilloryPane& pane = MakeCanvas(sSign);
    // The pane under test is the fixture's, not the document's own; it only borrows the document
    // for the overlay's bounds.
    pane.SetDocPtr(&doc);
    // Makes the pane's port the current one. The bounds read next must be of the port that
    // GetCGRectForOverlay works in.
    ASSERT_TRUE(pane.FocusDraw());
    Rect port;
    GrafPtr current = nullptr;
    GetPort(&current);
    GetPortBounds(current, &port);
    // Given as offsets from the port's corner, so that the expected values hold wherever the port
    // begins.
    const CGRect r =
        pane.GetCGRectForOverlay(MRect(SInt16(port.top + 10), SInt16(port.left + 20),
                                       SInt16(port.top + 50), SInt16(port.left + 120)));
    EXPECT_EQ(r.origin.x, 20);
    // The rectangle's lower edge is 50 below the top, which is 350 above the bottom of an overlay
    // 400 high.
    EXPECT_EQ(r.origin.y, 400 - 50);
    EXPECT_EQ(r.size.width, 100);
    EXPECT_EQ(r.size.height, 40);
    // The document is a local and goes at the end of the test, while the pane lives until
    // TearDown; without this the pane would keep a pointer to a dead document.
    pane.SetDocPtr(nullptr);
    MacResources::CloseAll();
}

TEST_F(CanvasSelection, DraggedPlacementsAreOnlyShownTheSitesStayAsTheyWere) {
    ErrorLogInTemporaryHome log;
    SQuilloryPane& pane = MakeCanvas(sSign);
    HORef<SSite> site = Box({100, 100}, 300, 200);
    site->SetSelected();
    Sites().push_back(site);
    const Placement before = site->GetSite().placement;
    Placement after = before;
    // The drag moves the pivot by 250 and doubles the length from 300 to 600, a change too large
    // to be lost in rounding.
    after.pivot.x = SInt16(after.pivot.x + 250);
    after.length = UInt16(after.length * 2);
    pane.ModifyPlacements(before, after);
    // Comparing the bytes covers the whole placement, not just the pivot and the length that were
    // dragged.
    EXPECT_EQ(0, std::memcmp(&site->GetSite().placement, &before, sizeof before));
}

// The rows below fill these members by position, so their five booleans read snap, resizeCenter,
// constrain, fromCenter, group.
struct DragCase {
    std::string name;
    SInt16 handle;
    APoint mouse; // layout units
    bool snap, resizeCenter, constrain, fromCenter, group;
    // What the dragged placement must show.
    std::function<void(const Placement& start, const Placement& result)> check;
};

class HandleDrags : public CanvasFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(HandleDrags, MoveAndSizeThePlacementAsTheHandleSays) {
    const DragCase& c = GetParam();
    SQuilloryPane& pane = MakeCanvas(sSign);
    pane.ZoomToScale(4, 1);
    pane.ZoomToFit();
    if (c.group) pane.Model()->SetEditSelectedStatus(0x0800);
    // These switches belong to the class and would carry over into later tests, so they are put
    // back right after the drag, before the checks.
    SQuilloryPane::sSnapToGrid = c.snap ? 1 : 0;
    SQuilloryPane::sResizeCenter = c.resizeCenter ? 1 : 0;
    // Centred on the origin, the frame reaches from -200 to 200 across and from -100 to 100 down.
    // The last case drags the right edge onto the left one at -200, where the width would be
    // nothing.
    const Placement start{400, 200, {0, 0}, 0, 0, 4096, RectFrame, 0};
    Placement placement = start;
    // Mapped with the zoom now in force, so it has to follow the zooming. Rounding to whole points
    // on the way is what the near checks leave room for.
    const APoint local = ToLocal(pane, c.mouse);
    // The placement is changed in place, while start stays as it was for the check to compare
    // with.
    pane.MoveGrabSize(placement, c.handle, start, local, c.constrain, c.fromCenter);
    SQuilloryPane::sSnapToGrid = 0;
    SQuilloryPane::sResizeCenter = 0;
    c.check(start, placement);
    EXPECT_EQ(pane.TheGrabMetrics().grid, c.snap ? 32 : 1);
    // Handles 0 to 3 are the corners. Dragging one with a group selected constrains the
    // proportions even when the key is not down.
    EXPECT_EQ(pane.TheGrabMetrics().constrain,
              (c.constrain || (c.group && c.handle <= 3)) ? 1u : 0u);
}

// Shared by the plain corner drag and the case where both centre settings are on and cancel out.
// Ideally the frame becomes 800 by 500 about (200, 150): 200 - 400 is -200 and 150 + 250 is 400.
const auto kBottomRightNearMouse = [](const Placement&, const Placement& p) {
    // The bottom right corner follows the mouse at (600, 400): the left and top stay at
    // -200 and -100.
    EXPECT_NEAR(p.pivot.x - p.length / 2, -200, 8);
    EXPECT_NEAR(p.pivot.y - p.breadth / 2, -100, 8);
    EXPECT_NEAR(p.pivot.x + p.length / 2, 600, 8);
    EXPECT_NEAR(p.pivot.y + p.breadth / 2, 400, 8);
};

INSTANTIATE_TEST_SUITE_P(
    Handles, HandleDrags,
    ::testing::Values(
        DragCase{"corner",
                 kGrabBottomRight,
                 {600, 400},
                 false,
                 false,
                 false,
                 false,
                 false,
                 kBottomRightNearMouse},
        DragCase{"edge stretches one way",
                 kGrabRightMiddle,
                 {500, 300},
                 false,
                 false,
                 false,
                 false,
                 false,
                 [](const Placement& s, const Placement& p) {
                     // The mouse's y of 300 plays no part. With the left edge held at -200 the
                     // length comes near 700 and the pivot near 150.
                     EXPECT_EQ(p.breadth, s.breadth);
                     EXPECT_NEAR(p.pivot.x + p.length / 2, 500, 8);
                     EXPECT_NEAR(p.pivot.x - p.length / 2, -200, 8);
                 }},
        DragCase{"pivot moves it",
                 kGrabPivot,
                 {300, -150},
                 false,
                 false,
                 false,
                 false,
                 false,
                 [](const Placement& s, const Placement& p) {
                     EXPECT_EQ(p.length, s.length);
                     EXPECT_EQ(p.breadth, s.breadth);
                     EXPECT_NEAR(p.pivot.x, 300, 8);
                     EXPECT_NEAR(p.pivot.y, -150, 8);
                 }},
        // The rotation handle of a frame stands to the right of its pivot: below it is a
        // quarter turn.
        DragCase{"rotation handle turns it",
                 kGrabRotate,
                 {0, 400},
                 false,
                 false,
                 false,
                 false,
                 false,
                 [](const Placement& s, const Placement& p) {
                     // A full turn is 0x10000, so 0x4000 is a quarter; the tolerance of 0x100 is
                     // about 1.4 degrees.
                     EXPECT_NEAR(int(p.baselineAngle), 0x4000, 0x100);
                     EXPECT_EQ(p.length, s.length);
                 }},
        // The mouse snaps to the grid of 32: the corner lands on 608 and 384 for both points.
        DragCase{"snapped to the grid",
                 kGrabBottomRight,
                 {609, 389},
                 true,
                 false,
                 false,
                 false,
                 false,
                 [](const Placement&, const Placement& p) {
                     // 609 is nearest to 19 * 32 = 608 and 389 to 12 * 32 = 384. Snapped corners
                     // are compared exactly.
                     EXPECT_EQ(p.pivot.x + p.length / 2, 608);
                     EXPECT_EQ(p.pivot.y + p.breadth / 2, 384);
                 }},
        DragCase{"snapped from further along",
                 kGrabBottomRight,
                 {614, 381},
                 true,
                 false,
                 false,
                 false,
                 false,
                 [](const Placement&, const Placement& p) {
                     // 381 goes up to 384 and not down to 352, so the snapping is to the nearest
                     // grid line.
                     EXPECT_EQ(p.pivot.x + p.length / 2, 608);
                     EXPECT_EQ(p.pivot.y + p.breadth / 2, 384);
                 }},
        DragCase{"a group's corner keeps its proportions",
                 kGrabBottomRight,
                 {800, 250},
                 false,
                 false,
                 false,
                 false,
                 true,
                 [](const Placement& s, const Placement& p) {
                     // The start's ratio is 2. Following the mouse freely would give about 1000 by
                     // 350, a ratio near 2.86.
                     EXPECT_NEAR(double(p.length) / p.breadth, double(s.length) / s.breadth, 0.05);
                 }},
        DragCase{"from the centre keeps the pivot",
                 kGrabBottomRight,
                 {600, 400},
                 false,
                 false,
                 false,
                 true,
                 false,
                 [](const Placement& s, const Placement& p) {
                     // The opposite corner mirrors the dragged one, so the pivot stays at the
                     // origin while the size changes.
                     EXPECT_NEAR(p.pivot.x, s.pivot.x, 2);
                     EXPECT_NEAR(p.pivot.y, s.pivot.y, 2);
                 }},
        DragCase{"resizing from the centre inverts the key",
                 kGrabBottomRight,
                 {600, 400},
                 false,
                 true,
                 false,
                 true,
                 false,
                 kBottomRightNearMouse},
        DragCase{"a width that collapses ends at 4",
                 kGrabRightMiddle,
                 {-200, 0},
                 false,
                 false,
                 false,
                 false,
                 false,
                 [](const Placement&, const Placement& p) { EXPECT_EQ(p.length, 4); }}),
    DescribedCaseName());

} // namespace
