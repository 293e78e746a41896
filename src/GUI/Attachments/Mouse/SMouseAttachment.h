#pragma once
// Follows the mouse over the panes of the program's windows: attached to an event dispatcher,
// it sees every event the dispatcher is given and makes the pane under the event's location
// the one the mouse is over. A pane that the mouse comes over, moves within or leaves shows
// the news to its attachments first (messages 1001, 1002 and 1003), so attachments such as
// rulers and status displays hear of it and may keep the pane's own handling from running.

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachment.h"

class LEventDispatcher;
class LPane;

enum : MessageT {
    msg_MouseEnter = 1001,
    msg_MouseWithin = 1002,
    msg_MouseLeave = 1003,
};

class SMouseAttachment : public LAttachment {
public:
    // Attaches itself to the dispatcher, which owns it.
    explicit SMouseAttachment(LEventDispatcher* dispatcher);

    // The deepest pane under the port point, going down from the root through the subpane
    // each view says the point hits; the root when none is hit.
    virtual LPane* FindMousePane(LPane* root, const Point& portPoint);
    // Makes the pane under the event's location (global) the one the mouse is over; none
    // outside the framework's active and enabled windows.
    virtual void TrackMouse(const EventRecord& event);

    // Makes the pane (null: none) the one the mouse is over. The pane left hears 1003 with a
    // null parameter and then MouseLeave, the pane entered 1001 with the event and then
    // MouseEnter, the same pane 1002 and MouseWithin; each call to the pane runs only when
    // its attachments let the host go on. Without an event no pane enters.
    static void SetMousePane(LPane* pane, const EventRecord* event);
    // No pane is under the mouse any more: the one that was hears that the mouse left.
    static void ResetMousePane();

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
};
