// Palettes docking at the screen's edges and the windows kept clear of them, as tables: in
// memory, where a titled window has a title bar of 20 above its content, and on a virtual
// display without a window manager, where a window has no frame (the test is built for both).
// Then the palette's controls: which it lists, the commands they issue, the state they show.

#include "PaletteTestSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Windows/WindowBounds.h"
#include "Support/CaseNames.h"

#ifdef BM_PALETTES_ON_DISPLAY
#include "Platform/Windows/DisplayTestSupport.h"
#endif

#include <cstring>

using namespace PaletteTest;

namespace {

#ifdef BM_PALETTES_ON_DISPLAY
// The tables below add this constant where a title bar counts, so one set of cases serves both
// builds: 50 + kTitleBar is 50 here and 70 in memory.
constexpr SInt16 kTitleBar = 0;
#else
constexpr SInt16 kTitleBar = 20;
#endif

// Joins the palette set-up to the test framework. The target commander is a member, so it outlives
// the palettes and windows that the test bodies hold as locals.
class Palettes : public PaletteFixture, public ::testing::Test {
protected:
    void SetUp() override {
#ifdef BM_PALETTES_ON_DISPLAY
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
#endif
        // An assertion that fails in there returns from that function alone, but the framework
        // still skips the test body after a fatal failure in SetUp.
        SetUpPalettes();
    }
    void TearDown() override {
        TearDownPalettes();
    }

    // Makes a palette and, on a display, waits until its window is shown, so that later moves and
    // bounds concern a real window. It returns a value, which rules out the ASSERT macros here;
    // callers therefore check for null themselves.
    std::unique_ptr<SDialogMenu> Shown(ResIDT layout) {
        auto palette = MakePalette(layout);
#ifdef BM_PALETTES_ON_DISPLAY
        if (palette != nullptr) {
            EXPECT_TRUE(DisplayTestSupport::WaitShown(palette->GetMacWindow()));
        }
#endif
        return palette;
    }
};

// Checks the ground the other tables stand on. If the frame had another height, sides or a bottom
// border, their expected numbers would be wrong for reasons that have nothing to do with docking.
TEST_F(Palettes, TheWindowHasTheFrameTheTablesCountWith) {
    auto palette = Shown(kEveryEdge);
    ASSERT_NE(palette, nullptr);
    Rect structure, content;
    ASSERT_EQ(GetWindowBounds(palette->GetMacWindow(), kWindowStructureRgn, &structure), noErr);
    ASSERT_EQ(GetWindowBounds(palette->GetMacWindow(), kWindowContentRgn, &content), noErr);
    EXPECT_EQ(content.top - structure.top, kTitleBar);
    EXPECT_EQ(content.left - structure.left, 0);
    EXPECT_EQ(structure.bottom - content.bottom, 0);
    // With no menu bar, the top edge that palettes dock at is 0.
    EXPECT_EQ(GetMBarHeight(), 0);
    // The layout's dock words: every edge; the top with the frame flag, the other bits ignored.
    EXPECT_EQ(palette->GetDockType(), SDockable::dock_AllEdges);
    EXPECT_FALSE(palette->AlignsFrame());
    auto framed = Shown(kTopFrame);
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->GetDockType(), SDockable::dock_Top);
    EXPECT_TRUE(framed->AlignsFrame());
    // A palette is named after its window for its saved position.
    EXPECT_EQ(palette->GetPaneID(), PaneIDT(kEveryEdge));
}

// One question to GetDockPoint: the layout, the edge asked for, and the point that should come
// back. Points are written vertical first, so {100, 924} is 100 down and 924 across.
struct DockPointCase {
    const char* name;
    ResIDT layout;
    SDockable::DockType edge;
    Point movedTo; // where the palette is when asked
    Point expected;
    bool belowTitleBar; // the expected point lies a title bar lower
};

class DockPoints : public Palettes, public ::testing::WithParamInterface<DockPointCase> {};

