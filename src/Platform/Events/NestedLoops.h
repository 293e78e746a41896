#pragma once
// Nested loops. While a GTK dialog (file chooser, print dialog, page setup) or a popup menu runs
// a loop of its own, the program's event loop does not turn. Each such loop keeps a
// StNestedLoopTicker alive (or calls EventsRunNestedLoopIdler from a timer of its own), so the
// idler the program installed runs about every 50 ms: its windows' update events are handled,
// its idlers and repeaters get time.

// The function run while a nested loop is up (null: nothing runs).
using EventsNestedLoopIdler = void (*)();
void EventsSetNestedLoopIdler(EventsNestedLoopIdler idler);
EventsNestedLoopIdler EventsGetNestedLoopIdler();

// Runs the idler once. Nothing happens when none is installed or while it is already running
// (a loop nested inside what it does). It is called from GTK callbacks, so what it throws is
// caught here and dropped: the idler reports its own failures.
void EventsRunNestedLoopIdler();

// How often a ticker runs the idler, in milliseconds.
constexpr unsigned kNestedLoopIdleInterval = 50;

// While it lives, a GLib timer of the default main context runs the idler every interval: any
// loop that iterates the context (gtk_dialog_run, the pump) fires it.
class StNestedLoopTicker {
public:
    StNestedLoopTicker();
    ~StNestedLoopTicker();
    StNestedLoopTicker(const StNestedLoopTicker&) = delete;
    StNestedLoopTicker& operator=(const StNestedLoopTicker&) = delete;

private:
    unsigned mSource;
};
