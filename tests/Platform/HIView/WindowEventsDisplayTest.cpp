// What the screen does to a window reaches its Carbon event target.

#include "Platform/HIView/HIView.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Last: Xlib's macros (None, Bool) would break the test framework's names.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace {

using namespace DisplayTestSupport;

// Changes a window through GTK, the window calls or made-up GDK events, and compares what its
// Carbon event target hears with an exact, ordered list of text entries. Hear is installed on the
// window's target for the kinds below and appends one entry per event to gHeard. SetUp clears that
// list only after the events of showing the window have passed, so a test sees just what it
// caused. Window changes are waited for by pumping the event loop, while wheel events are
// dispatched directly and checked at once.
constexpr EventTypeSpec kHeard[] = {{kEventClassWindow, kEventWindowBoundsChanged},
                                    {kEventClassWindow, kEventWindowResizeStarted},
                                    {kEventClassWindow, kEventWindowResizeCompleted},
                                    {kEventClassWindow, kEventWindowZoom},
                                    {kEventClassMouse, kEventMouseWheelMoved}};

std::vector<std::string> gHeard;

// Gives width before height: the bounds {100, 100, 300, 400} become "300x200".
std::string Size(const Rect& r) {
    return std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// Notes each event: a window event's kind with the content's size the record has then, a
// wheel event's axis, delta and location.
OSStatus Hear(EventHandlerCallRef, EventRef event, void*) {
    if (GetEventClass(event) == kEventClassMouse) {
        // The cases expect axis 0 or 1, so an axis that was never filled in would show as 9 and
        // match none of them.
        EventMouseWheelAxis axis = 9;
        SInt32 delta = 0;
        Point where{0, 0};
        GetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, nullptr,
                          sizeof axis, nullptr, &axis);
        GetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof delta,
                          nullptr, &delta);
        GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof where,
                          nullptr, &where);
        gHeard.push_back("wheel " + std::to_string(axis) + " " + std::to_string(delta) + " at " +
                         std::to_string(where.h) + "," + std::to_string(where.v));
        return noErr;
    }
    WindowRef window = nullptr;
    GetEventParameter(event, kEventParamDirectObject, typeWindowRef, nullptr, sizeof window,
                      nullptr, &window);
    Rect content;
    GetWindowContentBounds(window, &content);
    gHeard.push_back(std::to_string(GetEventKind(event)) + " " + Size(content));
    // Window events are only noted here; reporting them as not handled lets the handling go on
    // beyond this handler.
    return eventNotHandledErr;
}

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        WindowsReset();
        EventsReset();
        const Rect bounds{100, 100, 300, 400};
        mWindow =
            NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, true, 0);
        ASSERT_NE(mWindow, nullptr);
        ASSERT_TRUE(WaitShown(mWindow));
        ASSERT_EQ(
            InstallEventHandler(GetWindowEventTarget(mWindow), Hear, 5, kHeard, nullptr, nullptr),
            noErr);
        // Whatever showing the window brought, told and gone.
        PumpUntil([] { return false; }, 300);
        gHeard.clear();
    }
    void TearDown() override { WindowsReset(); }
    GtkWindow* Gtk() { return GetWindowGtkWindow(mWindow); }
    WindowRef mWindow = nullptr;
};

// heard is the complete list in order, each entry being an event kind and the content's size at
// that moment, such as "27 360x250".
struct ChangeCase {
    const char* name;
    std::function<void(WindowRef)> change;
    std::vector<std::string> heard;
};

class Changes : public WindowEvents, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(Changes, TheWindowsTargetHearsWhatTheScreenDid) {
    const ChangeCase& c = GetParam();
    c.change(mWindow);
    // The first wait ends as soon as enough entries have come. The second one's condition never
    // holds, so it pumps for its full time, and any surplus event still lands in gHeard and fails
    // the comparison.
    PumpUntil([&] { return gHeard.size() >= c.heard.size(); });
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(gHeard, c.heard);
}

// The content is 300x200; a resize the program did not ask for starts at that size, is told
// at the new one and ends (the button is up).
INSTANTIATE_TEST_SUITE_P(
    WindowEvents, Changes,
    ::testing::Values(
        ChangeCase{"Moved",
                   [](WindowRef w) { gtk_window_move(GetWindowGtkWindow(w), 150, 160); },
                   {"27 300x200"}},
        ChangeCase{"ResizedOnTheScreen",
                   [](WindowRef w) { gtk_window_resize(GetWindowGtkWindow(w), 360, 250); },
                   {"28 300x200", "27 360x250", "29 360x250"}},
        ChangeCase{"SizedByTheProgram",
                   [](WindowRef w) { SizeWindow(w, 320, 210, true); },
                   {"27 320x210"}},
        ChangeCase{"Maximized",
                   [](WindowRef w) {
                       GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(GetWindowGtkWindow(w)));
                       GdkEvent* event = gdk_event_new(GDK_WINDOW_STATE);
                       // The event owns a reference to its window, which gdk_event_free drops, so
                       // one is taken for it here.
                       event->window_state.window = GDK_WINDOW(g_object_ref(gdk));
                       event->window_state.send_event = TRUE;
                       event->window_state.changed_mask = GDK_WINDOW_STATE_MAXIMIZED;
                       event->window_state.new_window_state = GDK_WINDOW_STATE_MAXIMIZED;
                       gtk_main_do_event(event);
                       gdk_event_free(event);
                       // The state event goes first and the size follows, as two separate steps.
                       // The zoom is therefore noted with the old 300x200 and the bounds change
                       // with 500x400, with no resize start or end around them.
                       gtk_window_resize(GetWindowGtkWindow(w), 500, 400);
                   },
                   {"75 300x200", "27 500x400"}}),
    DescribedCaseName());