// Along the edge a dock point keeps the coordinate of the layout's place (100, 200), and across it
// the content lies against the edge. For the 100 by 50 content this gives 768 - 50 = 718 at the
// bottom and 1024 - 100 = 924 at the right.
TEST_P(DockPoints, AreTheHomeCoordinateAgainstTheEdge) {
    const DockPointCase& c = GetParam();
    auto palette = Shown(c.layout);
    ASSERT_NE(palette, nullptr);
    // Moved away from home first, so that a point worked out from the present position would
    // differ from the expected one.
    palette->DoSetPosition(c.movedTo);
    Point expected = c.expected;
    if (c.belowTitleBar) expected.v = SInt16(expected.v + kTitleBar);
    // Compared as text, so that a failure prints both points in readable form.
    EXPECT_EQ(Where(palette->GetDockPoint(c.edge)), Where(expected));
}

// The frame flag changes the answer for the top alone: there the content goes down by a title bar
// so that the frame touches the edge. The frame adds nothing at the sides or the bottom, so the
// other framed cases equal the unframed ones. When several edges are asked for at once, left and
// right here, the left one answers.
INSTANTIATE_TEST_SUITE_P(
    SDialogMenu, DockPoints,
    ::testing::Values(
        DockPointCase{"top", kEveryEdge, SDockable::dock_Top, {300, 400}, {0, 200}, false},
        DockPointCase{
            "top with the frame", kTopFrame, SDockable::dock_Top, {300, 400}, {0, 200}, true},
        DockPointCase{"left", kEveryEdge, SDockable::dock_Left, {300, 400}, {100, 0}, false},
        DockPointCase{
            "left with the frame", kTopFrame, SDockable::dock_Left, {300, 400}, {100, 0}, false},
        DockPointCase{"bottom", kEveryEdge, SDockable::dock_Bottom, {300, 400}, {718, 200}, false},
        DockPointCase{"bottom with the frame",
                      kTopFrame,
                      SDockable::dock_Bottom,
                      {300, 400},
                      {718, 200},
                      false},
        DockPointCase{"right", kEveryEdge, SDockable::dock_Right, {300, 400}, {100, 924}, false},
        DockPointCase{"right with the frame",
                      kTopFrame,
                      SDockable::dock_Right,
                      {300, 400},
                      {100, 924},
                      false},
        // Right and bottom are the main screen's, wherever the palette is.
        DockPointCase{"right from the second screen",
                      kEveryEdge,
                      SDockable::dock_Right,
                      {100, 1300},
                      {100, 924},
                      false},
        DockPointCase{"the first of several edges",
                      kEveryEdge,
                      SDockable::DockType(SDockable::dock_Left | SDockable::dock_Right),
                      {300, 400},
                      {100, 0},
                      false},
        DockPointCase{"no edge is where it is",
                      kEveryEdge,
                      SDockable::dock_None,
                      {300, 400},
                      {300, 400},
                      false}),
    DescribedCaseName());

// A drop at a point with a given set of allowed edges. The state is dock_None where the palette
// should stay where it was let go, and then expected equals dropped.
struct DropCase {
    const char* name;
    SDockable::DockType type;
    Point dropped;
    Point expected;
    SDockable::DockType state;
};

class Drops : public Palettes, public ::testing::WithParamInterface<DropCase> {};

// Drives the same path as a user's drag: DropAt moves the palette and then passes a mouse-down to
// ClickInDrag, which decides about the snap.
TEST_P(Drops, SnapWithinTheMarginOfAnAllowedEdge) {
    const DropCase& c = GetParam();
    auto palette = Shown(kEveryEdge);
    ASSERT_NE(palette, nullptr);
    // Replaces the dock type from the layout, which allows every edge, so that one layout serves
    // all the cases.
    palette->SetDockType(c.type);
    DropAt(*palette, c.dropped);
    EXPECT_EQ(Where(TopLeft(palette.get())), Where(c.expected));
    EXPECT_EQ(palette->GetDockState(), c.state);
    // A snap asks for the commands' status again.
    EXPECT_EQ(LCommander::GetUpdateCommandStatus(), c.state != SDockable::dock_None);
}

