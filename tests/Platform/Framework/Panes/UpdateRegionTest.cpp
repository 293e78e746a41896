// The area a view draws and the port's update region: what a scrolled view sees of the area
// being drawn, refreshing a region, drawing the pending area at once, and resizing the image
// through the view's own resizing.

#include "PanesTestSupport.h"

#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/UtilityClasses/LGWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace PanesTest;

namespace {

// A region of the rectangles, owned by the test.
QDOwnedRgn Region(std::initializer_list<Rect> rects) {
    QDOwnedRgn rgn(NewRgn()), one(NewRgn());
    for (const Rect& r : rects) {
        RectRgn(one.get(), &r);
        UnionRgn(rgn.get(), one.get(), rgn.get());
    }
    return rgn;
}

// A view that keeps the local update region it sees while it draws, and what resizing its
// image asks of it.
class UpdatedView : public TestView {
public:
    using TestView::TestView;
    void DrawSelf() override {
        TestView::DrawSelf();
        seen.reset(GetLocalUpdateRgn());
    }
    void ResizeImageBy(SInt32 widthDelta, SInt32 heightDelta, Boolean refresh) override {
        gRecord.events.push_back("image by " + std::to_string(widthDelta) + "," +
                                 std::to_string(heightDelta));
        TestView::ResizeImageBy(widthDelta, heightDelta, refresh);
    }
    QDOwnedRgn seen;
};

class UpdateRegionTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        gRecord = {};
        const Rect bounds{100, 100, 300, 400}; // 300 by 200
        mWindow = new LWindow(&mApp, bounds, nullptr, documentProc, windAttr_Enabled);
        LPane::SetDefaultView(mWindow);
        // At port (20, 10), 200 by 150, its image scrolled to (50, 30): local coordinates are
        // port coordinates moved by (30, 20).
        mView = new UpdatedView(PaneInfo(FourCC("view"), 200, 150, 20, 10),
                                SViewInfo{{1000, 1000}, {50, 30}, {1, 1}, 0});
        LPane::SetDefaultView(nullptr);
        mWindow->Show();
        mWindow->UpdatePort();
        gRecord.events.clear();
        mView->seen.reset();
    }
    void TearDown() override {
        delete mWindow;
        EXPECT_EQ(gRecord.alive, 0);
        WindowsReset();
    }
    QDOwnedRgn Pending() const {
        QDOwnedRgn rgn(NewRgn());
        GetWindowUpdateRegion(mWindow->GetMacWindow(), rgn.get());
        return rgn;
    }

    LCommander mApp{nullptr};
    LWindow* mWindow = nullptr;
    UpdatedView* mView = nullptr;
};

TEST_F(UpdateRegionTest, AScrolledViewSeesTheAreaBeingDrawnInItsLocalCoordinates) {
    // An L of two rectangles, one reaching past the view's right edge (port 220).
    QDOwnedRgn area = Region({Rect{40, 60, 70, 100}, Rect{70, 60, 90, 240}});
    mView->RefreshRgn(area.get());
    const QDOwnedRgn local = Region({Rect{60, 90, 90, 130}, Rect{90, 90, 110, 250}});

    QDOwnedRgn before(mView->GetLocalUpdateRgn());
    EXPECT_TRUE(EqualRgn(before.get(), local.get())) << "what waits, outside a draw";

    mView->UpdatePort();
    ASSERT_NE(mView->seen, nullptr);
    EXPECT_TRUE(EqualRgn(mView->seen.get(), local.get())) << "what is drawn, while drawing";

    QDOwnedRgn after(mView->GetLocalUpdateRgn());
    EXPECT_TRUE(EmptyRgn(after.get()));
}

TEST_F(UpdateRegionTest, AWholeViewDrawnWithoutARegionSeesItsRevealedFrame) {
    mView->Draw(nullptr);
    ASSERT_NE(mView->seen, nullptr);
    EXPECT_TRUE(EqualRgn(mView->seen.get(), Region({Rect{30, 50, 180, 250}}).get()));
}

TEST_F(UpdateRegionTest, RefreshingARegionAddsOnlyWhatTheViewReveals) {
    QDOwnedRgn area = Region({Rect{0, 0, 20, 300}, Rect{100, 100, 120, 120}});
    mView->RefreshRgn(area.get());
    EXPECT_TRUE(
        EqualRgn(Pending().get(), Region({Rect{10, 20, 20, 220}, Rect{100, 100, 120, 120}}).get()));

    mWindow->UpdatePort();
    mView->Hide();
    mWindow->UpdatePort();
    mView->RefreshRgn(area.get());
    EXPECT_TRUE(EmptyRgn(Pending().get())) << "a hidden view adds nothing";
}

TEST_F(UpdateRegionTest, UpdatingThePortDrawsThePendingAreaOnceAndEmptiesIt) {
    mView->RefreshRect(Rect{50, 70, 60, 80});
    mView->UpdatePort();
    EXPECT_EQ(gRecord.events, std::vector<std::string>{"draw view in 70,50,80,60"});
    EXPECT_TRUE(EmptyRgn(Pending().get()));

    gRecord.events.clear();
    mView->UpdatePort();
    EXPECT_TRUE(gRecord.events.empty()) << "nothing waits";

    TestPane alone(SPaneInfo{FourCC("lone"), 10, 10, true, true, {}, 0, 0, 0, 0});
    alone.UpdatePort(); // no top view, no port: nothing to draw
    EXPECT_TRUE(gRecord.events.empty());
}

TEST_F(UpdateRegionTest, AViewOverAPortOfNoWindowHasNothingWaiting) {
    LGWorld world(Rect{0, 0, 50, 80}, 32);
    world.BeginDrawing();
    GrafPtr port = nullptr;
    GetPort(&port);
    LGrafPortView view(port);
    view.Refresh();
    QDOwnedRgn waiting(view.GetLocalUpdateRgn());
    EXPECT_TRUE(EmptyRgn(waiting.get()));
    view.UpdatePort();
    world.EndDrawing();
}

TEST_F(UpdateRegionTest, ResizingTheImageToASizeGoesThroughResizingItByTheDifference) {
    mView->ResizeImageTo(600, 1200, false);
    EXPECT_EQ(gRecord.events, std::vector<std::string>{"image by -400,200"});
    SDimension32 size;
    mView->GetImageSize(size);
    EXPECT_EQ(size.width, 600);
    EXPECT_EQ(size.height, 1200);
    mView->ResizeImageBy(-1000, 0, false);
    mView->GetImageSize(size);
    EXPECT_EQ(size.width, 0) << "no smaller than nothing";
}

} // namespace
