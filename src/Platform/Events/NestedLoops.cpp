/*
 * Keeps one idler for the whole program and runs it from a GLib timeout per living ticker, with a
 * flag that stops it from re-entering itself.
 */
#include "Platform/Events/NestedLoops.h"

#include <glib.h>

namespace {

EventsNestedLoopIdler sIdler = nullptr;
bool sRunning = false;

gboolean Tick(gpointer) {
    EventsRunNestedLoopIdler();
    // The source must outlast each tick, as the ticker's destructor removes it by id.
    return G_SOURCE_CONTINUE;
}

} // namespace

void EventsSetNestedLoopIdler(EventsNestedLoopIdler idler) {
    sIdler = idler;
}

EventsNestedLoopIdler EventsGetNestedLoopIdler() {
    return sIdler;
}

void EventsRunNestedLoopIdler() {
    if (sIdler == nullptr || sRunning) return;
    sRunning = true;
    try {
        sIdler();
    } catch (...) {
        // Nothing may cross GTK's loop.
    }
    sRunning = false;
}

StNestedLoopTicker::StNestedLoopTicker()
    : mSource(g_timeout_add(kNestedLoopIdleInterval, Tick, nullptr)) {}

StNestedLoopTicker::~StNestedLoopTicker() {
    g_source_remove(mSource);
}