// The margin ends between 24, which snaps, and 25, which stays. It is measured from the palette's
// nearest side: dropped at 700, the bottom side is at 750, 18 short of 768; dropped at 930, the
// right side is at 1030, 6 past 1024. A snap also brings the other coordinate home, as 350 becomes
// 200. At (10, 10) both the top and the left are in reach, and the top wins.
INSTANTIATE_TEST_SUITE_P(SDialogMenu, Drops,
                         ::testing::Values(DropCase{"20 below the top snaps at home",
                                                    SDockable::dock_Top,
                                                    {20, 350},
                                                    {0, 200},
                                                    SDockable::dock_Top},
                                           DropCase{"24 below the top snaps",
                                                    SDockable::dock_Top,
                                                    {24, 350},
                                                    {0, 200},
                                                    SDockable::dock_Top},
                                           DropCase{"25 below the top stays",
                                                    SDockable::dock_Top,
                                                    {25, 350},
                                                    {25, 350},
                                                    SDockable::dock_None},
                                           DropCase{"near the left snaps",
                                                    SDockable::dock_Left,
                                                    {400, 24},
                                                    {100, 0},
                                                    SDockable::dock_Left},
                                           DropCase{"above the bottom snaps",
                                                    SDockable::dock_Bottom,
                                                    {700, 500},
                                                    {718, 200},
                                                    SDockable::dock_Bottom},
                                           DropCase{"past the right snaps",
                                                    SDockable::dock_Right,
                                                    {300, 930},
                                                    {100, 924},
                                                    SDockable::dock_Right},
                                           DropCase{"near an edge it may not dock at stays",
                                                    SDockable::dock_Left,
                                                    {10, 350},
                                                    {10, 350},
                                                    SDockable::dock_None},
                                           DropCase{"the top before the left",
                                                    SDockable::dock_AllEdges,
                                                    {10, 10},
                                                    {0, 200},
                                                    SDockable::dock_Top},
                                           DropCase{"dock type 0 never snaps",
                                                    SDockable::dock_None,
                                                    {0, 200},
                                                    {0, 200},
                                                    SDockable::dock_None},
                                           DropCase{"not on the main screen",
                                                    SDockable::dock_Top,
                                                    {10, 1300},
                                                    {10, 1300},
                                                    SDockable::dock_None}),
                         DescribedCaseName());

// A call to SetDockState: the edges the type allows, where the palette starts, the edges asked
// for, and the place and state that should follow.
struct DockStateCase {
    const char* name;
    SDockable::DockType type;
    Point start;
    SDockable::DockType edges;
    Point expected;
    SDockable::DockType state;
};

class DockStates : public Palettes, public ::testing::WithParamInterface<DockStateCase> {};

// Docking here needs no drop and no margin: a palette floating at (300, 400) goes straight to the
// edge asked for.
TEST_P(DockStates, DockAtTheFirstAllowedEdgeOrMoveOffTheEdge) {
    const DockStateCase& c = GetParam();
    auto palette = Shown(kEveryEdge);
    ASSERT_NE(palette, nullptr);
    palette->SetDockType(c.type);
    // Lying at the dock point of an allowed edge is enough to count as docked. The undocking cases
    // start this way, without having been docked by a call first.
    palette->DoSetPosition(c.start);
    palette->SetDockState(c.edges);
    EXPECT_EQ(Where(TopLeft(palette.get())), Where(c.expected));
    EXPECT_EQ(palette->GetDockState(), c.state);
}

