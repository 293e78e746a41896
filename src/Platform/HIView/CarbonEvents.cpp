/*
 * Keeps events as counted heap records, each with a class, a kind, a time and a map of named
 * parameters. CreateEvent hands out a record with one reference, and the release that brings the
 * count to 0 deletes it with its parameters. Parameters travel as raw bytes under a type tag, so
 * the code that sets one and the code that reads it must agree on the layout.
 */
#include "Platform/HIView/CarbonEvents.h"

#include "Platform/Core/MacErrors.h"

#include <chrono>
#include <cstring>
#include <map>
#include <vector>

struct OpaqueEventRef {
    UInt32 eventClass = 0;
    UInt32 eventKind = 0;
    EventTime when = 0;
    UInt32 attributes = 0;
    // A plain int, so retains and releases must stay on one thread.
    int count = 1;
    struct Parameter {
        EventParamType type;
        std::vector<UInt8> bytes;
    };
    std::map<EventParamName, Parameter> parameters;
};

EventTime GetCurrentEventTime() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

OSStatus CreateEvent(CFAllocatorRef, UInt32 eventClass, UInt32 eventKind, EventTime when,
                     UInt32 attributes, EventRef* outEvent) {
    if (outEvent == nullptr) return paramErr;
    *outEvent = new OpaqueEventRef{eventClass, eventKind, when, attributes, 1, {}};
    return noErr;
}

EventRef RetainEvent(EventRef event) {
    if (event != nullptr) ++event->count;
    return event;
}

void ReleaseEvent(EventRef event) {
    if (event != nullptr && --event->count == 0) delete event;
}

UInt32 GetEventClass(EventRef event) {
    return event != nullptr ? event->eventClass : 0;
}

UInt32 GetEventKind(EventRef event) {
    return event != nullptr ? event->eventKind : 0;
}

OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, UInt32 size,
                           const void* data) {
    if (event == nullptr || (size > 0 && data == nullptr)) return paramErr;
    const auto* bytes = static_cast<const UInt8*>(data);
    // Type and bytes are replaced together; size 0 stores an empty parameter, which is still found
    // later.
    event->parameters[name] = {type, std::vector<UInt8>(bytes, bytes + size)};
    return noErr;
}

OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType desiredType,
                           EventParamType* actualType, UInt32 bufferSize, UInt32* actualSize,
                           void* data) {
    if (event == nullptr) return paramErr;
    const auto found = event->parameters.find(name);
    if (found == event->parameters.end() || found->second.type != desiredType)
        return eventParameterNotFoundErr;
    const std::vector<UInt8>& bytes = found->second.bytes;
    if (actualType != nullptr) *actualType = found->second.type;
    // Written before the fit check: for 12 stored bytes and a buffer of 8 the caller gets paramErr
    // and learns the size 12. Null data asks for the size alone.
    if (actualSize != nullptr) *actualSize = UInt32(bytes.size());
    if (data == nullptr) return noErr;
    if (bytes.size() > bufferSize) return paramErr;
    if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    return noErr;
}
