#pragma once
// Events as the system would deliver them, for the display-free backend and tests: each call
// changes the state the Event Manager reports (mouse, button, keys, focus) and queues what the
// system would queue.

#include "Platform/Events/Events.h"

// Queues the record as it stands (its when is kept; 0 becomes now). A mouse-down or mouse-up
// also sets the button and moves the mouse to its where; a key-down or key-up marks the key of
// its message in the key map.
void EventsInject(const EventRecord& event);
// Moves the mouse (global coordinates) without queuing anything.
void EventsSetMouse(Point globalMouse);
// Sets the modifier keys held (cmdKey, shiftKey, optionKey, controlKey, alphaLock).
void EventsSetModifiers(EventModifiers modifiers);
// The application gains or loses the focus: a resume or suspend event is queued when the
// state changes, and the Process Manager hears whether the application is in front.
void EventsSetApplicationActive(bool active);
bool EventsApplicationActive();
// An empty queue, the button up, the mouse at (0, 0), no modifiers, the application active.
void EventsReset();
// The number of events waiting in the queue (activate and update events are made when asked
// for and are not counted).
int EventsQueueLength();
