// The offscreen view made from records and from layouts, the area it keeps to draw and draws
// when given time, and the panes inside going before the world they draw into.

#include "GWorldViewTestSupport.h"

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/UReanimator.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <functional>

using namespace GWorldViewTest;

namespace {

// Records of a view of 50 by 30.
struct RecordsCase {
    const char* name;
    SInt16 depth;
    // The place and superview the record asks for; the test expects neither to be taken.
    SInt32 left, top, superView;
    // A unit below 1 is expected to become 1 on its axis, so {0, -3} gives {1, 1}, while {4, 9}
    // stays.
    SPoint32 unit, expectedUnit;
};

class RecordsCases : public GWorldViewFixture, public ::testing::WithParamInterface<RecordsCase> {};

TEST_P(RecordsCases, TheViewLiesAtItsPortsOriginLatentOverAWorldOfItsFrame) {
    const RecordsCase& c = GetParam();
    LPane::SetDefaultView(mView); // a view the records could name as superview
    const SPaneInfo pane{FourCC("recs"), 50, 30, true, true, {}, c.left, c.top, 0, c.superView};
    // The view lives on the stack and goes at the end of the test, before TearDown deletes mView.
    SGWorldView view(pane, SViewInfo{{50, 30}, {0, 0}, c.unit, 0}, {c.depth, 0});
    // Reset at once, because TearDown expects no default view to be left.
    LPane::SetDefaultView(nullptr);

    EXPECT_EQ(view.GetSuperView(), nullptr);
    // Asked from the enclosing view's side as well: if mView held this view, it would delete an
    // object that lives on the stack.
    EXPECT_EQ(mView->FindPaneByID(FourCC("recs")), nullptr);
    Rect frame;
    view.CalcPortFrameRect(frame);
    EXPECT_EQ(Text(frame), "0,0,50,30");
    SPoint32 unit;
    view.GetScrollUnit(unit);
    EXPECT_EQ(unit.h, c.expectedUnit.h);
    EXPECT_EQ(unit.v, c.expectedUnit.v);

    ASSERT_NE(view.GetMacGWorld(), nullptr);
    EXPECT_EQ(view.GetMacPort(), view.GetMacGWorld());
    EXPECT_EQ(view.GetMacWindow(), nullptr);
    Rect bounds;
    GetPortBounds(view.GetMacGWorld(), &bounds);
    EXPECT_EQ(Text(bounds), Text(frame));
    EXPECT_EQ(GetPixDepth(GetGWorldPixMap(view.GetMacGWorld())), c.depth);
    EXPECT_EQ(view.GetDepth(), c.depth);

    // The two true values in the pane record do not carry through; the view stays latent until it
    // is shown.
    EXPECT_FALSE(view.IsVisible());
    EXPECT_FALSE(view.IsEnabled());
    EXPECT_FALSE(view.IsActive());
    EXPECT_TRUE(EmptyRgn(view.GetInvalidRegion()));
}

INSTANTIATE_TEST_SUITE_P(
    GWorldView, RecordsCases,
    ::testing::Values(RecordsCase{"32 bits placed inside the enclosing view without units",
                                  32,
                                  30,
                                  20,
                                  kEnclosingSuperView,
                                  {0, -3},
                                  {1, 1}},
                      RecordsCase{
                          "8 bits placed left of nothing with units", 8, -5, 7, 0, {4, 9}, {4, 9}}),
    DescribedCaseName());

using LayoutTest = GWorldViewFixture;

TEST_F(LayoutTest, ReadFromALayoutTheViewIsLatentAndThePanesAfterItGoInside) {
    // Reading alone neither shows the view nor makes it invalid; the next test gets both from
    // CreateGWorldView().
    SLayoutObject made = UReanimator::ReadObjects(FourCC("PPob"), kViewLayout);
    auto* view = dynamic_cast<SGWorldView*>(made.attachable);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_TRUE(EmptyRgn(view->GetInvalidRegion()));
    Rect frame;
    view->CalcPortFrameRect(frame);
    EXPECT_EQ(Text(frame), "0,0,80,60") << "the record's place (30, 20) is not taken";
    EXPECT_EQ(view->GetDepth(), 32);
    SPoint32 unit;
    view->GetScrollUnit(unit);
    EXPECT_EQ(unit.h, 1);
    EXPECT_EQ(unit.v, 1);
    for (PaneIDT id : {FourCC("fill"), FourCC("spot")}) {
        LPane* pane = view->FindPaneByID(id);
        ASSERT_NE(pane, nullptr) << id;
        EXPECT_EQ(pane->GetSuperView(), view) << id;
    }
    // The view belongs to the test. Its panes must go with it, or TearDown would find recording
    // views still alive.
    delete view;
}

TEST_F(LayoutTest, CreatedTheViewIsFinishedShownAndWhollyInvalid) {
    SGWorldView* view = SGWorldView::CreateGWorldView(kViewLayout, &mApp);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_TRUE(view->IsEnabled());
    EXPECT_TRUE(view->IsActive());
    auto* spot = dynamic_cast<RecordingView*>(view->FindPaneByID(FourCC("spot")));
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->finished);
    EXPECT_TRUE(spot->IsVisible());
    // Unlike the fixture's view, this one has not been updated yet, so its whole frame is still
    // waiting to be drawn.
    EXPECT_TRUE(EqualRgn(view->GetInvalidRegion(), Region({Rect{0, 0, 60, 80}}).get()));
    delete view;
}

