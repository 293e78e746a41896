#pragma once
// A table from event number to handler. The application and each project document own one and
// try it before their own handling of an event. The dispatcher shares the ownership of every
// handler it holds: a handler lives while the dispatcher or another owner holds it.

#include "GUI/Application/AppleEvents/SAppleEventHandler.h"
#include "Toolbox/Includes/HORef.h"

#include <map>

class SAppleEventDispatcher {
public:
    SAppleEventDispatcher() = default;
    SAppleEventDispatcher(const SAppleEventDispatcher&) = delete;
    SAppleEventDispatcher& operator=(const SAppleEventDispatcher&) = delete;
    virtual ~SAppleEventDispatcher();

    // Stores the handler under the number, releasing any handler stored there before. A handler
    // given by pointer is owned by the dispatcher from here on (give one handler to one entry
    // only); a null handler removes the entry.
    virtual void RegisterHandler(long number, SAppleEventHandler* handler);
    // The same for a handler whose ownership others share: the dispatcher takes a share.
    void RegisterHandler(long number, const HORef<SAppleEventHandler>& handler);
    // Removes the number's entry, releasing its handler; nothing for a number without one.
    virtual void UnRegisterHandler(long number);
    // Lets the number's handler handle the event and answers true; false when no handler is
    // stored under the number (the caller then goes on with its own handling).
    virtual bool DispatchAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result,
                                    long number);

    bool HasHandler(long number) const { return mHandlers.count(number) != 0; }

private:
    std::map<long, HORef<SAppleEventHandler>> mHandlers;
};
