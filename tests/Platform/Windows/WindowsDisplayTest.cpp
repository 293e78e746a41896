/*
 * Drives windows on a real display and checks both sides of the window layer: the events and
 * bounds a program sees, and the GTK and X state behind them. The fixture opens one visible window
 * and empties the queue, so what a test then reads was caused by the test itself. Input is sent as
 * synthetic GTK events, and its effects arrive through the main loop, so tests wait for them with
 * NextEvent or PumpUntil rather than look once. Rect literals run top, left, bottom, right and
 * Point literals vertical first, which the expected numbers rely on.
 */
#include "Platform/Windows/WindowsGtk.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Processes/Notifications.h"
#include "Platform/Processes/Processes.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool) would break the test framework's names.
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

namespace {

using namespace DisplayTestSupport;
using WindowTestSupport::PixelAt;

// A Pascal string: the first byte is the length, 4, and must be changed together with the text.
const unsigned char kTitle[] = "\x04Test";

// Compares the two serial numbers through SameProcess instead of field by field; same starts out
// false so that it is defined whatever the call does.
bool InFront() {
    ProcessSerialNumber front, current;
    GetFrontProcess(&front);
    GetCurrentProcess(&current);
    Boolean same = false;
    SameProcess(&front, &current, &same);
    return same;
}

// The property is read into a gboolean, an int, because g_object_get writes through a bare pointer
// and a one-byte bool would be overrun.
bool Urgent(WindowRef window) {
    gboolean urgent = FALSE;
    g_object_get(GetWindowGtkWindow(window), "urgency-hint", &urgent, nullptr);
    return urgent;
}

// Waits for the first event of the mask, up to a couple of seconds.
bool NextEvent(EventMask mask, EventRecord* e) {
    // WaitNextEvent sleeps for at most one tick, a sixtieth of a second, so 120 rounds come to
    // about two seconds. A test that expects no event pays that whole time.
    for (int round = 0; round < 120; ++round) {
        if (WaitNextEvent(mask, e, 1, nullptr)) return true;
    }
    return false;
}

// Gives each test a window in front with a close box and a grow box. Tests that make further
// windows put them in front of this one.
class WindowsOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so without a
        // display the tests fail here and do not go on to use a null window.
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        WindowsReset();
        EventsReset();
        // The content is 420 - 120 = 300 wide and 300 - 100 = 200 high; the tests below count on
        // that size.
        const Rect bounds = {100, 120, 300, 420};
        window = NewCWindow(nullptr, &bounds, kTitle, true, documentProc, kWindowInFront, true, 0);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(GetWindowGtkWindow(window), nullptr);
        ASSERT_TRUE(WaitShown(window));
        // Everything the showing queued, drawn and gone.
        EventRecord e;
        while (GetNextEvent(everyEvent, &e)) {
            // An update event comes back until its region is emptied, so merely fetching it would
            // keep this loop going forever. The BeginUpdate and EndUpdate pair empties the region
            // without drawing.
            if (e.what == updateEvt) {
                BeginUpdate(GetWindowFromEventMessage(e.message));
                EndUpdate(GetWindowFromEventMessage(e.message));
            }
        }
    }
    void TearDown() override {
        WindowsReset();
        EventsReset();
    }
    WindowRef window = nullptr;
};

TEST_F(WindowsOnDisplay, TheScreenListComesFromTheMonitors) {
    GDHandle main = GetMainDevice();
    // These numbers hold only on a display with a single monitor of 1280 by 1024, so the test
    // environment has to supply one.
    EXPECT_EQ((*main)->gdRect.right, 1280);
    EXPECT_EQ((*main)->gdRect.bottom, 1024);
    EXPECT_EQ(GetPixDepth((*main)->gdPMap), 32);
    EXPECT_EQ(GetNextDevice(main), nullptr);
}

// Kept outside the test so that the hook's lambda can count without capturing anything. It
// outlives a run, so the test sets it to zero first.
int gDisplayChanges = 0;

