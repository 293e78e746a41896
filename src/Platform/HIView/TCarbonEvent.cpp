/*
 * Makes an event or wraps a given one; mOwned, fixed at construction, lets the destructor release
 * only the former.
 */
#include "Platform/HIView/TCarbonEvent.h"

TCarbonEvent::TCarbonEvent(UInt32 eventClass, UInt32 kind) : mEvent(nullptr), mOwned(true) {
    CreateEvent(nullptr, eventClass, kind, GetCurrentEventTime(), kEventAttributeNone, &mEvent);
}

TCarbonEvent::TCarbonEvent(EventRef event) : mEvent(event), mOwned(false) {}

TCarbonEvent::~TCarbonEvent() {
    if (mOwned) ReleaseEvent(mEvent);
}
