/*
 * Keeps window groups and turns overlays into layers. Membership is recorded twice, in the
 * window's group pointer and in the group's window list, and SetWindowGroup and LeaveGroup change
 * both together. Each time a window joins, Layer looks through the whole group again, so overlays
 * and their base window may arrive in either order. Class groups are made on first request and
 * never layer their windows.
 */
#include "Platform/Windows/WindowGroups.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Windows/WindowRecord.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

struct OpaqueWindowGroupRef {
    WindowGroupAttributes attributes = 0;
    WindowGroupRef parent = nullptr;
    // In the order they were put in.
    std::vector<WindowRef> windows;
    // A class's group: its windows are not layered onto each other.
    bool ofClass = false;
};

namespace {

// Callers hold raw pointers to groups, so each is allocated on its own: the vector may grow
// without moving them. Nothing here erases an entry.
std::vector<std::unique_ptr<OpaqueWindowGroupRef>>& Groups() {
    static std::vector<std::unique_ptr<OpaqueWindowGroupRef>> groups;
    return groups;
}

WindowGroupRef NewGroup(WindowGroupAttributes attributes, bool ofClass) {
    Groups().push_back(std::make_unique<OpaqueWindowGroupRef>());
    WindowGroupRef group = Groups().back().get();
    group->attributes = attributes;
    group->ofClass = ofClass;
    return group;
}

// The overlays of a group become layers of its first other window.
void Layer(WindowGroupRef group) {
    if (group->ofClass) return;
    // The earliest joined window that is no overlay is the base, so the order of the list matters.
    const auto base = std::find_if(group->windows.begin(), group->windows.end(),
                                   [](WindowRef w) { return !w->overlay; });
    // Overlays alone stay unattached until another kind of window joins.
    if (base == group->windows.end()) return;
    for (WindowRef window : group->windows)
        if (window->overlay) WindowRecord::AttachLayer(window, *base);
}

} // namespace

OSStatus CreateWindowGroup(WindowGroupAttributes attributes, WindowGroupRef* outGroup) {
    if (outGroup == nullptr) return paramErr;
    *outGroup = NewGroup(attributes, false);
    return noErr;
}

OSStatus SetWindowGroupParent(WindowGroupRef group, WindowGroupRef parent) {
    if (group == nullptr || parent == nullptr) return paramErr;
    // Walking up from the new parent refuses the group itself and any of its descendants. This
    // keeps the chain free of cycles, without which this loop would not end.
    for (WindowGroupRef up = parent; up != nullptr; up = up->parent)
        if (up == group) return paramErr;
    group->parent = parent;
    return noErr;
}

WindowGroupRef GetWindowGroupParent(WindowGroupRef group) {
    return group != nullptr ? group->parent : nullptr;
}

WindowGroupRef GetWindowGroupOfClass(WindowClass windowClass) {
    static std::map<WindowClass, WindowGroupRef> classes;
    // The lookup inserts a null entry for a new class, and the reference lets the new group be
    // stored in it.
    WindowGroupRef& group = classes[windowClass];
    if (group == nullptr) group = NewGroup(0, true);
    return group;
}

OSStatus SetWindowGroup(WindowRef window, WindowGroupRef group) {
    if (!WindowRecord::IsLive(window) || group == nullptr) return paramErr;
    // Joining again changes nothing, so the window keeps its place in the list and with it the
    // choice of base.
    if (window->group == group) return noErr;
    // This has to come before the pointer is overwritten, as LeaveGroup finds the old list through
    // it.
    WindowRecord::LeaveGroup(window);
    window->group = group;
    group->windows.push_back(window);
    Layer(group);
    return noErr;
}

WindowGroupRef GetWindowGroup(WindowRef window) {
    if (!WindowRecord::IsLive(window)) return nullptr;
    if (window->group != nullptr) return window->group;
    // The class group is only answered: the window is not added to its list and its own pointer
    // stays null.
    return GetWindowGroupOfClass(window->overlay ? kOverlayWindowClass : kDocumentWindowClass);
}

OSStatus ChangeWindowGroupAttributes(WindowGroupRef group, WindowGroupAttributes setThese,
                                     WindowGroupAttributes clearThese) {
    if (group == nullptr) return paramErr;
    // Clearing comes last, so a bit in both masks ends up off: attributes 1, set 6 and clear 2
    // give 5.
    group->attributes = (group->attributes | setThese) & ~clearThese;
    return noErr;
}

OSStatus GetWindowGroupAttributes(WindowGroupRef group, WindowGroupAttributes* outAttributes) {
    if (group == nullptr || outAttributes == nullptr) return paramErr;
    *outAttributes = group->attributes;
    return noErr;
}

OSStatus SetWindowActivationScope(WindowRef window, WindowActivationScope) {
    return WindowRecord::IsLive(window) ? OSStatus(noErr) : OSStatus(paramErr);
}

namespace WindowRecord {

void LeaveGroup(WindowRef window) {
    // A window in no explicit group has no list to be removed from.
    if (window->group == nullptr) return;
    std::erase(window->group->windows, window);
    window->group = nullptr;
}

} // namespace WindowRecord
