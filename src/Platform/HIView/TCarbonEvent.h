#pragma once
// The view kit's Carbon event: an event of a class and kind with typed parameters. One made
// here is released with it; one wrapped around an event a handler got is not.

#include "Platform/HIView/CarbonEvents.h"

class TCarbonEvent {
public:
    TCarbonEvent(UInt32 eventClass, UInt32 kind);
    explicit TCarbonEvent(EventRef event);
    TCarbonEvent(const TCarbonEvent&) = delete;
    TCarbonEvent& operator=(const TCarbonEvent&) = delete;
    ~TCarbonEvent();

    UInt32 GetClass() const { return GetEventClass(mEvent); }
    UInt32 GetKind() const { return GetEventKind(mEvent); }
    EventRef GetEventRef() const { return mEvent; }
    operator EventRef() const { return mEvent; }

    // The parameter of the name and type when it is exactly the value's size.
    template <class T> OSStatus GetParameter(EventParamName name, EventParamType type, T* value) {
        UInt32 size = 0;
        const OSStatus status =
            GetEventParameter(mEvent, name, type, nullptr, sizeof(T), &size, value);
        if (status == noErr && size != sizeof(T)) return eventParameterNotFoundErr;
        return status;
    }
    template <class T>
    OSStatus SetParameter(EventParamName name, EventParamType type, const T& value) {
        return SetEventParameter(mEvent, name, type, sizeof(T), &value);
    }

private:
    EventRef mEvent;
    bool mOwned;
};