// Undocking moves the palette 25 away from its edge, the first distance that no longer snaps: 924
// - 25 = 899. Edges asked for are first cut down to those the type allows, and the first one left
// is used: all edges asked of a bottom and right palette give the bottom. When none is left, as
// with the left asked of a palette for the top, the call acts as undocking and 0 becomes 25.
INSTANTIATE_TEST_SUITE_P(
    SDialogMenu, DockStates,
    ::testing::Values(
        DockStateCase{"undocking from the right moves 25 left",
                      SDockable::dock_Right,
                      {100, 924},
                      SDockable::dock_None,
                      {100, 899},
                      SDockable::dock_None},
        DockStateCase{"undocking from the top moves 25 down",
                      SDockable::dock_AllEdges,
                      {0, 200},
                      SDockable::dock_None,
                      {25, 200},
                      SDockable::dock_None},
        DockStateCase{"undocking from the left moves 25 right",
                      SDockable::dock_Left,
                      {100, 0},
                      SDockable::dock_None,
                      {100, 25},
                      SDockable::dock_None},
        DockStateCase{"undocking from the bottom moves 25 up",
                      SDockable::dock_Bottom,
                      {718, 200},
                      SDockable::dock_None,
                      {693, 200},
                      SDockable::dock_None},
        DockStateCase{"a floating palette stays",
                      SDockable::dock_AllEdges,
                      {300, 400},
                      SDockable::dock_None,
                      {300, 400},
                      SDockable::dock_None},
        DockStateCase{"several edges dock at the first",
                      SDockable::dock_AllEdges,
                      {300, 400},
                      SDockable::DockType(SDockable::dock_Left | SDockable::dock_Right),
                      {100, 0},
                      SDockable::dock_Left},
        DockStateCase{"the first edge the type allows",
                      SDockable::DockType(SDockable::dock_Bottom | SDockable::dock_Right),
                      {300, 400},
                      SDockable::dock_AllEdges,
                      {718, 200},
                      SDockable::dock_Bottom},
        DockStateCase{"edges the type does not allow undock",
                      SDockable::dock_Top,
                      {0, 200},
                      SDockable::dock_Left,
                      {25, 200},
                      SDockable::dock_None},
        // At a dock point, but not one it may dock at: floating, it stays.
        DockStateCase{"dock type 0 neither docks nor reports docked",
                      SDockable::dock_None,
                      {0, 200},
                      SDockable::dock_AllEdges,
                      {0, 200},
                      SDockable::dock_None}),
    DescribedCaseName());

// The palette's type and state, whether it is hidden, and what should remain of the same starting
// bounds.
struct AvoidCase {
    const char* name;
    SDockable::DockType type;
    SDockable::DockType docked; // dock state set, or none: left at its layout place
    bool hidden;
    Rect expected; // from the bounds (30, 50, 760, 1000)
};

class Avoiding : public Palettes, public ::testing::WithParamInterface<AvoidCase> {};

TEST_P(Avoiding, ABoundsKeepsItsFrameClearOfVisibleDockedPalettes) {
    const AvoidCase& c = GetParam();
    auto palette = Shown(kEveryEdge);
    ASSERT_NE(palette, nullptr);
    // Every edge is allowed while the palette is docked, and the type of the case is set after
    // that. In the other order, the case with dock type 0 could not be brought to the edge at all.
    palette->SetDockType(SDockable::dock_AllEdges);
    if (c.docked != SDockable::dock_None) palette->SetDockState(c.docked);
    palette->SetDockType(c.type);
    // Hidden last, so it keeps its docked place and only its visibility differs from the case at
    // the top.
    if (c.hidden) palette->Hide();
    const Rect content = {300, 300, 500, 600};
    // The bounds are for this window's content, so the height of its own title bar counts as well.
    // Its present place at (300, 300) does not enter into the expected values.
    LWindow window(&mTarget, content, nullptr, documentProc, windAttr_Enabled | windAttr_TitleBar);
    Rect bounds = {30, 50, 760, 1000};
    // Changes the bounds in place. With the palette at the top, its content ends at 50 and the
    // window's title bar must fit below that, so the top goes from 30 to 70 in memory. With the
    // palette at the bottom, its own title bar reaches up from 718 to 698, which becomes the new
    // bottom.
    SDialogMenu::AvoidToolbars(bounds, &window);
    EXPECT_TRUE(EqualRect(&bounds, &c.expected))
        << bounds.top << ", " << bounds.left << ", " << bounds.bottom << ", " << bounds.right;
}

