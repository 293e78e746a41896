#pragma once
// A snapshot of the keyboard: one bit a key, as GetKeys gives it when the object is made.

#include "Platform/Keyboard/KeyMap.h"

class MKeyMap {
public:
    MKeyMap() { GetKeys(m_keys); }

    bool IsKeyDown(UInt16 keyCode) const { return KeyIsDown(m_keys, keyCode); }
    const UInt32* Keys() const { return m_keys; }

private:
    KeyMap m_keys;
};
