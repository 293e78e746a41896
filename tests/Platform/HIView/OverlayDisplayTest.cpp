// An overlay window put into a window's group: a layer drawn over the window's content.

#include "Platform/HIView/HIView.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace DisplayTestSupport;

// Puts an overlay window and a document window on a real display and compares bounds, screen
// pixels and mouse events. SetUp joins both windows in one window group and only then shows the
// overlay; the tests draw into the overlay through Fill, or move, resize or click the document
// window, and read back the outcome. What reaches the screen or the event queue arrives through
// the event loop, so those checks poll with ShowsSoon or PumpUntil instead of looking once.
constexpr WindowGroupAttributes kTogether =
    kWindowGroupAttrMoveTogether | kWindowGroupAttrLayerTogether |
    kWindowGroupAttrSharedActivation | kWindowGroupAttrHideOnCollapse;

// The pixel (0xRRGGBB) the screen shows at the point of the window's content.
UInt32 Shown(WindowRef window, int h, int v) {
    GdkWindow* gdk = gtk_widget_get_window(GetWindowGtkContent(window));
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk, h, v, 1, 1);
    // A failed capture gives 0x00DEAD, a colour no test here expects, so the comparison fails and
    // no null pixbuf is read.
    if (shot == nullptr) return 0xDEAD;
    const guchar* p = gdk_pixbuf_get_pixels(shot);
    // The first three bytes are red, green and blue: FF, 00, 00 becomes 0xFF0000. They lie in the
    // pixbuf's own memory, so they are read before it is released.
    const UInt32 rgb = UInt32(p[0]) << 16 | UInt32(p[1]) << 8 | p[2];
    g_object_unref(shot);
    return rgb;
}

int gOverlayMouse = 0;

OSStatus OverlayMouse(EventHandlerCallRef, EventRef, void*) {
    ++gOverlayMouse;
    return noErr;
}

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here skips the test's body, but TearDown still runs.
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        WindowsReset();
        EventsReset();
        // A Rect lists top, left, bottom, right, so this content is 300 wide and 200 high.
        const Rect bounds{100, 100, 300, 400};
        mWindow =
            NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, true, 0);
        ASSERT_NE(mWindow, nullptr);
        ASSERT_TRUE(WaitShown(mWindow));
        // The overlay starts 20 by 20 and well away from the document window, so its bounds can
        // match the content only if they are made to follow it.
        const Rect elsewhere{500, 500, 520, 520};
        ASSERT_EQ(CreateNewWindow(kOverlayWindowClass, 0, &elsewhere, &mOverlay), noErr);
        WindowGroupRef group = nullptr;
        ASSERT_EQ(CreateWindowGroup(0, &group), noErr);
        EXPECT_EQ(SetWindowGroupParent(group, GetWindowGroupOfClass(kDocumentWindowClass)), noErr);
        EXPECT_EQ(SetWindowGroup(mWindow, group), noErr);
        EXPECT_EQ(SetWindowGroup(mOverlay, group), noErr);
        EXPECT_EQ(ChangeWindowGroupAttributes(group, kTogether, 0), noErr);
        EXPECT_EQ(SetWindowActivationScope(mOverlay, kWindowActivationScopeAll), noErr);
        ShowWindow(mOverlay);
        static constexpr EventTypeSpec kMouse[] = {{kEventClassMouse, kEventMouseDown},
                                                   {kEventClassMouse, kEventMouseMoved},
                                                   {kEventClassMouse, kEventMouseDragged}};
        // The count is global and outlives each test, so it starts again from zero here.
        gOverlayMouse = 0;
        ASSERT_EQ(InstallEventHandler(GetWindowEventTarget(mOverlay), OverlayMouse, 3, kMouse,
                                      nullptr, nullptr),
                  noErr);
    }
    void TearDown() override {
        WindowsReset();
        EventsReset();
    }
    // Fills the overlay's rectangle (Quartz's: from the bottom left, y up) in the colour.
    void Fill(CGRect rect, CGFloat r, CGFloat g, CGFloat b) {
        // Drawing lies between the begin and end calls on the overlay's port. A failed assertion
        // returns from Fill only; the calling test is marked as failed but carries on.
        CGContextRef context = nullptr;
        ASSERT_EQ(QDBeginCGContext(GetWindowPort(mOverlay), &context), noErr);
        CGContextSetRGBFillColor(context, r, g, b, 1);
        CGContextFillRect(context, rect);
        ASSERT_EQ(QDEndCGContext(GetWindowPort(mOverlay), &context), noErr);
    }
    bool ShowsSoon(int h, int v, UInt32 rgb) {
        return PumpUntil([&] {
            EventsPump();
            return Shown(mWindow, h, v) == rgb;
        });
    }
    WindowRef mWindow = nullptr;
    WindowRef mOverlay = nullptr;
};

