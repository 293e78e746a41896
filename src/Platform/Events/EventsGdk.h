#pragma once
// The GDK side of the Event Manager, for the window layer: GDK events of the program's own
// windows become event records in the queue; events of other windows pass untouched.

#include "Platform/Events/Events.h"

#include <gtk/gtk.h>

// Starts turning GDK events into event records (once; later calls do nothing). Needs an open
// display: false without one. The layer then holds GDK's event handler: every event passes
// through it and on to GTK, so widgets keep getting theirs; nothing else may set the handler.
bool EventsGdkStart();
// Whether GDK events feed the queue.
bool EventsGdkActive();
// Takes the modifier keys held now from the keyboard's state (into the modifiers and the key
// map GetKeys reads), for code that asks while a window not of ours has the keys. Nothing
// before the start.
void EventsGdkReadKeyboardState();
// Takes the mouse and the first button from the pointer's state now, queuing nothing, for code
// after a grab of the toolkit (a drag) took the moves and the release from the program's
// windows. Nothing before the start.
void EventsGdkReadPointerState();
// Marks a toplevel as one of the program's own, whose events reach the queue.
void EventsGdkMarkOwnWindow(GtkWidget* toplevel);
// Marks an own toplevel whose widgets take its clicks and keys themselves: they reach GTK only,
// never the queue (the modifiers they carry are still followed).
void EventsGdkMarkWidgetWindow(GtkWidget* toplevel);
// Marks a widget of an own toplevel (a pane beside the content) whose clicks, and the keys
// typed while the focus is in it, reach GTK only; a click elsewhere in the window takes the
// focus out of it again; the keys and the window's first focus never move the focus into it.
// Command keys (with Ctrl or Alt, and the function keys) still reach the queue, as the menus'
// keys.
void EventsGdkMarkWidgetArea(GtkWidget* widget);
bool EventsGdkIsCommandKey(const GdkEventKey* key);
// The toplevel is going: it no longer holds the focus.
void EventsGdkForgetWindow(GtkWidget* toplevel);
// Whether the GDK window belongs to one of the program's own toplevels.
bool EventsGdkIsOwnWindow(GdkWindow* window);

// The event record of a GDK event (button press and release, key press and release), as the
// queue would get it. False for other events.
bool EventsGdkTranslate(const GdkEvent* gdkEvent, EventRecord* record);
