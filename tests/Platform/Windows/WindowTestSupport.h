#pragma once
// Helpers for tests of windows: reading a port's pixels, and the window events the queue holds.

#include "Platform/Events/Events.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Windows/Windows.h"

#include <string>
#include <vector>

namespace WindowTestSupport {

// The pixel (0xRRGGBB) at the local point of the window's port.
inline UInt32 PixelAt(WindowRef window, SInt16 h, SInt16 v) {
    PixMapHandle pm = GetPortPixMap(GetWindowPort(window));
    const auto* row =
        reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) + size_t(v) * size_t(GetPixRowBytes(pm));
    return reinterpret_cast<const UInt32*>(row)[h] & 0xFFFFFF;
}

// The activate, deactivate and update events waiting, each as "activate <window number>",
// "deactivate <n>" or "update <n>", the number being the window's place in the list given;
// update events are listed once (they stay until drawn).
inline std::vector<std::string> WindowEvents(const std::vector<WindowRef>& windows) {
    auto number = [&](EventMessage message) {
        for (size_t i = 0; i < windows.size(); ++i)
            if (reinterpret_cast<EventMessage>(windows[i]) == message) return std::to_string(i);
        return std::string("?");
    };
    std::vector<std::string> seen;
    EventRecord e;
    while (GetNextEvent(activMask, &e))
        seen.push_back(((e.modifiers & activeFlag) ? "activate " : "deactivate ") +
                       number(e.message));
    if (GetNextEvent(updateMask, &e)) seen.push_back("update " + number(e.message));
    return seen;
}

} // namespace WindowTestSupport
