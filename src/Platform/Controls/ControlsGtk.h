#pragma once
// The GTK widgets of controls, for the platform layer's dialogs.

#include "Platform/Controls/Controls.h"

#include <gtk/gtk.h>

namespace ControlsGtk {

// The control's widget, or null when its window has no display.
GtkWidget* WidgetOf(ControlRef control);

} // namespace ControlsGtk
