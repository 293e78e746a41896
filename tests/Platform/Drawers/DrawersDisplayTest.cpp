// Drawers on a virtual display without a window manager: the pane sliding open and closed at
// the parent's right, the parent widened and narrowed by it around a content of the same size
// (and within the screen's work area), the pane's margins, its buttons' commands and the keys
// typed into it going to the drawer's handlers.

#include "Platform/Drawers/Drawers.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/HIView/HIViewControls.h"
#include "Platform/HIView/NibWidgets.h"
#include "Platform/HIView/Nibs.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/WindowBounds.h"

#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

using namespace DisplayTestSupport;

// Matches the width-request of the box in the interface text below. The width checks add it to the
// content's width, so the two numbers must change together.
constexpr int kPaneWidth = 200;

// The button's id carries the control signature and number that Button() looks up, and the command
// that the click test expects to hear.
constexpr char kFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <requires lib="gtk+" version="3.20"/>
  <object class="GtkWindow" id="Pane">
    <child>
      <object class="GtkBox">
        <property name="visible">True</property>
        <property name="width-request">200</property>
        <child>
          <object class="GtkButton" id="ctrl:addp:0:cmd:addp">
            <property name="label">Add</property>
            <property name="visible">True</property>
          </object>
        </child>
      </object>
    </child>
  </object>
</interface>
)";

// Filled by Hear, which is a plain function without access to the fixture. These globals outlive a
// test, so SetUp clears them before the next one.
std::vector<UInt32> gCommands;
int gKeys = 0;
// What Hear answers to text input. The key test changes it to see whether the answer affects where
// a key goes.
OSStatus gKeyAnswer = eventInternalErr;

// Handles the two event kinds that Make installs. Whatever is not text input is read as a command,
// so a further kind added to the list needs its own branch here.
OSStatus Hear(EventHandlerCallRef, EventRef event, void*) {
    if (GetEventClass(event) == kEventClassTextInput) {
        ++gKeys;
        return gKeyAnswer;
    }
    // Zeroed because the result of the next call is not checked: the ID recorded is then never an
    // indeterminate value.
    HICommand command{};
    GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command,
                      nullptr, &command);
    gCommands.push_back(command.commandID);
    return noErr;
}

// The width GTK last gave the whole window, an open pane included. It follows a resize only after
// the main loop has run, so callers poll it.
int WindowWidth(WindowRef window) {
    return gtk_widget_get_allocated_width(GTK_WIDGET(GetWindowGtkWindow(window)));
}

// The width of the content region, which leaves the pane out: with a 400-pixel content and the
// pane open this is 400 while WindowWidth is 600.
int ContentWidth(WindowRef window) {
    Rect content;
    GetWindowBounds(window, kWindowContentRgn, &content);
    return content.right - content.left;
}

// A parent and a drawer read from a nib written into a temporary folder. A test calls Make first,
// then drives the drawer and pumps events until the expected state or width is reached.
class DrawersDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before any nib is read from the folder.
        std::ofstream(mFolder.Root() / "Pane.ui") << kFile;
        NibsSetInterfaceFolder(mFolder.Root().string());
        gCommands.clear();
        gKeys = 0;
        gKeyAnswer = eventInternalErr;
    }
    // Runs even when SetUp or Make stopped at a failed assertion, so either window may still be
    // null. The drawer goes before the parent it is attached to.
    void TearDown() override {
        if (mDrawer != nullptr) DisposeDrawerWindow(mDrawer);
        if (mParent != nullptr) DisposeWindowWithViews(mParent);
        NibsSetInterfaceFolder("");
    }
    // Takes the content rectangle as top, left, bottom, right: {100, 100, 400, 500} is 400 wide
    // and 300 high. The drawer is still closed on return.
    void Make(const Rect& content) {
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &mParent), noErr);
        IBNibRef nib = nullptr;
        ASSERT_EQ(CreateNibReference(CFSTR("Pane"), &nib), noErr);
        ASSERT_EQ(CreateWindowFromNib(nib, CFSTR("Pane"), &mDrawer), noErr);
        DisposeNibReference(nib);
        static const EventTypeSpec kEvents[] = {
            {kEventClassCommand, kEventCommandProcess},
            {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}};
        ASSERT_EQ(
            InstallEventHandler(GetWindowEventTarget(mDrawer), Hear, 2, kEvents, nullptr, nullptr),
            noErr);
        // Attached before the parent is shown, so the parent's first layout already takes place
        // with its closed drawer.
        ASSERT_EQ(SetDrawerParent(mDrawer, mParent), noErr);
        ShowWindow(mParent);
        ASSERT_TRUE(WaitShown(mParent));
        // With the drawer closed both widths must agree. Waiting for that gives the tests a
        // settled layout to measure changes from.
        ASSERT_TRUE(PumpUntil([&] { return WindowWidth(mParent) == ContentWidth(mParent); }));
    }
    // The slide takes time and advances only while events are pumped, so a state is waited for
    // instead of read once.
    bool Reach(WindowDrawerState state) {
        return PumpUntil([&] { return GetDrawerState(mDrawer) == state; });
    }
    GtkWidget* Button() {
        const ControlID id{'addp', 0};
        ControlRef button = nullptr;
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(GetControlByID(mDrawer, &id, &button), noErr);
        return NibControlWidget(button);
    }

    // Destroyed with the fixture, after TearDown, so the interface file exists as long as the
    // windows do.
    TemporaryHome mFolder{"bm-drawers"};
    WindowRef mParent = nullptr;
    WindowRef mDrawer = nullptr;
};

