#include "GUI/Application/AppleEvents/SAppleEventDispatcher.h"

SAppleEventDispatcher::~SAppleEventDispatcher() = default;

void SAppleEventDispatcher::RegisterHandler(long number, SAppleEventHandler* handler) {
    RegisterHandler(number, HORef<SAppleEventHandler>(handler));
}

void SAppleEventDispatcher::RegisterHandler(long number, const HORef<SAppleEventHandler>& handler) {
    // No handler at all is no entry: dispatching to it could only crash.
    if (static_cast<SAppleEventHandler*>(handler) == nullptr) {
        UnRegisterHandler(number);
        return;
    }
    mHandlers.insert_or_assign(number, handler);
}

void SAppleEventDispatcher::UnRegisterHandler(long number) {
    mHandlers.erase(number);
}

bool SAppleEventDispatcher::DispatchAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result,
                                               long number) {
    const auto found = mHandlers.find(number);
    if (found == mHandlers.end()) return false;
    // The handler may unregister itself (or register another under its number) while it
    // runs: this share keeps it alive until it returns.
    const HORef<SAppleEventHandler> handler = found->second;
    handler->HandleAppleEvent(event, reply, result, number);
    return true;
}
