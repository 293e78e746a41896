/*
 * Keeps one process-wide state of queued records, mouse, button and modifier keys, and answers the
 * program's event calls from it. Injected, posted and window-layer records join the end of the
 * queue; Take serves them between the activate events and the update events, which it asks of the
 * installed window source. The calls that take events pump first: the pump flushes the windows and
 * dispatches the GLib main context, where new input can arrive. Waiting calls set a 64-bit
 * deadline in ticks and block in the main context between tries. The state has no lock, so it must
 * be used from one thread.
 */
#include "Platform/Events/Events.h"

#include "Platform/Events/EventQueue.h"
#include "Platform/Events/EventSources.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Keyboard/KeyCodes.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/Processes/Processes.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <glib.h>

#include <chrono>
#include <cstdlib>
#include <deque>

namespace {

// The old system's queue held a few dozen events; a longer one only hides a stuck program.
constexpr size_t kQueueLimit = 256;
// The pump dispatches at most this many ready sources a round, so a source that is always ready
// (an idle handler) cannot hold the caller.
constexpr int kPumpRounds = 64;
// How far the mouse must move (in pixels, either way) before WaitMouseMoved answers true.
constexpr int kDragDistance = 3;

struct State {
    std::deque<EventRecord> queue;
    Point mouse{0, 0};
    bool button = false;
    // Holds modifier keys only; Modifiers adds btnState from the button, so the two cannot
    // disagree.
    EventModifiers keys = 0;
    // Starts true, so a first report that the application is active queues no resume event.
    bool active = true;
    const EventWindowSource* source = nullptr;
    void (*afterPump)() = nullptr;
};

State& S() {
    static State state;
    return state;
}

using Clock = std::chrono::steady_clock;

Clock::time_point Start() {
    static const Clock::time_point start = Clock::now();
    return start;
}

// Ticks since the start, 64 bits wide so deadlines never wrap.
UInt64 Ticks64() {
    const auto elapsed = Clock::now() - Start();
    // Multiplied before dividing, or the fraction would be lost: 50000 microseconds give 3000000 /
    // 1000000 = 3 ticks.
    return UInt64(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()) * 60 /
           1000000;
}

EventMask MaskOf(EventKind what) {
    // This kind has a mask of its own instead of the bit of its number. Other kinds from 16 up get
    // 0, which no mask matches, so Take and FlushEvents pass over them.
    if (what == kHighLevelEvent) return highLevelEventMask;
    if (what < 16) return EventMask(1u << what);
    return 0;
}

EventModifiers Modifiers() {
    return EventModifiers(S().keys | (S().button ? btnState : 0));
}

// Fills every field with the mouse and modifiers of now, so it suits events made on the spot.
void Stamp(EventRecord* event, EventKind what, EventMessage message) {
    event->what = what;
    event->message = message;
    event->when = TickCount();
    event->where = S().mouse;
    event->modifiers = Modifiers();
}

bool IsMouse(EventKind what) {
    return what == mouseDown || what == mouseUp;
}

// A press or release still in the queue means that the button's state is newer than what the
// program has seen.
bool QueuedMouse() {
    for (const EventRecord& e : S().queue) {
        if (IsMouse(e.what)) return true;
    }
    return false;
}

// The next event of the mask by priority: activate events, then the queue in order, then
// update events.
bool Take(EventMask mask, bool remove, EventRecord* event) {
    State& s = S();
    if ((mask & activMask) && s.source != nullptr && s.source->activate != nullptr) {
        // A record of its own, stamped first: the source can overwrite the defaults, and the
        // caller's record stays untouched when no activate event waits.
        EventRecord activate{};
        Stamp(&activate, activateEvt, 0);
        if (s.source->activate(&activate, remove)) {
            *event = activate;
            return true;
        }
    }
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
        // Events outside the mask keep their place for a later call.
        if ((MaskOf(it->what) & mask) == 0) continue;
        *event = *it;
        if (remove) s.queue.erase(it);
        return true;
    }
    if ((mask & updateMask) && s.source != nullptr && s.source->update != nullptr) {
        EventMessage message = 0;
        // Update events come back until the window is redrawn; being last, they cannot hold up
        // input.
        if (s.source->update(&message)) {
            Stamp(event, updateEvt, message);
            return true;
        }
    }
    return false;
}

// Dispatches what is ready without waiting.
void Iterate() {
    for (int round = 0; round < kPumpRounds && g_main_context_iteration(nullptr, FALSE); ++round) {
    }
    if (S().afterPump != nullptr) S().afterPump();
}

gboolean WakeUp(gpointer fired) {
    *static_cast<bool*>(fired) = true;
    return G_SOURCE_REMOVE;
}

