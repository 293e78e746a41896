#pragma once
// The rows of a project window's page drawer drawn as GTK draws them, for the benchmark; kept
// apart from the framework's panes, whose controls are the Control Manager's.

#include <cairo.h>

class SQuilloryDoc;

namespace DrawerRows {

// Where the drawers' interface file is read from.
void UseInterfaceFolder(const char* folder);

// The drawer's rows: their count (0 without a drawer) and their height and width.
int Count(SQuilloryDoc& doc);
int Height();
int Width();
// Runs the main loop until every row has its place on the screen (at most 5 s); false if not.
bool WaitShown(SQuilloryDoc& doc);
// UpdateBrowser, then every row drawn onto the surface through its own drawing.
void Redraw(SQuilloryDoc& doc, cairo_surface_t* surface);

} // namespace DrawerRows
