#include "Platform/Windows/WindowsGtk.h"

#include "Platform/Events/EventsGdk.h"
#include "Platform/Processes/Notifications.h"
#include "Platform/QuickDraw/QDPortCairo.h"
#include "Platform/QuickDraw/QDPortRecord.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Sound/Sound.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Windows/DesktopAppearance.h"
#include "Platform/Windows/WindowRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

struct WindowGtk {
    GtkWidget* window = nullptr;
    GtkWidget* topBox = nullptr;
    GtkWidget* area = nullptr;
    GtkWidget* fixed = nullptr;
    // The box of the top box and the content: the window's child, or a child of the container
    // it was embedded in.
    GtkWidget* box = nullptr;
    // The content's size limits given to the frame, and the height of the box above the
    // content they were given with (-1: none given).
    Rect limits{};
    int limitedBarHeight = -1;
    // The steps the frame sizes the content by above its minimum size (0: any size).
    int stepWidth = 0;
    int stepHeight = 0;
    // Whether the user may size the window, and the height of the box above the content it
    // was last sized with.
    bool grows = false;
    int barHeight = 0;
    WindowRef owner = nullptr;
    // The content's size to give back once the box above has changed its height.
    int regrowWidth = 0;
    int regrowHeight = 0;
    guint regrowSource = 0;
    // The bounds the layers above were last told of, and the source that tells them of new
    // ones once the record has them.
    Rect reported{};
    guint reportSource = 0;
    // The toplevel's size the program asked for or the screen last gave (-1 until the window
    // is first configured): a configure of another size is a resize the program did not ask for.
    int knownWidth = -1;
    int knownHeight = -1;
    // Such a resize is going on, watched by the source until it ends; when its size last
    // changed (monotonic microseconds).
    bool resizing = false;
    guint resizeWatch = 0;
    gint64 lastResize = 0;
    // The window was maximized or unmaximized: the next size change is the zoom's.
    bool zooming = false;
    // The smooth wheel deltas not yet making a whole step.
    double wheelX = 0;
    double wheelY = 0;
    // The pane beside the content at the right (its holder, as wide as the width kept for it).
    GtkWidget* sideHolder = nullptr;
    int sideWidth = 0;
};

namespace {

constexpr const char* kWindowRefKey = "bm-window-ref";
// The widest and tallest content the frame may give a window.
constexpr int kMostExtent = 4096;

bool sStarted = false;
WindowChangeHook sChangeHook = nullptr;
// How often a resize going on is looked at, and the most steps one wheel event may make.
constexpr guint kResizeWatchMs = 50;
constexpr double kMostWheelSteps = 10000;

// The screen list from GDK's monitors: the primary monitor first, as the main screen. False
// when there are none to read (the list is kept).
bool ReadScreens(GdkDisplay* display) {
    std::vector<QDScreenFacts> facts;
    GdkScreen* screen = gdk_display_get_default_screen(display);
    const int visualDepth = gdk_visual_get_depth(gdk_screen_get_system_visual(screen));
    const SInt16 depth = SInt16(visualDepth > 16 ? 32 : visualDepth);
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    const int count = gdk_display_get_n_monitors(display);
    for (int i = 0; i < count; ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, i);
        GdkRectangle g;
        gdk_monitor_get_geometry(monitor, &g);
        const QDScreenFacts one = {
            {SInt16(g.y), SInt16(g.x), SInt16(g.y + g.height), SInt16(g.x + g.width)}, depth};
        if (monitor == primary) {
            facts.insert(facts.begin(), one);
        } else {
            facts.push_back(one);
        }
    }
    if (facts.empty()) return false;
    QDSetScreens(facts.data(), SInt16(facts.size()));
    return true;
}

// One change of the display comes as several signals (the screen's, each monitor's); the list
// is read again once they are all in, and the hook hears once.
guint sRereadSource = 0;

gboolean Reread(gpointer) {
    sRereadSource = 0;
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !ReadScreens(display)) return G_SOURCE_REMOVE;
    try {
        WindowRecord::ScreensChanged();
    } catch (...) {
        // Nothing may cross GTK's callback.
    }
    return G_SOURCE_REMOVE;
}

void RereadSoon() {
    if (sRereadSource == 0) sRereadSource = g_idle_add(Reread, nullptr);
}

void MonitorChanged(GdkMonitor*, GParamSpec*, gpointer) {
    RereadSoon();
}

void FollowMonitor(GdkMonitor* monitor) {
    g_signal_connect(monitor, "notify::geometry", G_CALLBACK(MonitorChanged), nullptr);
    g_signal_connect(monitor, "notify::scale-factor", G_CALLBACK(MonitorChanged), nullptr);
}

