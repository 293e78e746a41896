/*
 * Turns the dispatcher's events into enter, within and leave calls on panes. TrackMouse finds the
 * pane under the event's location and SetMousePane compares it with the last one, which LPane
 * keeps for the whole program. From that comparison it decides which calls go out.
 */
#include "GUI/Attachments/Mouse/SMouseAttachment.h"

#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/Windows.h"

SMouseAttachment::SMouseAttachment(LEventDispatcher* dispatcher) : LAttachment(msg_Event, true) {
    if (dispatcher != nullptr) dispatcher->AddAttachment(this, nullptr, true);
}

void SMouseAttachment::ExecuteSelf(MessageT, void* ioParam) {
    SetExecuteHost(true);
    if (ioParam != nullptr) TrackMouse(*static_cast<const EventRecord*>(ioParam));
}

LPane* SMouseAttachment::FindMousePane(LPane* root, const Point& portPoint) {
    LPane* pane = root;
    // Stops at a pane that is not a view, or at a view with no subpane hit, which is then the
    // answer itself. A null root is answered as null.
    while (auto* view = dynamic_cast<LView*>(pane)) {
        LPane* hit = view->FindSubPaneHitBy(portPoint.h, portPoint.v);
        if (hit == nullptr) break;
        pane = hit;
    }
    return pane;
}

void SMouseAttachment::TrackMouse(const EventRecord& event) {
    LPane* pane = nullptr;
    WindowRef macWindow = nullptr;
    FindWindow(event.where, &macWindow);
    LWindow* window = macWindow != nullptr ? LWindow::FetchWindowObject(macWindow) : nullptr;
    // When this fails the pane stays null, and SetMousePane then tells the former pane that the
    // mouse left.
    if (window != nullptr && window->IsActive() && window->IsEnabled()) {
        Point portPoint = event.where;
        // Converts a copy in place, because the event must keep its global point for the calls
        // that follow.
        window->GlobalToPortPoint(portPoint);
        pane = FindMousePane(window, portPoint);
    }
    SetMousePane(pane, &event);
}

void SMouseAttachment::SetMousePane(LPane* pane, const EventRecord* event) {
    // Entering and moving within both read the event, so without one only a leave can follow.
    if (event == nullptr) pane = nullptr;
    LPane* last = LPane::GetLastPaneMoused();
    if (pane == last) {
        if (last != nullptr &&
            last->ExecuteAttachments(msg_MouseWithin, const_cast<EventRecord*>(event)))
            last->MouseWithin(event->where, *event);
        return;
    }
    // The pane left is told before the record changes, so GetLastPaneMoused still answers it
    // during its own leave handling.
    if (last != nullptr && last->ExecuteAttachments(msg_MouseLeave, nullptr)) last->MouseLeave();
    LPane::SetLastPaneMoused(pane);
    if (pane != nullptr &&
        pane->ExecuteAttachments(msg_MouseEnter, const_cast<EventRecord*>(event)))
        pane->MouseEnter(event->where, *event);
}

void SMouseAttachment::ResetMousePane() {
    SetMousePane(nullptr, nullptr);
}
