/*
 * Passes each mouse call on to the listeners under the message number it came from.
 */
#include "GUI/Attachments/Mouse/SMouseMoveBroadcaster.h"

#include "GUI/Attachments/Mouse/SMouseAttachment.h"

void SMouseMoveBroadcaster::OnMouseEnter(const EventRecord* event) {
    // Listeners get the caller's own record, not a copy; const is cast off only to fit the
    // broadcast parameter.
    BroadcastMessage(msg_MouseEnter, const_cast<EventRecord*>(event));
}

void SMouseMoveBroadcaster::OnMouseWithin(const EventRecord* event) {
    BroadcastMessage(msg_MouseWithin, const_cast<EventRecord*>(event));
}

void SMouseMoveBroadcaster::OnMouseLeave() {
    BroadcastMessage(msg_MouseLeave, nullptr);
}
