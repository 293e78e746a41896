// Offscreen drawing for a block, a world resized in place, a placeholder lending its place to
// a pane, and a view over a port that is no window's.

#include "PanesTestSupport.h"

#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/StOffscreenGWorld.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gtest/gtest.h>

using namespace PanesTest;

namespace {

// Reads one pixel straight from the world's memory. The point is in the world's own coordinates,
// so the bounds' top and left are taken off first. It steps in 32-bit units, so the world must be
// 32 bits deep, and the mask drops the top byte to leave 0xRRGGBB.
UInt32 WorldPixel(GWorldPtr world, SInt16 h, SInt16 v) {
    PixMapHandle pm = GetGWorldPixMap(world);
    Rect b;
    GetPixBounds(pm, &b);
    // Rows are stepped in bytes, since a row may be longer than its pixels need; only then is the
    // pointer treated as 32-bit pixels.
    const auto* row = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                      size_t(v - b.top) * size_t(GetPixRowBytes(pm));
    return reinterpret_cast<const UInt32*>(row)[h - b.left] & 0xFFFFFF;
}

class PortFixture : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        gRecord = {};
    }
    // By now a test or a derived TearDown must have deleted its panes, so any recorded pane still
    // alive fails here.
    void TearDown() override {
        EXPECT_EQ(gRecord.alive, 0);
        WindowsReset();
    }
};

using OffscreenTest = PortFixture;

TEST_F(OffscreenTest, DrawingInTheBlockReachesThePortAllAtOnceAtItsEnd) {
    const Rect bounds{100, 100, 200, 300};
    WindowRef window =
        NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, false, 0);
    ASSERT_NE(window, nullptr);
    SetPortWindowPort(window);
    const Rect inner{10, 20, 30, 60};
    {
        // The world covers only the inner rectangle, h 20 to 60 and v 10 to 30, but keeps the
        // port's coordinates, so the same rectangle and the same point (25, 15) serve for both.
        StOffscreenGWorld offscreen(inner, 32, true);
        ASSERT_NE(offscreen.GetMacGWorld(), nullptr);
        PaintRect(&inner);
        EXPECT_EQ(WindowTestSupport::PixelAt(window, 25, 15), 0xFFFFFFu) << "not yet";
        EXPECT_EQ(WorldPixel(offscreen.GetMacGWorld(), 25, 15), 0x000000u);
    }
    EXPECT_EQ(WindowTestSupport::PixelAt(window, 25, 15), 0x000000u);
    // The rectangle starts at h 20, so h 19 is the first column the copy must leave alone.
    EXPECT_EQ(WindowTestSupport::PixelAt(window, 19, 15), 0xFFFFFFu) << "only the rectangle";
    // Drawing was redirected inside the block; the window's port has to be current again once it
    // ends.
    GrafPtr current = nullptr;
    GetPort(&current);
    EXPECT_EQ(current, GetWindowPort(window));
    DisposeWindow(window);
}

TEST_F(OffscreenTest, AnUpdatedWorldKeepsThePixelsItSharesWithTheOldOne) {
    const Rect first{0, 0, 20, 20};
    LGWorld world(first, 32);
    world.BeginDrawing();
    const Rect dot{5, 5, 6, 6};
    PaintRect(&dot);
    // Updated between BeginDrawing and EndDrawing on purpose: the world is the current port at
    // this moment, and later drawing must not go to a port that has been replaced.
    world.Update(Rect{0, 0, 40, 30}, 0);
    // Asked for again after the update, because a pointer taken earlier might no longer be the
    // world's.
    GWorldPtr now = world.GetMacGWorld();
    CGrafPtr current = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&current, &device);
    EXPECT_EQ(current, now) << "the world being drawn in stays current";
    world.EndDrawing();
    EXPECT_EQ(WorldPixel(now, 5, 5), 0x000000u);
    EXPECT_EQ(WorldPixel(now, 35, 25), 0xFFFFFFu);
    EXPECT_EQ(GetPixDepth(GetGWorldPixMap(now)), 32);
    EXPECT_TRUE(world.LockPixels());
    // An empty rectangle leaves no world at all: the pointer becomes null and LockPixels reports
    // false.
    world.Update(Rect{0, 0, 0, 0});
    EXPECT_EQ(world.GetMacGWorld(), nullptr);
    EXPECT_FALSE(world.LockPixels());
}

