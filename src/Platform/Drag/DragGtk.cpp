#include "Platform/Drag/DragGtk.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Drag/Drag.h"
#include "Platform/Drag/DragRecord.h"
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
    // The private flavor asked for, 0 for files.
    FlavorType flavor = 0;
};

const char kStateKey[] = "bm-drop-state";
// The second flavor of the program's drags, offered without data.
constexpr FlavorType kNoDataFlavor = FourCC("fdtt");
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
    state->flavor = 0;
    GdkAtom wanted = gdk_atom_intern_static_string("text/uri-list");
    for (GList* t = gdk_drag_context_list_targets(context); t != nullptr; t = t->next) {
        gchar* name = gdk_atom_name(GDK_POINTER_TO_ATOM(t->data));
        FlavorType type = 0;
        const bool ours =
            name != nullptr && DragFlavorOfTarget(name, type) && type != kNoDataFlavor;
        g_free(name);
        if (ours) {
            state->flavor = type;
            wanted = GDK_POINTER_TO_ATOM(t->data);
            break;
        }
    }
    // The toolkit hands the data on only for a target of the destination's list.
    GtkTargetList* accepted = gtk_drag_dest_get_target_list(widget);
    if (accepted != nullptr && !gtk_target_list_find(accepted, wanted, nullptr))
        gtk_target_list_add(accepted, wanted, 0, 0);
    gtk_drag_get_data(widget, context, wanted, time);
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
        if (state->flavor != 0) {
            // Only a drag this process started has a source widget here.
            GtkWidget* source = gtk_drag_get_source_widget(context);
            DragSetFromThisProcess(state->drag, source != nullptr);
            DragAttributes attributes = kDragHasLeftSenderWindow;
            if (source != nullptr) attributes |= kDragInsideSenderApplication;
            if (source != nullptr && source == state->content)
                attributes |= kDragInsideSenderWindow;
            DragSetAttributes(state->drag, attributes);
            const gint length = gtk_selection_data_get_length(selection);
            const guchar* bytes = gtk_selection_data_get_data(selection);
            const DragItemRef item = DragAddItem(state->drag);
            DragAddFlavor(state->drag, item, state->flavor, bytes, length > 0 ? Size(length) : 0);
        } else if (gchar** uris = gtk_selection_data_get_uris(selection)) {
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

namespace {

// A drag this process sends, while GTK runs it.
struct SendState {
    DragRef drag = nullptr;
    bool ended = false;
    bool failed = false;
};

void DataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* selection, guint, guint,
             gpointer data) {
    auto* state = static_cast<SendState*>(data);
    if (state->drag->items.empty()) return;
    const GdkAtom target = gtk_selection_data_get_target(selection);
    gchar* name = gdk_atom_name(target);
    std::string bytes;
    const bool offered =
        name != nullptr &&
        DragItemTargetData(state->drag, state->drag->items.front().ref, name, bytes);
    g_free(name);
    if (offered)
        gtk_selection_data_set(selection, target, 8, reinterpret_cast<const guchar*>(bytes.data()),
                               gint(bytes.size()));
}

void DragEnd(GtkWidget*, GdkDragContext*, gpointer data) {
    static_cast<SendState*>(data)->ended = true;
}

gboolean DragFailed(GtkWidget*, GdkDragContext*, GtkDragResult, gpointer data) {
    static_cast<SendState*>(data)->failed = true;
    return FALSE;
}

// The drag's image: the region's pixels drawn black on a clear surface, placed so that the
// mouse holds it where the region lies. Very large regions get no image.
void SetImage(GdkDragContext* context, RgnHandle region, Point mouse) {
    Rect bounds;
    if (region == nullptr || EmptyRgn(region)) return;
    GetRegionBounds(region, &bounds);
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    if (width <= 0 || height <= 0 || width > 2048 || height > 2048) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (PtInRgn({SInt16(bounds.top + y), SInt16(bounds.left + x)}, region))
                cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_set_device_offset(surface, bounds.left - mouse.h, bounds.top - mouse.v);
    gtk_drag_set_icon_surface(context, surface);
    cairo_surface_destroy(surface);
}

} // namespace

OSErr DragGtkSide::Send(DragRef drag, const EventRecord* event, RgnHandle region) {
    const Point where = event != nullptr ? event->where : drag->mouse;
    WindowRef window = nullptr;
    FindWindow(where, &window);
    GtkWidget* content = window != nullptr ? GetWindowGtkContent(window) : nullptr;
    if (content == nullptr || drag->items.empty()) return userCanceledErr;
    GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
    for (const std::string& target : DragItemTargets(drag, drag->items.front().ref))
        gtk_target_list_add(targets, gdk_atom_intern(target.c_str(), FALSE), 0, 0);
    SendState state;
    state.drag = drag;
    const gulong get = g_signal_connect(content, "drag-data-get", G_CALLBACK(DataGet), &state);
    const gulong end = g_signal_connect(content, "drag-end", G_CALLBACK(DragEnd), &state);
    const gulong failed = g_signal_connect(content, "drag-failed", G_CALLBACK(DragFailed), &state);
    Rect bounds;
    GetWindowContentBounds(window, &bounds);
    GdkDragContext* context = gtk_drag_begin_with_coordinates(
        content, targets, GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE), 1, nullptr,
        where.h - bounds.left, where.v - bounds.top);
    gtk_target_list_unref(targets);
    if (context != nullptr) {
        SetImage(context, region, where);
        while (!state.ended)
            g_main_context_iteration(nullptr, TRUE);
    }
    g_signal_handler_disconnect(content, get);
    g_signal_handler_disconnect(content, end);
    g_signal_handler_disconnect(content, failed);
    return context != nullptr && !state.failed ? OSErr(noErr) : OSErr(userCanceledErr);
}
