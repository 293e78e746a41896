/*
 * Checks the window layer's own rules through its public calls, without looking at a GTK window:
 * order and activation, update regions, coordinates, hit testing, dragging and the close box.
 * Input is injected straight into the event queue, and GLib timers deliver the moves and releases
 * that DragWindow and TrackGoAway wait for while they hold control. Windows and events are global
 * state, which the fixture resets around each test, so a test may leave its windows undisposed.
 * Event lists are compared whole, so an extra event fails a test just as a missing one does.
 */
#include "Platform/Windows/Windows.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Support/CaseNames.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using WindowTestSupport::PixelAt;
using WindowTestSupport::WindowEvents;
using Strings = std::vector<std::string>;

// The leading byte is the length of the text, 5; GetWTitle hands titles back in the same form.
const unsigned char kTitle[] = "\x05Hello";

// Puts the new window in front of those made before, so the order of the calls in a test is the
// order from back to front.
WindowRef Make(Rect bounds, bool visible = true, SInt16 procID = documentProc, bool goAway = true) {
    return NewCWindow(nullptr, &bounds, kTitle, visible, procID, kWindowInFront, goAway, 0);
}

// Runs the action once from the GLib main loop, so it happens only while something runs that loop,
// as the tracking calls do. The C callback can carry only a pointer, hence the copy on the heap.
void Later(guint ms, std::function<void()> action) {
    auto* held = new std::function<void()>(std::move(action));
    g_timeout_add(
        ms,
        [](gpointer data) -> gboolean {
            auto* f = static_cast<std::function<void()>*>(data);
            (*f)();
            // The callback owns the copy; G_SOURCE_REMOVE then ends the timer, so the pointer is
            // not used again.
            delete f;
            return G_SOURCE_REMOVE;
        },
        held);
}

// Draws what the update region asks for, as a program's update handler would.
void DrawUpdate(WindowRef window, const RGBColor& color) {
    // The colour and the painting go to the current port, so it is set first. The whole port is
    // painted and the clipping set by BeginUpdate cuts that down; EndUpdate leaves the window with
    // no update waiting.
    SetPortWindowPort(window);
    BeginUpdate(window);
    RGBForeColor(&color);
    Rect all;
    PaintRect(GetWindowPortBounds(window, &all));
    EndUpdate(window);
}

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
    }
    void TearDown() override {
        WindowsReset();
        EventsReset();
    }
};

TEST_F(Windows, ARefConKeepsAPointerWhole) {
    WindowRef w = Make({40, 40, 140, 240});
    ASSERT_NE(w, nullptr);
    // A value that needs nearly all the bits of a pointer, so storing it in anything narrower
    // would change it.
    const SRefCon wide = SRefCon(INTPTR_MAX - 7);
    SetWRefCon(w, wide);
    EXPECT_EQ(GetWRefCon(w), wide);
    int object = 0;
    SetWRefCon(w, reinterpret_cast<SRefCon>(&object));
    EXPECT_EQ(reinterpret_cast<int*>(GetWRefCon(w)), &object);
    DisposeWindow(w);
    // A window that is gone answers nothing instead of reading freed memory.
    EXPECT_EQ(GetWRefCon(w), 0);
    EXPECT_EQ(GetWindowFromEventMessage(reinterpret_cast<EventMessage>(w)), nullptr);
    EXPECT_EQ(GetWindowPort(w), nullptr);
}

TEST_F(Windows, TitlesKindsAndBounds) {
    WindowRef w = Make({40, 50, 140, 250}, false, movableDBoxProc, false);
    Str255 title;
    GetWTitle(w, title);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Hello");
    // The literal is in two pieces because B is a hex digit: written as one, the escape would
    // swallow it and the length byte would be 0x3B.
    SetWTitle(w, reinterpret_cast<ConstStr255Param>("\x03"
                                                    "Bye"));
    GetWTitle(w, title);
    EXPECT_EQ(title[0], 3);
    EXPECT_EQ(GetWindowProcID(w), movableDBoxProc);
    EXPECT_FALSE(GetWindowGoAwayFlag(w));
    EXPECT_FALSE(IsWindowVisible(w));
    Rect r;
    // Port bounds start at 0, 0, so right and bottom are the size: 250 - 50 = 200 and 140 - 40 =
    // 100. Content bounds are on the screen and keep 50 and 40.
    GetWindowPortBounds(w, &r);
    EXPECT_EQ(r.right, 200);
    EXPECT_EQ(r.bottom, 100);
    GetWindowContentBounds(w, &r);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(GetWindowFromPort(GetWindowPort(w)), w);
    // Top and bottom are both 10, so the height is 0 and no window is made.
    const Rect empty = {10, 10, 10, 50};
    EXPECT_EQ(NewCWindow(nullptr, &empty, nullptr, true, 0, kWindowInFront, false, 0), nullptr);
}

