#pragma once
// Apple events the tests send to their own process, as the program's scripts reach it: an event
// made addressed to the current process, and sent waiting for its reply.

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"

namespace SelfEventSupport {

inline void MakeEvent(AEEventClass eventClass, AEEventID id, StAEDescriptor& event) {
    const ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target;
    AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
    AECreateAppleEvent(eventClass, id, &target, kAutoGenerateReturnID, kAnyTransactionID, &event);
}

// The event sent to the process, its reply kept.
inline OSErr Send(const StAEDescriptor& event, StAEDescriptor& reply) {
    return AESend(&event.Get(), &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                  nullptr);
}

inline OSErr Send(const StAEDescriptor& event) {
    StAEDescriptor reply;
    return Send(event, reply);
}

} // namespace SelfEventSupport
