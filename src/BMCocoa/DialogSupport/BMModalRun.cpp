#include "BMCocoa/DialogSupport/BMModalRun.h"

#include "Platform/Events/NestedLoops.h"

namespace {

gboolean RunIdler(gpointer) {
    EventsRunNestedLoopIdler();
    return G_SOURCE_CONTINUE;
}

gboolean QuitLoop(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

// Turns the loop to its end with the idler ticking.
void Turn(GMainLoop* loop) {
    const guint ticker = g_timeout_add(kNestedLoopIdleInterval, RunIdler, nullptr);
    g_main_loop_run(loop);
    g_source_remove(ticker);
}

} // namespace

BMModalRun::~BMModalRun() {
    Stop();
}

void BMModalRun::Run(GtkWindow* window) {
    if (mLoop != nullptr) return;
    gtk_window_set_modal(window, TRUE);
    gtk_window_present(window);
    mLoop = g_main_loop_new(nullptr, FALSE);
    GMainLoop* loop = mLoop;
    Turn(loop);
    g_main_loop_unref(loop);
    mLoop = nullptr;
    gtk_window_set_modal(window, FALSE);
}

void BMModalRun::Stop() {
    if (mLoop != nullptr) g_main_loop_quit(mLoop);
}

void BMPumpFor(unsigned milliseconds) {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_timeout_add(milliseconds, QuitLoop, loop);
    Turn(loop);
    g_main_loop_unref(loop);
}