// Blocks until the main context dispatches something or the ticks have gone by.
void WaitTicks(UInt64 ticks) {
    // Without this a wait of 0 would still block in the main context.
    if (ticks == 0) return;
    bool fired = false;
    // At most a minute at a time: the callers loop until their deadline.
    const guint ms = guint(ticks > 60 * 60 ? 60 * 1000 : ticks * 1000 / 60);
    // One tick gives 16 ms, a little less than a tick, so a caller can come round once more before
    // its deadline.
    const guint timer = g_timeout_add(ms == 0 ? 1 : ms, WakeUp, &fired);
    // Returns after any dispatch, not just the timer's, so callers must check their deadline
    // again.
    g_main_context_iteration(nullptr, TRUE);
    // The timer points at a variable of this call and must not outlive it. One that has fired is
    // already gone, and GLib warns when an unknown id is removed.
    if (!fired) g_source_remove(timer);
    Iterate();
}

void Flush() {
    const EventWindowSource* source = S().source;
    if (source != nullptr && source->flush != nullptr) source->flush();
}

// A clear bit releases its key in the key map, so this also handles modifiers let go.
void MarkModifierKeys(EventModifiers modifiers) {
    QDSetKeyDown(kVirtualCommandKey, modifiers & cmdKey);
    QDSetKeyDown(kVirtualShiftKey, modifiers & shiftKey);
    QDSetKeyDown(kVirtualCapsLockKey, modifiers & alphaLock);
    QDSetKeyDown(kVirtualOptionKey, modifiers & optionKey);
    QDSetKeyDown(kVirtualControlKey, modifiers & controlKey);
}

void NullEvent(EventRecord* event) {
    Stamp(event, nullEvent, 0);
}

} // namespace

Boolean WaitNextEvent(EventMask eventMask, EventRecord* theEvent, UInt32 sleep,
                      RgnHandle mouseRgn) {
    // In 64 bits even the largest sleep cannot wrap the sum.
    const UInt64 deadline = Ticks64() + sleep;
    EventsPump();
    for (;;) {
        // Tried before the deadline is looked at, so a sleep of 0 still gets a waiting event.
        if (Take(eventMask, true, theEvent)) return true;
        // Never queued: the answer comes again on every call while the mouse is outside, until the
        // caller passes a region that holds it.
        if ((eventMask & osMask) && mouseRgn != nullptr && !EmptyRgn(mouseRgn) &&
            !PtInRgn(S().mouse, mouseRgn)) {
            Stamp(theEvent, osEvt, EventMessage(mouseMovedMessage) << 24);
            return true;
        }
        const UInt64 now = Ticks64();
        if (now >= deadline) break;
        WaitTicks(deadline - now);
    }
    NullEvent(theEvent);
    return false;
}

Boolean GetNextEvent(EventMask eventMask, EventRecord* theEvent) {
    EventsPump();
    if (Take(eventMask, true, theEvent)) return true;
    NullEvent(theEvent);
    return false;
}

Boolean EventAvail(EventMask eventMask, EventRecord* theEvent) {
    EventsPump();
    if (Take(eventMask, false, theEvent)) return true;
    NullEvent(theEvent);
    return false;
}

void FlushEvents(EventMask whichMask, EventMask stopMask) {
    auto& queue = S().queue;
    for (auto it = queue.begin(); it != queue.end();) {
        const EventMask kind = MaskOf(it->what);
        // The stop mask is tested first, so an event in both masks stays and ends the flush.
        if (kind & stopMask) break;
        it = (kind & whichMask) ? queue.erase(it) : it + 1;
    }
}

Boolean StillDown() {
    EventsPump();
    // After a quick release and new press the button is down again, but the queued release shows
    // that the first press has ended.
    return S().button && !QueuedMouse();
}

Boolean WaitMouseUp() {
    EventsPump();
    auto& queue = S().queue;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        // The first mouse event in the queue decides: a release is used up here, a new press is
        // left for the next event call.
        if (it->what == mouseUp) {
            queue.erase(it);
            return false;
        }
        if (it->what == mouseDown) return false;
    }
    return S().button;
}

Boolean Button() {
    EventsPump();
    return S().button;
}

Boolean WaitMouseMoved(Point initialGlobalMouse) {
    for (;;) {
        EventsPump();
        const Point m = S().mouse;
        // Tested before the button, so a mouse that has moved far enough answers true even if the
        // button is already up. 3 pixels are too few, 4 are enough.
        if (std::abs(m.h - initialGlobalMouse.h) > kDragDistance ||
            std::abs(m.v - initialGlobalMouse.v) > kDragDistance)
            return true;
        if (!S().button || QueuedMouse()) return false;
        // Sleeps up to a tick between readings instead of spinning.
        EventsWaitForActivity(1);
    }
}