void MonitorAdded(GdkDisplay*, GdkMonitor* monitor, gpointer) {
    FollowMonitor(monitor);
    RereadSoon();
}

void MonitorRemoved(GdkDisplay*, GdkMonitor*, gpointer) {
    RereadSoon();
}

void ScreenChanged(GdkScreen*, gpointer) {
    RereadSoon();
}

// A notification request asks for the user's attention: the windows are marked urgent (the
// desktop shows them so) and the request's sound plays once; its response runs after. The mark
// goes when no request is left.
guint sDeliverSource = 0;
const Handle kAlertSound = reinterpret_cast<Handle>(-1);

void MarkUrgent(bool urgent) {
    for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window))
        if (GtkWindow* gtk = GetWindowGtkWindow(window)) gtk_window_set_urgency_hint(gtk, urgent);
}

gboolean Deliver(gpointer) {
    sDeliverSource = 0;
    NMDeliverPending();
    return G_SOURCE_REMOVE;
}

void Present(NMRecPtr request, Boolean posted) {
    if (!posted) {
        if (NMPendingRequests().empty()) MarkUrgent(false);
        return;
    }
    MarkUrgent(true);
    if (request->nmSound == kAlertSound) {
        SysBeep(1);
    } else if (request->nmSound != nullptr) {
        SndPlay(nullptr, reinterpret_cast<SndListHandle>(request->nmSound), true);
    }
    if (sDeliverSource == 0) sDeliverSource = g_idle_add(Deliver, nullptr);
}

bool Start() {
    if (sStarted) return true;
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !EventsGdkStart()) return false;
    sStarted = true;
    NMSetPresenter(Present);
    ReadScreens(display);
    for (int i = 0, count = gdk_display_get_n_monitors(display); i < count; ++i)
        FollowMonitor(gdk_display_get_monitor(display, i));
    g_signal_connect(display, "monitor-added", G_CALLBACK(MonitorAdded), nullptr);
    g_signal_connect(display, "monitor-removed", G_CALLBACK(MonitorRemoved), nullptr);
    // The primary monitor changing, which no monitor tells of, comes as the screen's.
    GdkScreen* screen = gdk_display_get_default_screen(display);
    g_signal_connect(screen, "monitors-changed", G_CALLBACK(ScreenChanged), nullptr);
    g_signal_connect(screen, "size-changed", G_CALLBACK(ScreenChanged), nullptr);
    WindowsFollowDesktopAppearance();
    return true;
}

gboolean Draw(GtkWidget*, cairo_t* cr, gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    cairo_surface_t* surface = QDPixMapSurface(&window->port->pixMap);
    if (surface == nullptr) return FALSE;
    cairo_surface_flush(surface);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    // The window's layers over its content.
    for (WindowRef layer : window->layers) {
        cairo_surface_t* pixels = QDPixMapSurface(&layer->port->pixMap);
        if (!layer->visible || pixels == nullptr) continue;
        cairo_surface_flush(pixels);
        cairo_set_source_surface(cr, pixels, 0, 0);
        cairo_paint(cr);
    }
    return TRUE;
}

// Where the content's top left is on the screen, once GDK knows.
bool ContentOrigin(WindowRef window, Point* origin) {
    GdkWindow* gdk = gtk_widget_get_window(window->gtk->area);
    if (gdk == nullptr || !gtk_widget_get_realized(window->gtk->area)) return false;
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    *origin = {SInt16(y), SInt16(x)};
    return true;
}

void FollowScreen(WindowRef window) {
    Point origin;
    if (ContentOrigin(window, &origin)) WindowRecord::ContentMoved(window, origin);
}

// Tells the layers above; false when the window (or its GTK side) went meanwhile.
bool Tell(WindowRef window, const WindowChange& change) {
    if (sChangeHook != nullptr) {
        try {
            sChangeHook(window, change);
        } catch (...) {
            // Nothing may cross GTK's callback.
        }
    }
    return WindowRecord::IsLive(window) && window->gtk != nullptr;
}

gboolean Report(gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    WindowGtk* gtk = window->gtk;
    gtk->reportSource = 0;
    if (!EqualRect(&window->content, &gtk->reported)) {
        gtk->reported = window->content;
        Tell(window, {WindowChangeKind::boundsChanged});
    }
    return G_SOURCE_REMOVE;
}