TEST_F(Windows, OrderChangesQueueDeactivateThenActivate) {
    WindowRef a = Make({40, 40, 140, 240});
    const std::vector<WindowRef> both = {a, nullptr};
    EXPECT_EQ(WindowEvents({a}), (Strings{"activate 0", "update 0"}));
    // Reading an update event does not use it up; undrawn, it would turn up again in the lists
    // further down.
    DrawUpdate(a, {0, 0, 0});
    WindowRef b = Make({60, 60, 160, 260});
    EXPECT_EQ(FrontWindow(), b);
    EXPECT_TRUE(IsWindowHilited(b));
    EXPECT_FALSE(IsWindowHilited(a));
    EXPECT_EQ(WindowEvents({a, b}), (Strings{"deactivate 0", "activate 1", "update 1"}));
    DrawUpdate(b, {0, 0, 0});
    SelectWindow(a);
    EXPECT_EQ(GetWindowList(), a);
    EXPECT_EQ(GetNextWindow(a), b);
    EXPECT_EQ(WindowEvents({a, b}), (Strings{"deactivate 1", "activate 0"}));
    HideWindow(a);
    EXPECT_EQ(FrontWindow(), b);
    EXPECT_EQ(WindowEvents({a, b}), (Strings{"deactivate 0", "activate 1"}));
    // Selecting a hidden window brings it forward without showing it.
    SelectWindow(a);
    EXPECT_EQ(FrontWindow(), b);
    EXPECT_EQ(WindowEvents({a, b}), Strings{});
    ShowWindow(a);
    EXPECT_EQ(WindowEvents({a, b}), (Strings{"deactivate 1", "activate 0", "update 0"}));
    DisposeWindow(a);
    // No event names the window that is gone.
    EXPECT_EQ(WindowEvents({a, b}), (Strings{"activate 1"}));
    (void)both;
}

TEST_F(Windows, ActivateEventsComeFirstThenTheQueueThenUpdates) {
    WindowRef w = Make({40, 40, 140, 240});
    // The key goes in after the window has its activate and update due, yet it comes out between
    // them: the order is by kind, not by time.
    EventsInject({keyDown, 'a', 0, {0, 0}, 0});
    EventRecord e;
    // EventAvail only looks, so the GetNextEvent after it must give the same activate event again.
    ASSERT_TRUE(EventAvail(everyEvent, &e));
    EXPECT_EQ(e.what, activateEvt);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, activateEvt);
    EXPECT_EQ(GetWindowFromEventMessage(e.message), w);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, keyDown);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, updateEvt);
    // The update event stays until the window is drawn.
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, updateEvt);
    DrawUpdate(w, {0, 0, 0});
    EXPECT_FALSE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, nullEvent);
}