// Docked, the palette's frame is (top) 0 - 50 less a title bar above, (left) 100 - 150 by
// 0 - 100, (bottom) 718 - 768 and (right) 924 - 1024 wide.
INSTANTIATE_TEST_SUITE_P(SDialogMenu, Avoiding,
                         ::testing::Values(AvoidCase{"under the top",
                                                     SDockable::dock_AllEdges,
                                                     SDockable::dock_Top,
                                                     false,
                                                     {SInt16(50 + kTitleBar), 50, 760, 1000}},
                                           AvoidCase{"right of the left",
                                                     SDockable::dock_AllEdges,
                                                     SDockable::dock_Left,
                                                     false,
                                                     {30, 100, 760, 1000}},
                                           AvoidCase{"above the bottom",
                                                     SDockable::dock_AllEdges,
                                                     SDockable::dock_Bottom,
                                                     false,
                                                     {30, 50, SInt16(718 - kTitleBar), 1000}},
                                           AvoidCase{"left of the right",
                                                     SDockable::dock_AllEdges,
                                                     SDockable::dock_Right,
                                                     false,
                                                     {30, 50, 760, 924}},
                                           AvoidCase{"a floating one is not in the way",
                                                     SDockable::dock_AllEdges,
                                                     SDockable::dock_None,
                                                     false,
                                                     {30, 50, 760, 1000}},
                                           AvoidCase{"a hidden one is not in the way",
                                                     SDockable::dock_AllEdges,
                                                     SDockable::dock_Top,
                                                     true,
                                                     {30, 50, 760, 1000}},
                                           AvoidCase{"one of dock type 0 is not in the way",
                                                     SDockable::dock_None,
                                                     SDockable::dock_Top,
                                                     false,
                                                     {30, 50, 760, 1000}}),
                         DescribedCaseName());

// The palette docked at the top with its frame against the edge: a new window at the left of
// the screen goes under the palette's frame and its own title bar.
TEST_F(Palettes, ANewWindowGoesUnderAPaletteDockedAtTheTop) {
    auto palette = Shown(kTopFrame);
    ASSERT_NE(palette, nullptr);
    palette->SetDockState(SDockable::dock_Top);
    // A fatal check, since the positions below mean something only when the palette really is
    // docked.
    ASSERT_EQ(palette->GetDockState(), SDockable::dock_Top);
    Rect frame;
    ASSERT_EQ(GetWindowBounds(palette->GetMacWindow(), kWindowStructureRgn, &frame), noErr);
    // This layout aligns its frame, so the frame and not the content starts at 0. In memory the
    // content then begins at 20 and the frame ends at 70.
    EXPECT_EQ(frame.top, 0);
    const Rect content = {100, 10, 300, 400};
    LWindow window(&mTarget, content, nullptr, documentProc, windAttr_Enabled | windAttr_TitleBar);
    SDialogMenu::PlaceNewWindow(&window, 1);
    Rect placed;
    window.GetGlobalBounds(placed);
    // The window's title bar goes right under the palette's frame, and its content under that: 70
    // + 20 = 90 in memory, 50 on the display.
    EXPECT_EQ(placed.top, frame.bottom + kTitleBar);
    EXPECT_EQ(placed.left, 10);
    // The gap at the left, 10, is used again at the bottom of the screen.
    EXPECT_EQ(placed.bottom, 768 - 10);
}

// The index passed to PlaceNewWindow and the number of stagger steps it should give.
struct PlaceCase {
    const char* name;
    SInt32 index;
    SInt16 steps; // of the stagger
};

class NewWindows : public Palettes, public ::testing::WithParamInterface<PlaceCase> {};

// A window at (100, 100) fills the main screen with a gap of 100 at its left, under it and above
// its frame, staggered by a title bar down and its frame's side and 5 across for each step.
TEST_P(NewWindows, FillTheScreenStaggeredByTheirIndex) {
    const PlaceCase& c = GetParam();
    // The left side of 100 sets the gap. The height of 200 does not survive the placing, since the
    // window is stretched to the gap at the bottom.
    const Rect content = {100, 100, 300, 400};
    LWindow window(&mTarget, content, nullptr, documentProc, windAttr_Enabled | windAttr_TitleBar);
    SDialogMenu::PlaceNewWindow(&window, c.index);
    Rect placed;
    window.GetGlobalBounds(placed);
    // For index 3, two steps, the top in memory is 100 + 20 * 3 = 160 and the left is 100 + 5 * 2
    // = 110. The bottom stays at 768 - 100 = 668 and the right at 400, so a staggered window gets
    // smaller and does not slide off the screen. On the display the title bar is 0, which leaves
    // the step across.
    const Rect expected = {SInt16(100 + kTitleBar * (1 + c.steps)), SInt16(100 + 5 * c.steps), 668,
                           400};
    EXPECT_TRUE(EqualRect(&placed, &expected))
        << placed.top << ", " << placed.left << ", " << placed.bottom << ", " << placed.right;
}

