// The main event queue: posted events wait in order of priority and posting, and a GLib source
// above GDK's events delivers them once the event being handled is done.

#include "Platform/HIView/EventQueues.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/HIView/EventTargetRecord.h"

#include <glib.h>

#include <deque>

struct OpaqueEventQueueRef {
    struct Posted {
        EventRef event;
        EventPriority priority;
    };
    std::deque<Posted> waiting;
    guint source = 0;
};

namespace {

OpaqueEventQueueRef& Main() {
    static OpaqueEventQueueRef queue;
    return queue;
}

// A post target that went while its event waited makes the event go nowhere.
void Deliver(EventRef event) {
    EventTargetRef target = nullptr;
    if (GetEventParameter(event, kEventParamPostTarget, typeEventTargetRef, nullptr, sizeof target,
                          nullptr, &target) != noErr)
        target = GetApplicationEventTarget();
    if (EventTargetRecord::IsLiveTarget(target)) SendEventToEventTarget(event, target);
}

gboolean DeliverSoon(gpointer) {
    Main().source = 0;
    EventQueueDeliver();
    return G_SOURCE_REMOVE;
}

} // namespace

EventQueueRef GetMainEventQueue() {
    return &Main();
}

EventQueueRef GetCurrentEventQueue() {
    return &Main();
}

OSStatus PostEventToQueue(EventQueueRef queue, EventRef event, EventPriority priority) {
    if (queue == nullptr || event == nullptr || priority < kEventPriorityLow ||
        priority > kEventPriorityHigh)
        return paramErr;
    auto& waiting = queue->waiting;
    auto at = waiting.begin();
    while (at != waiting.end() && at->priority >= priority)
        ++at;
    waiting.insert(at, {RetainEvent(event), priority});
    // Above GDK's events, so that a key's event comes before the next key is handled.
    if (queue->source == 0)
        queue->source = g_idle_add_full(G_PRIORITY_HIGH, DeliverSoon, nullptr, nullptr);
    return noErr;
}

size_t EventQueueWaiting() {
    return Main().waiting.size();
}

size_t EventQueueDeliver() {
    // What was posted before now; what these post waits for the next round.
    size_t count = Main().waiting.size();
    size_t delivered = 0;
    while (delivered < count && !Main().waiting.empty()) {
        EventRef event = Main().waiting.front().event;
        Main().waiting.pop_front();
        Deliver(event);
        ReleaseEvent(event);
        ++delivered;
    }
    return delivered;
}