// The bounds are told once the record has them: outside GTK's own layout, whose handlers may
// lay the window out again.
void ReportSoon(WindowRef window) {
    if (window->gtk->reportSource == 0) window->gtk->reportSource = g_idle_add(Report, window);
}

bool ButtonHeld() {
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    GdkModifierType mask = GdkModifierType(0);
    gdk_window_get_device_position(
        gdk_screen_get_root_window(gdk_display_get_default_screen(display)), pointer, nullptr,
        nullptr, &mask);
    return (mask & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK)) != 0;
}

// A resize ends once its last size has been told and the size stayed for the double-click
// time, or stayed a moment with the button up.
gboolean WatchResize(gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    WindowGtk* gtk = window->gtk;
    if (gtk->reportSource != 0 || !EqualRect(&window->content, &gtk->reported))
        return G_SOURCE_CONTINUE;
    const gint64 still = g_get_monotonic_time() - gtk->lastResize;
    const gint64 doubleClick = gint64(GetDblTime()) * 1000000 / 60;
    if (still < doubleClick && (still < gint64(kResizeWatchMs) * 1000 || ButtonHeld()))
        return G_SOURCE_CONTINUE;
    gtk->resizing = false;
    gtk->resizeWatch = 0;
    Tell(window, {WindowChangeKind::resizeCompleted});
    return G_SOURCE_REMOVE;
}

gboolean Configured(GtkWidget*, GdkEvent* event, gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    FollowScreen(window);
    WindowGtk* gtk = window->gtk;
    const int width = event->configure.width, height = event->configure.height;
    const bool first = gtk->knownWidth < 0;
    const bool sized = width != gtk->knownWidth || height != gtk->knownHeight;
    gtk->knownWidth = width;
    gtk->knownHeight = height;
    if (sized && !first && gtk->grows) {
        if (gtk->zooming) {
            gtk->zooming = false;
        } else {
            if (!gtk->resizing) {
                if (!Tell(window, {WindowChangeKind::resizeStarted})) return FALSE;
                gtk->resizing = true;
            }
            gtk->lastResize = g_get_monotonic_time();
            if (gtk->resizeWatch == 0)
                gtk->resizeWatch = g_timeout_add(kResizeWatchMs, WatchResize, window);
        }
    }
    ReportSoon(window);
    return FALSE;
}

gboolean StateChanged(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    if ((event->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) == 0) return FALSE;
    window->gtk->zooming = true;
    Tell(window, {WindowChangeKind::zoomed});
    return FALSE;
}

SInt16 Global16(double value) {
    return SInt16(std::clamp(std::lround(value), -32768L, 32767L));
}

// Smooth deltas add up until they make whole steps; a notch of the wheel is one. Up and left
// are the old wheel's positive deltas.
gboolean Scrolled(GtkWidget*, GdkEventScroll* event, gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    // Behind a modal loop's window the wheel, like a click, does nothing.
    const WindowRef modal = WindowsGetModalWindow();
    if (modal != nullptr && modal != window) return TRUE;
    WindowGtk* gtk = window->gtk;
    double dx = 0, dy = 0;
    switch (event->direction) {
    case GDK_SCROLL_UP:
        dy = -1;
        break;
    case GDK_SCROLL_DOWN:
        dy = 1;
        break;
    case GDK_SCROLL_LEFT:
        dx = -1;
        break;
    case GDK_SCROLL_RIGHT:
        dx = 1;
        break;
    case GDK_SCROLL_SMOOTH:
        dx = std::isfinite(event->delta_x) ? event->delta_x : 0;
        dy = std::isfinite(event->delta_y) ? event->delta_y : 0;
        break;
    }
    // Shift turns a vertical wheel sideways, as the toolkit's own scrolled windows do.
    if ((event->state & GDK_SHIFT_MASK) != 0) std::swap(dx, dy);
    gtk->wheelX = std::clamp(gtk->wheelX + dx, -kMostWheelSteps, kMostWheelSteps);
    gtk->wheelY = std::clamp(gtk->wheelY + dy, -kMostWheelSteps, kMostWheelSteps);
    const double stepsX = std::trunc(gtk->wheelX), stepsY = std::trunc(gtk->wheelY);
    gtk->wheelX -= stepsX;
    gtk->wheelY -= stepsY;
    const Point where = {Global16(event->y_root), Global16(event->x_root)};
    // Steps down and to the right are the old wheel's negative deltas.
    if (stepsY != 0 && !Tell(window, {WindowChangeKind::wheel, 1, -SInt32(stepsY), where}))
        return TRUE;
    if (stepsX != 0) Tell(window, {WindowChangeKind::wheel, 0, -SInt32(stepsX), where});
    return TRUE;
}