// Index 6 starts the stagger over like index 1, so windows do not wander further and further.
// Index 0 gives no step, and not a negative one.
INSTANTIATE_TEST_SUITE_P(SDialogMenu, NewWindows,
                         ::testing::Values(PlaceCase{"index 1", 1, 0}, PlaceCase{"index 3", 3, 2},
                                           PlaceCase{"index 6 as 1", 6, 0},
                                           PlaceCase{"index 0 unstaggered", 0, 0}),
                         DescribedCaseName());

// The edge a palette is docked at, and the bounds a project window should zoom to on the main
// screen.
struct ZoomCase {
    const char* name;
    SDockable::DockType docked;
    Rect expected;
};

class Zooming : public Palettes, public ::testing::WithParamInterface<ZoomCase> {};

// Goes through the window's own calculation of its standard bounds, so it shows that project
// windows take docked palettes into account without the caller asking for it.
TEST_P(Zooming, AProjectWindowZoomsToItsScreenClearOfDockedPalettes) {
    const ZoomCase& c = GetParam();
    auto palette = Shown(kEveryEdge);
    ASSERT_NE(palette, nullptr);
    if (c.docked != SDockable::dock_None) palette->SetDockState(c.docked);
    std::unique_ptr<LWindow> window(LWindow::CreateWindow(kProjectWindow, &mTarget));
    // A layout whose class was not registered, or was another one, would not give a project
    // window, and the bounds below would then test the wrong class.
    ASSERT_NE(dynamic_cast<SDocumentWindow*>(window.get()), nullptr);
    Rect zoomed;
    window->CalcStandardBoundsForScreen(kMainScreen, zoomed);
    EXPECT_TRUE(EqualRect(&zoomed, &c.expected))
        << zoomed.top << ", " << zoomed.left << ", " << zoomed.bottom << ", " << zoomed.right;
}

// Without a palette the result is the screen itself, with no title bar taken off. A palette at the
// top costs its 50 and the window's title bar, 70 in memory; one at the bottom costs its 50 and
// its own title bar, which leaves 698. At the sides just the width of 100 counts.
INSTANTIATE_TEST_SUITE_P(
    SDocumentWindow, Zooming,
    ::testing::Values(
        ZoomCase{"the whole screen", SDockable::dock_None, kMainScreen},
        ZoomCase{"under the top", SDockable::dock_Top, {SInt16(50 + kTitleBar), 0, 768, 1024}},
        ZoomCase{"right of the left", SDockable::dock_Left, {0, 100, 768, 1024}},
        ZoomCase{"above the bottom", SDockable::dock_Bottom, {0, 0, SInt16(718 - kTitleBar), 1024}},
        ZoomCase{"left of the right", SDockable::dock_Right, {0, 0, 768, 924}}),
    DescribedCaseName());

// Three palettes of one layout follow each other, and each destruction saves the position that the
// next one restores. They share the fixture's position file, under the id they have in common.
TEST_F(Palettes, ThePaletteSavesItsDockStateWithItsPositionAndDocksThereAgain) {
    {
        // The inner scope ends this palette's life, and with it saves its state, before the next
        // one is made.
        auto palette = Shown(kEveryEdge);
        ASSERT_NE(palette, nullptr);
        palette->SetDockState(SDockable::dock_Right);
    }
    auto again = Shown(kEveryEdge);
    ASSERT_NE(again, nullptr);
    // Made where its layout puts it, it docks at the right on restoring, even when it may now
    // dock only at the top; its dock type stays.
    again->SetDockType(SDockable::dock_Top);
    EXPECT_EQ(Where(TopLeft(again.get())), Where(Point{100, 200}));
    // Until this call the saved position has no effect: the palette was still at its layout place,
    // (100, 200).
    again->RestorePosition();
    EXPECT_EQ(Where(TopLeft(again.get())), Where(Point{100, 924}));
    EXPECT_EQ(again->GetDockType(), SDockable::dock_Top);
    // The dock state is reported just for edges the type allows, so every edge is allowed again
    // before asking whether it is at the right.
    again->SetDockType(SDockable::dock_AllEdges);
    EXPECT_EQ(again->GetDockState(), SDockable::dock_Right);
    // Saved floating, it comes back where it was.
    again->DoSetPosition(Point{300, 400});
    // Destroyed here on purpose, to save the floating position before the third palette reads it.
    again.reset();
    auto third = Shown(kEveryEdge);
    ASSERT_NE(third, nullptr);
    third->RestorePosition();
    EXPECT_EQ(Where(TopLeft(third.get())), Where(Point{300, 400}));
    // Coming back to a floating place must not leave the earlier docking at the right in force.
    EXPECT_EQ(third->GetDockState(), SDockable::dock_None);
}

