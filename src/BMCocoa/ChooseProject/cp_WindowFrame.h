#pragma once
// A window's frame as the user defaults keep it: "x y width height", the position of the
// window on the screen and its size.

#include <gtk/gtk.h>

#include <string>

std::string cp_SavedFrame(GtkWindow* window);
// False (and the window unchanged) for a text that is not four whole numbers with a size of
// at least 1 by 1.
bool cp_SetFrameFromString(GtkWindow* window, const std::string& frame);
// Puts the window at the centre of its screen's work area.
void cp_CenterWindow(GtkWindow* window);