// The program asked for the toplevel's size: its configure is no resize of the user's.
void Expect(WindowGtk* gtk, int width, int height) {
    if (gtk->knownWidth < 0) return;
    gtk->knownWidth = width;
    gtk->knownHeight = height;
}

// Gives the window the content's size. A window the user may size is sized as a whole (the
// content and the box above it) and its content asks for no size of its own, so the frame can
// make it smaller as well as larger (its size limits still bound it); any other window's
// content asks for its size and the window is made no larger than it asks.
void SizeToContent(WindowRef window) {
    WindowGtk* gtk = window->gtk;
    const Rect& c = window->content;
    const int width = std::max(c.right - c.left, 1);
    const int height = std::max(c.bottom - c.top, 1);
    if (!gtk->grows) {
        gtk_widget_set_size_request(gtk->area, width, height);
        gtk_window_resize(GTK_WINDOW(gtk->window), 1, 1);
        return;
    }
    gint bar = 0;
    gtk_widget_get_preferred_height(gtk->topBox, &bar, nullptr);
    gtk->barHeight = bar;
    gtk_window_resize(GTK_WINDOW(gtk->window), width + gtk->sideWidth, height + bar);
    Expect(gtk, width + gtk->sideWidth, height + bar);
}

void Allocated(GtkWidget*, GdkRectangle* allocation, gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    WindowRecord::ContentSized(window, SInt16(allocation->width), SInt16(allocation->height));
    FollowScreen(window);
    ReportSoon(window);
}

// The window manager's close button reaches the program as a click in the close box; GTK never
// destroys the window under its record: the program closes its windows itself.
gboolean DeleteAsked(GtkWidget*, GdkEvent*, gpointer data) {
    try {
        WindowsRequestClose(static_cast<WindowRef>(data));
    } catch (...) {
        // Nothing may cross GTK's callback.
    }
    return TRUE;
}

std::string UTF8Title(WindowRef window) {
    return MacRomanToUTF8(window->title);
}

// The offset of the content from the toplevel's own origin (the top box above it).
Point ContentOffset(WindowRef window) {
    gint x = 0;
    gint y = 0;
    if (gtk_widget_get_realized(window->gtk->area) &&
        gtk_widget_translate_coordinates(window->gtk->area, window->gtk->window, 0, 0, &x, &y))
        return {SInt16(y), SInt16(x)};
    GtkRequisition top;
    gtk_widget_get_preferred_size(window->gtk->topBox, &top, nullptr);
    return {SInt16(top.height), 0};
}

bool Global(GtkWidget* widget, Rect* bounds) {
    GdkWindow* gdk = gtk_widget_get_window(widget);
    if (gdk == nullptr || !gtk_widget_get_realized(widget)) return false;
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(gtk_widget_get_window(gtk_widget_get_toplevel(widget)), &x, &y);
    gint wx = 0;
    gint wy = 0;
    if (!gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &wx, &wy))
        return false;
    *bounds = {SInt16(y + wy), SInt16(x + wx), SInt16(y + wy + a.height), SInt16(x + wx + a.width)};
    return true;
}

// How far the whole window reaches past the content on each side.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The window manager's frame around the last window seen on the screen: what a window not on
// the screen yet will get.
Insets sLastFrame;

Insets FrameInsets(WindowRef window) {
    WindowGtk* gtk = window->gtk;
    GdkWindow* gdk = gtk_widget_get_window(gtk->window);
    Rect area;
    if (gdk != nullptr && gtk_widget_get_mapped(gtk->window) && Global(gtk->area, &area)) {
        GdkRectangle frame;
        gdk_window_get_frame_extents(gdk, &frame);
        gint x = 0;
        gint y = 0;
        gdk_window_get_origin(gdk, &x, &y);
        sLastFrame = {x - frame.x, y - frame.y,
                      frame.x + frame.width - (x + gdk_window_get_width(gdk)),
                      frame.y + frame.height - (y + gdk_window_get_height(gdk))};
        return {area.left - frame.x, area.top - frame.y, frame.x + frame.width - area.right,
                frame.y + frame.height - area.bottom};
    }
    const Point offset = ContentOffset(window);
    return {sLastFrame.left + offset.h, sLastFrame.top + offset.v, sLastFrame.right,
            sLastFrame.bottom};
}

