#pragma once
// Showing a cursor in the program's windows through GDK. For the platform layer's own code.

#include "Platform/Cursors/Cursors.h"

namespace CursorsGdk {

// Sets the cursor on every window of the program where a display is open; nothing otherwise.
void Show(const Cursor& cursor);
// The number of the program's windows that show the cursor set last (for tests).
int WindowsShowingLast();

} // namespace CursorsGdk
