#pragma once
// A mix-in for what follows the screen configuration (the canvas panes). Every listener is in
// one class-wide list, in the order of making, from its construction to its destruction; the
// application hands the display-changed event (1006) to all of them.

#include "Platform/AppleEvents/AppleEvents.h"

#include <vector>

class SDisplayManagerListener {
public:
    static constexpr long kDisplayChanged = 1006;

    SDisplayManagerListener();
    SDisplayManagerListener(const SDisplayManagerListener&) = delete;
    SDisplayManagerListener& operator=(const SDisplayManagerListener&) = delete;
    virtual ~SDisplayManagerListener();

    virtual void OnDisplayManagerEvent(const AEDesc& event, long eventID) = 0;

    // OnDisplayManagerEvent of every listener, in list order. A listener destroyed by an
    // earlier one's handling is not called.
    static void BroadcastDisplayManagerEvent(const AEDesc& event, long eventID);

private:
    static std::vector<SDisplayManagerListener*> sDisplayManagerListeners;
};
