/*
 * Watches the host's events and clears pending updates of windows the framework does not know.
 */
#include "GUI/Application/AppleEvents/SForeignWindowAttachment.h"

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/Windows.h"

SForeignWindowAttachment::SForeignWindowAttachment() : LAttachment(msg_AnyMessage, true) {}

SForeignWindowAttachment::SForeignWindowAttachment(LStream* stream) : LAttachment(stream) {
    // Whatever the layout says, every message and the host's own handling.
    SetMessage(msg_AnyMessage);
    SetExecuteHost(true);
}

void SForeignWindowAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    // Set before the early returns, so every message reaches the host.
    SetExecuteHost(true);
    if (message != msg_Event || ioParam == nullptr) return;
    const auto& event = *static_cast<const EventRecord*>(ioParam);
    if (event.what != updateEvt) return;
    WindowRef window = GetWindowFromEventMessage(event.message);
    // Framework windows are left alone: emptying their update region here would lose their redraw.
    if (window == nullptr || LWindow::FetchWindowObject(window) != nullptr) return;
    // Nothing is drawn between the two calls, which must stay paired.
    BeginUpdate(window);
    EndUpdate(window);
}