TEST_F(LayoutTest, ALayoutThatMakesNoOffscreenViewFirstLeavesNothingBehind) {
    // The fixture's own view already holds regions and panes, so the counts are compared with
    // these and not with zero.
    const SInt32 regions = QDCountRegions();
    const int alive = gRecord.alive;
    EXPECT_THROWS_CODE(SGWorldView::CreateGWorldView(kRefusedLayout, &mApp), FourCC("nilP"));
    EXPECT_EQ(gRecord.alive, alive);
    EXPECT_EQ(QDCountRegions(), regions) << "the offscreen view after the pane went too";
    // The throw must not leave the defaults set, or panes and commanders made later could attach
    // to objects that are gone.
    EXPECT_EQ(LPane::GetDefaultView(), nullptr);
    EXPECT_EQ(LCommander::GetDefaultCommander(), nullptr);
}

using InvalidTest = GWorldViewFixture;

TEST_F(InvalidTest, InvalidatingAddsAndValidatingTakesAway) {
    EXPECT_TRUE(EmptyRgn(mView->GetInvalidRegion())) << "drawn once";
    const Rect a{0, 0, 20, 40};
    mView->InvalPortRect(&a);
    QDOwnedRgn b = Region({Rect{30, 30, 50, 70}});
    mView->InvalPortRgn(b.get());
    // Cuts into both areas: rows 10 to 20 of the first, in columns 20 to 35, and rows 30 to 40 of
    // the second, in columns 30 to 35.
    const Rect c{10, 20, 40, 35};
    mView->ValidPortRect(&c);
    QDOwnedRgn d = Region({Rect{45, 60, 50, 70}});
    mView->ValidPortRgn(d.get());
    // One union less one union gives the same region as the four calls, because both additions
    // came before both removals.
    QDOwnedRgn expected = Region({a, Rect{30, 30, 50, 70}});
    QDOwnedRgn taken = Region({c, Rect{45, 60, 50, 70}});
    DiffRgn(expected.get(), taken.get(), expected.get());
    EXPECT_TRUE(EqualRgn(mView->GetInvalidRegion(), expected.get()));

    // Null adds and removes nothing, in all four calls.
    mView->InvalPortRect(nullptr);
    mView->InvalPortRgn(nullptr);
    mView->ValidPortRect(nullptr);
    mView->ValidPortRgn(nullptr);
    EXPECT_TRUE(EqualRgn(mView->GetInvalidRegion(), expected.get()));
}

TEST_F(InvalidTest, ASubpanesRefreshLandsInTheView) {
    mSpot->Refresh();
    EXPECT_TRUE(InvalidIs({Rect{10, 50, 20, 60}}));
    mFill->RefreshRect(Rect{50, 70, 70, 100}); // reaching past the view
    // Only rows 50 to 60 and columns 70 to 80 lie inside the view. The spot's area remains, since
    // refreshes add up until the view is drawn.
    EXPECT_TRUE(InvalidIs({Rect{10, 50, 20, 60}, Rect{50, 70, 60, 80}}));
}

struct TimeCase {
    const char* name;
    std::function<void(SGWorldView&)> give;
};

class TimeCases : public GWorldViewFixture, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeCases, GivenTimeTheViewDrawsExactlyTheInvalidArea) {
    // Painted past the panes, so nothing becomes invalid, and any green found later was drawn by
    // the update.
    PaintWorld(*mView, Rect{0, 0, 60, 80}, kBlack);
    // An L clear of the spot.
    const Rect top{0, 0, 20, 30}, side{20, 0, 40, 10};
    mView->InvalPortRect(&top);
    mView->InvalPortRect(&side);
    LGWorld other(Rect{0, 0, 5, 5}, 32);
    // Makes a foreign port current, so the test can see it put back after the drawing.
    SetGWorld(other.GetMacGWorld(), nullptr);