TEST_F(WindowsOnDisplay, ADisplayChangeReadsTheMonitorsAgainAndTellsTheHookOnce) {
    WindowsSetDisplayChangedHook([] { ++gDisplayChanges; });
    gDisplayChanges = 0;
    // A deliberately wrong list, one screen of 10 by 10: finding 1280 again at the end proves that
    // the monitors were read anew.
    const QDScreenFacts stale = {{0, 0, 10, 10}, 8};
    QDSetScreens(&stale, 1);
    // One change of the display: the screen's signals and a monitor's.
    GdkDisplay* display = gdk_display_get_default();
    GdkScreen* screen = gdk_display_get_default_screen(display);
    g_signal_emit_by_name(screen, "monitors-changed");
    g_signal_emit_by_name(screen, "size-changed");
    g_object_notify(G_OBJECT(gdk_display_get_monitor(display, 0)), "geometry");
    // The hook is not expected to run inside the signals but from the main loop. The iterations do
    // not block, and the count of 500 keeps a hook that never comes from hanging the test.
    for (int round = 0; round < 500 && gDisplayChanges == 0; ++round)
        g_main_context_iteration(nullptr, FALSE);
    // Goes on after the first call, so that a second one caused by the other signals would be
    // counted before the check for exactly 1.
    for (int round = 0; round < 20; ++round)
        g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(gDisplayChanges, 1);
    EXPECT_EQ((*GetMainDevice())->gdRect.right, 1280) << "the monitors read again";
    // Both checks above are EXPECTs, so this is reached even when they fail and the hook does not
    // stay set for later tests.
    WindowsSetDisplayChangedHook(nullptr);
}

TEST_F(WindowsOnDisplay, TheContentSitsWhereTheWindowSaysOnTheScreen) {
    Rect content;
    GetWindowContentBounds(window, &content);
    gint x = 0;
    gint y = 0;
    // Asks GDK for the content's own place on the screen, which is an answer independent of the
    // bounds that the window layer reports.
    gdk_window_get_origin(gtk_widget_get_window(GetWindowGtkContent(window)), &x, &y);
    EXPECT_EQ(content.left, x);
    EXPECT_EQ(content.top, y);
    EXPECT_EQ(content.right - content.left, 300);
    WindowRef found = nullptr;
    // The vertical coordinate goes first in a Point, hence y before x. In the 300 by 200 content,
    // (295, 195) is 5 pixels from both far edges and so in the grow box, while 320 is 20 past the
    // right edge.
    EXPECT_EQ(FindWindow({SInt16(y + 10), SInt16(x + 10)}, &found), inContent);
    EXPECT_EQ(found, window);
    EXPECT_EQ(FindWindow({SInt16(y + 195), SInt16(x + 295)}, &found), inGrow);
    EXPECT_EQ(FindWindow({SInt16(y + 10), SInt16(x + 320)}, &found), inNoWindow);
}

// The button and state are what GTK reports; modifiers is what the Toolbox event should carry
// apart from btnState, which the test adds itself.
struct ButtonCase {
    const char* name;
    guint button;
    GdkModifierType state;
    EventModifiers modifiers;
};

// Takes the parameter through WithParamInterface because the fixture is already a Test;
// TestWithParam would bring in a second Test base.
class ButtonCases : public WindowsOnDisplay, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonCases, ClicksBecomeMouseEventsInGlobalCoordinates) {
    const ButtonCase& c = GetParam();
    // The point is local to the content, 30 down and 20 across, so the event's global place must
    // be the content's left + 20 and top + 30.
    SendButton(window, {30, 20}, c.button, true, c.state);
    EventRecord e;
    ASSERT_TRUE(NextEvent(mDownMask, &e));
    Rect content;
    GetWindowContentBounds(window, &content);
    EXPECT_EQ(e.where.h, content.left + 20);
    EXPECT_EQ(e.where.v, content.top + 30);
    EXPECT_EQ(e.modifiers, c.modifiers | btnState);
    EXPECT_TRUE(StillDown());
    WindowRef found = nullptr;
    EXPECT_EQ(FindWindow(e.where, &found), inContent);
    EXPECT_EQ(found, window);
    SendButton(window, {35, 25}, c.button, false, c.state);
    // The release too arrives through the main loop, so StillDown can go on answering true for a
    // moment after SendButton returns.
    EXPECT_TRUE(PumpUntil([] { return !StillDown(); }));
    EXPECT_FALSE(WaitMouseUp());
    // GetMouse answers in the coordinates of the current port, so the port is set first. The
    // release at 35 down and 25 across also moved the mouse there.
    SetPortWindowPort(window);
    Point local;
    GetMouse(&local);
    EXPECT_EQ(local.h, 25);
    EXPECT_EQ(local.v, 35);
}

