#pragma once
// The Carbon event queue as far as the program posts to it: an event posted is kept (retained)
// and delivered later from the GLib main loop, to its post target (kEventParamPostTarget) or
// else to the application's target, then released. Delivery comes once the GTK event that
// posted it has been handled in full (a key typed into an entry has reached the entry), before
// the next one; the events go in order of priority, then of posting.

#include "Platform/HIView/CarbonEvents.h"

struct OpaqueEventQueueRef;
using EventQueueRef = OpaqueEventQueueRef*;
using EventPriority = SInt16;

enum : EventPriority {
    kEventPriorityLow = 0,
    kEventPriorityStandard = 1,
    kEventPriorityHigh = 2,
};

// The program's one queue (the current queue is the same: everything runs on the main thread).
EventQueueRef GetMainEventQueue();
EventQueueRef GetCurrentEventQueue();
// paramErr for a null queue or event or an unknown priority.
OSStatus PostEventToQueue(EventQueueRef queue, EventRef event, EventPriority priority);
// How many posted events wait for delivery, and their delivery now (tests without a main
// loop); answers how many were delivered.
size_t EventQueueWaiting();
size_t EventQueueDeliver();
