// Guides and track marks of a project window's rulers on the virtual display, driven by drags
// put into the toolkit: new guides dragged out of a ruler, guides moved and dragged away, the
// ruler corner's origins, and marks that follow the mouse, drawn in XOR.

#include "GUI/Attachments/Rulers/RulerTestSupport.h"

#include <cstdlib>
#include <cstring>

using namespace RulerTest;

namespace {

class Guides : public RulerFixture {
protected:
    void SetUp() override {
        RulerFixture::SetUp();
        Show(1.0);
        mCanvas = PortFrame(mPane);
        mRuler = PortFrame(H()->GetRulerPane());
        mPane->AddAttachment(&mClicks, nullptr, false);
    }
    void TearDown() override {
        mPane->RemoveAttachment(&mClicks);
        RulerFixture::TearDown();
    }
    // The canvas's row at the port line, inside its frame.
    std::vector<UInt32> Row(SInt16 v) {
        return Pixels(Rect{v, SInt16(mCanvas.left), SInt16(v + 1), SInt16(mCanvas.right)});
    }
    static int Changed(const std::vector<UInt32>& a, const std::vector<UInt32>& b) {
        int changed = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            changed += a[i] != b[i] ? 1 : 0;
        return changed;
    }
    // The layout coordinate the canvas shows at the port line.
    SInt16 LayoutY(SInt16 v) {
        Point local = {v, SInt16(mCanvas.left + 10)};
        mPane->PortToLocalPoint(local);
        return CanvasTest::ToLayout(*mPane, {local.h, local.v}).y;
    }
    SInt16 LayoutX(SInt16 h) {
        Point local = {SInt16(mCanvas.top + 10), h};
        mPane->PortToLocalPoint(local);
        return CanvasTest::ToLayout(*mPane, {local.h, local.v}).x;
    }
    // The port point along a ruler's axis in the ruler's local coordinates.
    static SInt16 Along(SRulerAttachment* ruler, Point port) {
        ruler->GetRulerPane()->PortToLocalPoint(port);
        return ruler->IsVertical() ? port.v : port.h;
    }
    Point InRuler() { return {SInt16(mRuler.top + 8), SInt16((mRuler.left + mRuler.right) / 2)}; }
    Point OnCanvas(SInt16 dv) { return {SInt16(mCanvas.top + dv), InRuler().h}; }
    // A new horizontal guide dragged out of the horizontal ruler onto the canvas.
    SInt16 NewGuideAt(SInt16 dv) {
        Drag(InRuler(), {OnCanvas(dv / 2), OnCanvas(dv)});
        return SInt16(mCanvas.top + dv);
    }