// GDK numbers the left button 1 and the right one 3, and MOD1 is normally Alt. The casts are
// needed because 0 and OR-ed masks are ints, which C++ does not turn back into the enum.
INSTANTIATE_TEST_SUITE_P(
    Display, ButtonCases,
    ::testing::Values(
        ButtonCase{"plain click", 1, GdkModifierType(0), 0},
        ButtonCase{"ctrl click is command", 1, GDK_CONTROL_MASK, cmdKey},
        ButtonCase{"shift alt click", 1, GdkModifierType(GDK_SHIFT_MASK | GDK_MOD1_MASK),
                   shiftKey | optionKey},
        ButtonCase{"right click is a control click", 3, GdkModifierType(0), controlKey}),
    DescribedCaseName());

// One key as GDK names it, with the Mac Roman character and the virtual key code that the event
// should carry for it.
struct KeyCase {
    const char* name;
    guint keyval;
    GdkModifierType state;
    UInt8 charCode;
    UInt8 keyCode;
    EventModifiers modifiers;
    // Keys outside the table have no key code to tell a repeat by.
    bool repeats = true;
};

class KeyCases : public WindowsOnDisplay, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCases, KeyPressesBecomeKeyEventsWithCodes) {
    const KeyCase& c = GetParam();
    SendKey(window, c.keyval, true, c.state);
    EventRecord e;
    ASSERT_TRUE(NextEvent(keyDownMask, &e));
    EXPECT_EQ(e.message & charCodeMask, c.charCode);
    // The character sits in the low byte of the message and the key code in the byte above. For
    // command q the low 16 bits are 0x0C71: 0x71 is 'q' and 0x0C its key.
    EXPECT_EQ((e.message & keyCodeMask) >> 8, c.keyCode);
    EXPECT_EQ(e.modifiers, c.modifiers);
    // A second press before the release is the key repeating.
    SendKey(window, c.keyval, true, c.state);
    // The mask takes both kinds, so an event of the wrong kind arrives at once and is caught by
    // the next check, instead of being waited for in vain.
    ASSERT_TRUE(NextEvent(keyDownMask | autoKeyMask, &e));
    EXPECT_EQ(e.what, c.repeats ? autoKey : keyDown);
    SendKey(window, c.keyval, false, c.state);
    ASSERT_TRUE(NextEvent(keyUpMask, &e));
    EXPECT_EQ((e.message & keyCodeMask) >> 8, c.keyCode);
}

// GDK_KEY_exclam is what Shift with the 1 key gives; the code 0x12 belongs to the 1 key, so Shift
// changes the character and not the code. The code 0x00 is the letter a's own and also what e
// acute reports, so zero alone does not identify a key.
INSTANTIATE_TEST_SUITE_P(
    Display, KeyCases,
    ::testing::Values(
        KeyCase{"letter", GDK_KEY_a, GdkModifierType(0), 'a', 0x00, 0},
        KeyCase{"ctrl q is command q", GDK_KEY_q, GDK_CONTROL_MASK, 'q', 0x0C, cmdKey},
        KeyCase{"shifted digit keeps its key", GDK_KEY_exclam, GDK_SHIFT_MASK, '!', 0x12, shiftKey},
        KeyCase{"return", GDK_KEY_Return, GdkModifierType(0), 0x0D, 0x24, 0},
        KeyCase{"escape", GDK_KEY_Escape, GdkModifierType(0), 0x1B, 0x35, 0},
        KeyCase{"left arrow", GDK_KEY_Left, GdkModifierType(0), 0x1C, 0x7B, 0},
        KeyCase{"e acute in Mac Roman", GDK_KEY_eacute, GdkModifierType(0), 0x8E, 0x00, 0, false}),
    DescribedCaseName());

TEST_F(WindowsOnDisplay, ModifierKeysAloneChangeTheStateAndQueueNothing) {
    SendKey(window, GDK_KEY_Control_L, true);
    EXPECT_TRUE(PumpUntil([] { return (GetCurrentKeyModifiers() & cmdKey) != 0; }));
    EXPECT_EQ(EventsQueueLength(), 0);
    // X reports the modifiers as they were just before the event, so the press of Control carries
    // no mask while its release carries the Control mask.
    SendKey(window, GDK_KEY_Control_L, false, GDK_CONTROL_MASK);
    EXPECT_TRUE(PumpUntil([] { return (GetCurrentKeyModifiers() & cmdKey) == 0; }));
    EXPECT_EQ(EventsQueueLength(), 0);
}

