#include "Platform/Drag/DragGtk.h"

#include "Platform/Drag/Drag.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

#include <string>

namespace {

// The drag under way over one content widget, made from the data GTK delivered.
struct DropState {
    WindowRef window = nullptr;
    // The content, whose coordinates the window's are; the drop target is the widget that holds
    // it with the controls' layer above it.
    GtkWidget* content = nullptr;
    GdkDragContext* context = nullptr;
    DragRef drag = nullptr;
    bool requested = false;
    bool dropping = false;
    bool entered = false;
    Point mouse{0, 0};
    guint time = 0;
};

const char kStateKey[] = "bm-drop-state";
GtkTargetEntry kTargets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};

void Forget(DropState* state) {
    if (state->drag != nullptr) DragDispose(state->drag);
    state->drag = nullptr;
    state->context = nullptr;
    state->requested = false;
    state->dropping = false;
    state->entered = false;
}

void FreeState(gpointer data) {
    auto* state = static_cast<DropState*>(data);
    Forget(state);
    delete state;
}

// The global point of a point of the drop target.
Point GlobalOf(const DropState* state, GtkWidget* target, gint x, gint y) {
    gint cx = x;
    gint cy = y;
    if (target != state->content)
        gtk_widget_translate_coordinates(target, state->content, x, y, &cx, &cy);
    Rect content;
    GetWindowContentBounds(state->window, &content);
    return {SInt16(content.top + cy), SInt16(content.left + cx)};
}

// A new drag from the context: the data comes later, in DataReceived.
void Begin(DropState* state, GtkWidget* widget, GdkDragContext* context, guint time) {
    Forget(state);
    state->context = context;
    state->requested = true;
    gtk_drag_get_data(widget, context, gdk_atom_intern_static_string("text/uri-list"), time);
}

void Finish(DropState* state, bool ok) {
    if (state->context != nullptr) gtk_drag_finish(state->context, ok, FALSE, state->time);
    Forget(state);
}

void Deliver(DropState* state) {
    DragSetMouse(state->drag, state->mouse);
    DragTrack(state->window, kDragTrackingInWindow, state->drag);
    const OSErr err = DragReceive(state->window, state->drag);
    Finish(state, err == noErr);
}

gboolean Motion(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time,
                gpointer data) {
    auto* state = static_cast<DropState*>(data);
    try {
        state->mouse = GlobalOf(state, widget, x, y);
        state->time = time;
        if (state->context != context)
            Begin(state, widget, context, time);
        else if (state->drag != nullptr) {
            DragSetMouse(state->drag, state->mouse);
            DragTrack(state->window, kDragTrackingInWindow, state->drag);
        }
        gdk_drag_status(context, GDK_ACTION_COPY, time);
    } catch (...) {
        gdk_drag_status(context, GdkDragAction(0), time);
    }
    return TRUE;
}

void Leave(GtkWidget*, GdkDragContext* context, guint, gpointer data) {
    auto* state = static_cast<DropState*>(data);
    try {
        // GTK leaves before it drops: the drag is kept for the drop that may follow.
        if (state->context == context && state->drag != nullptr)
            DragTrack(state->window, kDragTrackingLeaveWindow, state->drag);
        state->entered = false;
    } catch (...) {
    }
}

gboolean Drop(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time,
              gpointer data) {
    auto* state = static_cast<DropState*>(data);
    try {
        state->mouse = GlobalOf(state, widget, x, y);
        state->time = time;
        if (state->context == context && state->drag != nullptr)
            Deliver(state);
        else {
            Begin(state, widget, context, time);
            state->dropping = true;
        }
    } catch (...) {
        gtk_drag_finish(context, FALSE, FALSE, time);
        Forget(state);
    }
    return TRUE;
}

void DataReceived(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* selection,
                  guint, guint time, gpointer data) {
    auto* state = static_cast<DropState*>(data);
    try {
        if (state->context != context || !state->requested) return;
        state->requested = false;
        state->drag = DragNew();
        DragSetAttributes(state->drag, kDragHasLeftSenderWindow);
        if (gchar** uris = gtk_selection_data_get_uris(selection)) {
            for (gchar** uri = uris; *uri != nullptr; ++uri)
                if (gchar* path = g_filename_from_uri(*uri, nullptr, nullptr)) {
                    DragAddFile(state->drag, path);
                    g_free(path);
                }
            g_strfreev(uris);
        }
        state->time = time;
        DragSetMouse(state->drag, state->mouse);
        DragTrack(state->window, kDragTrackingEnterWindow, state->drag);
        state->entered = true;
        if (state->dropping) Deliver(state);
    } catch (...) {
        if (state->dropping) Finish(state, false);
    }
}

} // namespace

// The toolkit finds a drop's target among the widgets under the pointer without regard to the
// controls' layer letting clicks through, so the content itself, under that layer, would never
// see a drag: the target is the overlay that holds both.
void DragGtkSide::Attach(WindowRef window) {
    GtkWidget* content = window != nullptr ? GetWindowGtkContent(window) : nullptr;
    if (content == nullptr) return;
    GtkWidget* target = gtk_widget_get_parent(content);
    if (target == nullptr || !GTK_IS_OVERLAY(target)) target = content;
    if (g_object_get_data(G_OBJECT(target), kStateKey) != nullptr) return;
    auto* state = new DropState;
    state->window = window;
    state->content = content;
    g_object_set_data_full(G_OBJECT(target), kStateKey, state, &FreeState);
    gtk_drag_dest_set(target, GtkDestDefaults(0), kTargets, G_N_ELEMENTS(kTargets),
                      GDK_ACTION_COPY);
    g_signal_connect(target, "drag-motion", G_CALLBACK(Motion), state);
    g_signal_connect(target, "drag-leave", G_CALLBACK(Leave), state);
    g_signal_connect(target, "drag-drop", G_CALLBACK(Drop), state);
    g_signal_connect(target, "drag-data-received", G_CALLBACK(DataReceived), state);
}