void GetMouse(Point* mouseLoc) {
    EventsPump();
    *mouseLoc = S().mouse;
    GlobalToLocal(mouseLoc);
}

void GetGlobalMouse(Point* globalMouse) {
    EventsPump();
    *globalMouse = S().mouse;
}

// Does not pump, so it gives the modifiers as last dispatched.
EventModifiers GetCurrentKeyModifiers() {
    return Modifiers();
}

UInt32 TickCount() {
    // Cut to 32 bits, so this count wraps around; the deadlines here use Ticks64.
    return UInt32(Ticks64());
}

void Delay(UInt32 numTicks, UInt32* finalTicks) {
    const UInt64 deadline = Ticks64() + numTicks;
    EventsPump();
    // A wait can end early on any dispatch, so the loop goes on until the deadline.
    for (UInt64 now = Ticks64(); now < deadline; now = Ticks64())
        WaitTicks(deadline - now);
    if (finalTicks != nullptr) *finalTicks = TickCount();
}

OSErr PostEvent(EventKind eventNum, EventMessage eventMsg) {
    if (S().queue.size() >= kQueueLimit) return -1;
    EventRecord event{};
    Stamp(&event, eventNum, eventMsg);
    S().queue.push_back(event);
    return noErr;
}

void EventsWaitForActivity(UInt32 maxTicks) {
    WaitTicks(maxTicks);
}

void EventsPump() {
    Flush();
    Iterate();
}

void EventsSetWindowSource(const EventWindowSource* source) {
    S().source = source;
}

bool EventsQueueWindowEvent(const EventRecord& event) {
    // Tested here because QueueOnly drops a record silently when the queue is full.
    if (S().queue.size() >= kQueueLimit) return false;
    EventQueue::QueueOnly(event);
    return true;
}

void EventsInject(const EventRecord& event) {
    State& s = S();
    EventRecord queued = event;
    if (queued.when == 0) queued.when = TickCount();
    switch (event.what) {
    case mouseDown:
    case mouseUp:
        // The button, the mouse and the key map follow the event even if the full queue then drops
        // the record, so the state stays true to the device.
        s.button = event.what == mouseDown;
        s.mouse = event.where;
        break;
    case keyDown:
    case keyUp:
        // The key code is the second byte of the message: 0x3561 gives 0x35.
        QDSetKeyDown(UInt16((event.message & keyCodeMask) >> 8), event.what == keyDown);
        break;
    default:
        break;
    }
    if (s.queue.size() < kQueueLimit) s.queue.push_back(queued);
}

void EventsSetMouse(Point globalMouse) {
    S().mouse = globalMouse;
}

void EventsSetModifiers(EventModifiers modifiers) {
    // Drops btnState and activeFlag, which are not keys.
    S().keys = EventModifiers(modifiers & (cmdKey | shiftKey | alphaLock | optionKey | controlKey));
    MarkModifierKeys(S().keys);
}

void EventsSetApplicationActive(bool active) {
    State& s = S();
    // Only a change goes on, so repeated focus reports queue no second event.
    if (s.active == active) return;
    s.active = active;
    SetCurrentProcessIsFront(active);
    EventRecord event{};
    // Suspend is 0x01000000 and resume 0x01000001.
    Stamp(&event, osEvt,
          (EventMessage(suspendResumeMessage) << 24) | (active ? EventMessage(resumeFlag) : 0));
    if (s.queue.size() < kQueueLimit) s.queue.push_back(event);
}

bool EventsApplicationActive() {
    return S().active;
}

// The window source and the after-pump function stay installed, and no resume event is queued.
void EventsReset() {
    State& s = S();
    s.queue.clear();
    s.mouse = {0, 0};
    s.button = false;
    s.keys = 0;
    s.active = true;
    SetCurrentProcessIsFront(true);
    QDReleaseAllKeys();
}

int EventsQueueLength() {
    return int(S().queue.size());
}

namespace EventQueue {

void QueueOnly(const EventRecord& event) {
    EventRecord queued = event;
    if (queued.when == 0) queued.when = TickCount();
    if (S().queue.size() < kQueueLimit) S().queue.push_back(queued);
}

void SetAfterPump(void (*afterPump)()) {
    S().afterPump = afterPump;
}

void SetButton(bool down) {
    S().button = down;
}

bool ButtonDown() {
    return S().button;
}

Point Mouse() {
    return S().mouse;
}

EventModifiers KeyModifiers() {
    return S().keys;
}

} // namespace EventQueue