TEST_F(WindowsOnDisplay, DeadKeysComposeOneKeyDownOfTheirMacRomanCharacter) {
    struct Case {
        const char* name;
        guint dead, key;
        int charCode; // -1: Mac Roman lacks the character, which beeps
    };
    const Case cases[] = {
        {"acute e", GDK_KEY_dead_acute, GDK_KEY_e, 0x8E},
        {"grave a", GDK_KEY_dead_grave, GDK_KEY_a, 0x88},
        {"diaeresis u", GDK_KEY_dead_diaeresis, GDK_KEY_u, 0x9F},
        {"double acute o, not in Mac Roman", GDK_KEY_dead_doubleacute, GDK_KEY_o, -1},
    };
    // The four cases share one window and one queue, so each has to leave no events behind for the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count runs on across cases, so it is compared with its value from before the keys
        // and not with zero.
        const UInt32 beeps = SysBeepCount();
        SendKey(window, c.dead, true);
        SendKey(window, c.dead, false);
        SendKey(window, c.key, true);
        SendKey(window, c.key, false);
        EventRecord e;
        if (c.charCode >= 0) {
            ASSERT_TRUE(NextEvent(keyDownMask, &e));
            EXPECT_EQ(e.message & charCodeMask, EventMessage(c.charCode));
            // Six ticks, a tenth of a second, are given for a stray second key-down, such as one
            // for the dead key itself.
            EXPECT_FALSE(WaitNextEvent(keyDownMask, &e, 6, nullptr)) << "one key-down";
            EXPECT_EQ(SysBeepCount(), beeps);
        } else {
            EXPECT_TRUE(PumpUntil([&] { return SysBeepCount() == beeps + 1; }));
            EXPECT_FALSE(WaitNextEvent(keyDownMask, &e, 6, nullptr));
        }
        // Takes away the key-ups that the releases may have queued, so that they do not pile up
        // from case to case.
        while (GetNextEvent(keyUpMask, &e)) {
        }
    }
}

TEST_F(WindowsOnDisplay, LosingAndRegainingTheFocusSuspendsAndResumes) {
    const Rect bounds = {400, 500, 500, 700};
    WindowRef second =
        NewCWindow(nullptr, &bounds, kTitle, true, noGrowDocProc, kWindowInFront, false, 0);
    ASSERT_TRUE(WaitShown(second));
    SendFocus(window, true);
    // The focus moving between two of the program's windows is no suspend.
    SendFocus(window, false);
    // Between the two calls no window has the focus, so a suspend sent straight at the focus-out
    // would show up in the wait below.
    SendFocus(second, true);
    EventRecord e;
    EXPECT_FALSE(WaitNextEvent(osMask, &e, 6, nullptr));
    // This time no other window takes the focus, which is what makes it a suspend.
    SendFocus(second, false);
    ASSERT_TRUE(NextEvent(osMask, &e));
    // The high byte of the message tells the kind of the OS event, and the lowest bit tells resume
    // from suspend: a suspend is the bare kind, a resume the same with resumeFlag added.
    EXPECT_EQ(e.message, EventMessage(suspendResumeMessage) << 24);
    EXPECT_FALSE(EventsApplicationActive());
    EXPECT_FALSE(InFront()) << "the Process Manager hears it";
    SendFocus(window, true);
    ASSERT_TRUE(NextEvent(osMask, &e));
    EXPECT_EQ(e.message, (EventMessage(suspendResumeMessage) << 24) | resumeFlag);
    EXPECT_TRUE(InFront());
}

int gResponses = 0;

