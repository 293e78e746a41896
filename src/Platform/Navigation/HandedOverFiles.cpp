#include "Platform/Navigation/HandedOverFiles.h"

#include "Platform/Files/Files.h"
#include "Platform/Processes/Processes.h"

#include <gio/gio.h>

#include <map>
#include <memory>

namespace {

AEEventClass sClass = 0;
AEEventID sID = 0;

// One watched file: its monitor and the pending announcement, if any.
struct Watch {
    std::string path;
    GFileMonitor* monitor = nullptr;
    guint timer = 0;
};

// Kept while the program runs: an editor may save a file many times.
std::map<std::string, std::unique_ptr<Watch>>& Watches() {
    static std::map<std::string, std::unique_ptr<Watch>> watches;
    return watches;
}

void Announce(const std::string& path) {
    if (sClass == 0) return;
    FSRef ref;
    FSSpec file{};
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) != noErr ||
        FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &file, nullptr) != noErr)
        return;
    const ProcessSerialNumber self{0, kCurrentProcess};
    AEDesc target = {typeNull, nullptr}, list = {typeNull, nullptr};
    AppleEvent event = {typeNull, nullptr}, reply = {typeNull, nullptr};
    OSErr err = AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
    if (err == noErr) err = AECreateList(nullptr, 0, false, &list);
    if (err == noErr) err = AEPutPtr(&list, 0, typeFSS, &file, sizeof file);
    if (err == noErr)
        err = AECreateAppleEvent(sClass, sID, &target, kAutoGenerateReturnID, kAnyTransactionID,
                                 &event);
    if (err == noErr) err = AEPutParamDesc(&event, keyDirectObject, &list);
    if (err == noErr)
        AESend(&event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
    AEDisposeDesc(&reply);
    AEDisposeDesc(&event);
    AEDisposeDesc(&list);
    AEDisposeDesc(&target);
}

gboolean Settled(gpointer data) {
    auto* watch = static_cast<Watch*>(data);
    watch->timer = 0;
    Announce(watch->path);
    return G_SOURCE_REMOVE;
}

// The file was written, or another file was moved into its place.
bool IsChange(GFileMonitorEvent event) {
    switch (event) {
    case G_FILE_MONITOR_EVENT_CHANGES_DONE_HINT:
    case G_FILE_MONITOR_EVENT_CREATED:
    case G_FILE_MONITOR_EVENT_MOVED_IN:
    case G_FILE_MONITOR_EVENT_RENAMED:
        return true;
    default:
        return false;
    }
}

void Changed(GFileMonitor*, GFile* file, GFile* other, GFileMonitorEvent event, gpointer data) {
    auto* watch = static_cast<Watch*>(data);
    if (!IsChange(event)) return;
    // A rename reports the file moved away as the file and its new name as the other: only a
    // file moved onto the watched name is a change of it.
    GFile* changed = event == G_FILE_MONITOR_EVENT_RENAMED ? other : file;
    if (changed == nullptr) return;
    char* path = g_file_get_path(changed);
    const bool ours = path != nullptr && watch->path == path;
    g_free(path);
    if (!ours) return;
    if (watch->timer != 0) g_source_remove(watch->timer);
    watch->timer = g_timeout_add(LaunchServices::kChangeSettleMilliseconds, Settled, watch);
}

} // namespace

void LaunchServices::AnnounceHandedOverChanges(AEEventClass eventClass, AEEventID eventID) {
    sClass = eventClass;
    sID = eventID;
}

void LaunchServices::WatchHandedOverFile(const std::string& path) {
    if (sClass == 0 || path.empty()) return;
    // Watched anew: the folder may have been made again since, which an old watch misses.
    if (const auto old = Watches().find(path); old != Watches().end()) {
        if (old->second->timer != 0) g_source_remove(old->second->timer);
        g_file_monitor_cancel(old->second->monitor);
        g_object_unref(old->second->monitor);
        Watches().erase(old);
    }
    GFile* file = g_file_new_for_path(path.c_str());
    GFileMonitor* monitor = g_file_monitor_file(file, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr);
    g_object_unref(file);
    if (monitor == nullptr) return;
    auto watch = std::make_unique<Watch>();
    watch->path = path;
    watch->monitor = monitor;
    g_signal_connect(monitor, "changed", G_CALLBACK(Changed), watch.get());
    Watches().emplace(path, std::move(watch));
}
