#pragma once
// Drags of the mouse over a canvas on the virtual display, put into the toolkit as the X server
// would send them: motions with the button held, each a little after the one before while the
// canvas tracks the mouse, then the release.

#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Windows/DisplayTestSupport.h"

#include <gtk/gtk.h>

#include <vector>

namespace CanvasTest {

// A motion of the mouse to the local point of the pane, with the modifier state given.
inline void SendMotion(SQuilloryPane& pane, Point local, GdkModifierType state) {
    Point port = local;
    pane.LocalToPortPoint(port);
    GtkWidget* area = GetWindowGtkContent(pane.GetMacWindow());
    GdkWindow* gdk = gtk_widget_get_window(area);
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
    event->motion.window = GDK_WINDOW(g_object_ref(gdk));
    event->motion.send_event = TRUE;
    event->motion.time = GDK_CURRENT_TIME;
    event->motion.x = port.h;
    event->motion.y = port.v;
    event->motion.x_root = x + port.h;
    event->motion.y_root = y + port.v;
    event->motion.state = GdkModifierType(state | GDK_BUTTON1_MASK);
    gdk_event_set_device(event, DisplayTestSupport::Pointer());
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
}

// The moves of a drag, each sent a little after the one before while the pane tracks the mouse,
// then the release.
struct ScriptedDrag {
    SQuilloryPane* pane;
    std::vector<Point> moves;
    GdkModifierType state;
    size_t next = 0;
    bool rested = false;
    bool released = false;

    static gboolean Step(gpointer data) {
        auto* drag = static_cast<ScriptedDrag*>(data);
        if (drag->next < drag->moves.size()) {
            SendMotion(*drag->pane, drag->moves[drag->next++], drag->state);
            return G_SOURCE_CONTINUE;
        }
        // The mouse rests at its last place a moment before it is let go.
        if (!drag->rested) {
            drag->rested = true;
            return G_SOURCE_CONTINUE;
        }
        Point port = drag->moves.back();
        drag->pane->LocalToPortPoint(port);
        DisplayTestSupport::SendButton(drag->pane->GetMacWindow(), port, 1, false, drag->state);
        drag->released = true;
        return G_SOURCE_REMOVE;
    }
};

} // namespace CanvasTest