TEST_F(DrawersDisplay, OpeningWidensTheParentAndClosingNarrowsIt) {
    Make(Rect{100, 100, 400, 500});
    EXPECT_EQ(GetDrawerParent(mDrawer), mParent);
    EXPECT_EQ(GetDrawerState(mDrawer), kWindowDrawerClosed);
    ASSERT_EQ(SetDrawerPreferredEdge(mDrawer, kWindowEdgeRight), noErr);
    EXPECT_EQ(GetDrawerPreferredEdge(mDrawer), kWindowEdgeRight);
    ASSERT_EQ(SetDrawerOffsets(mDrawer, 53, 6), noErr);
    const int content = ContentWidth(mParent);
    ASSERT_EQ(ToggleDrawer(mDrawer), noErr);
    const WindowDrawerState opening = GetDrawerState(mDrawer);
    // Both states are accepted: the slide may still be running or may already have finished when
    // the toggle returns.
    EXPECT_TRUE(opening == kWindowDrawerOpening || opening == kWindowDrawerOpen);
    ASSERT_TRUE(Reach(kWindowDrawerOpen));
    ASSERT_TRUE(PumpUntil([&] { return WindowWidth(mParent) == content + kPaneWidth; }));
    EXPECT_EQ(ContentWidth(mParent), content);
    // Two levels up from the button: its box, then the widget holding the box, which carries the
    // drawer's offsets as margins. The same pointer is read again after the drawer is reopened.
    GtkWidget* pane = gtk_widget_get_parent(gtk_widget_get_parent(Button()));
    EXPECT_EQ(gtk_widget_get_margin_top(pane), 53);
    EXPECT_EQ(gtk_widget_get_margin_bottom(pane), 6);
    ASSERT_EQ(ToggleDrawer(mDrawer), noErr);
    ASSERT_TRUE(Reach(kWindowDrawerClosed));
    // A bar of 40 pixels above the content: the pane's top is 53 pixels from the parent's top.
    GtkWidget* bar = gtk_drawing_area_new();
    gtk_widget_set_size_request(bar, -1, 40);
    gtk_widget_show(bar);
    gtk_box_pack_start(GetWindowGtkTopBox(mParent), bar, FALSE, FALSE, 0);
    ASSERT_EQ(OpenDrawer(mDrawer, kWindowEdgeDefault, true), noErr);
    // The bar takes up 40 of the 53 pixels, leaving a margin of 13. It is read before any wait, so
    // opening must set it at once.
    EXPECT_EQ(gtk_widget_get_margin_top(pane), 13);
    ASSERT_TRUE(Reach(kWindowDrawerOpen));
    ASSERT_EQ(CloseDrawer(mDrawer, true), noErr);
    ASSERT_TRUE(Reach(kWindowDrawerClosed));
    ASSERT_TRUE(PumpUntil([&] { return WindowWidth(mParent) == content; }));
    EXPECT_EQ(ContentWidth(mParent), content);
}

TEST_F(DrawersDisplay, AParentAtTheScreensEdgeGivesTheContentsWidth) {
    // 100 pixels of the 1280-pixel screen are left at the right.
    Make(Rect{100, 780, 400, 1180});
    ASSERT_EQ(OpenDrawer(mDrawer, kWindowEdgeDefault, true), noErr);
    ASSERT_TRUE(Reach(kWindowDrawerOpen));
    // The pane needs 200 pixels and the screen has 100 left, so the content gives up the other 100
    // and becomes 300 wide. With the pane the window is then 500 wide, from 780 to the screen's
    // edge at 1280.
    ASSERT_TRUE(PumpUntil([&] { return ContentWidth(mParent) == 400 - (kPaneWidth - 100); }));
    EXPECT_TRUE(PumpUntil([&] { return WindowWidth(mParent) == 500; }));
}