TEST_F(WindowsOnDisplay, APendingNotificationMarksTheWindowsUrgentUntilItIsRemoved) {
    // The queue links to this very record on the stack, so it has to be removed before the
    // function returns. Only EXPECTs stand between the install and the removal, so no failure
    // leaves early. The braces zero the fields not set here.
    NMRec request{};
    request.qType = nmType;
    // The Notification Manager takes a handle of -1 as the system alert sound, not as a real
    // handle.
    request.nmSound = reinterpret_cast<Handle>(-1);
    request.nmResp = [](NMRecPtr) { ++gResponses; };
    gResponses = 0;
    EXPECT_FALSE(Urgent(window));
    ASSERT_EQ(NMInstall(&request), noErr);
    EXPECT_TRUE(Urgent(window));
    const Rect bounds = {400, 500, 500, 700};
    WindowRef later =
        NewCWindow(nullptr, &bounds, kTitle, true, documentProc, kWindowInFront, false, 0);
    EXPECT_TRUE(Urgent(later)) << "a window made while the request is pending";
    EXPECT_TRUE(PumpUntil([] { return gResponses > 0; }));
    // The condition never holds, so this only keeps the loop running, long enough for a wrong
    // second response to be counted.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(gResponses, 1) << "the response runs once, after the sound";
    ASSERT_EQ(NMRemove(&request), noErr);
    // The response has run long before this, so it is the removal that ends the urgency, for both
    // windows.
    EXPECT_FALSE(Urgent(window));
    EXPECT_FALSE(Urgent(later));
}

TEST_F(WindowsOnDisplay, AnInvalidatedPartIsDrawnInTheUpdateAndShown) {
    // Covers 40 to 99 across and 20 to 59 down, as right and bottom are outside. The pixels
    // checked below are its first, its last and the one just past its right edge.
    const Rect part = {20, 40, 60, 100};
    InvalWindowRect(window, &part);
    EventRecord e;
    ASSERT_TRUE(NextEvent(updateMask, &e));
    ASSERT_EQ(GetWindowFromEventMessage(e.message), window);
    SetPortWindowPort(window);
    BeginUpdate(window);
    const RGBColor red = {0xFFFF, 0, 0};
    RGBForeColor(&red);
    Rect all;
    // Paints the whole port on purpose: only the clipping between BeginUpdate and EndUpdate keeps
    // the red inside the invalidated part.
    PaintRect(GetWindowPortBounds(window, &all));
    EndUpdate(window);
    EXPECT_EQ(PixelAt(window, 40, 20), 0xFF0000u);
    EXPECT_EQ(PixelAt(window, 99, 59), 0xFF0000u);
    EXPECT_EQ(PixelAt(window, 100, 59), 0xFFFFFFu);
    EXPECT_FALSE(GetNextEvent(updateMask, &e));
    // The window's content shows the port.
    GtkWidget* area = GetWindowGtkContent(window);
    // Has the content draw itself into an image of its own size, 300 by 200, so the test needs no
    // screenshot of the display.
    cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 300, 200);
    cairo_t* cr = cairo_create(shot);
    gtk_widget_draw(area, cr);
    cairo_destroy(cr);
    // Cairo may still hold drawing back; the surface has to be flushed before its bytes are read
    // directly.
    cairo_surface_flush(shot);
    auto shown = [&](int h, int v) {
        const auto* row =
            cairo_image_surface_get_data(shot) + v * cairo_image_surface_get_stride(shot);
        // The stride counts bytes, so the row is found in bytes before the cast. RGB24 keeps a
        // pixel in 32 bits with the top 8 unused, which the mask drops.
        return reinterpret_cast<const UInt32*>(row)[h] & 0xFFFFFF;
    };
    EXPECT_EQ(shown(50, 30), 0xFF0000u);
    EXPECT_EQ(shown(150, 100), 0xFFFFFFu);
    cairo_surface_destroy(shot);
}

