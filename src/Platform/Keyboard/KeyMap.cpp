/*
 * Holds the one key map of the program as 16 bytes, which the event side updates and GetKeys
 * copies out as a snapshot for KeyIsDown.
 */
#include "Platform/Keyboard/KeyMap.h"

#include <cstring>

namespace {

UInt8 sKeys[16] = {};

} // namespace

void GetKeys(KeyMap theKeys) {
    std::memcpy(theKeys, sKeys, sizeof sKeys);
}

void QDSetKeyDown(UInt16 keyCode, bool down) {
    if (keyCode > 127) return;
    // Key code 55 is bit 7 of byte 6.
    const UInt8 bit = UInt8(1u << (keyCode % 8));
    if (down) {
        sKeys[keyCode / 8] |= bit;
    } else {
        sKeys[keyCode / 8] &= UInt8(~bit);
    }
}

void QDReleaseAllKeys() {
    std::memset(sKeys, 0, sizeof sKeys);
}

bool KeyIsDown(const KeyMap keys, UInt16 keyCode) {
    if (keyCode > 127) return false;
    const auto* bytes = reinterpret_cast<const UInt8*>(keys);
    return (bytes[keyCode / 8] >> (keyCode % 8)) & 1;
}
