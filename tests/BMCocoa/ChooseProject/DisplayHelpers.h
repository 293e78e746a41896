#pragma once
// What the chooser's display tests share: running the toolkit until it is idle, and events of
// the mouse and the keyboard put to a widget as the X server would deliver them.

#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <thread>

namespace display_test {

// Runs the toolkit until nothing is pending, several rounds so that a resize and the drawing
// it asks for both happen.
inline void Pump() {
    for (int round = 0; round < 5; ++round) {
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Runs the toolkit until the condition holds or a second has passed.
inline bool PumpUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 200 && !condition(); ++i) {
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// A button event of the first button at the point of the widget's window.
inline void SendButton(GtkWidget* widget, GdkEventType type, double x, double y) {
    GdkEvent* event = gdk_event_new(type);
    GdkWindow* window = gtk_widget_get_window(widget);
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = x;
    event->button.y = y;
    event->button.button = 1;
    gdk_event_set_device(
        event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window))));
    gtk_widget_event(widget, event);
    gdk_event_free(event);
}

inline void Click(GtkWidget* widget, double x, double y) {
    SendButton(widget, GDK_BUTTON_PRESS, x, y);
    SendButton(widget, GDK_BUTTON_RELEASE, x, y);
}

// The events GTK makes of a double click: two presses, the double press, the release.
inline void DoubleClick(GtkWidget* widget, double x, double y) {
    Click(widget, x, y);
    SendButton(widget, GDK_BUTTON_PRESS, x, y);
    SendButton(widget, GDK_2BUTTON_PRESS, x, y);
    SendButton(widget, GDK_BUTTON_RELEASE, x, y);
}

// A key press with the modifiers.
inline bool PressKey(GtkWidget* widget, guint keyval, guint state = 0) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    GdkWindow* window = gtk_widget_get_window(widget);
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.state = state;
    gdk_event_set_device(
        event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_window_get_display(window))));
    const bool taken = gtk_widget_event(widget, event);
    gdk_event_free(event);
    return taken;
}

} // namespace display_test
