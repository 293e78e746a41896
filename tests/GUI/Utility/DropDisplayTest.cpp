// A file dragged on the virtual display, with input synthesised at the X server, from a toolkit
// drag source onto a pane whose file attachment takes it: the pane's window gets the drop
// through the toolkit's drag and drop and the attachment receives the file as the file flavor.

#include "GUI/Utility/SDragAndDrop.h"
#include "GUI/Utility/SDropAttachment.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/TemporaryHome.h"

#include <gdk/gdkx.h>
#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>

#include <cstring>
#include <fstream>

using namespace PanesTest;

namespace {

class FileDrop : public SDropAttachment {
public:
    explicit FileDrop(std::vector<std::string>& log) : SDropAttachment(flavorTypeHFS), mLog(log) {}
    void ReceiveDragItem(DragReference drag, DragAttributes, ItemReference item, Rect&) override {
        HFSFlavor file{};
        Size size = sizeof file;
        // The size goes in as the room available and comes back as the size of the data. The file
        // name is a Pascal string: for "Letter.txt" the first byte is 10 and the text starts at
        // the second.
        if (GetFlavorData(drag, item, flavorTypeHFS, &file, &size, 0) == noErr)
            mLog.push_back(std::string(reinterpret_cast<const char*>(file.fileSpec.name + 1),
                                       file.fileSpec.name[0]));
    }

private:
    std::vector<std::string>& mLog;
};

class DropPane : public LPane, public SDragAndDrop {
public:
    DropPane(WindowRef window, const SPaneInfo& info) : LPane(info), SDragAndDrop(window, this) {}
};

// A toolkit window that offers the file's URI to drags started in it.
struct Source {
    // The signal handler is connected with this structure's address and reads the URI only when
    // the drop target asks for the data, so the structure must stay in place until the window is
    // destroyed.
    GtkWidget* window = nullptr;
    std::string uri;
};

void GiveUri(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer source) {
    // GTK finds the end of the list by the closing null and takes its own copy, so a local array
    // is enough.
    gchar* uris[] = {const_cast<gchar*>(static_cast<Source*>(source)->uri.c_str()), nullptr};
    gtk_selection_data_set_uris(data, uris);
}

void MakeSource(Source& source, const std::string& path, gint x, gint y) {
    // The path must be absolute, or GLib returns null. The string it allocates is copied before it
    // is freed.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    source.uri = uri;
    g_free(uri);
    source.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(source.window), 80, 80);
    gtk_window_move(GTK_WINDOW(source.window), x, y);
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(source.window), box);
    GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
    gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 1, GDK_ACTION_COPY);
    g_signal_connect(box, "drag-data-get", G_CALLBACK(GiveUri), &source);
    gtk_widget_show_all(source.window);
}

// The condition is never met, so events are handled for the full time instead of stopping early.
void Pump(int ms) {
    DisplayTestSupport::PumpUntil([] { return false; }, ms);
}

TEST(DropOnDisplay, AFileDraggedFromTheDesktopReachesThePanesFileAttachment) {
    ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
    Display* x = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(x, &event, &error, &major, &minor)) << "needs XTest";
    WindowsReset();
    DragReset();
    TemporaryHome home("drop");
    const std::string path = (home.Home() / "Letter.txt").string();
    std::ofstream(path) << "text";

    LCommander app(nullptr);
    auto* window = new LWindow(&app, {100, 400, 300, 700}, nullptr, documentProc,
                               windAttr_Enabled | windAttr_EraseOnUpdate);
    LPane::SetDefaultView(window);
    auto* pane = new DropPane(window->GetMacWindow(), PaneInfo(FourCC("drop"), 200, 150, 50, 25));
    LPane::SetDefaultView(nullptr);
    std::vector<std::string> log;
    pane->AddAttachment(new FileDrop(log));
    window->Select();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    Source source;
    MakeSource(source, path, 100, 100);
    ASSERT_TRUE(
        DisplayTestSupport::PumpUntil([&] { return gtk_widget_get_mapped(source.window); }));
    Pump(200);

    // The window manager may put either window somewhere other than where it was asked to, so the
    // screen positions are read back rather than assumed.
    gint sx = 0, sy = 0;
    gdk_window_get_origin(gtk_widget_get_window(source.window), &sx, &sy);
    GtkWidget* content = GetWindowGtkContent(window->GetMacWindow());
    gint dx = 0, dy = 0;
    gdk_window_get_origin(gtk_widget_get_window(content), &dx, &dy);
    // The pane's middle.
    dx += 150;
    // The pane is 200 by 150 at (50, 25) in the window, so its middle is 50 + 100 = 150 across and
    // 25 + 75 = 100 down.
    dy += 100;
    // Each move is flushed to the server and then given time in the event loop, as the toolkit
    // follows a drag only while its events are being handled. The screen number -1 means the one
    // the pointer is on.
    auto moveTo = [&](int h, int v) {
        XTestFakeMotionEvent(x, -1, h, v, CurrentTime);
        XFlush(x);
        Pump(30);
    };
    moveTo(sx + 40, sy + 40);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XFlush(x);
    Pump(50);
    // Small steps carry the pointer past the toolkit's drag threshold and give the target motion
    // events to answer. Multiplying before dividing makes step 20 land exactly on the pane's
    // middle: over 410 pixels, step 1 moves 20 and step 20 moves 410.
    for (int step = 1; step <= 20; ++step)
        moveTo(sx + 40 + (dx - sx - 40) * step / 20, sy + 40 + (dy - sy - 40) * step / 20);
    // The target's answer to the last motion has to arrive before the button goes up, or the drop
    // could be taken as refused.
    Pump(200);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
    EXPECT_TRUE(DisplayTestSupport::PumpUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{"Letter.txt"});
    EXPECT_FALSE(pane->IsHilited());

    // The source window goes while the structure its handler points to still exists, and the
    // pane's window goes before the log its attachment writes to.
    gtk_widget_destroy(source.window);
    delete window;
    Pump(50);
    DragReset();
    WindowsReset();
}

} // namespace