#ifdef BM_PALETTES_ON_DISPLAY
// Where the X server has the content's top left.
Point OnTheScreen(const SDialogMenu& palette) {
    // GDK gives the origin across first, while a Point holds the vertical first, so the two change
    // places on return. The content's window must already exist, which Shown sees to by waiting.
    gint x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(GetWindowGtkContent(palette.GetMacWindow())), &x,
                          &y);
    return {SInt16(y), SInt16(x)};
}

// Docking moves the window on the screen; a move the palette did not make (as a window
// manager's placing) leaves it floating.
TEST_F(Palettes, DockingMovesTheWindowOnTheScreenAndAnotherMoveUndocksIt) {
    auto palette = Shown(kEveryEdge);
    ASSERT_NE(palette, nullptr);
    palette->SetDockState(SDockable::dock_Right);
    // The move reaches the X server some time after the call, so the place is polled while events
    // are pumped and not read once.
    EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] {
        return Where(OnTheScreen(*palette)) == Where(Point{100, 924});
    })) << Where(OnTheScreen(*palette));
    EXPECT_EQ(palette->GetDockState(), SDockable::dock_Right);
    // Moves the GTK window behind the palette's back. The arguments are across and then down, so
    // 600, 300 is the Point {300, 600} awaited below.
    gtk_window_move(GetWindowGtkWindow(palette->GetMacWindow()), 600, 300);
    // Waits for the palette to learn of the move. Asked too early, it would still give its docked
    // place and so still count as docked.
    EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] {
        return Where(TopLeft(palette.get())) == Where(Point{300, 600});
    })) << Where(TopLeft(palette.get()));
    EXPECT_EQ(palette->GetDockState(), SDockable::dock_None);
}
#endif

// The controls of the palette by pane id.
std::vector<PaneIDT> Ids(const std::vector<LControl*>& controls) {
    // Keeps the order of the list, because the order is part of what the test compares.
    std::vector<PaneIDT> ids;
    for (const LControl* control : controls)
        ids.push_back(control->GetPaneID());
    return ids;
}

// Gives null both when no pane has the id and when the pane is not a control.
LControl* Control(SDialogMenu& palette, PaneIDT id) {
    return dynamic_cast<LControl*>(palette.FindPaneByID(id));
}

// The title is a Pascal string: byte 0 holds the length and the text follows without a closing
// zero. "Cut" is stored as 3, C, u, t, so the string is built from title + 1 with a length of 3.
std::string Title(const LControl* control) {
    Str255 title;
    control->GetDescriptor(title);
    return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
}

TEST_F(Palettes, ListsItsControlsInTreeOrderAndIssuesOnlyTheirCommands) {
    auto palette = Shown(kEveryEdge);
    ASSERT_NE(palette, nullptr);
    // The palette also holds the controls -2 and "menu", as the loop below finds them, but they do
    // not belong in this list.
    EXPECT_EQ(Ids(palette->GetControls()), (std::vector<PaneIDT>{FourCC("cut "), FourCC("copy")}));
    // All three controls send their value message, yet one command arrives, the one of "copy". The
    // casts give the list a single type, which a braced list in a loop needs.
    for (PaneIDT id : {PaneIDT(-2), PaneIDT(FourCC("menu")), PaneIDT(FourCC("copy"))}) {
        LControl* control = Control(*palette, id);
        ASSERT_NE(control, nullptr) << id;
        control->BroadcastValueMessage();
    }
    EXPECT_EQ(mTarget.Commands(), std::vector<CommandT>{3004});
    // SetUp cleared this flag, so finding it set shows that issuing a command asks for a fresh
    // look at the status.
    EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
    // None goes out while the palettes are being refreshed.
    mTarget.mObeyed.clear();
    mTarget.mStatus[3001] = {true, false, 0, ""};
    // Stands in for a control that sends its message in the middle of a refresh. UpdateAll calls
    // UpdateCommands on it as on the palettes, and it clicks the "cut" button from there. Without
    // the guard, a refresh that sets values could issue commands by itself.
    struct Clicker : SPseudoMenu {
        LControl* control;
        explicit Clicker(LControl* c) : control(c) {}
        void UpdateCommands() override { control->BroadcastValueMessage(); }
    } clicker(Control(*palette, FourCC("cut ")));
    // The record was cleared above, so a command found afterwards could come only from this
    // refresh.
    SPseudoMenu::UpdateAll();
    EXPECT_TRUE(mTarget.mObeyed.empty());
}

