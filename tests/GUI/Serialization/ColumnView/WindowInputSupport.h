#pragma once
// What the display tests of column views and container windows share for their input: a drag
// walked over the program's windows by the drag manager's tracker for tests, the program's own
// event loop turned for a time, and the mouse moved and pressed at the X server.

// The test framework comes before the X headers: their None macro would break its names.
#include <gtest/gtest.h>

#include "Platform/Drag/Drag.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/ProgramEventsSupport.h"

#include <gdk/gdkx.h>

#include <X11/extensions/XTest.h>

#include <functional>
#include <vector>

namespace WindowInputSupport {

// Moves the drag through the global points, telling each window under it that the drag entered,
// moved in it and left, the hook run after each point; answers the window under the last point
// with the drag still in it, or null.
inline WindowRef WalkDragOver(DragRef drag, const std::vector<Point>& path,
                              const std::function<void()>& afterStep = {}) {
    WindowRef current = nullptr;
    for (Point p : path) {
        WindowRef under = nullptr;
        FindWindow(p, &under);
        DragSetMouse(drag, p);
        if (under != current) {
            if (current != nullptr) DragTrack(current, kDragTrackingLeaveWindow, drag);
            current = under;
            if (current != nullptr) DragTrack(current, kDragTrackingEnterWindow, drag);
        }
        if (current != nullptr) DragTrack(current, kDragTrackingInWindow, drag);
        if (afterStep) afterStep();
    }
    return current;
}

using ProgramEventsSupport::RunEvents;

inline ::Display* XDisplayOf() {
    return gdk_x11_display_get_xdisplay(gdk_display_get_default());
}

inline void XMotion(int h, int v) {
    XTestFakeMotionEvent(XDisplayOf(), -1, h, v, CurrentTime);
    XFlush(XDisplayOf());
}

inline void XButton(bool press) {
    XTestFakeButtonEvent(XDisplayOf(), 1, press, CurrentTime);
    XFlush(XDisplayOf());
}

} // namespace WindowInputSupport