TEST_F(DrawersDisplay, ThePanesButtonsAndKeysReachTheDrawer) {
    Make(Rect{100, 100, 400, 500});
    ASSERT_EQ(OpenDrawer(mDrawer, kWindowEdgeDefault, true), noErr);
    ASSERT_TRUE(Reach(kWindowDrawerOpen));
    // Emits the click directly, without pointer input. The command is expected in gCommands as
    // soon as the call returns.
    gtk_button_clicked(GTK_BUTTON(Button()));
    EXPECT_EQ(gCommands, std::vector<UInt32>{'addp'});
    // Emptied so that a key-down found later can only come from the keys sent below.
    FlushEvents(everyEvent, 0);
    gtk_widget_grab_focus(Button());
    struct Case {
        OSStatus answer;
    };
    // A failing handler and one that declines the key: with either answer the key must stay out of
    // the program's queue.
    for (const Case c : {Case{eventInternalErr}, Case{eventNotHandledErr}}) {
        gKeys = 0;
        gKeyAnswer = c.answer;
        SendKey(mParent, GDK_KEY_a, true);
        SendKey(mParent, GDK_KEY_a, false);
        // Press and release together must count as one text input.
        EXPECT_TRUE(PumpUntil([] { return gKeys == 1; }, 2000)) << c.answer;
        EventRecord event;
        EXPECT_FALSE(EventAvail(keyDownMask, &event)) << c.answer;
    }
    // The menus' keys are the program's even there.
    gKeys = 0;
    SendKey(mParent, GDK_KEY_q, true, GDK_CONTROL_MASK);
    EventRecord menuKey;
    EXPECT_TRUE(PumpUntil([&] { return EventAvail(keyDownMask, &menuKey); }, 2000));
    EXPECT_EQ(gKeys, 0);
    FlushEvents(everyEvent, 0);
    // Once the content is clicked, keys are the program's again.
    SendButton(mParent, Point{10, 10}, 1, true);
    SendButton(mParent, Point{10, 10}, 1, false);
    ASSERT_TRUE(
        PumpUntil([&] { return gtk_window_get_focus(GetWindowGtkWindow(mParent)) != Button(); }));
    gKeys = 0;
    FlushEvents(everyEvent, 0);
    SendKey(mParent, GDK_KEY_a, true);
    EventRecord event;
    EXPECT_TRUE(PumpUntil([&] { return EventAvail(keyDownMask, &event); }, 2000));
    EXPECT_EQ(gKeys, 0);
    // The program's arrow keys and Tab, which the window gets too, leave the focus out of the
    // pane, so that the keys after them are still the program's.
    SendKey(mParent, GDK_KEY_a, false);
    for (const guint key : {GDK_KEY_Right, GDK_KEY_Down, GDK_KEY_Tab}) {
        SendKey(mParent, key, true);
        SendKey(mParent, key, false);
    }
    // The condition is never true, so this pumps for the whole time and gives a focus change that
    // should not happen the chance to show.
    PumpUntil([] { return false; }, 300);
    EXPECT_NE(gtk_window_get_focus(GetWindowGtkWindow(mParent)), Button());
    // Removes the arrow and Tab presses, which would otherwise satisfy the key-down check below.
    FlushEvents(everyEvent, 0);
    SendKey(mParent, GDK_KEY_a, true);
    EXPECT_TRUE(PumpUntil([&] { return EventAvail(keyDownMask, &event); }, 2000));
    EXPECT_EQ(gKeys, 0);
}

TEST_F(DrawersDisplay, DisposingTheDrawerGivesTheParentItsWidthBack) {
    Make(Rect{100, 100, 400, 500});
    const int content = ContentWidth(mParent);
    ASSERT_EQ(OpenDrawer(mDrawer, kWindowEdgeDefault, true), noErr);
    ASSERT_TRUE(Reach(kWindowDrawerOpen));
    DisposeDrawerWindow(mDrawer);
    // Keeps TearDown from disposing the drawer a second time.
    mDrawer = nullptr;
    // The reserved width is gone at once, while the window's own width follows with a later layout
    // and is waited for.
    EXPECT_EQ(WindowsSidePaneWidth(mParent), 0);
    EXPECT_TRUE(PumpUntil([&] { return WindowWidth(mParent) == content; }));
    EXPECT_EQ(SetDrawerParent(nullptr, mParent), paramErr);
}

} // namespace
