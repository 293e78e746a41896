#pragma once
// The view kit's object: the C++ instance behind an object of a registered class. The class is
// registered with a factory; the factory makes the instance when the object is constructed,
// the instance hears the initialise event as Initialize and every other event of the class's
// list as HandleEvent, and it is deleted when its object is destructed.

#include "Platform/HIView/HIView.h"
#include "Platform/HIView/TCarbonEvent.h"

#include <span>

class TObject {
public:
    // Makes the instance for the object (constructed, not yet initialised) and hands it out.
    using ConstructProc = OSStatus (*)(HIObjectRef object, TObject** outInstance);

    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    HIObjectRef GetObjectRef() const { return mObject; }

    // A new initialise event for HIObjectCreate; the caller releases it.
    static EventRef CreateInitializationEvent();

protected:
    explicit TObject(HIObjectRef object);

    // Registers the class on the plain view class with the factory and the events its instances
    // hear (the object events are added). hiObjectClassExistsErr when it is registered already.
    static OSStatus RegisterSubclass(CFStringRef classID, ConstructProc construct,
                                     std::span<const EventTypeSpec> events);

    // The initialise event, after the base class has initialised the object; noErr here.
    virtual OSStatus Initialize(TCarbonEvent& event);
    // Every other event of the class's list; eventNotHandledErr here.
    virtual OSStatus HandleEvent(EventHandlerCallRef call, TCarbonEvent& event);

private:
    static OSStatus ObjectEventHandler(EventHandlerCallRef call, EventRef event, void* data);

    HIObjectRef mObject;
};