TEST_F(Windows, DrawingBetweenBeginAndEndUpdateReachesOnlyTheInvalidatedPart) {
    WindowRef w = Make({40, 40, 140, 240});
    DrawUpdate(w, {0, 0, 0});
    EXPECT_EQ(PixelAt(w, 100, 50), 0x000000u);
    EventRecord e;
    while (GetNextEvent(activMask, &e)) {
    }
    // Covers 20 to 59 across and 10 to 29 down. The checks take its two corner pixels and one
    // neighbour outside on either side, which must still be black.
    const Rect part = {10, 20, 30, 60};
    InvalWindowRect(w, &part);
    ASSERT_TRUE(GetNextEvent(updateMask, &e));
    EXPECT_EQ(GetWindowFromEventMessage(e.message), w);
    DrawUpdate(w, {0xFFFF, 0, 0});
    EXPECT_EQ(PixelAt(w, 20, 10), 0xFF0000u);
    EXPECT_EQ(PixelAt(w, 59, 29), 0xFF0000u);
    EXPECT_EQ(PixelAt(w, 60, 29), 0x000000u);
    EXPECT_EQ(PixelAt(w, 19, 10), 0x000000u);
    // After EndUpdate the whole port is drawable again.
    SetPortWindowPort(w);
    const RGBColor green = {0, 0xFFFF, 0};
    RGBForeColor(&green);
    Rect all;
    PaintRect(GetWindowPortBounds(w, &all));
    EXPECT_EQ(PixelAt(w, 150, 90), 0x00FF00u);
    EXPECT_FALSE(GetNextEvent(updateMask, &e));
    // A region validated again needs no drawing.
    InvalWindowRect(w, &part);
    ValidWindowRect(w, &part);
    EXPECT_FALSE(GetNextEvent(updateMask, &e));
}

TEST_F(Windows, UpdatesGoFrontToBackAndSkipHiddenWindows) {
    WindowRef back = Make({40, 40, 140, 240});
    WindowRef hidden = Make({50, 50, 150, 250}, false);
    WindowRef front = Make({60, 60, 160, 260});
    const Rect part = {0, 0, 10, 10};
    // The hidden window gets something to redraw and lies between the other two, so an event for
    // it would show up in the order checked below.
    InvalWindowRect(hidden, &part);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(updateMask, &e));
    EXPECT_EQ(GetWindowFromEventMessage(e.message), front);
    DrawUpdate(front, {0, 0, 0});
    ASSERT_TRUE(GetNextEvent(updateMask, &e));
    EXPECT_EQ(GetWindowFromEventMessage(e.message), back);
    DrawUpdate(back, {0, 0, 0});
    EXPECT_FALSE(GetNextEvent(updateMask, &e));
}

TEST_F(Windows, SizingKeepsThePixelsAndAsksForTheNewParts) {
    WindowRef w = Make({40, 40, 140, 240});
    DrawUpdate(w, {0, 0, 0xFFFF});
    SizeWindow(w, 300, 150, true);
    Rect r;
    GetWindowPortBounds(w, &r);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 150);
    GetWindowContentBounds(w, &r);
    EXPECT_EQ(r.right, 340);
    EXPECT_EQ(PixelAt(w, 199, 99), 0x0000FFu);
    // The port was 200 by 100 and all blue: (199, 99) is its old last pixel, while (250, 120) lies
    // in the added part, which starts out white.
    EXPECT_EQ(PixelAt(w, 250, 120), 0xFFFFFFu);
    RgnHandle update = NewRgn();
    GetWindowUpdateRegion(w, update);
    const Point oldPart = {50, 50};
    const Point newPart = {120, 250};
    EXPECT_FALSE(PtInRgn(oldPart, update));
    EXPECT_TRUE(PtInRgn(newPart, update));
    // Shrinking cuts the update region to the new content.
    SizeWindow(w, 100, 60, true);
    GetWindowUpdateRegion(w, update);
    EXPECT_TRUE(EmptyRgn(update));
    DisposeRgn(update);
    // A width of 0 is refused and the port stays 100 wide.
    SizeWindow(w, 0, 60, true);
    GetWindowPortBounds(w, &r);
    EXPECT_EQ(r.right, 100);
}

TEST_F(Windows, ThePortsCoordinatesFollowTheWindowOnTheScreen) {
    WindowRef w = Make({40, 50, 140, 250});
    SetPortWindowPort(w);
    Point p = {0, 0};
    LocalToGlobal(&p);
    EXPECT_EQ(p.v, 40);
    EXPECT_EQ(p.h, 50);
    // MoveWindow takes the horizontal place first, a Point the vertical: the origin is now 300
    // across and 200 down, so {5, 6} becomes 205 down and 306 across.
    MoveWindow(w, 300, 200, false);
    p = {5, 6};
    LocalToGlobal(&p);
    EXPECT_EQ(p.v, 205);
    EXPECT_EQ(p.h, 306);
    EventsSetMouse({210, 320});
    GetMouse(&p);
    EXPECT_EQ(p.v, 10);
    EXPECT_EQ(p.h, 20);
}

