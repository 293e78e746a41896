/*
 * Ties a C++ instance to each object of a registered class through one static event handler.
 * RegisterSubclass gives the handler a ClassData with the factory; at construct the handler runs
 * the factory and writes the instance into the event. From then on it takes its data pointer as
 * that instance, so construct has to come before any other event.
 */
#include "Platform/HIView/TObject.h"

#include "Platform/Core/MacErrors.h"

#include <memory>
#include <vector>

namespace {

// What a registered class's handler gets until the object has its instance.
struct ClassData {
    TObject::ConstructProc construct;
};

// The data of the registered classes, kept for the process's run.
std::vector<std::unique_ptr<ClassData>>& Registered() {
    // Held by pointer because the registered handler keeps each ClassData's address, which must
    // not move when the vector grows.
    static std::vector<std::unique_ptr<ClassData>> registered;
    return registered;
}

constexpr EventTypeSpec kObjectEvents[] = {
    {kEventClassHIObject, kEventHIObjectConstruct},
    {kEventClassHIObject, kEventHIObjectInitialize},
    {kEventClassHIObject, kEventHIObjectDestruct},
};

} // namespace

TObject::TObject(HIObjectRef object) : mObject(object) {}

TObject::~TObject() = default;

EventRef TObject::CreateInitializationEvent() {
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassHIObject, kEventHIObjectInitialize, GetCurrentEventTime(),
                kEventAttributeNone, &event);
    return event;
}

OSStatus TObject::RegisterSubclass(CFStringRef classID, ConstructProc construct,
                                   std::span<const EventTypeSpec> events) {
    if (construct == nullptr) return paramErr;
    std::vector<EventTypeSpec> list(std::begin(kObjectEvents), std::end(kObjectEvents));
    list.insert(list.end(), events.begin(), events.end());
    auto data = std::make_unique<ClassData>(ClassData{construct});
    CFStringRef base = CFStringCreateWithCString(nullptr, kHIViewClassID, kCFStringEncodingUTF8);
    const OSStatus status =
        HIObjectRegisterSubclass(classID, base, 0, ObjectEventHandler, UInt32(list.size()),
                                 list.data(), data.get(), nullptr);
    CFRelease(base);
    // Kept only once registration succeeded; otherwise the unique_ptr frees it on return.
    if (status == noErr) Registered().push_back(std::move(data));
    return status;
}

OSStatus TObject::Initialize(TCarbonEvent&) {
    return noErr;
}

OSStatus TObject::HandleEvent(EventHandlerCallRef, TCarbonEvent&) {
    return eventNotHandledErr;
}

OSStatus TObject::ObjectEventHandler(EventHandlerCallRef call, EventRef event, void* data) {
    TCarbonEvent wrapped(event);
    if (wrapped.GetClass() == kEventClassHIObject) {
        switch (wrapped.GetKind()) {
        case kEventHIObjectConstruct: {
            HIObjectRef object = nullptr;
            OSStatus status =
                wrapped.GetParameter(kEventParamHIObjectInstance, typeHIObjectRef, &object);
            if (status != noErr) return status;
            TObject* instance = nullptr;
            status = static_cast<ClassData*>(data)->construct(object, &instance);
            if (status != noErr) return status;
            if (instance == nullptr) return paramErr;
            // The handler later casts void* straight to TObject*, so the pointer stored must be a
            // TObject*, not one to a derived class.
            void* stored = instance;
            return wrapped.SetParameter(kEventParamHIObjectInstance, typeVoidPtr, stored);
        }
        case kEventHIObjectInitialize: {
            // The base class goes first, so Initialize finds its part set up. eventNotHandledErr
            // only means that the base had nothing to do; other errors stop here, before the
            // instance hears of it.
            const OSStatus status = CallNextEventHandler(call, event);
            if (status != noErr && status != eventNotHandledErr) return status;
            return static_cast<TObject*>(data)->Initialize(wrapped);
        }
        case kEventHIObjectDestruct:
            // The virtual destructor lets this delete the derived instance the factory made.
            delete static_cast<TObject*>(data);
            return noErr;
        default:
            break;
        }
    }
    // Object events of other kinds fall through to here too.
    return static_cast<TObject*>(data)->HandleEvent(call, wrapped);
}