// A window sized past the work area of its monitor is cut to it, as a window manager keeps
// windows on the screen; one that starts outside the work area is left as it is.
void KeepInWorkArea(WindowRef window) {
    const Rect& c = window->content;
    GdkMonitor* monitor =
        gdk_display_get_monitor_at_point(gdk_display_get_default(), c.left, c.top);
    if (monitor == nullptr) return;
    GdkRectangle work;
    gdk_monitor_get_workarea(monitor, &work);
    if (c.left < work.x || c.top < work.y) return;
    const Insets in = FrameInsets(window);
    const int width = std::min(c.right - c.left, work.x + work.width - in.right - c.left);
    const int height = std::min(c.bottom - c.top, work.y + work.height - in.bottom - c.top);
    if (width < 1 || height < 1 || (width == c.right - c.left && height == c.bottom - c.top))
        return;
    WindowRecord::ContentSized(window, SInt16(width), SInt16(height));
}

// The hints are of the whole window: the box above the content (a menu bar) adds its height.
void ApplySizeLimits(WindowGtk* gtk) {
    gint barHeight = 0;
    gtk_widget_get_preferred_height(gtk->topBox, &barHeight, nullptr);
    gtk->limitedBarHeight = barHeight;
    const Rect& r = gtk->limits;
    GdkGeometry geometry{};
    geometry.min_width = std::max<int>(r.left, 1);
    geometry.min_height = std::max<int>(r.top, 1) + barHeight;
    geometry.max_width = r.right > 0 ? std::min<int>(r.right, kMostExtent) : kMostExtent;
    geometry.max_height =
        (r.bottom > 0 ? std::min<int>(r.bottom, kMostExtent) : kMostExtent) + barHeight;
    int hints = GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE;
    if (gtk->stepWidth > 0 || gtk->stepHeight > 0) {
        // Whole steps counted from the minimum size.
        hints |= GDK_HINT_BASE_SIZE | GDK_HINT_RESIZE_INC;
        geometry.base_width = geometry.min_width;
        geometry.base_height = geometry.min_height;
        geometry.width_inc = std::max(gtk->stepWidth, 1);
        geometry.height_inc = std::max(gtk->stepHeight, 1);
    }
    gtk_window_set_geometry_hints(GTK_WINDOW(gtk->window), nullptr, &geometry,
                                  GdkWindowHints(hints));
}

// A menu bar came or went above the content: the limits follow its height (given again only
// when it changed, since giving them sizes the window again).
gboolean Regrow(gpointer data) {
    auto* window = static_cast<WindowRef>(data);
    WindowGtk* gtk = window->gtk;
    gtk->regrowSource = 0;
    gint bar = 0;
    gtk_widget_get_preferred_height(gtk->topBox, &bar, nullptr);
    gtk->barHeight = bar;
    const int width = std::max(gtk->regrowWidth, 1), height = std::max(gtk->regrowHeight, 1) + bar;
    gtk_window_resize(GTK_WINDOW(gtk->window), width, height);
    Expect(gtk, width, height);
    return G_SOURCE_REMOVE;
}

void TopBoxAllocated(GtkWidget*, GdkRectangle*, gpointer data) {
    auto* gtk = static_cast<WindowGtk*>(data);
    // A window the user may size grows by a bar that comes rather than give the content's room
    // to it (the box above is allocated before the content, which still has its size).
    gint height = 0;
    gtk_widget_get_preferred_height(gtk->topBox, &height, nullptr);
    if (gtk->grows && height != gtk->barHeight && gtk->owner != nullptr && gtk->regrowSource == 0) {
        gtk->barHeight = height;
        const Rect& c = gtk->owner->content;
        gtk->regrowWidth = c.right - c.left;
        gtk->regrowHeight = c.bottom - c.top;
        // Sized once this allocation is over: a size asked for during it is lost.
        gtk->regrowSource = g_idle_add(Regrow, gtk->owner);
    }
    if (gtk->limitedBarHeight < 0) return;
    gint barHeight = 0;
    gtk_widget_get_preferred_height(gtk->topBox, &barHeight, nullptr);
    if (barHeight != gtk->limitedBarHeight) ApplySizeLimits(gtk);
}

} // namespace

bool WindowsOpenDisplay() {
    if (sStarted) return true;
    const char* display = std::getenv("DISPLAY");
    if (gdk_display_get_default() == nullptr && (display == nullptr || *display == '\0'))
        return false;
    if (gdk_display_get_default() == nullptr && !gtk_init_check(nullptr, nullptr)) return false;
    return Start();
}

bool WindowsOnDisplay() {
    return gdk_display_get_default() != nullptr && Start();
}