struct FindCase {
    const char* name;
    Point where;
    WindowPartCode part;
    int window; // 0 the back window, 1 the front one, -1 none
};

class FindWindowCases : public Windows, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindWindowCases, AnswersTheWindowAndPart) {
    const FindCase& c = GetParam();
    // The elements are made in the order written, so index 1 is the front window, as the cases
    // count on.
    WindowRef windows[2] = {Make({100, 100, 300, 400}),
                            Make({50, 300, 250, 600}, true, noGrowDocProc, false)};
    // Made last, it is in front and covers the points of all the cases, so it would be the answer
    // everywhere if hidden windows counted.
    Make({0, 0, 600, 800}, false); // hidden: never found
    // Starts as a value that is neither null nor a window, so the desktop cases show that
    // FindWindow writes null itself.
    WindowRef found = reinterpret_cast<WindowRef>(1);
    EXPECT_EQ(FindWindow(c.where, &found), c.part);
    EXPECT_EQ(found, c.window < 0 ? nullptr : windows[c.window]);
}

// The content of the back window begins at 100, so 90 down is its title bar. In the last case 270
// is below the front window's bottom of 250, and 400 across is the back window's right edge, which
// does not belong to it.
INSTANTIATE_TEST_SUITE_P(
    Windows, FindWindowCases,
    ::testing::Values(FindCase{"content of the back window", {150, 150}, inContent, 0},
                      FindCase{"overlap goes to the front window", {200, 350}, inContent, 1},
                      FindCase{"grow box", {295, 395}, inGrow, 0},
                      FindCase{"no grow box on a window without one", {245, 595}, inContent, 1},
                      FindCase{"title bar", {90, 200}, inDrag, 0},
                      FindCase{"close box", {90, 105}, inGoAway, 0},
                      FindCase{"no close box without the flag", {40, 305}, inDrag, 1},
                      FindCase{"desktop", {50, 50}, inNoWindow, -1},
                      FindCase{"right edge is outside", {270, 400}, inNoWindow, -1}),
    DescribedCaseName());

TEST_F(Windows, DraggingFollowsTheMouseUntilTheRelease) {
    WindowRef back = Make({100, 100, 200, 300});
    WindowRef w = Make({300, 100, 400, 300});
    // Sends the window to be dragged behind the other, so that the check for the front window
    // shows DragWindow bringing it forward.
    SelectWindow(back);
    EventsInject({mouseDown, 0, 0, {290, 150}, 0});
    EventRecord e;
    while (GetNextEvent(activMask | updateMask, &e) && e.what != mouseDown)
        if (e.what == updateEvt) DrawUpdate(GetWindowFromEventMessage(e.message), {0, 0, 0});
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    // DragWindow does not return before the release, so both steps of the mouse are set up
    // beforehand, the move first.
    Later(20, [] { EventsSetMouse({300, 170}); });
    Later(40, [] { EventsInject({mouseUp, 0, 0, {310, 190}, 0}); });
    // The mouse goes from 290 down, 150 across to 310, 190. Across it moves 40, so left is 100 +
    // 40 = 140. Down it is held at 304, the last line above 305, which gives 14 and a top of 314.
    const Rect limit = {0, 0, 305, 1000};
    DragWindow(w, e.where, &limit);
    Rect r;
    GetWindowContentBounds(w, &r);
    // Moved by the distance the mouse went, the mouse kept inside the limit.
    EXPECT_EQ(r.left, 140);
    EXPECT_EQ(r.top, 314);
    EXPECT_EQ(FrontWindow(), w);
    EXPECT_EQ(EventsQueueLength(), 0);
}

