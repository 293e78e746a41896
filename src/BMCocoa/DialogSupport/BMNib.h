#pragma once
// The bundle's window files: GtkBuilder files named after the dialog's nib, in the resources
// folder beside the file that holds the bundle's code.

#include <gtk/gtk.h>

#include <string>

// The path of the nib's file ("<nib>.ui" in "BMCocoa Resources").
std::string BMNibPath(const char* nibName);
// The nib's objects, or null when the file does not load (the caller unrefs the builder).
GtkBuilder* BMLoadNib(const char* nibName);
// The text of a string handed to the bundle as the label of a widget: UTF-8 as it stands, any
// other bytes read as Mac Roman.
std::string BMDisplayText(const char* text);
