#pragma once
// The GTK side of drags: a window that installs a drag handler gets its content made a drop
// target for files (text/uri-list), whose signals become the handlers' calls. Nothing happens
// for a window without a display.

#include "Platform/Windows/Windows.h"

namespace DragGtkSide {

void Attach(WindowRef window);

} // namespace DragGtkSide