// The window manager's close request: a click in the close box of that window alone, the
// button left up, answered once by TrackGoAway.
TEST_F(Windows, ACloseRequestIsAClickInTheCloseBoxUntilTracked) {
    WindowRef w = Make({100, 100, 300, 400});
    // In front, over the place of the request's click.
    WindowRef cover = Make({50, 50, 250, 450}, true, documentProc, false);
    ASSERT_TRUE(WindowsRequestClose(w));
    // A second request before the first is answered queues a click of its own; each must be found
    // and tracked in its turn.
    ASSERT_TRUE(WindowsRequestClose(w));
    EXPECT_EQ(EventsQueueLength(), 2);
    EXPECT_FALSE(Button());
    for (int i = 0; i < 2; ++i) {
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e)) << i;
        WindowRef found = nullptr;
        EXPECT_EQ(FindWindow(e.where, &found), inGoAway) << i;
        EXPECT_EQ(found, w) << i;
        EXPECT_FALSE(StillDown());
        EXPECT_TRUE(TrackGoAway(w, e.where)) << i;
        if (i == 1) {
            EXPECT_EQ(FindWindow(e.where, &found), inContent) << "answered: the click is gone";
            EXPECT_EQ(found, cover);
        }
    }
    HideWindow(w);
    // The refused requests must also queue nothing, which the last check confirms.
    EXPECT_FALSE(WindowsRequestClose(w)) << "hidden";
    EXPECT_FALSE(WindowsRequestClose(cover)) << "no close box";
    EXPECT_FALSE(WindowsRequestClose(nullptr));
    EXPECT_EQ(EventsQueueLength(), 0);
}

struct GoAwayCase {
    const char* name;
    Point release;
    bool closes;
};

class TrackGoAwayCases : public Windows, public ::testing::WithParamInterface<GoAwayCase> {};

TEST_P(TrackGoAwayCases, AClickHeldInTheCloseBoxClosesWhenReleasedThere) {
    const GoAwayCase& c = GetParam();
    WindowRef w = Make({100, 100, 300, 400});
    const Point down = {90, 105};
    EventsInject({mouseDown, 0, 0, down, btnState});
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    // TrackGoAway waits for this release, so the timer fires while c is still in scope.
    Later(20, [&c] { EventsInject({mouseUp, 0, 0, c.release, 0}); });
    EXPECT_EQ(TrackGoAway(w, down), c.closes);
    EXPECT_FALSE(StillDown());
    // A click whose button is already up has ended where it went down.
    EXPECT_TRUE(TrackGoAway(w, down));
}

// The box was hit at 90, 105, so {92, 110} is still in it; 200 across is in the title bar, and 150
// down is below the content's top of 100.
INSTANTIATE_TEST_SUITE_P(
    Windows, TrackGoAwayCases,
    ::testing::Values(GoAwayCase{"released in the box", {92, 110}, true},
                      GoAwayCase{"released in the title bar", {92, 200}, false},
                      GoAwayCase{"released in the content", {150, 110}, false}),
    DescribedCaseName());

TEST_F(Windows, TheDefaultScreenStandsWithoutADisplay) {
    GDHandle main = GetMainDevice();
    EXPECT_EQ((*main)->gdRect.right, 1024);
    EXPECT_EQ((*main)->gdRect.bottom, 768);
}

int gDisplayChanges = 0;

TEST_F(Windows, AChangedScreenListIsToldToTheHookOnce) {
    WindowsSetDisplayChangedHook([] { ++gDisplayChanges; });
    gDisplayChanges = 0;
    // Two screens side by side, the second beginning at 800, where the first ends.
    const QDScreenFacts two[] = {{{0, 0, 600, 800}, 32}, {{0, 800, 600, 1400}, 32}};
    WindowsChangeScreens(two, 2);
    EXPECT_EQ(gDisplayChanges, 1);
    EXPECT_NE(GetNextDevice(GetMainDevice()), nullptr) << "the list is the new one";
    WindowsChangeScreens(two, 0);
    EXPECT_EQ(gDisplayChanges, 1) << "a refused list tells nobody";
    WindowsSetDisplayChangedHook(nullptr);
    WindowsChangeScreens(two, 1);
    EXPECT_EQ(gDisplayChanges, 1) << "nobody hears once the hook is gone";
    // Puts the default list back in place of the single 800 by 600 screen set above, since another
    // test here expects 1024 by 768.
    QDResetScreens();
}

} // namespace