TEST_F(WindowsOnDisplay, TwoWindowsTradeActivationAndWidgetsSitAtPortRectangles) {
    const Rect bounds = {400, 500, 500, 700};
    WindowRef second =
        NewCWindow(nullptr, &bounds, kTitle, true, noGrowDocProc, kWindowInFront, false, 0);
    ASSERT_TRUE(WaitShown(second));
    EventRecord e;
    // The order matters: the window that loses its place is told first, then the one that takes
    // it.
    ASSERT_TRUE(NextEvent(activMask, &e));
    EXPECT_EQ(GetWindowFromEventMessage(e.message), window);
    EXPECT_EQ(e.modifiers & activeFlag, 0);
    ASSERT_TRUE(NextEvent(activMask, &e));
    EXPECT_EQ(GetWindowFromEventMessage(e.message), second);
    EXPECT_EQ(e.modifiers & activeFlag, activeFlag);
    GtkWidget* button = gtk_button_new_with_label("OK");
    const Rect place = {10, 20, 40, 100};
    WindowsPlaceWidget(second, button, &place);
    gtk_widget_show(button);
    // GTK gives a widget its size in a later layout pass, so the test pumps until the width is 100
    // - 20 = 80; before that the position below would mean nothing.
    ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_allocated_width(button) == 80; }));
    gint x = 0;
    gint y = 0;
    ASSERT_TRUE(
        gtk_widget_translate_coordinates(button, GetWindowGtkContent(second), 0, 0, &x, &y));
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(gtk_widget_get_allocated_width(button), 80);
    EXPECT_EQ(GetWindowFromGtkWindow(GetWindowGtkWindow(second)), second);
    DisposeWindow(second);
    EXPECT_EQ(FrontWindow(), window);
}

TEST_F(WindowsOnDisplay, SizingAndMovingReachTheScreen) {
    MoveWindow(window, 200, 250, false);
    SizeWindow(window, 320, 240, true);
    GtkWidget* area = GetWindowGtkContent(window);
    // The window manager answers moves and sizes in its own time, so the origin and the width are
    // polled together until all have arrived.
    EXPECT_TRUE(PumpUntil([&] {
        gint x = 0;
        gint y = 0;
        gdk_window_get_origin(gtk_widget_get_window(area), &x, &y);
        return x == 200 && y == 250 && gtk_widget_get_allocated_width(area) == 320;
    }));
    Rect content;
    GetWindowContentBounds(window, &content);
    EXPECT_EQ(content.left, 200);
    EXPECT_EQ(content.top, 250);
    EXPECT_EQ(content.right, 520);
    EXPECT_EQ(content.bottom, 490);
}

// The frame on the screen keeps to the sizes the window allows, however it is asked to size.
TEST_F(WindowsOnDisplay, TheFrameKeepsTheContentWithinItsLimits) {
    // The Rect serves as four numbers: top and left are the least height and width, bottom and
    // right the greatest.
    const Rect limits = {100, 150, 250, 400}; // least 150 by 100, most 400 by 250
    SetWindowResizeLimits(window, &limits);
    gtk_window_resize(GetWindowGtkWindow(window), 2000, 2000);
    // Declared outside the lambda so that a failure can print the last size seen.
    Rect port;
    EXPECT_TRUE(PumpUntil([&] {
        EventRecord e;
        GetNextEvent(updateMask, &e);
        GetWindowPortBounds(window, &port);
        return port.right == 400 && port.bottom == 250;
    })) << port.right
        << " by " << port.bottom;
    // A menu bar put above the content later takes nothing from the content's limits.
    GtkWidget* bar = gtk_menu_bar_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("File"));
    gtk_box_pack_start(GetWindowGtkTopBox(window), bar, FALSE, FALSE, 0);
    gtk_widget_show_all(bar);
    // A widget not yet laid out has a height of 1, so anything more means that the bar has taken
    // its space. The second resize must come after that to test the limits with the bar in place.
    ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_allocated_height(bar) > 1; }));
    gtk_window_resize(GetWindowGtkWindow(window), 2000, 2000);
    EXPECT_TRUE(PumpUntil([&] {
        EventRecord e;
        GetNextEvent(updateMask, &e);
        GetWindowPortBounds(window, &port);
        return port.right == 400 && port.bottom == 250;
    })) << port.right
        << " by " << port.bottom;
}

