/*
 * Runs a sample dialog, a standard alert and a list on a display, and compares what the Toolbox
 * calls report with what the GTK widgets show. The fixture opens the resource file, builds dialog
 * 500 from it and waits until it is on screen. Tests mostly send their clicks and keys first and
 * then call ModalDialog, which finds them waiting. StandardAlert returns only once it is answered,
 * so a timer clicks its button while it runs. Window and event state is shared by the whole
 * process, which is why the fixture resets it before and after each test.
 */
#include "Platform/Dialogs/Dialogs.h"

#include "Platform/Controls/ControlsGtk.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Lists/Lists.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/ScreenshotTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DisplayTestSupport;

// Item numbers in the sample's item list, counted from 1: kCopies is 4, the edit text, and
// kReverse is 5.
enum : SInt16 { kOK = 1, kCancel, kCaption, kCopies, kReverse };

// Pascal strings keep their length in the first byte, so the bytes 1, '4' give "4".
std::string Text(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

class DialogsOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenDisplay()) << "needs a display";
        WindowsReset();
        EventsReset();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        // \x06 is the Pascal length of the six letters that follow.
        ParamText(reinterpret_cast<const unsigned char*>("\x06Report"), nullptr, nullptr, nullptr);
        mDialog = GetNewDialog(500, nullptr, kWindowInFront);
        ASSERT_NE(mDialog, nullptr);
        ShowWindow(GetDialogWindow(mDialog));
        // Clicks and size checks need mapped widgets, so no test starts before the window is
        // shown.
        ASSERT_TRUE(WaitShown(GetDialogWindow(mDialog)));
    }
    void TearDown() override {
        // The dialog is disposed of before the file its resources came from is closed.
        DisposeDialog(mDialog);
        CloseResFile(mResources);
        WindowsReset();
        EventsReset();
    }

    // For a control item the handle from GetDialogItem is really its ControlRef, hence the cast.
    // Use it for buttons, check boxes and other controls, not for text or user items.
    GtkWidget* ControlWidget(SInt16 item) {
        SInt16 type;
        Handle h = nullptr;
        Rect r;
        GetDialogItem(mDialog, item, &type, &h, &r);
        return ControlsGtk::WidgetOf(reinterpret_cast<ControlRef>(h));
    }

    SInt16 mResources = -1;
    DialogRef mDialog = nullptr;
};

TEST_F(DialogsOnDisplay, TheItemsAreWidgetsAtTheirRectangles) {
    GtkWidget* ok = ControlWidget(kOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(ok)), "OK");
    // The allocation means nothing until GTK has laid the button out, so the test waits for it to
    // be mapped.
    ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(ok); }));
    GtkAllocation a;
    gtk_widget_get_allocation(ok, &a);
    EXPECT_EQ(a.x, 270);
    EXPECT_EQ(a.y, 150);
    EXPECT_EQ(a.width, 80);
    EXPECT_TRUE(gtk_style_context_has_class(gtk_widget_get_style_context(ok),
                                            GTK_STYLE_CLASS_SUGGESTED_ACTION))
        << "the default button is marked";
}

TEST_F(DialogsOnDisplay, AClickOnAButtonsWidgetEndsTheModalLoop) {
    // The click is sent before the loop starts and is still waiting when ModalDialog begins to
    // take events.
    ClickWidget(ControlWidget(kCancel));
    SInt16 hit = 0;
    ModalDialog(nullptr, &hit);
    EXPECT_EQ(hit, kCancel);
}

TEST_F(DialogsOnDisplay, ACheckBoxKeepsTheValueTheProgramGivesIt) {
    GtkWidget* box = ControlWidget(kReverse);
    ClickWidget(box);
    SInt16 hit = 0;
    ModalDialog(nullptr, &hit);
    EXPECT_EQ(hit, kReverse);
    // The condition never holds, so the pump runs to its limit of 100 and a late change of the box
    // would have time to appear.
    PumpUntil([] { return false; }, 100);
    // A click only reports the hit. The box stays off until the program sets its value, as
    // SetControlValue does below.
    EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box)));
    SInt16 type;
    Handle h;
    Rect r;
    GetDialogItem(mDialog, kReverse, &type, &h, &r);
    SetControlValue(reinterpret_cast<ControlRef>(h), 1);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box)));
}