class PlaceHolderTest : public PortFixture {
protected:
    // A new pane goes into the default view, so the order of the SetDefaultView calls builds the
    // tree: the home view and the placeholder side by side in the window, and the pane inside the
    // home view.
    void SetUp() override {
        PortFixture::SetUp();
        const Rect bounds{100, 100, 300, 400};
        mWindow = new LWindow(&mApp, bounds, nullptr, documentProc, windAttr_Enabled);
        LPane::SetDefaultView(mWindow);
        mHome = new TestView(PaneInfo(FourCC("home"), 100, 100, 0, 0),
                             SViewInfo{{100, 100}, {}, {1, 1}, 0});
        mHolder = new LPlaceHolder(PaneInfo(FourCC("hold"), 120, 80, 150, 50),
                                   SViewInfo{{120, 80}, {}, {1, 1}, 0}, LPlaceHolder::kAlignNone);
        LPane::SetDefaultView(mHome);
        mPane = new TestPane(PaneInfo(FourCC("item"), 40, 20, 10, 30));
        LPane::SetDefaultView(nullptr);
    }
    // Deleting the window takes along the panes still in it, so it must come before the base's
    // check that none is alive.
    void TearDown() override {
        delete mWindow;
        PortFixture::TearDown();
    }
    // The pane's frame in port coordinates as "left,top,right,bottom", which makes frames
    // comparable whichever view holds the pane.
    std::string Frame(LPane* pane) {
        Rect r;
        pane->CalcPortFrameRect(r);
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    }
    LCommander mApp{nullptr};
    LWindow* mWindow = nullptr;
    TestView* mHome = nullptr;
    LPlaceHolder* mHolder = nullptr;
    TestPane* mPane = nullptr;
};

TEST_F(PlaceHolderTest, TheOccupantTakesThePlaceAndGoesBackWhereItWas) {
    // The placeholder was made with kAlignNone, so the pane is stretched over its whole frame: 150
    // + 120 = 270 and 50 + 80 = 130.
    mHolder->InstallOccupant(mPane, LPlaceHolder::kUseOwnAlignment);
    EXPECT_EQ(mPane->GetSuperView(), mHolder);
    EXPECT_EQ(Frame(mPane), "150,50,270,130") << "no alignment: the placeholder's frame";
    EXPECT_EQ(mHolder->RemoveOccupant(), mPane);
    EXPECT_EQ(mPane->GetSuperView(), mHome);
    // Both place and size return: 40 by 20 at (10, 30) ends at (50, 50), although the pane had
    // been 120 by 80 in between.
    EXPECT_EQ(Frame(mPane), "10,30,50,50");

    // Centring keeps the size of 40 by 20: (120 - 40) / 2 = 40 puts the left at 190, and (80 - 20)
    // / 2 = 30 puts the top at 80.
    mHolder->InstallOccupant(mPane, LPlaceHolder::kAlignCenter);
    EXPECT_EQ(Frame(mPane), "190,80,230,100") << "centred at its own size";
    delete mHolder; // gives it back first
    EXPECT_EQ(mPane->GetSuperView(), mHome);
    EXPECT_EQ(Frame(mPane), "10,30,50,50");
}

TEST_F(PlaceHolderTest, AnOccupantThatDiesIsForgotten) {
    mHolder->InstallOccupant(mPane);
    // Deleted while installed, so the placeholder must drop its pointer; otherwise RemoveOccupant
    // would hand out a dead pane.
    delete mPane;
    EXPECT_EQ(mHolder->GetOccupant(), nullptr);
    EXPECT_EQ(mHolder->RemoveOccupant(), nullptr);
}

using GrafPortViewTest = PortFixture;

TEST_F(GrafPortViewTest, PanesDrawIntoTheCurrentPortAtItsOrigin) {
    LGWorld world(Rect{0, 0, 50, 80}, 32);
    world.BeginDrawing();
    GrafPtr port = nullptr;
    GetPort(&port);
    // No window owns this view, so the test deletes it itself, and its leaf pane goes with it.
    auto* view = new LGrafPortView(port);
    LPane::SetDefaultView(view);
    new TestPane(PaneInfo(FourCC("leaf"), 20, 10, 30, 20));
    LPane::SetDefaultView(nullptr);
    EXPECT_EQ(view->GetMacWindow(), nullptr);
    view->FindPaneByID(FourCC("leaf"))->Refresh(); // a port without an update region
    view->Draw(nullptr);
    // Clipped to what the view reveals, which is all of the port.
    EXPECT_EQ(gRecord.events, std::vector<std::string>{"draw leaf in 0,0,80,50"});
    // The view shifts the port's origin while it has the focus; giving the focus up is what
    // restores it, so this precedes the bounds check.
    LView::OutOfFocus(nullptr);
    Rect bounds;
    GetPortBounds(port, &bounds);
    EXPECT_EQ(bounds.left, 0) << "the port's origin is back";
    delete view;
    world.EndDrawing();
}

} // namespace