// The mouse button held down (away from the window) by the X server's test extension, as while
// the user drags the window manager's frame.
class HeldButton {
public:
    HeldButton() : mX(gdk_x11_display_get_xdisplay(gdk_display_get_default())) {
        // The pointer is moved before the press, to a point outside the window's content, which
        // spans 100 to 400 across and 100 to 300 down. The -1 means the screen the pointer is on.
        XTestFakeMotionEvent(mX, -1, 1200, 1000, 0);
        XTestFakeButtonEvent(mX, 1, True, 0);
        // Waits until the server has carried out both requests, so the button is already down when
        // the constructor returns.
        XSync(mX, False);
    }
    // The release belongs to the destructor so that a test left early by a failed assertion does
    // not leave the button down for the tests after it.
    ~HeldButton() {
        XTestFakeButtonEvent(mX, 1, False, 0);
        XSync(mX, False);
    }
    // A copy would release the button a second time, so copying is ruled out.
    HeldButton(const HeldButton&) = delete;
    HeldButton& operator=(const HeldButton&) = delete;

private:
    Display* mX;
};

TEST_F(WindowEvents, AResizeWithTheButtonHeldEndsOnceTheSizeStayedTheDoubleClickTime) {
    using Clock = std::chrono::steady_clock;
    // The button must be down before the resize begins and stays down until the test returns, so
    // the end of the resize cannot come from a release.
    HeldButton held;
    gtk_window_resize(Gtk(), 360, 250);
    // The first two entries are the start and the new size; the third, the end, is timed from
    // here.
    ASSERT_TRUE(PumpUntil([] { return gHeard.size() >= 2; })) << gHeard.size();
    const auto sized = Clock::now();
    ASSERT_TRUE(PumpUntil([] { return gHeard.size() >= 3; }));
    const auto ended = Clock::now();
    EXPECT_EQ(gHeard, (std::vector<std::string>{"28 300x200", "27 360x250", "29 360x250"}));
    // GetDblTime counts ticks of a sixtieth of a second: 30 ticks would be 30 * 1000 / 60 = 500
    // ms.
    const auto doubleClick = std::chrono::milliseconds(GetDblTime() * 1000 / 60);
    // The clock is read only once the pump has noticed the second entry, which can be a little
    // late and makes the measured span shorter. A tenth is allowed for that: 450 ms would pass for
    // 500.
    EXPECT_GE(ended - sized, doubleClick * 9 / 10) << "not before the size stayed";
}

// dx and dy count for smooth scrolling; the notch cases leave them at 0 and give only a direction.
// Without a state, no modifier key is held.
struct Scroll {
    GdkScrollDirection direction;
    double dx, dy;
    GdkModifierType state = GdkModifierType(0);
};

struct WheelCase {
    const char* name;
    std::vector<Scroll> scrolls;
    std::vector<std::string> heard;
};

class Wheel : public WindowEvents, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(Wheel, StepsAreWholeAndSmoothDeltasAddUp) {
    GtkWidget* area = GetWindowGtkContent(mWindow);
    // gtk_main_do_event handles each event before it returns, so gHeard is compared after the loop
    // without pumping.
    for (const Scroll& s : GetParam().scrolls) {
        GdkEvent* event = gdk_event_new(GDK_SCROLL);
        event->scroll.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(area)));
        event->scroll.send_event = TRUE;
        event->scroll.direction = s.direction;
        event->scroll.delta_x = s.dx;
        event->scroll.delta_y = s.dy;
        event->scroll.x = 10;
        event->scroll.y = 20;
        // The root position is the content's origin (100, 100) plus the local point (10, 20), and
        // it is the one the expected entries name: "at 110,120".
        event->scroll.x_root = 110;
        event->scroll.y_root = 120;
        event->scroll.state = s.state;
        gdk_event_set_device(event, Pointer());
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    EXPECT_EQ(gHeard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    WindowEvents, Wheel,
    ::testing::Values(
        WheelCase{"NotchUp", {{GDK_SCROLL_UP, 0, 0}}, {"wheel 1 1 at 110,120"}},
        WheelCase{"NotchRight", {{GDK_SCROLL_RIGHT, 0, 0}}, {"wheel 0 -1 at 110,120"}},
        WheelCase{
            "SmoothDownAddsUp",
            {{GDK_SCROLL_SMOOTH, 0, 0.4}, {GDK_SCROLL_SMOOTH, 0, 0.4}, {GDK_SCROLL_SMOOTH, 0, 0.4}},
            {"wheel 1 -1 at 110,120"}},
        WheelCase{"SmoothLeftByTwoAndAHalf",
                  {{GDK_SCROLL_SMOOTH, -2.5, 0}, {GDK_SCROLL_SMOOTH, -0.5, 0}},
                  {"wheel 0 2 at 110,120", "wheel 0 1 at 110,120"}},
        WheelCase{"SmoothBackAndForthMakesNoStep",
                  {{GDK_SCROLL_SMOOTH, 0, 0.6}, {GDK_SCROLL_SMOOTH, 0, -0.6}},
                  {}},
        // Shift turns the vertical wheel sideways: up is left, down is right.
        WheelCase{"ShiftNotchUpIsLeft",
                  {{GDK_SCROLL_UP, 0, 0, GDK_SHIFT_MASK}},
                  {"wheel 0 1 at 110,120"}},
        WheelCase{"ShiftSmoothDownIsRight",
                  {{GDK_SCROLL_SMOOTH, 0, 0.5, GDK_SHIFT_MASK},
                   {GDK_SCROLL_SMOOTH, 0, 0.5, GDK_SHIFT_MASK}},
                  {"wheel 0 -1 at 110,120"}}),
    DescribedCaseName());

} // namespace
