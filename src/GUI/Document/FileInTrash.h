#pragma once
// Whether a file lies in the Trash of its volume, and the step that shows a document's window
// going there (none: the window stays where it is).

#include "Platform/Files/FileRecords.h"

class LWindow;

// True when the file's folder, or a folder above it, is its volume's Trash. Access denied and
// a missing item on the way answer false; other failures are thrown.
bool FileInTrash(const FSSpec& file);
void ZoomWindowToTrash(LWindow* window);