    GetParam().give(*mView);

    ASSERT_EQ(gRecord.drawn.size(), 1u) << "the spot lies outside";
    EXPECT_EQ(gRecord.drawn[0].id, FourCC("fill"));
    EXPECT_TRUE(EqualRgn(gRecord.drawn[0].area.get(), Region({top, side}).get()));
    GWorldPtr world = mView->GetMacGWorld();
    // Pixels on both sides of the edges: column 29 is the last of the top bar and row 39 the last
    // of the side bar. (10, 20) is in the L's bounding box but outside the L, so drawing the whole
    // box would fail.
    EXPECT_EQ(Pixel(world, 29, 0), kGreen);
    EXPECT_EQ(Pixel(world, 5, 39), kGreen);
    EXPECT_EQ(Pixel(world, 30, 0), kBlack);
    EXPECT_EQ(Pixel(world, 10, 20), kBlack);
    EXPECT_EQ(Pixel(world, 55, 15), kBlack);
    EXPECT_TRUE(EmptyRgn(mView->GetInvalidRegion()));
    CGrafPtr current = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&current, &device);
    EXPECT_EQ(current, other.GetMacGWorld()) << "the port current before";

    gRecord.drawn.clear();
    GetParam().give(*mView);
    EXPECT_TRUE(gRecord.drawn.empty()) << "nothing left to draw";
    // The other world goes at the end of the test and must not remain the current port.
    SetGWorld(nullptr, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    GWorldView, TimeCases,
    ::testing::Values(TimeCase{"updating the port", [](SGWorldView& v) { v.UpdatePort(); }},
                      TimeCase{"its periodical",
                               [](SGWorldView& v) { v.SpendTime(EventRecord{}); }}),
    DescribedCaseName());

struct DepthCase {
    const char* name;
    SInt16 depth;
    bool throws;
};

class DepthCases : public GWorldViewFixture, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthCases, WhileTheViewDrawsTheBitDepthIsItsOwnAndAThrowCountsAsDrawn) {
    const DepthCase& c = GetParam();
    if (c.depth != 32) mView->DoSetDepth(c.depth, nullptr, nullptr);
    if (c.throws) gRecord.throwing = FourCC("fill");
    mView->Refresh();
    gRecord.drawn.clear();
    // A depth neither case uses, so both the change while drawing and the return to it can be
    // seen.
    LPane::sBitDepth = 1;

    EXPECT_NO_THROW(mView->UpdatePort());
    EXPECT_EQ(LPane::sBitDepth, 1);
    // Put back before the assertion that can end the test, because TearDown expects 32.
    LPane::sBitDepth = 32;
    ASSERT_FALSE(gRecord.drawn.empty());
    EXPECT_EQ(gRecord.drawn[0].depth, c.depth);
    // The fill draws first and is noted before it throws, so a throw leaves one record and the
    // spot is not reached.
    EXPECT_EQ(gRecord.drawn.size(), c.throws ? 1u : 2u) << "a throw ends the drawing";
    EXPECT_TRUE(EmptyRgn(mView->GetInvalidRegion()));

    gRecord.drawn.clear();
    // The fill is still set to throw. Had the area stayed invalid, each update would run into the
    // same failure again.
    mView->UpdatePort();
    EXPECT_TRUE(gRecord.drawn.empty());
}

INSTANTIATE_TEST_SUITE_P(GWorldView, DepthCases,
                         ::testing::Values(DepthCase{"32 bits", 32, false},
                                           DepthCase{"8 bits throwing", 8, true}),
                         DescribedCaseName());

using DestructionTest = GWorldViewFixture;

TEST_F(DestructionTest, ThePanesInsideGoWhileTheWorldIsThere) {
    // Kept as a value to compare with; after the delete it names a world that is gone.
    GrafPtr world = mView->GetMacPort();
    delete mView;
    // TearDown deletes mView again, which does nothing on null.
    mView = nullptr;
    EXPECT_EQ(gRecord.alive, 0);
    // One entry for each of the two recording panes, both noting the view's port as they went.
    EXPECT_EQ(gRecord.portsAtDeath, (std::vector<GrafPtr>{world, world}));
    GrafPtr current = nullptr;
    // The dying panes focused on the world and so made it current; deleting it must leave no port
    // rather than a dangling one.
    GetPort(&current);
    EXPECT_EQ(current, nullptr) << "the world the panes focused on is gone";
}

} // namespace
