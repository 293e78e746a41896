#pragma once
// The base of the program's Apple-event handlers: an object registered under an event number
// with a dispatcher, which calls it with the number under which the event arrived.

#include "Platform/AppleEvents/AppleEvents.h"

class SAppleEventHandler {
public:
    SAppleEventHandler() = default;
    SAppleEventHandler(const SAppleEventHandler&) = delete;
    SAppleEventHandler& operator=(const SAppleEventHandler&) = delete;
    virtual ~SAppleEventHandler();

    // Handles the event; a failure is thrown and reaches the sender as the event's result.
    virtual void HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result,
                                  long number) = 0;
};
