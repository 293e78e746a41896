#pragma once
// The GTK widget that shows a dialog item, for code that drives dialogs through the toolkit (the
// tests): a control's widget, an edit item's entry or a static text's label; null for other
// items, or where the dialog's window has no display.

#include "Platform/Dialogs/Dialogs.h"

#include <gtk/gtk.h>

GtkWidget* GetDialogItemWidget(DialogRef dialog, DialogItemIndex item);
