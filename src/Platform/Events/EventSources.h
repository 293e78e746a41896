#pragma once
// What the Event Manager asks the window layer, which stands above it: the activate and update
// events it makes from window order and invalidated regions. The window layer installs the
// table; without one there are no such events.

#include "Platform/Events/Events.h"

struct EventWindowSource {
    // The next activate or deactivate event waiting (what, message and modifiers filled in);
    // removed when take is true. False when none waits.
    bool (*activate)(EventRecord* event, bool take);
    // The message of an update event for the frontmost visible window whose update region is
    // not empty. False when none needs one.
    bool (*update)(EventMessage* message);
    // Shows what was drawn into the windows' ports since the last call (may be null).
    void (*flush)();
};

// Installs the table (null: none). The table must outlive its use.
void EventsSetWindowSource(const EventWindowSource* source);

// Queues a record the window layer makes itself (the window manager's close request comes as a
// click in the close box) as it stands, its when 0 becoming now: the button, the mouse and the
// keys stay as they are. False when the queue holds its most.
bool EventsQueueWindowEvent(const EventRecord& event);
