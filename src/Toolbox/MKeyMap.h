#pragma once
// A snapshot of the keyboard: one bit a key, as GetKeys gives it when the object is made.

#include "Platform/Keyboard/KeyMap.h"

class MKeyMap {
public:
    MKeyMap() { GetKeys(m_keys); }

    bool IsKeyDown(UInt16 keyCode) const { return KeyIsDown(m_keys, keyCode); }
    // Bit (scan code mod 8) of byte (scan code / 8); a code outside the map's 128 keys is up.
    bool ScanPressed(SInt16 scanCode) const {
        return scanCode >= 0 && KeyIsDown(m_keys, UInt16(scanCode));
    }
    const UInt32* Keys() const { return m_keys; }

private:
    KeyMap m_keys;
};
