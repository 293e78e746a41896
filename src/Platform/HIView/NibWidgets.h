#pragma once
// The GTK side of an interface file's controls, for the platform layer and its tests on the
// display: the widget a control is bound to, and the buttons it is made of (a radio group's in
// order; little arrows' up and down).

#include "Platform/HIView/HIViewControls.h"

#include <gtk/gtk.h>

// Null for a null view or one without a widget.
GtkWidget* NibControlWidget(ControlRef control);
// Null past the last one.
GtkWidget* NibControlPart(ControlRef control, size_t index);