TEST_F(Overlay, ItsBoundsAreTheContentsWhereverTheWindowGoes) {
    EXPECT_EQ(GetOverlayParent(mOverlay), mWindow);
    Rect content, overlay, port;
    auto same = [&] {
        // Each call reads all three rectangles again, so once same() has run, content holds the
        // current bounds. The last check below relies on that when it tests the width after
        // same().
        GetWindowContentBounds(mWindow, &content);
        GetWindowContentBounds(mOverlay, &overlay);
        GetWindowPortBounds(mOverlay, &port);
        return EqualRect(&content, &overlay) && port.right == content.right - content.left &&
               port.bottom == content.bottom - content.top;
    };
    EXPECT_TRUE(same());
    MoveWindow(mWindow, 150, 130, false);
    EXPECT_TRUE(same());
    SizeWindow(mWindow, 350, 260, true);
    EXPECT_TRUE(same());
    // This resize goes through GTK and not through SizeWindow, so the new size is waited for,
    // whereas the two calls above are checked at once.
    gtk_window_resize(GetWindowGtkWindow(mWindow), 330, 240);
    EXPECT_TRUE(PumpUntil([&] { return same() && content.right - content.left == 330; }));
}

TEST_F(Overlay, WhatIsDrawnIntoItShowsOverTheContentUntilItIsHiddenOrGone) {
    // 40 by 40 at 10 from the left and the bottom of the 300 by 200 content.
    Fill(CGRectMake(10, 10, 40, 40), 1, 0, 0);
    // The square spans 10 to 50 from the bottom of a content 200 high, which is rows 150 to 190
    // from the top. Shown counts from the top, so (30, 170) is the square's centre.
    EXPECT_TRUE(ShowsSoon(30, 170, 0xFF0000)) << Shown(mWindow, 30, 170);
    EXPECT_EQ(Shown(mWindow, 100, 100), 0xFFFFFFu) << "elsewhere the content shows through";
    HideWindow(mOverlay);
    EXPECT_TRUE(ShowsSoon(30, 170, 0xFFFFFF));
    ShowWindow(mOverlay);
    EXPECT_TRUE(ShowsSoon(30, 170, 0xFF0000));
    DisposeWindow(mOverlay);
    // The overlay has already been disposed of here, and asking for its parent must give null, not
    // the document window.
    EXPECT_EQ(GetOverlayParent(mOverlay), nullptr);
    EXPECT_TRUE(ShowsSoon(30, 170, 0xFFFFFF));
}

TEST_F(Overlay, ClicksPassThroughToTheWindow) {
    // The fill covers the whole 300 by 200 content, so the click at (50, 50) lands where the
    // overlay has visibly drawn.
    Fill(CGRectMake(0, 0, 300, 200), 0, 0, 1);
    ASSERT_TRUE(ShowsSoon(50, 50, 0x0000FF));
    SendButton(mWindow, {50, 50}, 1, true);
    SendButton(mWindow, {50, 50}, 1, false);
    EventRecord e{};
    ASSERT_TRUE(PumpUntil([&] { return GetNextEvent(mDownMask, &e); }));
    WindowRef hit = nullptr;
    EXPECT_EQ(FindWindow(e.where, &hit), inContent);
    EXPECT_EQ(hit, mWindow);
    EXPECT_EQ(FrontWindow(), mWindow);
    EXPECT_EQ(gOverlayMouse, 0) << "the overlay's mouse handler is never called";
}

} // namespace