GtkWindow* GetWindowGtkWindow(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->gtk == nullptr) return nullptr;
    return GTK_WINDOW(window->gtk->window);
}

GtkBox* GetWindowGtkTopBox(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->gtk == nullptr) return nullptr;
    return GTK_BOX(window->gtk->topBox);
}

GtkFixed* GetWindowGtkFixed(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->gtk == nullptr) return nullptr;
    return GTK_FIXED(window->gtk->fixed);
}

GtkWidget* GetWindowGtkContent(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->gtk == nullptr) return nullptr;
    return window->gtk->area;
}

void WindowsPlaceWidget(WindowRef window, GtkWidget* widget, const Rect* bounds) {
    GtkFixed* fixed = GetWindowGtkFixed(window);
    if (fixed == nullptr || widget == nullptr || bounds == nullptr) return;
    gtk_widget_set_size_request(widget, bounds->right - bounds->left, bounds->bottom - bounds->top);
    if (gtk_widget_get_parent(widget) == GTK_WIDGET(fixed)) {
        gtk_fixed_move(fixed, widget, bounds->left, bounds->top);
    } else {
        gtk_fixed_put(fixed, widget, bounds->left, bounds->top);
    }
}

bool WindowsEmbedContent(WindowRef window, GtkContainer* host) {
    if (!WindowRecord::IsLive(window) || window->gtk == nullptr || host == nullptr) return false;
    WindowGtk* gtk = window->gtk;
    if (gtk_widget_get_parent(gtk->box) != gtk->window) return false;
    g_object_ref(gtk->box);
    gtk_container_remove(GTK_CONTAINER(gtk->window), gtk->box);
    gtk_container_add(host, gtk->box);
    g_object_unref(gtk->box);
    return true;
}

void WindowsRestoreContent(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->gtk == nullptr) return;
    WindowGtk* gtk = window->gtk;
    GtkWidget* parent = gtk_widget_get_parent(gtk->box);
    if (parent == nullptr || parent == gtk->window) return;
    g_object_ref(gtk->box);
    gtk_container_remove(GTK_CONTAINER(parent), gtk->box);
    gtk_container_add(GTK_CONTAINER(gtk->window), gtk->box);
    g_object_unref(gtk->box);
}

WindowRef GetWindowFromGtkWindow(GtkWindow* gtkWindow) {
    if (gtkWindow == nullptr) return nullptr;
    auto* window = static_cast<WindowRef>(g_object_get_data(G_OBJECT(gtkWindow), kWindowRefKey));
    return WindowRecord::IsLive(window) ? window : nullptr;
}

bool WindowsSetSidePane(WindowRef window, GtkWidget* pane) {
    if (!WindowRecord::IsLive(window) || window->gtk == nullptr) return false;
    WindowGtk* gtk = window->gtk;
    GList* children = gtk_container_get_children(GTK_CONTAINER(gtk->sideHolder));
    for (GList* at = children; at != nullptr; at = at->next)
        gtk_container_remove(GTK_CONTAINER(gtk->sideHolder), GTK_WIDGET(at->data));
    g_list_free(children);
    if (pane != nullptr) gtk_box_pack_start(GTK_BOX(gtk->sideHolder), pane, TRUE, TRUE, 0);
    return true;
}

void WindowsSetSidePaneWidth(WindowRef window, int width) {
    if (!WindowRecord::IsLive(window) || window->gtk == nullptr) return;
    WindowGtk* gtk = window->gtk;
    width = std::clamp(width, 0, kMostExtent);
    const int grow = width - gtk->sideWidth;
    if (grow == 0) return;
    gtk_widget_set_size_request(gtk->sideHolder, width, -1);
    gtk_widget_set_visible(gtk->sideHolder, width > 0);
    if (gtk_window_is_maximized(GTK_WINDOW(gtk->window))) {
        // The screen's size stays; the content gives the width.
        gtk->sideWidth = width;
        return;
    }
    const Rect& c = window->content;
    SInt16 contentWidth = SInt16(c.right - c.left);
    GdkMonitor* monitor =
        gdk_display_get_monitor_at_point(gdk_display_get_default(), c.left, c.top);
    if (grow > 0 && monitor != nullptr) {
        GdkRectangle work;
        gdk_monitor_get_workarea(monitor, &work);
        const Insets in = FrameInsets(window);
        const int room = work.x + work.width - (c.right + in.right);
        if (grow > room)
            contentWidth = SInt16(std::max(contentWidth - (grow - std::max(room, 0)), 1));
    }
    gtk->sideWidth = width;
    if (contentWidth != c.right - c.left)
        WindowRecord::ContentSized(window, contentWidth, SInt16(c.bottom - c.top));
    SizeToContent(window);
}