TEST_F(DialogsOnDisplay, ReturnOnTheWindowHitsTheDefaultButton) {
    // The key goes to the window and not to a button, so the hit has to come from the dialog's
    // choice of default item.
    SendKey(GetDialogWindow(mDialog), GDK_KEY_Return, true);
    SendKey(GetDialogWindow(mDialog), GDK_KEY_Return, false);
    SInt16 hit = 0;
    ModalDialog(nullptr, &hit);
    EXPECT_EQ(hit, kOK);
}

TEST_F(DialogsOnDisplay, TypingIntoTheEntryWritesTheItemsText) {
    // 0 to 32767 covers the whole text, so the typed 4 replaces it instead of being added to it.
    SelectDialogItemText(mDialog, kCopies, 0, 32767);
    SendKey(GetDialogWindow(mDialog), GDK_KEY_4, true);
    SendKey(GetDialogWindow(mDialog), GDK_KEY_4, false);
    SInt16 hit = 0;
    ModalDialog(nullptr, &hit);
    // Typing in an edit item ends ModalDialog with that item as the hit, just as a click on a
    // button does.
    EXPECT_EQ(hit, kCopies);
    SInt16 type;
    Handle h;
    Rect r;
    GetDialogItem(mDialog, kCopies, &type, &h, &r);
    Str255 text;
    GetDialogItemText(h, text);
    EXPECT_EQ(Text(text), "4") << "the selected text was replaced";
}

TEST_F(DialogsOnDisplay, AppendedItemsStandBelowTheItemsInAWindowGrownToHoldThem) {
    // The same list the dialog was built from, so each appended item can be compared with its
    // original.
    Handle list = GetResource(FourCC("DITL"), 500);
    const DialogItemIndex count = CountDITL(mDialog);
    // Only the bottom mode appends.
    AppendDITL(mDialog, list, 0);
    ASSERT_EQ(CountDITL(mDialog), count);
    AppendDITL(mDialog, list, appendDITLBottom);
    ASSERT_EQ(CountDITL(mDialog), 2 * count);
    // The lowest item of the sample ends at 170.
    for (DialogItemIndex item = 1; item <= count; ++item) {
        SInt16 type = 0, appendedType = 0;
        Handle h = nullptr;
        Rect r{}, appended{};
        GetDialogItem(mDialog, item, &type, &h, &r);
        // The copy of item n is number count + n: with the sample's ten items, item 11 is the copy
        // of item 1.
        GetDialogItem(mDialog, DialogItemIndex(count + item), &appendedType, &h, &appended);
        EXPECT_EQ(appendedType, type);
        // Appended items move down by the bottom of the lowest existing item and keep their left
        // edge. The OK button's top, 150, becomes 320 in its copy.
        EXPECT_EQ(appended.top, r.top + 170);
        EXPECT_EQ(appended.left, r.left);
    }
    Rect port{};
    GetWindowPortBounds(GetDialogWindow(mDialog), &port);
    // The lowest copy ends at 170 + 170 = 340, and the window has grown to exactly that.
    EXPECT_EQ(port.bottom - port.top, 340);
    GtkWidget* box = ControlWidget(DialogItemIndex(count + kReverse));
    ASSERT_NE(box, nullptr);
    GtkAllocation a{};
    // The new widget is placed by a later layout pass, so its position is polled. The check box
    // stands at 70, its copy at 240.
    EXPECT_TRUE(PumpUntil([&] {
        gtk_widget_get_allocation(box, &a);
        return gtk_widget_get_mapped(box) && a.y == 70 + 170;
    })) << a.y;
}

