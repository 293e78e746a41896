#pragma once
// A window's frame: its position on the screen and its size.

#include "BMCocoa/ChooseProject/cp_DefaultsText.h"

#include <gtk/gtk.h>

cp_Frame cp_WindowFrame(GtkWindow* window);
void cp_SetWindowFrame(GtkWindow* window, const cp_Frame& frame);
// Puts the window at the centre of its screen's work area.
void cp_CenterWindow(GtkWindow* window);
