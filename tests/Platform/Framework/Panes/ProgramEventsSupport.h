#pragma once
// The program's own event loop for display tests: the pending events handed to the program's
// windows and target as the application hands them (updates drawn by the window's object, or
// begun and ended for a window without one; clicks to the window under them; keys to the
// target), with the toolkit's loop turned for a time or until a condition holds.

#include "Platform/Events/Events.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <functional>

namespace ProgramEventsSupport {

inline void HandlePendingEvents() {
    EventRecord event;
    while (WaitNextEvent(everyEvent, &event, 0, nullptr)) {
        if (event.what == updateEvt) {
            auto window = reinterpret_cast<WindowRef>(event.message);
            if (LWindow* object = LWindow::FetchWindowObject(window)) {
                object->UpdatePort();
            } else {
                BeginUpdate(window);
                EndUpdate(window);
            }
        } else if (event.what == mouseDown) {
            WindowRef window = nullptr;
            const WindowPartCode part = FindWindow(event.where, &window);
            if (LWindow* object = LWindow::FetchWindowObject(window))
                object->HandleClick(event, part);
        } else if (event.what == keyDown || event.what == autoKey) {
            if (LCommander* target = LCommander::GetTarget()) target->ProcessKeyPress(event);
        }
    }
}

inline void RunEvents(
    int ms, const std::function<bool()>& done = [] { return false; }) {
    DisplayTestSupport::PumpUntil(
        [&] {
            HandlePendingEvents();
            return done();
        },
        ms);
}

} // namespace ProgramEventsSupport