// The status the target answers with, the value the buttons have before, and what they should show
// after the update.
struct StatusCase {
    const char* name;
    StatusTable::Status status;
    SInt32 valueBefore;
    bool enabled;
    SInt32 value;
    const char* title; // of the titled button; the untitled one stays untitled
};

class StatusShown : public Palettes, public ::testing::WithParamInterface<StatusCase> {};

// Gives the same status to all four commands, so a control that wrongly followed its command would
// show it, including the two the palette does not list.
TEST_P(StatusShown, FollowsTheCommandsStatus) {
    const StatusCase& c = GetParam();
    auto palette = Shown(kEveryEdge);
    ASSERT_NE(palette, nullptr);
    for (CommandT command : {3001, 3002, 3003, 3004})
        mTarget.mStatus[command] = c.status;
    LControl* titled = Control(*palette, FourCC("cut "));
    LControl* untitled = Control(*palette, FourCC("copy"));
    // Set before the update, so that the cases which expect 0 from a former 1 prove that the value
    // was really cleared.
    for (LControl* control : {titled, untitled})
        control->SetValue(c.valueBefore);
    // Called directly on this palette, so the result does not depend on when a general refresh
    // would take place.
    palette->UpdateCommands();
    for (LControl* control : {titled, untitled}) {
        EXPECT_EQ(bool(control->IsEnabled()), c.enabled);
        EXPECT_EQ(control->GetValue(), c.value);
    }
    EXPECT_EQ(Title(titled), c.title);
    EXPECT_EQ(Title(untitled), "");
    // The unlisted controls keep their own state.
    for (PaneIDT id : {PaneIDT(-2), PaneIDT(FourCC("menu"))}) {
        // These two must be untouched in every case, also in those where the listed buttons are
        // disabled or marked.
        EXPECT_TRUE(Control(*palette, id)->IsEnabled());
        EXPECT_EQ(Control(*palette, id)->GetValue(), 0);
    }
    EXPECT_EQ(Title(Control(*palette, -2)), "Skip");
}

// A button's value is 1 or 0 and not the mark itself: mark 18 gives 1, but only when the status
// says that the mark is used. An empty text keeps the title "Cut", while any other text replaces
// it, compared with case, so "cut" counts as new. The last case leaves the status at its defaults,
// which disables the button and takes its value from 1 back to 0.
INSTANTIATE_TEST_SUITE_P(
    SDialogMenu, StatusShown,
    ::testing::Values(
        StatusCase{"enabled", {true, false, 0, ""}, 0, true, 0, "Cut"},
        StatusCase{"disabled", {false, false, 0, ""}, 0, false, 0, "Cut"},
        StatusCase{"marked", {true, true, 18, ""}, 0, true, 1, "Cut"},
        StatusCase{"a mark of 0 unmarks", {true, true, 0, ""}, 1, true, 0, "Cut"},
        StatusCase{"a mark not used unmarks", {true, false, 18, ""}, 1, true, 0, "Cut"},
        StatusCase{
            "the item text retitles", {true, false, 0, "Cut Graphic"}, 0, true, 0, "Cut Graphic"},
        StatusCase{"a text differing in case retitles", {true, false, 0, "cut"}, 0, true, 0, "cut"},
        StatusCase{"a command nothing answers is disabled", {}, 1, false, 0, "Cut"}),
    DescribedCaseName());

} // namespace