// A window sized by steps tells the window manager its minimum, the steps and the minimum as
// the size they count from; the frame then gives the content only whole steps above it.
TEST_F(WindowsOnDisplay, TheFrameSizesTheContentByWholeStepsAboveItsMinimum) {
    // The zeros for bottom and right set no maximum: further down the content grows past 300 by
    // 200.
    const Rect limits = {200, 300, 0, 0}; // least 300 by 200
    SetWindowResizeLimits(window, &limits);
    SetWindowResizeIncrements(window, 136, 184);
    XSizeHints hints{};
    long supplied = 0;
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(GetWindowGtkWindow(window)));
    Display* x = GDK_WINDOW_XDISPLAY(gdk);
    // The toolkit gives the window manager new hints when it next lays the window out.
    const auto hintsHave = [&](long flags, long wanted) {
        // Reads the hints back from the X server, as the window manager does; XSync first makes
        // sure that the requests sent so far have been handled. Comparing the masked flags with
        // wanted can also demand that a flag is absent.
        return PumpUntil([&] {
            XSync(x, False);
            return XGetWMNormalHints(x, GDK_WINDOW_XID(gdk), &hints, &supplied) &&
                   (hints.flags & flags) == wanted;
        });
    };
    ASSERT_TRUE(hintsHave(PResizeInc, PResizeInc));
    ASSERT_EQ(hints.flags & (PMinSize | PBaseSize | PResizeInc), PMinSize | PBaseSize | PResizeInc);
    EXPECT_EQ(hints.min_width, 300);
    EXPECT_EQ(hints.min_height, 200);
    EXPECT_EQ(hints.base_width, 300);
    EXPECT_EQ(hints.base_height, 200);
    EXPECT_EQ(hints.width_inc, 136);
    EXPECT_EQ(hints.height_inc, 184);

    // 500 is no whole step: 300 + 136 = 436 fits and 572 does not, 200 + 184 = 384 fits and 568
    // does not.
    gtk_window_resize(GetWindowGtkWindow(window), 500, 500);
    Rect port;
    EXPECT_TRUE(PumpUntil([&] {
        EventRecord e;
        GetNextEvent(updateMask, &e);
        GetWindowPortBounds(window, &port);
        return port.right == 436 && port.bottom == 384;
    })) << port.right
        << " by " << port.bottom;

    // Steps of 0 take the steps away again.
    SetWindowResizeIncrements(window, 0, 0);
    // The mask names both flags but only PMinSize is wanted, so this waits until the steps are
    // gone and the minimum is still there.
    EXPECT_TRUE(hintsHave(PResizeInc | PMinSize, PMinSize));
}

// The user sizes a window through its frame smaller than it opened as well as larger; a menu
// bar put above the content later makes the window taller and leaves the content its size.
TEST_F(WindowsOnDisplay, TheFrameMakesTheWindowSmallerThanItOpened) {
    SizeWindow(window, 320, 240, true);
    Rect port;
    const auto portIs = [&](int width, int height) {
        return PumpUntil([&] {
            EventRecord e;
            GetNextEvent(updateMask, &e);
            GetWindowPortBounds(window, &port);
            return port.right == width && port.bottom == height;
        });
    };
    ASSERT_TRUE(portIs(320, 240));
    // Lets late answers to the first sizing run out, so that they do not undo the smaller size
    // asked for next.
    PumpUntil([] { return false; }, 100);
    gtk_window_resize(GetWindowGtkWindow(window), 200, 150);
    EXPECT_TRUE(portIs(200, 150)) << port.right << " by " << port.bottom;

    GtkWidget* bar = gtk_menu_bar_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_label("File"));
    gtk_box_pack_start(GetWindowGtkTopBox(window), bar, FALSE, FALSE, 0);
    gtk_widget_show_all(bar);
    ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_allocated_height(bar) > 1; }));
    // The port is 200 by 150 already, so without this pause the next check would pass before the
    // bar had any effect on the content.
    PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(portIs(200, 150)) << port.right << " by " << port.bottom;
}

// A floating window is a utility window on the screen, in front of the others in the list.
TEST_F(WindowsOnDisplay, AFloatingWindowIsAUtilityWindowInFront) {
    const Rect bounds = {150, 150, 200, 250};
    // Made hidden, because a window manager reads the type hint when the window is first shown; it
    // has to be set before ShowWindow.
    WindowRef floater =
        NewCWindow(nullptr, &bounds, kTitle, false, noGrowDocProc, kWindowInFront, false, 0);
    ASSERT_NE(floater, nullptr);
    SetWindowFloating(floater, true);
    EXPECT_EQ(gtk_window_get_type_hint(GetWindowGtkWindow(floater)), GDK_WINDOW_TYPE_HINT_UTILITY);
    ShowWindow(floater);
    ASSERT_TRUE(WaitShown(floater));
    SelectWindow(window);
    // SelectWindow moves the document window only up to the floater: the list still begins with
    // the floater, while the highlight goes to the front window that does not float.
    EXPECT_EQ(GetWindowList(), floater);
    EXPECT_EQ(FrontNonFloatingWindow(), window);
    EXPECT_TRUE(IsWindowHilited(window));
    DisposeWindow(floater);
}

