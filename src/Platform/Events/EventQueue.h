#pragma once
// The Event Manager's own state, shared by its sources in this folder. Nothing outside
// src/Platform/Events includes this.

#include "Platform/Events/Events.h"

namespace EventQueue {

// Called by the pump after it has iterated the main context (the GDK side settles the
// application's focus there). Null: nothing.
void SetAfterPump(void (*afterPump)());

// Queues the record as it stands, changing no state (a key outside the key code table has no
// key to mark in the key map).
void QueueOnly(const EventRecord& event);

// Sets the button's state, queuing nothing.
void SetButton(bool down);

// The mouse button's state and the mouse as the queue last saw them.
bool ButtonDown();
Point Mouse();
EventModifiers KeyModifiers();

} // namespace EventQueue
