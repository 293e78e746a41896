/*
 * Compares the mount points found now with those of the last look and posts events for the new
 * ones, driven by the kernel's signal through the GLib loop.
 */
#include "Platform/Events/VolumeEvents.h"

#include "Platform/Events/Events.h"
#include "Platform/Files/VolumeTable.h"

#include <glib-unix.h>

#include <fcntl.h>
#include <set>
#include <string>
#include <unistd.h>

namespace {

struct Watch {
    bool started = false;
    bool looked = false;
    std::set<std::string> mounted;
};

Watch& W() {
    static Watch watch;
    return watch;
}

gboolean OnMountTableChanged(gint, GIOCondition, gpointer) {
    EventsCheckVolumes();
    return G_SOURCE_CONTINUE;
}

} // namespace

bool EventsWatchVolumes() {
    Watch& watch = W();
    if (watch.started) return true;
    // Without this baseline the first signal would only take note, and the volume that caused it
    // would post nothing.
    if (!watch.looked) EventsCheckVolumes();
    const int table = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (table < 0) return false;
    // The descriptor stays open for the life of the process: the kernel reports changes on it.
    g_unix_fd_add(table, G_IO_PRI, OnMountTableChanged, nullptr);
    watch.started = true;
    return true;
}

void EventsCheckVolumes() {
    Watch& watch = W();
    std::set<std::string> now;
    for (const Volume& volume : VolumeTable::Get().Mounted())
        now.insert(volume.mountPoint);
    // With {/, /a} noted and {/, /b} found, only /b posts; /a posts again if a later look finds it
    // back.
    if (watch.looked)
        for (const std::string& point : now)
            if (watch.mounted.count(point) == 0) PostEvent(diskEvt, 0);
    watch.mounted = std::move(now);
    watch.looked = true;
}