int WindowsSidePaneWidth(WindowRef window) {
    return WindowRecord::IsLive(window) && window->gtk != nullptr ? window->gtk->sideWidth : 0;
}

void WindowsSetChangeHook(WindowChangeHook hook) {
    sChangeHook = hook;
}

namespace WindowGtkSide {

bool OnDisplay() {
    return WindowsOnDisplay();
}

bool Create(WindowRef window) {
    auto* gtk = new (std::nothrow) WindowGtk;
    if (gtk == nullptr) return false;
    window->gtk = gtk;
    gtk->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    g_object_ref_sink(gtk->window);
    EventsGdkMarkOwnWindow(gtk->window);
    g_object_set_data(G_OBJECT(gtk->window), kWindowRefKey, window);
    gtk_window_set_title(GTK_WINDOW(gtk->window), UTF8Title(window).c_str());
    if (!NMPendingRequests().empty()) gtk_window_set_urgency_hint(GTK_WINDOW(gtk->window), TRUE);
    const bool grows = window->procID == documentProc || window->procID == zoomDocProc;
    gtk_window_set_resizable(GTK_WINDOW(gtk->window), grows);
    gtk->grows = grows;
    gtk->owner = window;
    if (window->procID == plainDBox || window->procID == dBoxProc || window->procID == altDBoxProc)
        gtk_window_set_decorated(GTK_WINDOW(gtk->window), FALSE);

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk->box = box;
    gtk->topBox = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget* overlay = gtk_overlay_new();
    gtk->area = gtk_drawing_area_new();
    gtk->fixed = gtk_fixed_new();
    SizeToContent(window);
    gtk_widget_add_events(gtk->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                         GDK_POINTER_MOTION_MASK | GDK_KEY_PRESS_MASK |
                                         GDK_KEY_RELEASE_MASK | GDK_SCROLL_MASK |
                                         GDK_SMOOTH_SCROLL_MASK);
    gtk_container_add(GTK_CONTAINER(overlay), gtk->area);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), gtk->fixed);
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), gtk->fixed, TRUE);
    // The content, with room at its right for a side pane.
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk->sideHolder = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_box_pack_start(GTK_BOX(row), overlay, TRUE, TRUE, 0);
    gtk_box_pack_end(GTK_BOX(row), gtk->sideHolder, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), gtk->topBox, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), row, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(gtk->window), box);
    gtk_widget_show_all(box);
    // GTK gives a shown widget one pixel at least: the side pane's holder stands hidden until
    // it has a width.
    gtk_widget_hide(gtk->sideHolder);

    g_signal_connect(gtk->area, "draw", G_CALLBACK(Draw), window);
    g_signal_connect(gtk->area, "size-allocate", G_CALLBACK(Allocated), window);
    g_signal_connect(gtk->topBox, "size-allocate", G_CALLBACK(TopBoxAllocated), gtk);
    g_signal_connect(gtk->window, "configure-event", G_CALLBACK(Configured), window);
    g_signal_connect(gtk->window, "delete-event", G_CALLBACK(DeleteAsked), window);
    g_signal_connect(gtk->window, "window-state-event", G_CALLBACK(StateChanged), window);
    g_signal_connect(gtk->area, "scroll-event", G_CALLBACK(Scrolled), window);
    gtk->reported = window->content;
    Move(window);
    return true;
}

void Destroy(WindowRef window) {
    WindowsRestoreContent(window);
    WindowGtk* gtk = window->gtk;
    for (guint source : {gtk->regrowSource, gtk->reportSource, gtk->resizeWatch})
        if (source != 0) g_source_remove(source);
    g_signal_handlers_disconnect_by_data(gtk->area, window);
    g_signal_handlers_disconnect_by_data(gtk->topBox, gtk);
    g_signal_handlers_disconnect_by_data(gtk->window, window);
    g_object_set_data(G_OBJECT(gtk->window), kWindowRefKey, nullptr);
    EventsGdkForgetWindow(gtk->window);
    // What stands above the content (a menu bar) goes while it is still inside the window: a
    // menu bar that the keyboard used last updates its window's mnemonics as it goes, which
    // fails once the window has let go of its contents.
    GList* above = gtk_container_get_children(GTK_CONTAINER(gtk->topBox));
    for (GList* child = above; child != nullptr; child = child->next)
        gtk_widget_destroy(GTK_WIDGET(child->data));
    g_list_free(above);
    gtk_widget_destroy(gtk->window);
    g_object_unref(gtk->window);
    delete gtk;
    window->gtk = nullptr;
}