    Rect mCanvas{};
    Rect mRuler{};
    ClickCounter mClicks;
};

TEST_F(Guides, ANewGuideReleasedOffTheCanvasAddsNothingOverItOneAcross) {
    const std::vector<UInt32> before = Row(SInt16(mCanvas.top + 60));
    Drag(InRuler(), {OnCanvas(30), OnCanvas(60), InRuler()});
    EXPECT_TRUE(V()->GetGuides().empty());
    EXPECT_TRUE(H()->GetGuides().empty());
    EXPECT_EQ(Row(SInt16(mCanvas.top + 60)), before);

    const SInt16 row = NewGuideAt(60);
    ASSERT_EQ(V()->GetGuides().size(), 1u);
    EXPECT_TRUE(H()->GetGuides().empty());
    EXPECT_LE(std::abs(V()->GetGuides()[0] - LayoutY(row)), 3);
    // A dashed line across the canvas: about half its pixels changed.
    const int changed = Changed(Row(row), before);
    EXPECT_GT(changed, (mCanvas.right - mCanvas.left) * 2 / 5);
    EXPECT_LT(changed, (mCanvas.right - mCanvas.left) * 3 / 5);
    EXPECT_EQ(mClicks.clicks, 0);
}

TEST_F(Guides, AGuideDraggedOffTheCanvasGoes) {
    const std::vector<UInt32> before = Row(SInt16(mCanvas.top + 60));
    const SInt16 row = NewGuideAt(60);
    ASSERT_EQ(V()->GetGuides().size(), 1u);
    Drag({SInt16(row + 2), SInt16(mCanvas.left + 100)}, {OnCanvas(30), InRuler()});
    EXPECT_TRUE(V()->GetGuides().empty());
    EXPECT_EQ(Row(row), before);
    EXPECT_EQ(mClicks.clicks, 0);
}

TEST_F(Guides, AClickWithinThreePixelsDragsTheGuideAndTheCanvasGetsNoClick) {
    const SInt16 row = NewGuideAt(60);
    ASSERT_EQ(V()->GetGuides().size(), 1u);
    const SInt16 to = SInt16(row + 40);
    Drag({SInt16(row + 3), SInt16(mCanvas.left + 100)},
         {{SInt16(row + 20), SInt16(mCanvas.left + 100)}, {to, SInt16(mCanvas.left + 100)}});
    ASSERT_EQ(V()->GetGuides().size(), 1u);
    EXPECT_LE(std::abs(V()->GetGuides()[0] - LayoutY(to)), 3);
    EXPECT_EQ(mClicks.clicks, 0);
    // Five pixels away the click is the canvas's.
    Drag({SInt16(to + 5), SInt16(mCanvas.left + 100)}, {});
    EXPECT_EQ(mClicks.clicks, 1);
    EXPECT_EQ(V()->GetGuides().size(), 1u);
}

TEST_F(Guides, OverAGuideTheCursorIsTheOneOfTheRulerThatMakesIt) {
    const SInt16 row = NewGuideAt(60);
    auto same = [](const Cursor& a, SInt16 id) {
        CursHandle cursor = GetCursor(id);
        return cursor != nullptr && std::memcmp(&a, *cursor, sizeof(Cursor)) == 0;
    };
    EventRecord event{};
    RgnHandle region = NewRgn();
    mScroller->AdjustMouse({SInt16(row + 2), SInt16(mCanvas.left + 80)}, event, region);
    EXPECT_TRUE(same(QDCurrentCursor(), SRulerScroller::kHorizontalCursorID));
    mScroller->AdjustMouse(InRuler(), event, region);
    EXPECT_TRUE(same(QDCurrentCursor(), SRulerScroller::kHorizontalCursorID));
    const Rect vRuler = PortFrame(V()->GetRulerPane());
    mScroller->AdjustMouse({SInt16(vRuler.top + 40), SInt16(vRuler.left + 8)}, event, region);
    EXPECT_TRUE(same(QDCurrentCursor(), SRulerScroller::kVerticalCursorID));
    // Away from the guide the canvas chooses.
    mScroller->AdjustMouse({SInt16(row + 20), SInt16(mCanvas.left + 80)}, event, region);
    EXPECT_FALSE(same(QDCurrentCursor(), SRulerScroller::kHorizontalCursorID));
    DisposeRgn(region);
}

TEST_F(Guides, TheCornerResetsBothOriginsOrSetsThemWhereTheDragEnds) {
    const Rect corner = PortFrame(mScroller->FindPaneByID(SRulerScroller::kRulerSetID));
    const Point inCorner = {SInt16((corner.top + corner.bottom) / 2),
                            SInt16((corner.left + corner.right) / 2)};
    const Point at = {SInt16(mCanvas.top + 90), SInt16(mCanvas.left + 150)};
    const std::vector<UInt32> before = Pixels(mCanvas);
    Drag(inCorner, {{SInt16(at.v - 40), SInt16(at.h - 40)}, at});
    EXPECT_LE(std::abs(H()->GetOriginOffset() - (LayoutX(at.h) - Map().left)), 3);
    EXPECT_LE(std::abs(V()->GetOriginOffset() - (LayoutY(at.v) - Map().top)), 3);
    EXPECT_NE(H()->GetOriginOffset(), 0);
    // The lines of the drag are gone from the canvas.
    EXPECT_EQ(Pixels(mCanvas), before);

    Drag(inCorner, {});
    EXPECT_EQ(H()->GetOriginOffset(), 0);
    EXPECT_EQ(V()->GetOriginOffset(), 0);
    Redraw();
    EXPECT_EQ(Pixels(mCanvas), before);
}

TEST_F(Guides, TrackMarksFollowTheMouseOverTheCanvasAndTheRulers) {
    const Rect vRuler = PortFrame(V()->GetRulerPane());
    const std::vector<UInt32> hBefore = Pixels(mRuler);
    const std::vector<UInt32> vBefore = Pixels(vRuler);
    auto column = [&](SInt16 h) {
        return Pixels(Rect{SInt16(mRuler.top + 1), h, SInt16(mRuler.bottom - 1), SInt16(h + 1)});
    };
    const Point a = {SInt16(mCanvas.top + 50), SInt16(mCanvas.left + 103)};
    const std::vector<UInt32> columnBefore = column(a.h);
    MouseOver(mPane, a);
    EXPECT_TRUE(H()->IsTrackShown());
    EXPECT_EQ(H()->GetTrackPosition(), Along(H(), a));
    EXPECT_EQ(V()->GetTrackPosition(), Along(V(), a));
    // A dashed mark in the ruler's column, nothing else changed.
    const int marked = Changed(column(a.h), columnBefore);
    EXPECT_GE(marked, 4);
    EXPECT_EQ(Changed(Pixels(mRuler), hBefore), marked);

    const Point b = {SInt16(a.v + 20), SInt16(a.h + 30)};
    MouseOver(mPane, b);
    EXPECT_EQ(column(a.h), columnBefore);
    EXPECT_EQ(H()->GetTrackPosition(), Along(H(), b));
    // Drawn twice, a mark leaves the ruler as it was; so does a guide, on the canvas too.
    const std::vector<UInt32> marked2 = Pixels(mRuler);
    H()->DrawTrackPosition();
    H()->DrawTrackPosition();
    EXPECT_EQ(Pixels(mRuler), marked2);
    Mapping mapping;
    ASSERT_TRUE(V()->CalcMap(mapping));
    const std::vector<UInt32> canvas = Pixels(mCanvas);
    const std::vector<UInt32> vNow = Pixels(vRuler);
    V()->DrawRule(LayoutY(SInt16(mCanvas.top + 70)), mapping, true, true);
    EXPECT_NE(Pixels(mCanvas), canvas);
    V()->DrawRule(LayoutY(SInt16(mCanvas.top + 70)), mapping, true, true);
    EXPECT_EQ(Pixels(mCanvas), canvas);
    EXPECT_EQ(Pixels(vRuler), vNow);

    // Onto the horizontal ruler: the canvas's marks go, the ruler's own comes.
    const Point c = {SInt16(mRuler.top + 8), SInt16(mRuler.left + 200)};
    MouseOver(H()->GetRulerPane(), c);
    EXPECT_EQ(Pixels(vRuler), vBefore);
    EXPECT_EQ(H()->GetTrackPosition(), Along(H(), c));
    EXPECT_NE(Pixels(mRuler), hBefore);
    // Off everything: the rulers are as they were.
    SMouseAttachment::SetMousePane(nullptr, nullptr);
    EXPECT_EQ(Pixels(mRuler), hBefore);
    EXPECT_EQ(Pixels(vRuler), vBefore);
}

} // namespace
