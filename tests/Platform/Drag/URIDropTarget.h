#pragma once
// Display tests of drags the program starts: another program's window that takes URI lists
// only, and the pointer moved and released at the X server while the drag runs.

// Before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "Platform/Windows/DisplayTestSupport.h"

#include <gdk/gdkx.h>

#include <X11/extensions/XTest.h>

#include <string>
#include <vector>

namespace URIDropTest {

// A toolkit window of 150 by 150 at (100, 100) that takes URI lists dropped on it.
class Target {
public:
    Target() {
        mWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_default_size(GTK_WINDOW(mWindow), 150, 150);
        gtk_window_move(GTK_WINDOW(mWindow), 100, 100);
        GtkTargetEntry uriList[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
        gtk_drag_dest_set(mWindow, GTK_DEST_DEFAULT_ALL, uriList, 1, GDK_ACTION_COPY);
        g_signal_connect(mWindow, "drag-data-received", G_CALLBACK(&Take), this);
        gtk_widget_show_all(mWindow);
    }
    ~Target() { gtk_widget_destroy(mWindow); }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    bool WaitShown() {
        const bool shown =
            DisplayTestSupport::PumpUntil([&] { return gtk_widget_get_mapped(mWindow); });
        DisplayTestSupport::PumpUntil([] { return false; }, 200);
        return shown;
    }
    // The middle of the window on the screen.
    void Middle(int& h, int& v) const {
        gdk_window_get_origin(gtk_widget_get_window(mWindow), &h, &v);
        h += 75;
        v += 75;
    }

    std::vector<std::string> uris;

private:
    static void Take(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint,
                     guint time, gpointer self) {
        if (gchar** list = gtk_selection_data_get_uris(data)) {
            for (gchar** uri = list; *uri != nullptr; ++uri)
                static_cast<Target*>(self)->uris.push_back(*uri);
            g_strfreev(list);
        }
        gtk_drag_finish(context, TRUE, FALSE, time);
    }

    GtkWidget* mWindow = nullptr;
};

inline Display* XDisplay() {
    return gdk_x11_display_get_xdisplay(gdk_display_get_default());
}

inline bool HasXTest() {
    int event = 0, error = 0, major = 0, minor = 0;
    return XTestQueryExtension(XDisplay(), &event, &error, &major, &minor);
}

// Moves the pointer to the screen point and holds the first button down there.
inline void PressAt(int h, int v) {
    XTestFakeMotionEvent(XDisplay(), -1, h, v, CurrentTime);
    XTestFakeButtonEvent(XDisplay(), 1, True, CurrentTime);
    XFlush(XDisplay());
    DisplayTestSupport::PumpUntil([] { return false; }, 100);
}

// Once the drag runs, moves the pointer from one screen point to another in steps, one a turn
// of the main loop, and releases the button there. Keep the object until the drag has ended;
// a path ended early (a failed assertion) stops its steps and lets go of the button.
class Path {
public:
    Path(int fromH, int fromV, int toH, int toV)
        : mFromH(fromH), mFromV(fromV), mToH(toH), mToV(toV) {
        mSource = g_timeout_add(30, &Step, this);
    }
    ~Path() {
        if (mSource == 0) return;
        g_source_remove(mSource);
        XTestFakeButtonEvent(XDisplay(), 1, False, CurrentTime);
        XFlush(XDisplay());
    }
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;

private:
    static constexpr int kSteps = 20;
    static gboolean Step(gpointer data) {
        auto* path = static_cast<Path*>(data);
        const int step = path->mStep++;
        if (step <= kSteps)
            XTestFakeMotionEvent(
                XDisplay(), -1, path->mFromH + (path->mToH - path->mFromH) * step / kSteps,
                path->mFromV + (path->mToV - path->mFromV) * step / kSteps, CurrentTime);
        else if (step == kSteps + 5)
            XTestFakeButtonEvent(XDisplay(), 1, False, CurrentTime);
        XFlush(XDisplay());
        if (step < kSteps + 5) return G_SOURCE_CONTINUE;
        path->mSource = 0;
        return G_SOURCE_REMOVE;
    }

    int mFromH, mFromV, mToH, mToV;
    int mStep = 0;
    guint mSource = 0;
};

} // namespace URIDropTest
