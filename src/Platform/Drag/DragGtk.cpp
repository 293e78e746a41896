#include "Platform/Drag/DragGtk.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Drag/Drag.h"
#include "Platform/Drag/DragIncoming.h"
#include "Platform/Drag/DragRecord.h"
#include "Platform/Events/EventsGdk.h"
#include "Platform/Quartz/CGObjects.h"
#include "Platform/QuickDraw/QDRegionPixels.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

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
    // The targets still to ask for, one after the other, and the data of those answered.
    std::vector<std::string> pending;
    std::vector<std::pair<std::string, std::string>> received;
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
    state->pending.clear();
    state->received.clear();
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

// Asks for the data of the first target still to come; it arrives in DataReceived.
void RequestNext(DropState* state, GtkWidget* widget, guint time) {
    const GdkAtom wanted = gdk_atom_intern(state->pending.front().c_str(), FALSE);
    // The toolkit hands the data on only for a target of the destination's list.
    GtkTargetList* accepted = gtk_drag_dest_get_target_list(widget);
    if (accepted != nullptr && !gtk_target_list_find(accepted, wanted, nullptr))
        gtk_target_list_add(accepted, wanted, 0, 0);
    gtk_drag_get_data(widget, state->context, wanted, time);
}

// A new drag from the context: the data of the targets it is asked for comes later.
void Begin(DropState* state, GtkWidget* widget, GdkDragContext* context, guint time) {
    Forget(state);
    state->context = context;
    state->requested = true;
    std::vector<std::string> offered;
    for (GList* t = gdk_drag_context_list_targets(context); t != nullptr; t = t->next)
        if (gchar* name = gdk_atom_name(GDK_POINTER_TO_ATOM(t->data))) {
            offered.push_back(name);
            g_free(name);
        }
    // Only a drag this process started has a source widget here.
    const bool fromThisProcess = gtk_drag_get_source_widget(context) != nullptr;
    state->pending = DragIncoming::TargetsToFetch(offered, fromThisProcess);
    RequestNext(state, widget, time);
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
        // Until its data has come, the drag counts as taken.
        GdkDragAction action = GDK_ACTION_COPY;
        if (state->context != context)
            Begin(state, widget, context, time);
        else if (state->drag != nullptr) {
            DragSetMouse(state->drag, state->mouse);
            if (DragTrack(state->window, kDragTrackingInWindow, state->drag) != noErr)
                action = GdkDragAction(0);
        }
        gdk_drag_status(context, action, time);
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
        else if (state->context == context && state->requested)
            state->dropping = true;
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

void DataReceived(GtkWidget* widget, GdkDragContext* context, gint, gint,
                  GtkSelectionData* selection, guint, guint time, gpointer data) {
    auto* state = static_cast<DropState*>(data);
    try {
        if (state->context != context || !state->requested || state->pending.empty()) return;
        gchar* name = gdk_atom_name(gtk_selection_data_get_target(selection));
        const bool asked = name != nullptr && state->pending.front() == name;
        g_free(name);
        if (!asked) return;
        const gint length = gtk_selection_data_get_length(selection);
        if (length >= 0) {
            const auto* bytes =
                reinterpret_cast<const char*>(gtk_selection_data_get_data(selection));
            state->received.emplace_back(state->pending.front(),
                                         bytes != nullptr ? std::string(bytes, size_t(length))
                                                          : std::string());
        }
        state->pending.erase(state->pending.begin());
        if (!state->pending.empty()) {
            RequestNext(state, widget, time);
            return;
        }
        state->requested = false;
        state->drag = DragNew();
        DragSetAttributes(state->drag, kDragHasLeftSenderWindow);
        FlavorType type = 0;
        if (!state->received.empty() && DragFlavorOfTarget(state->received.front().first, type)) {
            // Only a drag this process started has a source widget here.
            GtkWidget* source = gtk_drag_get_source_widget(context);
            DragSetFromThisProcess(state->drag, source != nullptr);
            DragAttributes attributes = kDragHasLeftSenderWindow;
            if (source != nullptr) attributes |= kDragInsideSenderApplication;
            if (source != nullptr && source == state->content)
                attributes |= kDragInsideSenderWindow;
            DragSetAttributes(state->drag, attributes);
        }
        DragItemRef own = 0;
        for (const auto& [target, bytes] : state->received)
            DragIncoming::AddReceived(state->drag, own, target, bytes);
        state->time = time;
        DragSetMouse(state->drag, state->mouse);
        const OSErr taken = DragTrack(state->window, kDragTrackingEnterWindow, state->drag);
        state->entered = true;
        if (state->dropping)
            Deliver(state);
        else
            gdk_drag_status(context, taken == noErr ? GDK_ACTION_COPY : GdkDragAction(0), time);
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

// Whether the drop goes to a window of this process: other programs' windows are foreign here.
bool DropsInThisProcess(GdkDragContext* context) {
    GdkWindow* dest = gdk_drag_context_get_dest_window(context);
    return dest != nullptr && gdk_window_get_window_type(dest) != GDK_WINDOW_FOREIGN;
}

void DataGet(GtkWidget*, GdkDragContext* context, GtkSelectionData* selection, guint, guint,
             gpointer data) {
    auto* state = static_cast<SendState*>(data);
    if (state->drag->items.empty()) return;
    const DragItemRef item = state->drag->items.front().ref;
    const GdkAtom target = gtk_selection_data_get_target(selection);
    gchar* name = gdk_atom_name(target);
    std::string bytes;
    // The toolkit offers every target to every program: those for the sender only are
    // answered to this process alone.
    const bool offered =
        name != nullptr &&
        (!DragTargetIsSenderOnly(state->drag, item, name) || DropsInThisProcess(context)) &&
        DragItemTargetData(state->drag, item, name, bytes);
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

DragIconForTests sLastIcon;
bool sHasLastIcon = false;

// The region's outline drawn black on a clear surface the size of its bounds, whose top-left
// corner stands at the bounds'; null for an empty or very large region.
cairo_surface_t* OutlineSurface(RgnHandle region, Point& topLeft) {
    Rect bounds;
    if (region == nullptr || EmptyRgn(region)) return nullptr;
    GetRegionBounds(region, &bounds);
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    if (width <= 0 || height <= 0 || width > 2048 || height > 2048) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    for (const pixman_box32_t& box : QDRegionPixels::Boxes(region))
        cairo_rectangle(cr, box.x1 - bounds.left, box.y1 - bounds.top, box.x2 - box.x1,
                        box.y2 - box.y1);
    cairo_fill(cr);
    cairo_destroy(cr);
    topLeft = {bounds.top, bounds.left};
    return surface;
}

// Whether the pointer's first button is held now, as the toolkit's drag needs it: the drag ends
// at its release.
bool FirstButtonHeld(GtkWidget* widget) {
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget));
    GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
    GdkWindow* window = gtk_widget_get_window(widget);
    if (pointer == nullptr || window == nullptr) return false;
    GdkModifierType state = GdkModifierType(0);
    gdk_device_get_state(pointer, window, nullptr, &state);
    return (state & GDK_BUTTON1_MASK) != 0;
}

void Remember(cairo_surface_t* surface, Point offset, bool fromImage) {
    cairo_surface_flush(surface);
    sLastIcon = {};
    sLastIcon.width = cairo_image_surface_get_width(surface);
    sLastIcon.height = cairo_image_surface_get_height(surface);
    sLastIcon.offset = offset;
    sLastIcon.fromImage = fromImage;
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    sLastIcon.pixels.resize(size_t(sLastIcon.width) * size_t(sLastIcon.height));
    for (int y = 0; y < sLastIcon.height; ++y)
        std::memcpy(sLastIcon.pixels.data() + size_t(y) * size_t(sLastIcon.width),
                    data + size_t(y) * size_t(stride), size_t(sLastIcon.width) * 4);
    sHasLastIcon = true;
}

// The drag's icon, held by the mouse where the image's offset (or the region) puts it: the
// drag's image, or else the region's outline. Without either the toolkit's default shows.
void SetImage(GdkDragContext* context, DragRef drag, RgnHandle region, Point mouse) {
    cairo_surface_t* surface = nullptr;
    Point offset{0, 0};
    const bool fromImage = drag->image != nullptr && drag->image->pixels.get() != nullptr;
    if (fromImage) {
        // A copy: the toolkit keeps the icon's surface and sets its offset.
        cairo_surface_t* pixels = drag->image->pixels.get();
        const int width = cairo_image_surface_get_width(pixels);
        const int height = cairo_image_surface_get_height(pixels);
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_surface(cr, pixels, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        offset = drag->imageOffset;
    } else {
        Point topLeft{0, 0};
        surface = OutlineSurface(region, topLeft);
        if (surface == nullptr) return;
        offset = {SInt16(topLeft.v - mouse.v), SInt16(topLeft.h - mouse.h)};
    }
    Remember(surface, offset, fromImage);
    cairo_surface_set_device_offset(surface, offset.h, offset.v);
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
    // Let go already (a quick flick of the mouse), the toolkit's drag would wait for the next
    // click: none begins.
    if (!FirstButtonHeld(content)) return userCanceledErr;
    GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
    const DragItemRef item = drag->items.front().ref;
    for (const std::string& target : DragItemTargets(drag, item))
        gtk_target_list_add(targets, gdk_atom_intern(target.c_str(), FALSE),
                            DragTargetIsSenderOnly(drag, item, target) ? GTK_TARGET_SAME_APP : 0,
                            0);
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
        SetImage(context, drag, region, where);
        while (!state.ended)
            g_main_context_iteration(nullptr, TRUE);
        // The toolkit's drag had the moves and the release.
        EventsGdkReadPointerState();
    }
    g_signal_handler_disconnect(content, get);
    g_signal_handler_disconnect(content, end);
    g_signal_handler_disconnect(content, failed);
    return context != nullptr && !state.failed ? OSErr(noErr) : OSErr(userCanceledErr);
}

EventModifiers DragGtkSide::CurrentModifiers() {
    if (EventsGdkActive()) EventsGdkReadKeyboardState();
    return GetCurrentKeyModifiers();
}

bool DragLastIconForTests(DragIconForTests& outIcon) {
    if (!sHasLastIcon) return false;
    outIcon = sLastIcon;
    return true;
}
