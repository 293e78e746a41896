// A drag the program starts, carried through the toolkit's drag and drop on the virtual display
// with input synthesised at the X server, onto another program's window that takes URI lists
// only: the web address of a text item arrives as its URI.

#include "Platform/Drag/Drag.h"

// Before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "Platform/Core/MacErrors.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/Windows.h"

#include <gdk/gdkx.h>

#include <X11/extensions/XTest.h>

#include <string>
#include <vector>

namespace {

// A toolkit window that takes URI lists dropped on it.
struct Target {
    GtkWidget* window = nullptr;
    std::vector<std::string> uris;
};

void TakeURIs(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint,
              guint time, gpointer target) {
    if (gchar** uris = gtk_selection_data_get_uris(data)) {
        for (gchar** uri = uris; *uri != nullptr; ++uri)
            static_cast<Target*>(target)->uris.push_back(*uri);
        g_strfreev(uris);
    }
    gtk_drag_finish(context, TRUE, FALSE, time);
}

// The pointer's path, one step a turn of the loop while the drag runs, released at the end.
struct Path {
    Display* x = nullptr;
    int fromH = 0, fromV = 0, toH = 0, toV = 0;
    int step = 0;
};

gboolean Step(gpointer data) {
    auto* path = static_cast<Path*>(data);
    constexpr int kSteps = 20;
    if (path->step <= kSteps) {
        XTestFakeMotionEvent(
            path->x, -1, path->fromH + (path->toH - path->fromH) * path->step / kSteps,
            path->fromV + (path->toV - path->fromV) * path->step / kSteps, CurrentTime);
    } else if (path->step == kSteps + 5) {
        XTestFakeButtonEvent(path->x, 1, False, CurrentTime);
    }
    XFlush(path->x);
    return ++path->step <= kSteps + 5 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

TEST(DragSendOnDisplay, AWebAddressDroppedOnAnotherProgramArrivesAsItsURI) {
    ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
    Display* x = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(x, &event, &error, &major, &minor)) << "needs XTest";

    const Rect bounds{100, 400, 300, 700};
    WindowRef window =
        NewCWindow(nullptr, &bounds, nullptr, true, documentProc, kWindowInFront, true, 0);
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window));
    Target target;
    target.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(target.window), 150, 150);
    gtk_window_move(GTK_WINDOW(target.window), 100, 100);
    GtkTargetEntry uriList[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
    gtk_drag_dest_set(target.window, GTK_DEST_DEFAULT_ALL, uriList, 1, GDK_ACTION_COPY);
    g_signal_connect(target.window, "drag-data-received", G_CALLBACK(TakeURIs), &target);
    gtk_widget_show_all(target.window);
    ASSERT_TRUE(
        DisplayTestSupport::PumpUntil([&] { return gtk_widget_get_mapped(target.window); }));
    DisplayTestSupport::PumpUntil([] { return false; }, 200);

    Rect content;
    GetWindowContentBounds(window, &content);
    const Point where{SInt16(content.top + 50), SInt16(content.left + 50)};
    gint th = 0, tv = 0;
    gdk_window_get_origin(gtk_widget_get_window(target.window), &th, &tv);
    XTestFakeMotionEvent(x, -1, where.h, where.v, CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XFlush(x);
    DisplayTestSupport::PumpUntil([] { return false; }, 100);

    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    const std::string address = "http://example.org/";
    ASSERT_EQ(AddDragItemFlavor(drag, 1, FourCC("TEXT"), address.data(), Size(address.size()), 0),
              noErr);
    EventRecord down{};
    down.what = mouseDown;
    down.where = where;
    Path path{x, where.h, where.v, th + 75, tv + 75};
    g_timeout_add(30, &Step, &path);
    EXPECT_EQ(TrackDrag(drag, &down, nullptr), noErr);
    EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] { return !target.uris.empty(); }));
    EXPECT_EQ(target.uris, std::vector<std::string>{address});

    DisposeDrag(drag);
    gtk_widget_destroy(target.window);
    DisposeWindow(window);
    DisplayTestSupport::PumpUntil([] { return false; }, 50);
}

} // namespace
