#pragma once
// The GTK side of drags: a window that installs a drag handler gets its content made a drop
// target for files (text/uri-list) and for the program's private flavor targets, whose signals
// become the handlers' calls. Nothing happens for a window without a display. Send starts a GTK
// drag of a drag's first item, under the item's targets (those of flavors for the sender only
// offered to this program alone), from the window under the mouse and waits until it ends; its
// icon is the drag's image, or else the region's outline.

#include "Platform/Drag/Drag.h"

namespace DragGtkSide {

void Attach(WindowRef window);
OSErr Send(DragRef drag, const EventRecord* event, RgnHandle region);
// The modifier keys held now, read from the keyboard when the display is in use.
EventModifiers CurrentModifiers();

} // namespace DragGtkSide
