#include "BMCocoa/ChooseProject/cp_WindowFrame.h"

#include <sstream>

std::string cp_SavedFrame(GtkWindow* window) {
    int x = 0, y = 0, width = 0, height = 0;
    gtk_window_get_position(window, &x, &y);
    gtk_window_get_size(window, &width, &height);
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
           std::to_string(height);
}

bool cp_SetFrameFromString(GtkWindow* window, const std::string& frame) {
    std::istringstream in(frame);
    int x = 0, y = 0, width = 0, height = 0;
    if (!(in >> x >> y >> width >> height) || width < 1 || height < 1) return false;
    std::string rest;
    if (in >> rest) return false;
    gtk_window_move(window, x, y);
    gtk_window_resize(window, width, height);
    return true;
}

void cp_CenterWindow(GtkWindow* window) {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) return;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return;
    GdkRectangle area;
    gdk_monitor_get_workarea(monitor, &area);
    int width = 0, height = 0;
    gtk_window_get_size(window, &width, &height);
    gtk_window_move(window, area.x + (area.width - width) / 2, area.y + (area.height - height) / 2);
}
