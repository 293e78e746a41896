#pragma once
// A dialog's modal run: the window shown modal and a nested GLib loop turned until the run is
// ended. While it turns, the program's nested-loop idler runs (its windows' update events, its
// repeaters), so the program's other windows keep drawing.

#include <gtk/gtk.h>

class BMModalRun {
public:
    BMModalRun() = default;
    ~BMModalRun();
    BMModalRun(const BMModalRun&) = delete;
    BMModalRun& operator=(const BMModalRun&) = delete;

    // Shows the window modal and turns the loop until Stop; the window stays shown.
    void Run(GtkWindow* window);
    bool IsRunning() const { return mLoop != nullptr; }
    // Ends the run; nothing when none is running.
    void Stop();

private:
    GMainLoop* mLoop = nullptr;
};

// Turns the default main context for the time, with the idler running, so that windows keep
// drawing while the caller waits.
void BMPumpFor(unsigned milliseconds);