// A floating window stays above the program's front window that does not float (not above
// every program's windows): it is transient for that window, whichever comes to the front or
// goes, and for none once no such window is shown.
TEST_F(WindowsOnDisplay, AFloatingWindowIsTransientForTheFrontWindowThatDoesNotFloat) {
    const Rect bounds = {150, 150, 200, 250};
    WindowRef floater =
        NewCWindow(nullptr, &bounds, kTitle, false, noGrowDocProc, kWindowInFront, false, 0);
    WindowRef other =
        NewCWindow(nullptr, &bounds, kTitle, true, documentProc, kWindowInFront, true, 0);
    ASSERT_NE(floater, nullptr);
    ASSERT_NE(other, nullptr);
    SetWindowFloating(floater, true);
    ShowWindow(floater);
    GtkWindow* gtk = GetWindowGtkWindow(floater);
    EXPECT_EQ(gtk_window_get_transient_for(gtk), GetWindowGtkWindow(other));
    SelectWindow(window);
    EXPECT_EQ(gtk_window_get_transient_for(gtk), GetWindowGtkWindow(window));
    // Puts other in front again, so that disposing of it really takes away the window the floater
    // is transient for.
    SelectWindow(other);
    DisposeWindow(other);
    EXPECT_EQ(gtk_window_get_transient_for(gtk), GetWindowGtkWindow(window));
    // With other gone, this hides the last visible window that does not float.
    HideWindow(window);
    EXPECT_EQ(gtk_window_get_transient_for(gtk), nullptr);
    ShowWindow(window);
    EXPECT_EQ(gtk_window_get_transient_for(gtk), GetWindowGtkWindow(window));
    // No longer floating, it is above no window.
    SetWindowFloating(floater, false);
    EXPECT_EQ(gtk_window_get_transient_for(gtk), nullptr);
    DisposeWindow(floater);
}

// The two flags are independent, so the suite below runs all four combinations.
struct DeleteCase {
    const char* name;
    bool goAway;
    // Through GTK's own close call, or as the X server's delete event.
    bool gtkClose;
};

class DeleteCases : public WindowsOnDisplay, public ::testing::WithParamInterface<DeleteCase> {};

// The window manager's close button is a click in the close box of a window that has one; GTK
// never closes the window itself.
TEST_P(DeleteCases, TheCloseButtonIsAClickInTheCloseBox) {
    const DeleteCase& c = GetParam();
    const Rect bounds = {150, 150, 250, 350};
    WindowRef w =
        NewCWindow(nullptr, &bounds, kTitle, true, noGrowDocProc, kWindowInFront, c.goAway, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitShown(w));
    GtkWindow* gtk = GetWindowGtkWindow(w);
    if (c.gtkClose) {
        gtk_window_close(gtk);
    } else {
        SendDelete(w);
    }
    EventRecord e;
    // Without a close box no click may come, and NextEvent proves it by running out its two
    // seconds.
    const bool clicked = NextEvent(mDownMask, &e);
    EXPECT_EQ(clicked, c.goAway);
    if (clicked) {
        WindowRef found = nullptr;
        EXPECT_EQ(FindWindow(e.where, &found), inGoAway);
        EXPECT_EQ(found, w);
        // The request is a click already over: the button reads as up, so TrackGoAway answers
        // without waiting for a release.
        EXPECT_FALSE(StillDown());
        EXPECT_TRUE(TrackGoAway(w, e.where));
    }
    // GTK destroys a window whose delete event nobody handles; the same GtkWindow, still visible,
    // shows that closing is left to the program.
    EXPECT_EQ(GetWindowGtkWindow(w), gtk);
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(gtk)));
    EXPECT_TRUE(IsWindowVisible(w));
    DisposeWindow(w);
}

INSTANTIATE_TEST_SUITE_P(Display, DeleteCases,
                         ::testing::Values(DeleteCase{"close box, GTK close", true, true},
                                           DeleteCase{"close box, delete event", true, false},
                                           DeleteCase{"no close box, GTK close", false, true},
                                           DeleteCase{"no close box, delete event", false, false}),
                         DescribedCaseName());

} // namespace
