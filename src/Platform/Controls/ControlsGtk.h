#pragma once
// The GTK widgets of controls, for the platform layer's dialogs.

#include "Platform/Controls/Controls.h"

#include <gtk/gtk.h>

namespace ControlsGtk {

// The control's widget, or null when its window has no display.
GtkWidget* WidgetOf(ControlRef control);
// Lets the widget be as small as the rectangle of a classic item (a button or an edit field
// 16 to 20 pixels high), where the theme would ask for more.
void Compact(GtkWidget* widget);

} // namespace ControlsGtk
