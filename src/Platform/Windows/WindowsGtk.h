#pragma once
// The GTK side of a window, for the platform layer's dialogs, controls and menus. A window with
// a display is a GtkWindow holding a vertical box: the top box (for a menu bar) and under it a
// GtkOverlay of the content. The content is a GtkDrawingArea that paints the port's surface;
// widgets sit above it in a GtkFixed at their rectangles in port coordinates. Without a display
// (or before one is open) windows are in memory only, and these calls answer null.

#include "Platform/Windows/Windows.h"

#include <gtk/gtk.h>

// Opens the default display through GTK when none is open; true when windows made from now on
// are GTK windows. Without a display (no DISPLAY, or it cannot be opened) windows stay in
// memory.
bool WindowsOpenDisplay();
// Whether new windows are GTK windows.
bool WindowsOnDisplay();

GtkWindow* GetWindowGtkWindow(WindowRef window);
// The box above the content, empty until a menu bar is put in it.
GtkBox* GetWindowGtkTopBox(WindowRef window);
// The container of the window's widgets, in port coordinates.
GtkFixed* GetWindowGtkFixed(WindowRef window);
GtkWidget* GetWindowGtkContent(WindowRef window);
// Puts a widget in the window's fixed container at the rectangle (port coordinates).
void WindowsPlaceWidget(WindowRef window, GtkWidget* widget, const Rect* bounds);
// Moves the window's content (the box above it and the drawn port with its widgets) into the
// container, where the items of a dialog of ours stand inside a GTK dialog of the toolkit's own;
// the window itself stays hidden. False without a GTK window, or when it is embedded already.
// The content must come back (WindowsRestoreContent, or disposing of the window) before the
// container goes.
bool WindowsEmbedContent(WindowRef window, GtkContainer* host);
// Takes an embedded window's content back into its own window; nothing for one that is not.
void WindowsRestoreContent(WindowRef window);
// A pane beside the content at the window's right edge (one a window; null takes it out; the
// window holds it from then on). It is as wide as the width kept for it, which starts at 0:
// the window is as wide as its content and that width together. False without a GTK window.
bool WindowsSetSidePane(WindowRef window, GtkWidget* pane);
// Keeps the width for the side pane: the window grows or shrinks by the change while its
// content keeps its size, within the work area of its monitor (the content gives up what does
// not fit); a maximized window keeps its size and its content gives or takes the width.
void WindowsSetSidePaneWidth(WindowRef window, int width);
int WindowsSidePaneWidth(WindowRef window);
// The window of a GTK window of ours, or null.
WindowRef GetWindowFromGtkWindow(GtkWindow* gtkWindow);