TEST_F(DialogsOnDisplay, TheDialogLooksAsItShould) {
    // The user item frames itself; the modal loop draws the dialog and ends on the first null
    // event, when everything is drawn.
    SInt16 type;
    Handle h;
    Rect r;
    GetDialogItem(mDialog, 8, &type, &h, &r);
    UserItemUPP frame = [](DialogRef dialog, DialogItemIndex item) {
        SInt16 type;
        Handle h;
        Rect r;
        GetDialogItem(dialog, item, &type, &h, &r);
        FrameRect(&r);
    };
    // For a user item the handle is its drawing procedure. The lambda captures nothing, so it
    // converts to the plain function pointer this needs.
    SetDialogItem(mDialog, 8, type, reinterpret_cast<Handle>(frame), &r);
    SInt16 hit = 0;
    ModalDialog(
        [](DialogRef, EventRecord* e, DialogItemIndex* item) -> Boolean {
            *item = 99;
            return e->what == nullEvent;
        },
        &hit);
    // Pumps for the full 300 so that what was drawn reaches the window before it is captured.
    PumpUntil([] { return false; }, 300);
    GtkWidget* top = GTK_WIDGET(GetWindowGtkWindow(GetDialogWindow(mDialog)));
    GdkWindow* gdk = gtk_widget_get_window(GetWindowGtkContent(GetDialogWindow(mDialog)));
    const int width = gdk_window_get_width(gdk), height = gdk_window_get_height(gdk);
    ASSERT_NE(top, nullptr);
    // Only the content's window is captured, so the title bar and frame cannot affect the
    // comparison. The pixbuf is a new reference, released at the end.
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk, 0, 0, width, height);
    ASSERT_NE(shot, nullptr);
    const std::string reference = std::string(BM_TEST_DATA) + "/Platform/dialog-500.png";
    ScreenshotTestSupport::ExpectLooksLikeReference(shot, reference);
    g_object_unref(shot);
}

// The message dialog of a standard alert on screen: its kind, texts and the OK button, clicked.
struct AlertSeen {
    // The defaults differ from what the test expects, so an alert that never appeared cannot pass
    // for a correct one.
    bool found = false;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    std::string text, secondary, button;
};

// Called by a timer while StandardAlert runs its own loop. It looks through the top-level windows
// for a mapped message dialog, notes its contents and clicks OK. Until one is found it asks to be
// called again; after that it removes itself.
gboolean AnswerAlert(gpointer data) {
    auto* seen = static_cast<AlertSeen*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
        if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_mapped(GTK_WIDGET(w->data)))
            continue;
        GtkWidget* dialog = GTK_WIDGET(w->data);
        seen->found = true;
        gchar *text = nullptr, *secondary = nullptr;
        // g_object_get hands back copies of the strings, which are freed once they are in seen.
        // Either can be null.
        g_object_get(dialog, "message-type", &seen->type, "text", &text, "secondary-text",
                     &secondary, nullptr);
        seen->text = text != nullptr ? text : "";
        seen->secondary = secondary != nullptr ? secondary : "";
        g_free(text);
        g_free(secondary);
        GtkWidget* ok =
            gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), kAlertStdAlertOKButton);
        if (ok != nullptr) {
            seen->button = gtk_button_get_label(GTK_BUTTON(ok));
            ClickWidget(ok);
        }
    }
    // Frees the list only; the windows in it are not owned here.
    g_list_free(windows);
    return seen->found ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

// A wheel notch over the window's content, as the X server sends it.
void WheelOver(WindowRef window) {
    GtkWidget* area = GetWindowGtkContent(window);
    GdkEvent* event = gdk_event_new(GDK_SCROLL);
    // The event owns a reference to its window and gdk_event_free drops it, so one is taken here.
    event->scroll.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(area)));
    event->scroll.send_event = TRUE;
    event->scroll.direction = GDK_SCROLL_DOWN;
    event->scroll.x = event->scroll.y = 10;
    event->scroll.x_root = event->scroll.y_root = 10;
    gdk_event_set_device(event, Pointer());
    // Handles the event at once instead of queuing it, so the order of WheelOver calls is the
    // order in which windows are told.
    gtk_main_do_event(event);
    gdk_event_free(event);
}

std::vector<WindowRef> gWheeled;

TEST_F(DialogsOnDisplay, WhileTheModalLoopRunsTheWheelOverOtherWindowsIsDropped) {
    const Rect bounds = {300, 400, 400, 600};
    WindowRef other =
        NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, true, 0);
    ASSERT_TRUE(WaitShown(other));
    gWheeled.clear();
    // Records just the wheel changes; the hook is told of other kinds of change as well.
    WindowsSetChangeHook([](WindowRef window, const WindowChange& change) {
        if (change.kind == WindowChangeKind::wheel) gWheeled.push_back(window);
    });
    const WindowRef dialogWindow = GetDialogWindow(mDialog);
    WheelOver(other);
    // Inside the loop, its filter's first turn: the dialog's own wheel goes on.
    static WindowRef sOther, sDialog;
    // The filter is a plain function pointer and cannot capture, so the windows reach it through
    // statics.
    sOther = other;
    sDialog = dialogWindow;
    SInt16 hit = 0;
    ModalDialog(
        [](DialogRef, EventRecord*, DialogItemIndex* item) -> Boolean {
            WheelOver(sOther);
            WheelOver(sDialog);
            *item = kOK;
            // Returning true ends the loop on the filter's first call, with the item it has just
            // stored as the hit.
            return true;
        },
        &hit);
    EXPECT_EQ(hit, kOK);
    WheelOver(other);
    WindowsSetChangeHook(nullptr);
    // Four notches were sent and three arrive. The one over the other window inside the loop is
    // missing, while those before and after it are kept.
    EXPECT_EQ(gWheeled, (std::vector<WindowRef>{other, dialogWindow, other}));
    EXPECT_EQ(WindowsGetModalWindow(), nullptr) << "the loop put back none";
    DisposeWindow(other);
}