void Show(WindowRef window) {
    gtk_widget_show(window->gtk->window);
}

void Hide(WindowRef window) {
    gtk_widget_hide(window->gtk->window);
}

void Raise(WindowRef window) {
    gtk_window_present(GTK_WINDOW(window->gtk->window));
}

void Float(WindowRef window) {
    GtkWindow* gtk = GTK_WINDOW(window->gtk->window);
    // The kind of window can be told to the window manager only before it is on the screen.
    if (!gtk_widget_get_realized(GTK_WIDGET(gtk)))
        gtk_window_set_type_hint(gtk, window->floating ? GDK_WINDOW_TYPE_HINT_UTILITY
                                                       : GDK_WINDOW_TYPE_HINT_NORMAL);
    if (!window->floating) gtk_window_set_transient_for(gtk, nullptr);
}

void Transient(WindowRef window, WindowRef parent) {
    GtkWindow* gtk = GTK_WINDOW(window->gtk->window);
    GtkWindow* over =
        parent != nullptr && parent->gtk != nullptr ? GTK_WINDOW(parent->gtk->window) : nullptr;
    if (gtk_window_get_transient_for(gtk) != over) gtk_window_set_transient_for(gtk, over);
}

void LimitSize(WindowRef window, const Rect* sizeRect) {
    WindowGtk* gtk = window->gtk;
    if (sizeRect == nullptr) {
        gtk->limitedBarHeight = -1;
        gtk_window_set_geometry_hints(GTK_WINDOW(gtk->window), nullptr, nullptr, GdkWindowHints(0));
        return;
    }
    gtk->limits = *sizeRect;
    ApplySizeLimits(gtk);
}

void StepSize(WindowRef window, SInt16 horizontal, SInt16 vertical) {
    WindowGtk* gtk = window->gtk;
    gtk->stepWidth = std::max<int>(horizontal, 0);
    gtk->stepHeight = std::max<int>(vertical, 0);
    ApplySizeLimits(gtk);
}

void Move(WindowRef window) {
    const Point offset = ContentOffset(window);
    gtk_window_move(GTK_WINDOW(window->gtk->window), window->content.left - offset.h,
                    window->content.top - offset.v);
}

void Resize(WindowRef window) {
    KeepInWorkArea(window);
    SizeToContent(window);
}

void Retitle(WindowRef window) {
    gtk_window_set_title(GTK_WINDOW(window->gtk->window), UTF8Title(window).c_str());
}

void QueueDraw(WindowRef window) {
    gtk_widget_queue_draw(window->gtk->area);
}

Rect Structure(WindowRef window) {
    const Insets in = FrameInsets(window);
    const Rect& c = window->content;
    return {SInt16(c.top - in.top), SInt16(c.left - in.left), SInt16(c.bottom + in.bottom),
            SInt16(c.right + in.right)};
}

bool WorkArea(const Rect& screen, Rect* area) {
    GdkDisplay* display = gdk_display_get_default();
    for (int i = 0, count = gdk_display_get_n_monitors(display); i < count; ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, i);
        GdkRectangle g;
        gdk_monitor_get_geometry(monitor, &g);
        if (g.x != screen.left || g.y != screen.top || g.x + g.width != screen.right ||
            g.y + g.height != screen.bottom)
            continue;
        gdk_monitor_get_workarea(monitor, &g);
        *area = {SInt16(g.y), SInt16(g.x), SInt16(g.y + g.height), SInt16(g.x + g.width)};
        return true;
    }
    return false;
}

Rect TitleBar(WindowRef window) {
    Rect bar = Structure(window);
    gint menus = 0;
    GList* above = gtk_container_get_children(GTK_CONTAINER(window->gtk->topBox));
    for (GList* child = above; child != nullptr; child = child->next) {
        if (!GTK_IS_MENU_BAR(child->data) || !gtk_widget_get_visible(GTK_WIDGET(child->data)))
            continue;
        gint height = 0;
        gtk_widget_get_preferred_height(GTK_WIDGET(child->data), &height, nullptr);
        menus += height;
    }
    g_list_free(above);
    bar.bottom = SInt16(window->content.top - ContentOffset(window).v + menus);
    return bar;
}

bool MenuBar(WindowRef window, Rect* bounds) {
    if (gtk_widget_get_allocated_height(window->gtk->topBox) <= 1) return false;
    return Global(window->gtk->topBox, bounds);
}

} // namespace WindowGtkSide
