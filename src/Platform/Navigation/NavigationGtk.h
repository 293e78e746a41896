#pragma once
// The GTK widgets of a Navigation Services dialog, for the layer's tests that drive them.

#include "Platform/Navigation/Navigation.h"

#include <gtk/gtk.h>

// The GtkFileChooserDialog or GtkMessageDialog of the dialog.
GtkWidget* NavDialogGetGtkDialog(NavDialogRef dialog);
// The save dialog's format menu (a GtkComboBoxText), null for other dialogs.
GtkWidget* NavDialogGetFormatMenu(NavDialogRef dialog);
