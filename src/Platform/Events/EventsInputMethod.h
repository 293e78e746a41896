#pragma once
// The input method of the program's windows (dead keys, compose sequences, the desktop's input
// methods): key presses pass through a GtkIMContext, and the text it commits reaches the
// queue as one key-down event per Mac Roman character; a character Mac Roman lacks beeps and
// is dropped. Internal to the events' GDK side.

#include <gtk/gtk.h>

namespace EventsInputMethod {

// Gives the key to the input method: true when the input method took it, so that the key
// itself queues nothing (what it composed is queued already). A key that only commits itself
// is left to go its usual way, with its key code. Keys with Ctrl, Alt or Super held are not
// given to the input method: they are the program's commands.
bool Filter(GdkEventKey& key);
// The toplevel gained or lost the keyboard focus.
void Focus(GdkWindow* toplevel, bool in);
// The toplevel is going: the input method lets go of it.
void Forget(GdkWindow* toplevel);

} // namespace EventsInputMethod
