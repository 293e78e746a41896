#pragma once
// Helpers for tests that open real windows on the virtual display their test program runs
// under (bm_test ... DISPLAY): opening the display once, running the main loop until something
// has happened, and GDK events synthesised onto a window as the X server would send them.

#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

#include <chrono>
#include <functional>

namespace DisplayTestSupport {

// Opens the display for the program once; false when there is none.
inline bool OpenDisplay() {
    static const bool open = WindowsOpenDisplay();
    return open;
}

// Runs the main context until done answers true or the milliseconds have passed; done's
// answer at the end.
inline bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return done();
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
    return true;
}

// Shows the window and waits until it is mapped and its content has its place on the screen.
inline bool WaitShown(WindowRef window) {
    GtkWidget* area = GetWindowGtkContent(window);
    return area != nullptr &&
           PumpUntil([&] { return gtk_widget_get_mapped(area) && gtk_widget_get_realized(area); });
}

inline GdkDevice* Pointer() {
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

inline GdkDevice* Keyboard() {
    return gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default()));
}

// A button press or release at the local point of the window's content.
inline void SendButton(WindowRef window, Point local, guint button, bool press,
                       GdkModifierType state = GdkModifierType(0)) {
    GtkWidget* area = GetWindowGtkContent(window);
    GdkWindow* gdk = gtk_widget_get_window(area);
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    GdkEvent* event = gdk_event_new(press ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
    event->button.window = GDK_WINDOW(g_object_ref(gdk));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = local.h;
    event->button.y = local.v;
    event->button.x_root = x + local.h;
    event->button.y_root = y + local.v;
    event->button.button = button;
    event->button.state = state;
    gdk_event_set_device(event, Pointer());
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
}

// A key press or release on the window, with the hardware key code of the key value.
inline void SendKey(WindowRef window, guint keyval, bool press,
                    GdkModifierType state = GdkModifierType(0)) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(GetWindowGtkWindow(window)));
    GdkEvent* event = gdk_event_new(press ? GDK_KEY_PRESS : GDK_KEY_RELEASE);
    event->key.window = GDK_WINDOW(g_object_ref(gdk));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.state = state;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()),
                                          keyval, &keys, &count) &&
        count > 0) {
        event->key.hardware_keycode = guint16(keys[0].keycode);
        event->key.group = guint8(keys[0].group);
    }
    g_free(keys);
    gdk_event_set_device(event, Keyboard());
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
}

// A press and release of the first button on the widget's own event window, at its middle, as
// the X server would send them.
inline void ClickWidget(GtkWidget* widget) {
    GdkWindow* gdk = GTK_IS_BUTTON(widget) ? gtk_button_get_event_window(GTK_BUTTON(widget))
                                           : gtk_widget_get_window(widget);
    if (gdk == nullptr) return;
    gint x = 0, y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    const int w = gdk_window_get_width(gdk), h = gdk_window_get_height(gdk);
    for (bool press : {true, false}) {
        GdkEvent* event = gdk_event_new(press ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
        event->button.window = GDK_WINDOW(g_object_ref(gdk));
        event->button.send_event = TRUE;
        event->button.time = GDK_CURRENT_TIME;
        event->button.x = w / 2;
        event->button.y = h / 2;
        event->button.x_root = x + w / 2;
        event->button.y_root = y + h / 2;
        event->button.button = 1;
        event->button.state = press ? GdkModifierType(0) : GDK_BUTTON1_MASK;
        gdk_event_set_device(event, Pointer());
        gdk_display_put_event(gdk_display_get_default(), event);
        gdk_event_free(event);
    }
}

// The window gaining or losing the keyboard focus.
inline void SendFocus(WindowRef window, bool in) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(GetWindowGtkWindow(window)));
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.window = GDK_WINDOW(g_object_ref(gdk));
    event->focus_change.send_event = TRUE;
    event->focus_change.in = in;
    gdk_event_set_device(event, Keyboard());
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
}

// The window manager's request to close the window (its close button), as the X server
// delivers it.
inline void SendDelete(WindowRef window) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(GetWindowGtkWindow(window)));
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    event->any.window = GDK_WINDOW(g_object_ref(gdk));
    event->any.send_event = TRUE;
    gdk_display_put_event(gdk_display_get_default(), event);
    gdk_event_free(event);
}

} // namespace DisplayTestSupport
