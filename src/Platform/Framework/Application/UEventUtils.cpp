/*
 * Reads modifier keys from the key map and completes event records made by hand; FleshOutEvent
 * takes its modifiers from GetModifiers, which tests each key with KeyDownInMap.
 */
#include "Platform/Framework/Application/UEventUtils.h"

#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"

namespace {

constexpr UInt16 kCommandKeyCode = 55;

} // namespace

bool UEventUtils::KeyDownInMap(UInt16 keyCode, const KeyMap keyMap) {
    if (keyCode > 127) return false;
    const auto* bytes = reinterpret_cast<const UInt8*>(keyMap);
    // Key 56, for example, is bit 0 of byte 7.
    return (bytes[keyCode / 8] >> (keyCode % 8)) & 1;
}

EventModifiers UEventUtils::GetModifiers() {
    KeyMap keys;
    GetKeys(keys);
    EventModifiers modifiers = Button() ? btnState : 0;
    // The order must follow the key codes from 55 up, since the loop pairs them by index.
    static constexpr EventModifiers kBits[] = {cmdKey, shiftKey, alphaLock, optionKey, controlKey};
    for (UInt16 i = 0; i < 5; ++i)
        if (KeyDownInMap(UInt16(kCommandKeyCode + i), keys)) modifiers |= kBits[i];
    return modifiers;
}

void UEventUtils::FleshOutEvent(bool buttonDown, EventRecord* event) {
    LException::ThrowIfNil(event);
    // An osEvt keeps its subtype in the message's top byte.
    if (event->what == osEvt && ((event->message >> 24) & 0xFF) == mouseMovedMessage)
        event->what = nullEvent;
    if (event->what > autoKey) return;
    if (event->what != mouseDown && event->what != mouseUp) GetGlobalMouse(&event->where);
    event->modifiers = GetModifiers();
    // Decided by the event's kind first, overriding the button state GetModifiers has just read.
    bool button = event->what == mouseDown ? true : event->what == mouseUp ? false : buttonDown;
    if (button)
        event->modifiers |= btnState;
    else
        event->modifiers &= EventModifiers(~btnState);
}
