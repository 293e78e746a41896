#pragma once
// The state of the keyboard's keys: one bit a key by its old virtual key code, as GetKeys gives
// it. The layer keeps the map; the event layer marks keys as GDK reports them pressed and
// released.

#include "Platform/Core/MacTypes.h"

// 128 bits: key code k is bit (k mod 8) of byte k / 8.
using KeyMap = UInt32[4];

void GetKeys(KeyMap theKeys);

// Marks a key (0 to 127) as down or up; other codes are passed over.
void QDSetKeyDown(UInt16 keyCode, bool down);
// Every key up.
void QDReleaseAllKeys();

// Whether the key is down in the map.
bool KeyIsDown(const KeyMap keys, UInt16 keyCode);
