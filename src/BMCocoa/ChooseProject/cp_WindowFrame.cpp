/*
 * Reads, sets and centres a GTK window's position and size, using the same GTK position and size
 * calls both ways so that a frame read can be set again.
 */
#include "BMCocoa/ChooseProject/cp_WindowFrame.h"

cp_Frame cp_WindowFrame(GtkWindow* window) {
    cp_Frame frame;
    gtk_window_get_position(window, &frame.x, &frame.y);
    gtk_window_get_size(window, &frame.width, &frame.height);
    return frame;
}

void cp_SetWindowFrame(GtkWindow* window, const cp_Frame& frame) {
    gtk_window_move(window, frame.x, frame.y);
    gtk_window_resize(window, frame.width, frame.height);
}

void cp_CenterWindow(GtkWindow* window) {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) return;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    // A display may name no primary monitor; the first one then serves.
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return;
    GdkRectangle area;
    gdk_monitor_get_workarea(monitor, &area);
    int width = 0, height = 0;
    gtk_window_get_size(window, &width, &height);
    // Half the spare room on each side: an area at x 100, 1000 wide, puts a 400 wide window at
    // 400.
    gtk_window_move(window, area.x + (area.width - width) / 2, area.y + (area.height - height) / 2);
}
