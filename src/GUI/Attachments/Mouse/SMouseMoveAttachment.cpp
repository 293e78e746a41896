/*
 * Picks the three mouse messages out of everything its pane is sent and hands each to its own
 * virtual call, ignoring the rest.
 */
#include "GUI/Attachments/Mouse/SMouseMoveAttachment.h"

#include "GUI/Attachments/Mouse/SMouseAttachment.h"

// The base takes a single message value, so this asks for all of them and ExecuteSelf sorts them.
SMouseMoveAttachment::SMouseMoveAttachment() : LAttachment(msg_AnyMessage, true) {}

void SMouseMoveAttachment::OnMouseEnter(const EventRecord*) {}

void SMouseMoveAttachment::OnMouseWithin(const EventRecord*) {}

void SMouseMoveAttachment::OnMouseLeave() {}

void SMouseMoveAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    // Other messages may carry something else here, so the pointer is used only in the mouse
    // cases.
    const auto* event = static_cast<const EventRecord*>(ioParam);
    switch (message) {
    case msg_MouseEnter:
        OnMouseEnter(event);
        break;
    case msg_MouseWithin:
        OnMouseWithin(event);
        break;
    case msg_MouseLeave:
        OnMouseLeave();
        break;
    default:
        break;
    }
}