TEST(StandardAlertOnDisplay, IsAMessageDialogEndedByItsOKButton) {
    ASSERT_TRUE(OpenDisplay()) << "needs a display";
    AlertSeen seen;
    // Started before the alert, because StandardAlert does not return until something answers it.
    const guint source = g_timeout_add(50, AnswerAlert, &seen);
    SInt16 hit = 0;
    EXPECT_EQ(StandardAlert(-1,
                            reinterpret_cast<const UInt8*>("\x0C"
                                                           "Unexpected \x8E"),
                            reinterpret_cast<const UInt8*>("\x04"
                                                           "Gone"),
                            nullptr, &hit),
              noErr);
    // A source that found the alert has already removed itself. One that did not must be removed
    // here, since it holds a pointer to the local seen.
    if (!seen.found) g_source_remove(source);
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(hit, kAlertStdAlertOKButton);
    EXPECT_EQ(seen.type, GTK_MESSAGE_ERROR) << "an unknown kind is a stop alert";
    // The text arrives in Mac Roman, where 0x8E is é, and has to reach GTK as Unicode. The length
    // \x0C, or 12, counts that byte.
    EXPECT_EQ(seen.text, "Unexpected \u00E9");
    EXPECT_EQ(seen.secondary, "Gone");
    // The underscore is GTK's mark for the button's mnemonic letter.
    EXPECT_EQ(seen.button, "_OK");
}

TEST(ListsOnDisplay, TheCellsAreShownInATreeView) {
    ASSERT_TRUE(OpenDisplay());
    WindowsReset();
    const Rect bounds{100, 100, 300, 300};
    WindowRef window =
        NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, false, 0);
    const Rect view{10, 10, 110, 190};
    // Two rows and one column. In the cells below the row comes first, so Point{1, 0} is the
    // second row.
    const Rect data{0, 0, 2, 1};
    ListHandle list = LNew(&view, &data, Point{16, 180}, 0, window, true, false, false, true);
    LSetCell("one", 3, Point{0, 0}, list);
    // With drawing off LSetCell still stores the text, but the tree view does not show it until
    // drawing is turned on again.
    LSetDrawingMode(false, list);
    LSetCell("two", 3, Point{1, 0}, list);
    // The tree view is the only one in the window: find it under the fixed container.
    GtkWidget* scroller = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(GetWindowGtkFixed(window)));
    for (GList* c = children; c != nullptr; c = c->next)
        if (GTK_IS_SCROLLED_WINDOW(c->data)) scroller = GTK_WIDGET(c->data);
    g_list_free(children);
    ASSERT_NE(scroller, nullptr);
    GtkTreeModel* model =
        gtk_tree_view_get_model(GTK_TREE_VIEW(gtk_bin_get_child(GTK_BIN(scroller))));
    // Reads one row of the model as text. A missing row gives "(none)", so it cannot be taken for
    // a cell that is there but empty.
    auto cell = [&](int row) {
        GtkTreeIter iter;
        if (!gtk_tree_model_iter_nth_child(model, &iter, nullptr, row))
            return std::string("(none)");
        gchar* text = nullptr;
        gtk_tree_model_get(model, &iter, 0, &text, -1);
        std::string s = text != nullptr ? text : "";
        g_free(text);
        return s;
    };
    EXPECT_EQ(cell(0), "one");
    EXPECT_EQ(cell(1), "") << "not shown while drawing is off";
    LSetDrawingMode(true, list);
    EXPECT_EQ(cell(1), "two");
    LDispose(list);
    DisposeWindow(window);
}

} // namespace
